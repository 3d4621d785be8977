#pragma once
// Which physical key or gamepad button means what to the game. The screens see key codes
// (the arrows, Space, "V", "B"); the application's commands (how to play, about, settings,
// the menu bar, full screen) are named. Inputs are named as the settings file writes them:
//   a key:            "Up", "Space", "Return", "Escape", "V", "F1" ... ("Alt+" in front
//                     while Alt is held: "Alt+Return")
//   a lone Alt press: "LoneAlt" (pressed and let go with nothing else in between)
//   a gamepad:        "Pad:A", "Pad:B", "Pad:Y", "Pad:Start", "Pad:DPadUp" ...,
//                     "Pad:StickUp" ... for the left stick pushed that way
// Rules: no binding takes a key the desktop needs (Alt+F4, Alt+Tab); an input means one
// action only (binding it elsewhere moves it); every action keeps at least one input, and
// every action the game cannot be played without (the arrows, confirm, cancel, the settings
// window) at least one key of the keyboard: a gamepad button is never its last key.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldane {

enum class GameAction : int {
    Up = 0,
    Down,
    Left,
    Right,
    Confirm,     // Space on every screen, OK in a message box
    Cancel,      // "V" on every screen, Cancel in a message box
    Status,      // "B": the status screen
    HowToPlay,   // command: the how-to-play window
    About,       // command: the about window
    MenuBar,     // command: the menu bar takes the keyboard
    FullScreen,  // command: full screen on and off
    Settings,    // command: the settings window
};
inline constexpr int kGameActions = 12;

// The key code a screen receives for an action (the virtual key codes: 38 Up, 40 Down,
// 37 Left, 39 Right, 32 Space, 86 "V", 66 "B"); 0 for a command.
int ScreenKeyOf(GameAction action);
// Whether a key code is one that some action's inputs arrive as (a key without a binding
// must never arrive as one).
bool IsScreenKey(int vk);
// The action's name in the settings file ("up", "confirm", "fullScreen" ...), and back.
std::string_view ActionName(GameAction action);
std::optional<GameAction> ActionNamed(std::string_view name);

// Whether the game knows an input of this name, and whether the desktop keeps it.
bool IsKnownInput(std::string_view input);
bool IsDesktopKey(std::string_view input);
// Every input the game knows by name, the desktop's keys among them.
std::vector<std::string> KnownInputs();
// Whether an input is a key of the keyboard (a lone Alt is one), not a gamepad's button.
bool IsKeyboardInput(std::string_view input);
// Whether the game cannot be played without the action (the arrows, confirm, cancel and the
// settings window): such an action always keeps a key on the keyboard.
bool IsNeededFromTheKeyboard(GameAction action);

class KeyBindings {
public:
    // Today's keys: the arrows; Space or Enter (either Enter key); "V" or Esc; "B"; F1; F2;
    // F3; F10 or a lone Alt; F11 or Alt+Enter; the gamepad's d-pad and left stick, A, B, Y and
    // Start.
    static KeyBindings Defaults();

    std::optional<GameAction> ActionOf(std::string_view input) const;
    std::vector<std::string> InputsOf(GameAction action) const;
    // The key a text names for an action ("F1"): its first key on the keyboard, a lone Alt
    // and the gamepad aside; empty when it has none there.
    std::string ShownKeyOf(GameAction action) const;

    enum class Outcome {
        Bound,          // the input now means the action (or already did)
        Moved,          // ... and no longer means `from`
        UnknownInput,   // no such key or button: nothing changed
        DesktopKey,     // the desktop keeps this key: nothing changed
        LastBinding,    // it is the only input of `from`: nothing changed
        LastKeyboardKey,  // it is the last keyboard key of `from`, an action the game
                          // cannot be played without: nothing changed
    };
    struct Change {
        Outcome outcome;
        std::optional<GameAction> from;  // the action the input meant before, if another
    };
    Change Bind(std::string_view input, GameAction action);
    // Takes an input away from its action: refused (LastBinding) for an action's only
    // input, and (LastKeyboardKey) for the last keyboard key of an action the game needs
    // from the keyboard; Bound when it held none.
    Change Unbind(std::string_view input);

    using Map = std::map<std::string, GameAction, std::less<>>;
    const Map& All() const { return byInput_; }
    // Bindings from inputs and their actions, as a settings file lists them: none (and
    // why) for an unknown input, a key the desktop keeps, an action left without one, or an
    // action the game needs from the keyboard left without a keyboard key.
    static std::optional<KeyBindings> Of(Map byInput, std::string& why);
    friend bool operator==(const KeyBindings&, const KeyBindings&) = default;

private:
    Map byInput_;
};

}  // namespace veldane
