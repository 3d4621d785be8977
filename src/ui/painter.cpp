/*
 * Draws bevels as rectangles nested outward around a widget's on-screen box, which ToPixels turns
 * into pixels, one colour for the top and left edges and one for the bottom and right.
 */
#include "ui/painter.h"

#include "ui/widgets.h"

namespace veldane::ui {

void DrawBevel(Painter& painter, const Widget& w, int style, int width) {
    if (!w.Shown()) return;
    Rgb topLeft = colours::kBlack, bottomRight = colours::kBlack;
    if (style == 0) { topLeft = colours::kGrey; bottomRight = colours::kWhite; }
    if (style == 1) { topLeft = colours::kWhite; bottomRight = colours::kGrey; }
    const int l = ToPixels(w.ScreenLeft()), t = ToPixels(w.ScreenTop());
    const int wd = ToPixels(w.Width()), h = ToPixels(w.Height());
    for (int i = 1; i <= width; ++i) {
        // Ring i lies i pixels outside the box. For a box at left 10 with width 4, ring 1 runs
        // from x 9 to x 14.
        const int x0 = l - i, y0 = t - i, x1 = l + wd + i - 1, y1 = t + h + i - 1;
        painter.Line(x0, y0, x1, y0, topLeft);      // top edge
        painter.Line(x1, y0, x1, y1, bottomRight);  // right edge
        painter.Line(x1, y1, x0, y1, bottomRight);  // bottom edge
        painter.Line(x0, y1, x0, y0, topLeft);      // left edge
    }
}

}  // namespace veldane::ui
