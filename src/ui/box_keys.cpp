#include "ui/box_keys.h"

#include "ui/keys.h"

namespace veldane::ui {

BoxKeys::BoxKeys(BoxButtons buttons, const std::vector<int>& keysDown)
    : buttons_(buttons), stale_(keysDown.begin(), keysDown.end()) {}

int BoxKeys::KeyDown(int vk, bool repeat) {
    if (repeat || stale_.count(vk)) return 0;
    switch (vk) {
        case keys::kSpace:  // the game's confirm key (Space, Enter, the gamepad's A)
            return focused_;
        case keys::kV:  // the game's cancel key (V, Esc, the gamepad's B)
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
