#pragma once
// Virtual key codes as the screens see them. The platform translates its own
// key and gamepad events into these.

namespace veldane::ui::keys {
constexpr int kBack = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
// The menu key: the platform's lone Alt press (pressed and let go with nothing else between).
constexpr int kMenu = 18;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kB = 66;
constexpr int kS = 83;
constexpr int kV = 86;
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF10 = 121;
}  // namespace veldane::ui::keys
