#include "platform/sdl/input.h"

#include "ui/keys.h"

namespace veldane::platform {

namespace keys = ui::keys;

int VirtualKeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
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

bool IsFullScreenKey(SDL_Keycode key, Uint16 modifiers) {
    if (key == SDLK_F11) return true;
    const bool enter = key == SDLK_RETURN || key == SDLK_RETURN2 || key == SDLK_KP_ENTER;
    return enter && (modifiers & KMOD_ALT) && !(modifiers & (KMOD_CTRL | KMOD_GUI));
}

int GamepadMapper::ButtonKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return keys::kLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return keys::kUp;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return keys::kRight;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return keys::kDown;
        case SDL_CONTROLLER_BUTTON_A: return keys::kSpace;
        case SDL_CONTROLLER_BUTTON_B: return keys::kV;
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_START: return keys::kB;
        default: return 0;
    }
}

int GamepadMapper::AxisMotion(int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return 0;
    int& dir = direction_[axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
    int now = dir;
    if (value >= kPress) now = 1;
    else if (value <= -kPress) now = -1;
    else if (value > -kRelease && value < kRelease) now = 0;
    // Between the two thresholds the stick keeps the direction it had.
    if (now == dir) return 0;
    dir = now;
    if (now == 0) return 0;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return now < 0 ? keys::kLeft : keys::kRight;
    return now < 0 ? keys::kUp : keys::kDown;
}

int GamepadMapper::StickKey(int axis) const {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return direction_[0] < 0 ? keys::kLeft : direction_[0] > 0 ? keys::kRight : 0;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) return direction_[1] < 0 ? keys::kUp : direction_[1] > 0 ? keys::kDown : 0;
    return 0;
}

namespace {
bool IsArrow(int vk) { return vk == keys::kLeft || vk == keys::kUp || vk == keys::kRight || vk == keys::kDown; }
}  // namespace

Controllers::~Controllers() {
    for (auto& [id, c] : open_) SDL_GameControllerClose(c);
}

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

int Controllers::KeyDown(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        const int vk = GamepadMapper::ButtonKey(e.cbutton.button);
        // As on a keyboard, the key pressed last repeats: a direction starts its repeat,
        // any other button stops the one running.
        if (IsArrow(vk)) repeat_.Press(vk);
        else if (vk != 0) repeat_.Stop();
        return vk;
    }
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        const int before = mapper_.StickKey(e.caxis.axis);
        const int vk = mapper_.AxisMotion(e.caxis.axis, e.caxis.value);
        if (vk != 0) repeat_.Press(vk);
        else if (before != 0 && mapper_.StickKey(e.caxis.axis) == 0) repeat_.Release(before);  // back in the centre
        return vk;
    }
    return 0;
}

int Controllers::KeyUp(const SDL_Event& e) {
    if (e.type != SDL_CONTROLLERBUTTONUP) return 0;
    const int vk = GamepadMapper::ButtonKey(e.cbutton.button);
    repeat_.Release(vk);
    return vk;
}

std::vector<int> Controllers::HeldKeys() const {
    std::vector<int> held;
    for (auto& [id, c] : open_)
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            if (SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)))
                if (int vk = GamepadMapper::ButtonKey(b)) held.push_back(vk);
    return held;
}

int LoneAltDetector::Feed(const SDL_Event& e) {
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
            return 0;
        case SDL_KEYUP:
            if (isAlt(e.key.keysym.sym) && armed_) {
                armed_ = false;
                // A window losing the keyboard has SDL let go of every key held, before it
                // reports the loss (so the loss waits in the queue behind this release):
                // Alt+Tab taken by the window manager, or a window manager moving the focus
                // while a window goes to or from full screen in the middle of Alt+Enter.
                // That Alt was not let go by the player.
                SDL_Event next[16];
                const int n = SDL_PeepEvents(next, 16, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
                for (int i = 0; i < n; ++i)
                    if (next[i].window.event == SDL_WINDOWEVENT_FOCUS_LOST) return 0;
                return keys::kMenu;
            }
            armed_ = false;
            return 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_CONTROLLERBUTTONDOWN:
            armed_ = false;
            return 0;
        case SDL_WINDOWEVENT:
            // Alt+Tab or Alt+F4 taken by the window manager: the other key never came here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_CLOSE) armed_ = false;
            return 0;
        default:
            return 0;
    }
}

Uint32 KeyboardWindowId() {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    return focus ? SDL_GetWindowID(focus) : 0;
}

std::vector<GameInput> InputReader::Read(const SDL_Event& e) {
    using Kind = GameInput::Kind;
    std::vector<GameInput> in;
    if (const int menuKey = loneAlt_.Feed(e)) in.push_back({Kind::KeyDown, e.key.windowID, menuKey});
    switch (e.type) {
        case SDL_KEYDOWN:
            // F11 and Alt+Enter toggle full screen, once per press: a held key does not
            // flicker between the two. Such a press never reaches a screen or a box.
            if (IsFullScreenKey(e.key.keysym.sym, e.key.keysym.mod)) {
                if (!e.key.repeat) in.push_back({Kind::FullScreen, e.key.windowID});
                break;
            }
            // Auto-repeat passes, marked as such: holding an arrow walks on, while a held
            // Space does not buy again in a shop nor answer a box.
            if (const int vk = VirtualKeyFor(e.key.keysym.sym))
                in.push_back({Kind::KeyDown, e.key.windowID, vk, e.key.repeat != 0});
            break;
        case SDL_KEYUP:
            if (const int vk = VirtualKeyFor(e.key.keysym.sym)) in.push_back({Kind::KeyUp, e.key.windowID, vk});
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            controllers_.HandleDeviceEvent(e);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            if (const int vk = controllers_.KeyDown(e)) in.push_back({Kind::KeyDown, KeyboardWindowId(), vk});
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (const int vk = controllers_.KeyUp(e)) in.push_back({Kind::KeyUp, KeyboardWindowId(), vk});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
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

std::vector<int> HeldKeyboardKeys() {
    std::vector<int> held;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int sc = 0; sc < count; ++sc)
        if (state[sc])
            if (int vk = VirtualKeyFor(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc)))) held.push_back(vk);
    return held;
}

}  // namespace veldane::platform
