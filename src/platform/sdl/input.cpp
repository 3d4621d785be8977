/*
 * Turns SDL events into GameInput values for the game. InputReader::Read takes each event: keys
 * and gamepad buttons or stick moves are named as input strings, looked up in KeyBindings, and
 * become either a screen key's down or up or a command. Controllers owns the open gamepads and
 * their key repeat, and GamepadMapper gives the left stick two thresholds. LoneAltDetector watches
 * every event for an Alt pressed and let go alone. While capturing_ is set, the first named key or
 * button comes back as a Captured input and other keys are swallowed. HeldKeys reports what is
 * already down, leaving out presses still waiting in the queue.
 */
#include "platform/sdl/input.h"

#include <algorithm>

#include "ui/keys.h"

namespace veldane::platform {

namespace keys = ui::keys;

// Letters map to upper-case ASCII and digits (main row or keypad) to '0'..'9', so SDLK_c gives 'A'
// + 2 = 'C'. F1..F12 map to consecutive codes from keys::kF1, so F3 gives kF1 + 2. Unmapped keys
// give 0, which the callers treat as no key.
int VirtualKeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
    // SDL places keypad 0 after keypad 9, so this range stops at 9 and keypad 0 is handled in the
    // switch.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + static_cast<int>(key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12) return keys::kF1 + static_cast<int>(key - SDLK_F1);
    switch (key) {
        case SDLK_LEFT: return keys::kLeft;
        case SDLK_UP: return keys::kUp;
        case SDLK_RIGHT: return keys::kRight;
        case SDLK_DOWN: return keys::kDown;
        case SDLK_SPACE: return keys::kSpace;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return keys::kEnter;
        case SDLK_ESCAPE: return keys::kEscape;
        case SDLK_TAB: return keys::kTab;
        case SDLK_BACKSPACE: return keys::kBack;
        case SDLK_KP_0: return '0';
        default: return 0;
    }
}

// Gives the names that bindings are looked up by, or an empty string for a key with none. Keypad
// digits share their names with the main digits, so both bind alike, while keypad Enter has its
// own name and is not "Return".
std::string KeyInputName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    // SDLK_F10 gives "F" + to_string(1 + 9) = "F10".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    switch (key) {
        case SDLK_KP_0: return "0";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN:
        case SDLK_RETURN2: return "Return";
        case SDLK_KP_ENTER: return "Keypad Enter";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_TAB: return "Tab";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_INSERT: return "Insert";
        case SDLK_DELETE: return "Delete";
        case SDLK_HOME: return "Home";
        case SDLK_END: return "End";
        case SDLK_PAGEUP: return "PageUp";
        case SDLK_PAGEDOWN: return "PageDown";
        default: return {};
    }
}

// With Alt and without Ctrl or the logo key, "Alt+X" comes before "X". KeyInput takes the first
// name that is bound, so an Alt chord's binding wins and the plain key's binding is the fallback.
// Shift changes nothing here.
std::vector<std::string> KeyInputNames(SDL_Keycode key, Uint16 modifiers) {
    const std::string name = KeyInputName(key);
    if (name.empty()) return {};
    if ((modifiers & KMOD_ALT) && !(modifiers & (KMOD_CTRL | KMOD_GUI))) return {"Alt+" + name, name};
    return {name};
}

// Buttons not listed give an empty view, which ActionOfInput treats as unbound.
std::string_view GamepadMapper::ButtonInput(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Pad:A";
        case SDL_CONTROLLER_BUTTON_B: return "Pad:B";
        case SDL_CONTROLLER_BUTTON_X: return "Pad:X";
        case SDL_CONTROLLER_BUTTON_Y: return "Pad:Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Pad:Back";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "Pad:Guide";
        case SDL_CONTROLLER_BUTTON_START: return "Pad:Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Pad:LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Pad:RightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad:LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad:RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad:DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad:DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad:DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad:DPadRight";
        default: return {};
    }
}

// Only the left stick counts. A value at or past kPress sets a direction, and one strictly inside
// ±kRelease sets the centre. A change of direction returns the new direction's name, and a return
// to the centre returns an empty view because StickInput has no name for 0.
std::string_view GamepadMapper::AxisMotion(int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return {};
    // Slot 0 holds the X direction and slot 1 holds Y.
    int& dir = direction_[axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
    int now = dir;
    if (value >= kPress) now = 1;
    else if (value <= -kPress) now = -1;
    else if (value > -kRelease && value < kRelease) now = 0;
    // Between the two thresholds the stick keeps the direction it had.
    if (now == dir) return {};
    dir = now;
    return StickInput(axis);
}

// Reads the stored direction, not the axis: negative X is left, negative Y is up, as SDL's Y axis
// grows downward.
std::string_view GamepadMapper::StickInput(int axis) const {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        return direction_[0] < 0 ? "Pad:StickLeft" : direction_[0] > 0 ? "Pad:StickRight" : "";
    if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        return direction_[1] < 0 ? "Pad:StickUp" : direction_[1] > 0 ? "Pad:StickDown" : "";
    return {};
}

namespace {

// An empty name is unbound without asking the bindings.
std::optional<GameAction> ActionOfInput(const KeyBindings& bindings, std::string_view input) {
    if (input.empty()) return std::nullopt;
    return bindings.ActionOf(input);
}

bool IsDirection(GameAction a) {
    return a == GameAction::Up || a == GameAction::Down || a == GameAction::Left || a == GameAction::Right;
}


}  // namespace

Controllers::~Controllers() {
    for (auto& [id, c] : open_) SDL_GameControllerClose(c);
}

// Returns true for either device event, even when opening fails. A device already open under the
// same instance id has its second handle closed, so open_ keeps one handle per joystick. For
// removal SDL reports the instance id in cdevice.which, which is the key of open_.
bool Controllers::HandleDeviceEvent(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (open_.count(id)) SDL_GameControllerClose(c);
            else open_[id] = c;
        }
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
            SDL_GameControllerClose(it->second);
            open_.erase(it);
        }
        return true;
    }
    return false;
}

std::optional<GameAction> Controllers::KeyDown(const SDL_Event& e, const KeyBindings& bindings) {
    if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        const std::optional<GameAction> action = ActionOfInput(bindings, GamepadMapper::ButtonInput(e.cbutton.button));
        // As on a keyboard, the key pressed last repeats: a direction starts its repeat,
        // any other button stops the one running.
        if (action && IsDirection(*action)) repeat_.Press(ScreenKeyOf(*action));
        else if (action) repeat_.Stop();
        return action;
    }
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        // This must be read before AxisMotion, which overwrites the stored direction: it is the
        // action the stick held until this event.
        const std::optional<GameAction> before = ActionOfInput(bindings, mapper_.StickInput(e.caxis.axis));
        const std::optional<GameAction> action = ActionOfInput(bindings, mapper_.AxisMotion(e.caxis.axis, e.caxis.value));
        if (action && IsDirection(*action)) repeat_.Press(ScreenKeyOf(*action));
        else if (action) repeat_.Stop();
        else if (before && IsDirection(*before) && mapper_.StickInput(e.caxis.axis).empty())
            repeat_.Release(ScreenKeyOf(*before));  // back in the centre
        return action;
    }
    return std::nullopt;
}

// Only buttons are handled here; the stick's return to the centre is handled in KeyDown.
std::optional<GameAction> Controllers::KeyUp(const SDL_Event& e, const KeyBindings& bindings) {
    if (e.type != SDL_CONTROLLERBUTTONUP) return std::nullopt;
    const std::optional<GameAction> action = ActionOfInput(bindings, GamepadMapper::ButtonInput(e.cbutton.button));
    if (action && IsDirection(*action)) repeat_.Release(ScreenKeyOf(*action));
    return action;
}

// Axis motion goes through AxisMotion, so it updates the stick's stored direction and names only a
// change, not every small move.
std::string Controllers::PressedInput(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERBUTTONDOWN) return std::string(GamepadMapper::ButtonInput(e.cbutton.button));
    if (e.type == SDL_CONTROLLERAXISMOTION) return std::string(mapper_.AxisMotion(e.caxis.axis, e.caxis.value));
    return {};
}

// Polls the buttons of each open pad; a button held on two pads gives its action twice. Stick
// directions are not included.
std::vector<GameAction> Controllers::Held(const KeyBindings& bindings) const {
    std::vector<GameAction> held;
    for (auto& [id, c] : open_)
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)))
                if (auto action = ActionOfInput(bindings, GamepadMapper::ButtonInput(b))) held.push_back(*action);
    return held;
}

// Returns true only on the release of an Alt whose press came with no Shift, Ctrl or logo key. No
// other key, click, wheel or pad button may come in between, and no focus loss may already wait in
// the queue.
bool LoneAltDetector::Feed(const SDL_Event& e) {
    const auto isAlt = [](SDL_Keycode k) { return k == SDLK_LALT || k == SDLK_RALT; };
    switch (e.type) {
        case SDL_KEYDOWN:
            if (isAlt(e.key.keysym.sym)) {
                // A held Alt repeats: still the same press. Shift, Ctrl or the logo key
                // already down make a chord, not a lone Alt.
                if (e.key.repeat == 0) armed_ = (e.key.keysym.mod & (KMOD_SHIFT | KMOD_CTRL | KMOD_GUI)) == 0;
            } else {
                armed_ = false;
            }
            return false;
        case SDL_KEYUP:
            if (isAlt(e.key.keysym.sym) && armed_) {
                armed_ = false;
                // A window losing the keyboard has SDL let go of every key held, before it
                // reports the loss (so the loss waits in the queue behind this release):
                // Alt+Tab taken by the window manager, or a window manager moving the focus
                // while a window goes to or from full screen in the middle of Alt+Enter.
                // That Alt was not let go by the player.
                SDL_Event next[16];
                // Peeks at up to 16 window events without removing them, so the focus loss is
                // still delivered later.
                const int n = SDL_PeepEvents(next, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
                for (int i = 0; i < n; ++i)
                    if (next[i].window.event == SDL_WINDOWEVENT_FOCUS_LOST) return false;
                return true;
            }
            armed_ = false;
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_CONTROLLERBUTTONDOWN:
            armed_ = false;
            return false;
        case SDL_WINDOWEVENT:
            // Alt+Tab or Alt+F4 taken by the window manager: the other key never came here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_CLOSE) armed_ = false;
            return false;
        default:
            return false;
    }
}

// Returns 0 when no window of the game has the keyboard focus.
Uint32 KeyboardWindowId() {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    return focus ? SDL_GetWindowID(focus) : 0;
}

// Actions with a screen key become that key's down or up. Other actions become commands, and only
// on the key going down.
std::optional<GameInput> InputReader::ActionInput(GameAction action, Uint32 window, bool down, bool repeat) {
    using Kind = GameInput::Kind;
    if (const int vk = ScreenKeyOf(action)) return GameInput{down ? Kind::KeyDown : Kind::KeyUp, window, vk, repeat};
    // A command is given as its key goes down; the full-screen command once per press, so
    // a held key does not flicker between the two.
    if (!down) return std::nullopt;
    switch (action) {
        case GameAction::FullScreen:
            if (repeat) return std::nullopt;
            return GameInput{Kind::FullScreen, window};
        // Key code 0 and no mouse data; the command is the last field.
        case GameAction::HowToPlay: return GameInput{Kind::Command, window, 0, repeat, false, 0, 0, ui::Command::HowToPlay};
        case GameAction::About: return GameInput{Kind::Command, window, 0, repeat, false, 0, 0, ui::Command::About};
        case GameAction::Settings:
            return GameInput{Kind::Command, window, 0, repeat, false, 0, 0, ui::Command::Settings};
        case GameAction::MenuBar: return GameInput{Kind::Command, window, 0, repeat, false, 0, 0, ui::Command::MenuBar};
        default: return std::nullopt;
    }
}

// Names are tried in KeyInputNames' order, so a bound "Alt+X" wins over "X".
std::optional<GameInput> InputReader::KeyInput(const std::vector<std::string>& names, SDL_Keycode key, Uint32 window,
                                               bool down, bool repeat) const {
    for (const std::string& name : names)
        if (const std::optional<GameAction> action = bindings_.ActionOf(name))
            return ActionInput(*action, window, down, repeat);
    // A key without a binding is itself, for the menu bar's and the buttons' access letters
    // and Tab; a game key's code it never is, or a key taken away would still act.
    const int vk = VirtualKeyFor(key);
    // Unmapped keys are dropped, and so are codes that screen keys use.
    if (vk == 0 || IsScreenKey(vk)) return std::nullopt;
    return GameInput{down ? GameInput::Kind::KeyDown : GameInput::Kind::KeyUp, window, vk, repeat};
}

std::vector<GameInput> InputReader::Read(const SDL_Event& e) {
    using Kind = GameInput::Kind;
    std::vector<GameInput> in;
    auto add = [&](std::optional<GameInput> input) {
        if (input) in.push_back(*input);
    };
    // The first named key or button is captured. A held key's repeats are skipped, and an Alt
    // chord is captured under its "Alt+" name because it comes first.
    if (capturing_) {
        std::string name;
        // Gamepad events carry no window, so the window with the keyboard focus receives the
        // capture.
        Uint32 window = KeyboardWindowId();
        if (loneAlt_.Feed(e)) {
            name = "LoneAlt";
            window = e.key.windowID;
        } else if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
            const std::vector<std::string> names = KeyInputNames(e.key.keysym.sym, e.key.keysym.mod);
            if (!names.empty()) name = names.front();
            window = e.key.windowID;
        } else if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERAXISMOTION) {
            name = controllers_.PressedInput(e);
        }
        // Capturing stops at the first name, and this event is not also read as a key.
        if (!name.empty()) {
            capturing_ = false;
            GameInput captured{Kind::Captured, window};
            captured.input = std::move(name);
            in.push_back(std::move(captured));
            return in;
        }
        // No other key or button means anything meanwhile.
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION:
                return in;
            // Mouse, window and quit events still work while a capture waits.
            default:
                break;  // read as always below
        }
    }
    // Every event reaches the detector, so any other key or click between Alt's press and release
    // disarms it.
    if (loneAlt_.Feed(e))
        if (const std::optional<GameAction> action = bindings_.ActionOf("LoneAlt"))
            add(ActionInput(*action, e.key.windowID, true, false));
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat passes, marked as such: holding an arrow walks on, while a held
            // Space does not buy again in a shop nor answer a box.
            add(KeyInput(KeyInputNames(e.key.keysym.sym, e.key.keysym.mod), e.key.keysym.sym, e.key.windowID, true,
                         e.key.repeat != 0));
            break;
        case SDL_KEYUP:
            add(KeyInput(KeyInputNames(e.key.keysym.sym, e.key.keysym.mod), e.key.keysym.sym, e.key.windowID, false,
                         false));
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            controllers_.HandleDeviceEvent(e);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<GameAction> action = controllers_.KeyDown(e, bindings_))
                add(ActionInput(*action, KeyboardWindowId(), true, false));
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<GameAction> action = controllers_.KeyUp(e, bindings_))
                add(ActionInput(*action, KeyboardWindowId(), false, false));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Reports whether the left button was used and the click's position in window
            // coordinates.
            in.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, e.button.windowID, 0, false,
                          e.button.button == SDL_BUTTON_LEFT, e.button.x, e.button.y});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) in.push_back({Kind::CloseWindow, e.window.windowID});
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                in.push_back({Kind::Repaint, e.window.windowID});
            else if (e.window.event == SDL_WINDOWEVENT_MOVED) in.push_back({Kind::Moved, e.window.windowID});
            break;
        case SDL_QUIT:
            in.push_back({Kind::Quit});
            break;
        default:
            break;
    }
    return in;
}

// Keeps the scancodes the state array shows down, minus those whose first press (not a repeat) is
// still queued. A press the queue will deliver later is then not reported as held as well.
std::vector<SDL_Scancode> HeldBeforeQueue(const Uint8* state, int count, const std::vector<SDL_Event>& queued) {
    std::vector<SDL_Scancode> held;
    for (int sc = 0; sc < count; ++sc) {
        if (!state[sc]) continue;
        const bool pressQueued = std::any_of(queued.begin(), queued.end(), [sc](const SDL_Event& e) {
            return e.type == SDL_KEYDOWN && e.key.repeat == 0 && e.key.keysym.scancode == sc;
        });
        if (!pressQueued) held.push_back(static_cast<SDL_Scancode>(sc));
    }
    return held;
}

std::vector<int> InputReader::HeldKeys() const {
    std::vector<int> held;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    // Peeks at up to 256 queued KEYDOWN events. A negative count on error is clamped to 0 so the
    // vector is not resized from it.
    std::vector<SDL_Event> queued(256);
    const int n = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
    queued.resize(static_cast<size_t>(std::max(n, 0)));
    for (const SDL_Scancode sc : HeldBeforeQueue(state, count, queued)) {
        const SDL_Keycode key = SDL_GetKeyFromScancode(sc);
        // Keys are looked up without modifiers, under their plain names, with no window. Only
        // KeyDown results are kept, so keys bound to commands are left out.
        if (std::optional<GameInput> in = KeyInput(KeyInputNames(key, KMOD_NONE), key, 0, true, false);
            in && in->kind == GameInput::Kind::KeyDown)
            held.push_back(in->vk);
    }
    // Held pad buttons are added, but only those bound to actions that have a screen key.
    for (GameAction action : controllers_.Held(bindings_))
        if (const int vk = ScreenKeyOf(action)) held.push_back(vk);
    return held;
}

}  // namespace veldane::platform
