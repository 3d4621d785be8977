#include "ui/image.h"

#include <algorithm>
#include <atomic>

namespace veldane::ui {

uint64_t Image::NextVersion() {
    // One atomic counter is shared by all images, so each call hands out a fresh version and no
    // two images start out with the same one.
    static std::atomic<uint64_t> counter{1};
    return counter++;
}

// A negative width or height becomes 0, which gives an empty image with no pixels.
Image::Image(int width, int height, Rgb fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, Pack(fill)) {}

uint32_t Image::At(int x, int y) const {
    // A read outside the image gives 0, which is black with zero alpha.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Pack(c);
    Touch();
}

void Image::Fill(Rgb c) {
    std::fill(pixels_.begin(), pixels_.end(), Pack(c));
    Touch();
}

void Image::Blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy) {
    // Clip against the source.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    // Example: src is 10 wide, sx is -3, w is 8 and dx is 5. Then w becomes 5, dx becomes 8 and sx
    // becomes 0, and min(5, 10 - 0) keeps w at 5.
    w = std::min(w, src.width_ - sx);
    h = std::min(h, src.height_ - sy);
    // Clip against the destination.
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min(w, width_ - dx);
    h = std::min(h, height_ - dy);
    // A copy that falls wholly outside either image stops here and leaves the version unchanged.
    if (w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        const uint32_t* from = &src.pixels_[static_cast<size_t>(sy + row) * src.width_ + sx];
        uint32_t* to = &pixels_[static_cast<size_t>(dy + row) * width_ + dx];
        std::copy(from, from + w, to);
    }
    Touch();
}

}  // namespace veldane::ui
