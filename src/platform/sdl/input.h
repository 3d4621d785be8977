#pragma once
// Keyboard and gamepad events as the virtual key codes the screens know.

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "ui/clock.h"
#include "ui/key_repeat.h"

namespace veldane::platform {

// The virtual key code of a key, or 0 for a key the game does not use.
int VirtualKeyFor(SDL_Keycode key);

// Whether a key press toggles full screen: F11, or Enter with Alt held (and no Ctrl or
// Super). Such a press belongs to the platform and never reaches a screen or a message box.
bool IsFullScreenKey(SDL_Keycode key, Uint16 modifiers);

// Gamepad to keys: d-pad and left stick as arrows, A as Space (confirm), B as "V"
// (cancel), Y or Start as "B" (status screen).
class GamepadMapper {
public:
    // A stick counts as pushed beyond kPress and as back in the centre below kRelease.
    static constexpr int kPress = 16000;
    static constexpr int kRelease = 8000;

    // The key of a button (SDL_GameControllerButton), or 0.
    static int ButtonKey(int button);
    // A stick movement (SDL_GameControllerAxis, value -32768..32767): the arrow key for a
    // push past the threshold, once per push; 0 for anything else.
    int AxisMotion(int axis, int value);
    // The arrow key the left stick holds down on an axis now, or 0.
    int StickKey(int axis) const;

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
    // The key an event of an open controller presses (0: none).
    int KeyDown(const SDL_Event& e);
    // The key an event releases (0: none).
    int KeyUp(const SDL_Event& e);
    // The keys held down on every open controller.
    std::vector<int> HeldKeys() const;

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
// desktop programs take as the menu key. Alt+Enter, Alt+F4, Alt+Tab or Alt with a click is
// no lone Alt. It sees every event before anything else handles it.
class LoneAltDetector {
public:
    // The menu key (ui::keys::kMenu) when the event lets go of a lone Alt, else 0.
    int Feed(const SDL_Event& e);

private:
    bool armed_ = false;  // an Alt is down and nothing else has happened since
};

// The keys held on the keyboard now.
std::vector<int> HeldKeyboardKeys();

// The window with the keyboard (0: none), where gamepad presses go too.
Uint32 KeyboardWindowId();

// What an SDL event means to the game. The main loop and a message box's wait read every
// event through one InputReader, so a key, a button, a click or a close request means the
// same wherever it comes.
struct GameInput {
    enum class Kind {
        KeyDown,      // vk pressed in window; repeat: the keyboard's auto-repeat
        KeyUp,        // vk let go
        FullScreen,   // the full-screen command (F11 or Alt+Enter), once per press
        MouseDown,    // a mouse button at x, y (window pixels) of window; left: the left one
        MouseUp,
        CloseWindow,  // the window's close button
        Quit,         // the program is asked to end (SIGTERM, SIGINT, SIGHUP)
        Repaint,      // the window must be drawn again
        Moved,        // the window has moved on the desktop
    };
    Kind kind;
    Uint32 window = 0;
    int vk = 0;
    bool repeat = false;
    bool left = false;
    int x = 0, y = 0;
};

class InputReader {
public:
    explicit InputReader(Controllers& controllers) : controllers_(controllers) {}
    // The game's inputs of one event, in order (a lone Alt let go: the menu key); none for
    // an event the game has no use for. Gamepads plugged in or out are opened or closed.
    std::vector<GameInput> Read(const SDL_Event& e);

private:
    Controllers& controllers_;
    LoneAltDetector loneAlt_;
};

}  // namespace veldane::platform
