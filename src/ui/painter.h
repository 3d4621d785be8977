#pragma once
// Lines drawn straight onto a window by a paint handler. They are not kept: every
// paint draws them again.

#include "ui/types.h"

namespace veldane::ui {

class Widget;

class Painter {
public:
    virtual ~Painter() = default;
    // A one-pixel line from (x1, y1) to (x2, y2), both ends included, in pixels of the
    // screen's content (before the display scale).
    virtual void Line(int x1, int y1, int x2, int y2, Rgb colour) = 0;
};

// Draws `width` one-pixel rings outside the widget: style 0 sunken (grey top-left, white
// bottom-right), 1 raised (white top-left, grey bottom-right), anything else black.
// A hidden widget gets nothing.
void DrawBevel(Painter& painter, const Widget& widget, int style, int width);

}  // namespace veldane::ui
