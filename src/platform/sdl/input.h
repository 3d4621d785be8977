#pragma once
// Keyboard and gamepad events as the game keys and commands the screens and the app know,
// through the player's key bindings.

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/key_bindings.h"
#include "ui/clock.h"
#include "ui/key_repeat.h"
#include "ui/keys.h"

namespace veldane::platform {

// The virtual key code of a key that has no binding, or 0 for a key the game does not use.
int VirtualKeyFor(SDL_Keycode key);

// The name of a key in the key bindings ("Up", "Return", "Keypad Enter", "V", "F1", "7"),
// or empty for a key no binding can name (a modifier, Caps Lock ...).
std::string KeyInputName(SDL_Keycode key);
// The names a key press is looked up under, most specific first: with Alt held (and
// neither Ctrl nor the logo key) "Alt+<name>", then the name alone; Shift changes nothing.
std::vector<std::string> KeyInputNames(SDL_Keycode key, Uint16 modifiers);

// Gamepad buttons and the left stick as the bindings name them: "Pad:A", "Pad:DPadUp",
// "Pad:StickLeft" ...
class GamepadMapper {
public:
    // A stick counts as pushed beyond kPress and as back in the centre below kRelease.
    static constexpr int kPress = 16000;
    static constexpr int kRelease = 8000;

    // The name of a button (SDL_GameControllerButton), or empty.
    static std::string_view ButtonInput(int button);
    // A stick movement (SDL_GameControllerAxis, value -32768..32767): the stick direction
    // for a push past the threshold, once per push; empty for anything else.
    std::string_view AxisMotion(int axis, int value);
    // The direction the left stick holds on an axis now, or empty.
    std::string_view StickInput(int axis) const;

private:
    int direction_[2] = {0, 0};  // left stick x and y: -1, 0 or 1
};

// The game controllers plugged in, opened as they come and closed as they go. A held
// direction (d-pad or stick) presses its arrow again as a held arrow key does.
class Controllers {
public:
    explicit Controllers(const ui::Clock& clock) : repeat_(clock) {}
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    // Handles a controller device event; false for any other event.
    bool HandleDeviceEvent(const SDL_Event& e);
    // The action an event of an open controller presses through the bindings (none: none).
    std::optional<GameAction> KeyDown(const SDL_Event& e, const KeyBindings& bindings);
    // The action a button let go of releases.
    std::optional<GameAction> KeyUp(const SDL_Event& e, const KeyBindings& bindings);
    // The actions of the buttons held down on every open controller.
    std::vector<GameAction> Held(const KeyBindings& bindings) const;
    // The name of the button pressed or the stick direction pushed by an event (a new push
    // only), for a key being chosen; empty for any other event.
    std::string PressedInput(const SDL_Event& e);

    // The arrow to press again now for a held direction (0: none), and when the next is due.
    int DueRepeat() { return repeat_.Due(); }
    std::optional<int64_t> MsUntilRepeat() const { return repeat_.MsUntilNext(); }
    // A held direction repeats no more until it is pushed afresh (a message box came up).
    void StopRepeat() { repeat_.Stop(); }

private:
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    GamepadMapper mapper_;
    ui::KeyRepeat repeat_;
};

// A lone Alt: Alt pressed and let go with no other key, button or click in between, which
// desktop programs take as the menu key ("LoneAlt" in the bindings). Alt+Enter, Alt+F4,
// Alt+Tab or Alt with a click is no lone Alt. It sees every event before anything else
// handles it.
class LoneAltDetector {
public:
    // Whether the event lets go of a lone Alt.
    bool Feed(const SDL_Event& e);

private:
    bool armed_ = false;  // an Alt is down and nothing else has happened since
};

// The keys down in a keyboard state (SDL_GetKeyboardState) that were pressed before the
// events queued: SDL marks a key down as it queues its press, and a press still waiting in
// the queue has been read by nobody, so it is a fresh press for whatever comes up now (a
// box shown while the player was pressing its key), not a key held from before.
std::vector<SDL_Scancode> HeldBeforeQueue(const Uint8* state, int count, const std::vector<SDL_Event>& queued);

// The window with the keyboard (0: none), where gamepad presses go too.
Uint32 KeyboardWindowId();

// What an SDL event means to the game. The main loop and a message box read every event
// through one InputReader, so a key, a button, a click or a close request means the same
// wherever it comes.
struct GameInput {
    enum class Kind {
        KeyDown,      // vk pressed in window; repeat: the keyboard's auto-repeat
        KeyUp,        // vk let go
        Command,      // command given in window (repeat: by a held key)
        FullScreen,   // the full-screen command, once per press
        MouseDown,    // a mouse button at x, y (window pixels) of window; left: the left one
        MouseUp,
        CloseWindow,  // the window's close button
        Quit,         // the program is asked to end (SIGTERM, SIGINT, SIGHUP)
        Repaint,      // the window must be drawn again
        Moved,        // the window has moved on the desktop
        Captured,     // while a key is being chosen: the key or button pressed, by its name (input)
    };
    Kind kind;
    Uint32 window = 0;
    int vk = 0;
    bool repeat = false;
    bool left = false;
    int x = 0, y = 0;
    ui::Command command = ui::Command::MenuBar;
    std::string input{};
};

// The one place where keys and gamepad buttons get their meaning: each press is looked up
// in the player's key bindings. A bound one is its game key (the arrows, Space, "V", "B")
// or a named command; one without a binding is itself (an access letter, Tab), but never
// a game key: a key taken away from an action does nothing of it any more.
class InputReader {
public:
    explicit InputReader(Controllers& controllers, KeyBindings bindings = KeyBindings::Defaults())
        : controllers_(controllers), bindings_(std::move(bindings)) {}
    // The bindings can change at any time; the next event is read with the new ones.
    void SetBindings(KeyBindings bindings) { bindings_ = std::move(bindings); }
    const KeyBindings& Bindings() const { return bindings_; }

    // The game's inputs of one event, in order; none for an event the game has no use
    // for. Gamepads plugged in or out are opened or closed.
    std::vector<GameInput> Read(const SDL_Event& e);
    // The keys held down now on the keyboard and the gamepads, as their presses read; a key
    // whose press still waits in the queue is not held yet.
    std::vector<int> HeldKeys() const;
    // A held gamepad direction repeats no more until it is pushed afresh.
    void StopRepeat() { controllers_.StopRepeat(); }

    // Capture mode, for a key being chosen: the next key or gamepad button pressed (a fresh
    // press, not a held key's repeat) is read as no game key or command but as a Captured
    // input with its name in the bindings ("F5", "Alt+Return", "LoneAlt", "Pad:X"), and the
    // mode ends. Meanwhile no other key or button means anything; clicks and window events
    // read as always.
    void SetCapture(bool on) { capturing_ = on; }
    bool Capturing() const { return capturing_; }

private:
    // The input of a press or release looked up under names, most specific first.
    std::optional<GameInput> KeyInput(const std::vector<std::string>& names, SDL_Keycode key, Uint32 window,
                                      bool down, bool repeat) const;
    // The input of a bound action.
    static std::optional<GameInput> ActionInput(GameAction action, Uint32 window, bool down, bool repeat);

    Controllers& controllers_;
    KeyBindings bindings_;
    LoneAltDetector loneAlt_;
    bool capturing_ = false;
};

}  // namespace veldane::platform
