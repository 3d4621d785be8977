#pragma once
// Every picture the screens show. The platform loads them from PNG files; tests use
// plain pictures of the right sizes.

#include <array>
#include <string>
#include <vector>

#include "ui/image.h"

namespace veldane::ui {

struct Pictures {
    std::array<Image, 21> tiles;     // by tile code; 32 x 32 (tile 5: 31 x 31)
    std::array<Image, 2> actors;     // by actor sprite; 32 x 32
    std::array<Image, 15> monsters;  // by monster kind; 160 x 96
    Image cursorArrow;               // 32 x 16
    Image cursorFramed;              // 32 x 32
    Image arrowUp, arrowDown;        // 16 x 32
    Image arrowLeft, arrowRight;     // 32 x 16
    Image aboutIcon;                 // 32 x 32
    Image windowIcon;                // 32 x 32

    // Distinct solid colours in the right sizes.
    static Pictures Plain();

    // Each picture with its file name relative to the pictures folder, for loaders.
    struct Entry {
        std::string file;
        Image* image;
        int width, height;
    };
    std::vector<Entry> Entries();
};

}  // namespace veldane::ui
