/*
 * Lists every picture of a Pictures with its file name, the member it fills and its expected pixel
 * size, and fills them all with solid colours for tests. Entries hands out pointers into the
 * object it was called on, so loaders and Plain write through them, and the pointers stay valid
 * only while that object lives.
 */
#include "ui/pictures.h"

#include <cstdio>

namespace veldane::ui {

std::vector<Pictures::Entry> Pictures::Entries() {
    std::vector<Entry> out;
    char name[64];
    for (int i = 0; i < 21; ++i) {
        std::snprintf(name, sizeof name, "tile%02d.png", i);
        // Tile 5 alone is 31 x 31; the name buffer is copied into the entry's string, so the next
        // pass may overwrite it.
        out.push_back({name, &tiles[i], i == 5 ? 31 : 32, i == 5 ? 31 : 32});
    }
    for (int i = 0; i < 2; ++i) {
        std::snprintf(name, sizeof name, "actor%d.png", i);
        out.push_back({name, &actors[i], 32, 32});
    }
    for (int i = 0; i < 15; ++i) {
        std::snprintf(name, sizeof name, "monsters/monster%02d.png", i);
        out.push_back({name, &monsters[i], 160, 96});
    }
    out.push_back({"cursor_arrow.png", &cursorArrow, 32, 16});
    out.push_back({"cursor_framed.png", &cursorFramed, 32, 32});
    out.push_back({"arrow_up.png", &arrowUp, 16, 32});
    out.push_back({"arrow_down.png", &arrowDown, 16, 32});
    out.push_back({"arrow_left.png", &arrowLeft, 32, 16});
    out.push_back({"arrow_right.png", &arrowRight, 32, 16});
    out.push_back({"about_icon.png", &aboutIcon, 32, 32});
    out.push_back({"window_icon.png", &windowIcon, 32, 32});
    return out;
}

Pictures Pictures::Plain() {
    Pictures p;
    int n = 0;
    // n counts from 1 in entry order: the first tile gets (37, 91, 53), the second (74, 182, 106),
    // and the values wrap at 256.
    for (Entry& e : p.Entries()) {
        ++n;
        // Every picture a colour of its own, so pixel tests can tell them apart.
        *e.image = Image(e.width, e.height,
                         Rgb{static_cast<uint8_t>(n * 37 % 256), static_cast<uint8_t>(n * 91 % 256),
                             static_cast<uint8_t>(n * 53 % 256)});
    }
    return p;
}

}  // namespace veldane::ui
