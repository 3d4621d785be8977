#pragma once
// Virtual key codes as the screens see them, and the application's named commands. The
// platform translates its own key and gamepad events into these through the player's key
// bindings (core/key_bindings.h): a bound key arrives as its game key (the arrows, Space,
// "V", "B") or as a command; a key without a binding arrives as itself (a letter that opens
// a menu entry or presses a button, Tab), never as one of the game keys.

namespace veldane::ui::keys {
constexpr int kBack = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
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
constexpr int kF3 = 114;
constexpr int kF10 = 121;
}  // namespace veldane::ui::keys

namespace veldane::ui {

// What the application does for a bound key or button, whichever it is. Full screen is
// the platform's own and never reaches the app.
enum class Command {
    HowToPlay,  // the main screen's menu entry for the how-to-play window
    About,      // the main screen's menu entry for the about window
    Settings,   // the main screen's menu entry for the settings window
    MenuBar,    // the main screen's menu bar takes the keyboard, or gives it back
};

}  // namespace veldane::ui
