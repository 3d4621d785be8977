#pragma once
// An RGBA pixel buffer with a plain rectangle copy: the pixel copy between drawing surfaces.

#include <cstdint>
#include <vector>

#include "ui/types.h"

namespace veldane::ui {

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = colours::kBlack);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Pixels as 0xAARRGGBB, row by row.
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    std::vector<uint32_t>& Pixels() { return pixels_; }

    uint32_t At(int x, int y) const;
    void Set(int x, int y, Rgb c);
    void Fill(Rgb c);

    // Copies the w x h rectangle of src at (sx, sy) to (dx, dy) of this image, unscaled,
    // clipped to both images.
    void Blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy);
    // Copies all of src to (dx, dy).
    void Blit(const Image& src, int dx, int dy) { Blit(src, 0, 0, src.width_, src.height_, dx, dy); }

    // A version counter that changes whenever the pixels may have changed, so that a
    // renderer can cache its upload.
    uint64_t Version() const { return version_; }
    void Touch() { version_ = NextVersion(); }

    static uint32_t Pack(Rgb c) { return 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

private:
    static uint64_t NextVersion();
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = NextVersion();
};

}  // namespace veldane::ui
