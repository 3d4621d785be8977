#pragma once
// Draws a screen's widget tree into an SDL renderer at the display scale: twips to pixels
// by /15, then times the scale. Pictures are scaled nearest-neighbour; text is rendered
// at the scaled size. Uploaded pictures and rendered text are kept between frames, so a
// frame in which little changed costs little.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/sdl/fonts.h"
#include "ui/screen.h"

namespace veldane::platform {

// Height of a screen's menu bar, before the display scale.
constexpr int kMenuBarPixels = 20;

// Classic desktop colours for the parts we draw ourselves.
namespace chrome {
inline constexpr ui::Rgb kFace{0xC0, 0xC0, 0xC0};
inline constexpr ui::Rgb kLight{0xDF, 0xDF, 0xDF};
inline constexpr ui::Rgb kShadow{0x80, 0x80, 0x80};
inline constexpr ui::Rgb kDarkShadow{0x00, 0x00, 0x00};
inline constexpr ui::Rgb kHighlight{0xFF, 0xFF, 0xFF};
inline constexpr ui::Rgb kMenuBar{0xD4, 0xD0, 0xC8};
inline constexpr ui::Rgb kCaption{0x00, 0x00, 0x80};
inline constexpr ui::Font kMenuFont{ui::FontFace::PGothic, 9, false};
inline constexpr ui::Font kButtonFont{ui::FontFace::PGothic, 9, false};
}  // namespace chrome

class ScreenRenderer {
public:
    ScreenRenderer(SDL_Renderer* renderer, FontLibrary& fonts, int scale);
    ~ScreenRenderer();
    ScreenRenderer(const ScreenRenderer&) = delete;
    ScreenRenderer& operator=(const ScreenRenderer&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    int Scale() const { return scale_; }
    // The size of the drawing in pixels (the renderer's viewport), at (0, 0): drawing
    // coordinates and clip rectangles are relative to the viewport.
    SDL_Rect Bounds() const;

    // Draws the whole window in one frame: the screen's paint handler runs first (what it
    // changes in the widgets shows in this frame), then background, menu bar, widgets, and
    // the handler's lines on top. Does not present.
    void Draw(ui::Screen& screen);
    // Frees what recent frames did not use; call after presenting.
    void EndFrame();

    // Window pixels where the screen's widget content starts (below the menu bar).
    int ContentTop(const ui::Screen& screen) const;
    // The place of a widget in window pixels.
    SDL_Rect PlaceOf(const ui::Widget& widget, const ui::Screen& screen) const;

    // Hit tests in window pixels.
    std::optional<size_t> MenuEntryAt(const ui::Screen& screen, int x, int y);
    // Where each menu entry is drawn, in window pixels (wider while the menu bar has the
    // keyboard and every entry shows its keys).
    std::vector<SDL_Rect> MenuEntryPlaces(const ui::Screen& screen);
    ui::Button* ButtonAt(const ui::Screen& screen, int x, int y) const;

    // Drawing in window pixels, for the parts we draw ourselves (menu bar, buttons, boxes).
    void Fill(const SDL_Rect& r, ui::Rgb c);
    // A ring `thickness` pixels wide just inside r.
    void Ring(const SDL_Rect& r, ui::Rgb topLeft, ui::Rgb bottomRight, int thickness);
    // A push button; its caption may mark an access key with '&' (see ui::AccessCaption).
    void DrawButton(const SDL_Rect& r, const std::string& caption, bool focused, bool isDefault);
    // A one-line caption centred in the box, its access letter underlined where its
    // language marks it so (see ui::AccessCaption).
    void DrawAccessText(const ui::AccessCaption& caption, const ui::Font& font, ui::Rgb colour, const SDL_Rect& box);
    // Text wrapped at the box's width, from its top, aligned, clipped to it.
    void DrawText(std::string_view text, const ui::Font& font, ui::Rgb colour, const SDL_Rect& box, ui::Align align);
    std::vector<std::string> Wrap(std::string_view text, const ui::Font& font, int width);
    int TextWidth(std::string_view text, const ui::Font& font);
    int LineSkip(const ui::Font& font);

private:
    struct LineTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    struct TextBlock {
        std::vector<LineTexture> lines;
        int lineSkip = 0;
        uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, int, bool, uint32_t, int>;
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };

    const TextBlock& Text(std::string_view text, const ui::Font& font, ui::Rgb colour, int wrapWidth);
    void DrawChildren(const ui::Container& container, const ui::Screen& screen);
    void DrawLabel(const ui::Label& label, const ui::Screen& screen);
    void DrawPicture(const ui::PictureBox& box, const ui::Screen& screen);
    void DrawShape(const ui::Shape& shape, const ui::Screen& screen);
    void DrawLine(const ui::Line& line, const ui::Screen& screen);
    void DrawMenuBar(const ui::Screen& screen);
    // Clipping: each push narrows the last; false when nothing is left to draw in.
    bool PushClip(const SDL_Rect& r);
    void PopClip();
    void SetColour(ui::Rgb c);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    int scale_;
    uint64_t frame_ = 0;
    std::vector<SDL_Rect> clips_;
    std::map<TextKey, TextBlock> texts_;
    std::map<const ui::PictureBox*, PictureTexture> pictures_;
};

// Draws one-pixel lines of a paint handler as scale x scale blocks, below the menu bar.
// Line ends are both drawn.
void DrawBlockLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2, int block, int offsetX, int offsetY,
                   int thickness = 1);

}  // namespace veldane::platform
