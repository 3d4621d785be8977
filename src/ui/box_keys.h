#pragma once
// The keyboard side of a modal message box, without any window: which button has the
// focus, and which key press answers the box. Keyboard first, and safe against keys that
// were already held when the box came up: only a fresh press answers, never a key that
// auto-repeats or one still down from before until it has been released.

#include <set>
#include <vector>

#include "ui/app.h"

namespace veldane::ui {

class BoxKeys {
public:
    // keysDown: the virtual keys held at the moment the box opens.
    explicit BoxKeys(BoxButtons buttons, const std::vector<int>& keysDown = {});

    // A key press; repeat is true for the keyboard's auto-repeat. Returns kOk or kCancel
    // when the press answers the box, 0 otherwise.
    int KeyDown(int vk, bool repeat = false);
    void KeyUp(int vk);

    // The focused button: kOk or kCancel.
    int Focused() const { return focused_; }
    BoxButtons Buttons() const { return buttons_; }

private:
    void MoveFocus();

    BoxButtons buttons_;
    int focused_ = kOk;
    std::set<int> stale_;  // held at opening and not released since
};

}  // namespace veldane::ui
