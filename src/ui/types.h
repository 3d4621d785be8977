#pragma once
// Basic value types of the screen toolkit. Places and sizes are in twips,
// 15 to the pixel; drawing is in pixels.

#include <cstdint>
#include <string>

namespace veldane::ui {

constexpr int kTwipsPerPixel = 15;
constexpr int ToPixels(int twips) { return twips / kTwipsPerPixel; }

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{0x80, 0x80, 0x80};
inline constexpr Rgb kLightGrey{0xC0, 0xC0, 0xC0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};
}  // namespace colours

enum class Align { Left, Right, Centre };

// Gothic: the fixed-width Japanese face; PGothic: the proportional one; Serif: the Latin title face.
enum class FontFace { Gothic, PGothic, Serif };

struct Font {
    FontFace face = FontFace::Gothic;
    double points = 12;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// Pixel size of a font at 96 dots per inch, before the display scale.
inline int FontPixels(const Font& f) { return static_cast<int>(f.points * 96.0 / 72.0 + 0.5); }

}  // namespace veldane::ui
