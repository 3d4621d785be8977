#include "ui/box_keys.h"

#include "ui/keys.h"

namespace veldane::ui {

BoxKeys::BoxKeys(BoxButtons buttons, const std::vector<int>& keysDown)
    : buttons_(buttons), stale_(keysDown.begin(), keysDown.end()) {}

int BoxKeys::KeyDown(int vk, bool repeat) {
    if (repeat || stale_.count(vk)) return 0;
    switch (vk) {
        case keys::kEnter:
        case keys::kSpace:
            return focused_;
        case keys::kEscape:
        case keys::kV:  // the game's own "cancel" key, and the gamepad's B button
            return buttons_ == BoxButtons::OkOnly ? kOk : kCancel;
        case keys::kLeft:
        case keys::kRight:
        case keys::kUp:
        case keys::kDown:
        case keys::kTab:
            MoveFocus();
            return 0;
        default:
            return 0;
    }
}

void BoxKeys::KeyUp(int vk) { stale_.erase(vk); }

void BoxKeys::MoveFocus() {
    // Two buttons at most: every move goes to the other one.
    if (buttons_ != BoxButtons::OkOnly) focused_ = focused_ == kOk ? kCancel : kOk;
}

}  // namespace veldane::ui
