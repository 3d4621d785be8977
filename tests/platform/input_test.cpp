// Keyboard and gamepad to the game's key codes.

#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_doubles.h"
#include "ui/keys.h"

namespace veldane::platform {
namespace {

namespace keys = ui::keys;

TEST(Keyboard, KeysTheGameUsesHaveTheirCodes) {
    struct Case {
        SDL_Keycode key;
        int vk;
    };
    const Case cases[] = {
        {SDLK_LEFT, keys::kLeft},   {SDLK_UP, keys::kUp},       {SDLK_RIGHT, keys::kRight},
        {SDLK_DOWN, keys::kDown},   {SDLK_SPACE, keys::kSpace}, {SDLK_RETURN, keys::kEnter},
        {SDLK_KP_ENTER, keys::kEnter}, {SDLK_ESCAPE, keys::kEscape}, {SDLK_TAB, keys::kTab},
        {SDLK_b, keys::kB},         {SDLK_v, keys::kV},         {SDLK_a, 'A'},
        {SDLK_z, 'Z'},              {SDLK_0, '0'},              {SDLK_9, '9'},
        {SDLK_F1, keys::kF1},       {SDLK_LSHIFT, 0},           {SDLK_CAPSLOCK, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFor(c.key), c.vk) << SDL_GetKeyName(c.key);
}

TEST(Keyboard, F11AndAltEnterAreTheFullScreenKeys) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        bool toggles;
    };
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, true},         {SDLK_F11, KMOD_LSHIFT, true},
        {SDLK_RETURN, KMOD_LALT, true},      {SDLK_RETURN, KMOD_RALT, true},
        {SDLK_KP_ENTER, KMOD_LALT, true},    {SDLK_RETURN, KMOD_LALT | KMOD_NUM, true},
        {SDLK_RETURN, KMOD_NONE, false},     {SDLK_RETURN, KMOD_LSHIFT, false},
        {SDLK_RETURN, KMOD_LALT | KMOD_LCTRL, false}, {SDLK_RETURN, KMOD_LALT | KMOD_LGUI, false},
        {SDLK_SPACE, KMOD_LALT, false},      {SDLK_F10, KMOD_NONE, false},
        {SDLK_F1, KMOD_NONE, false},         {SDLK_LALT, KMOD_LALT, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFullScreenKey(c.key, c.modifiers), c.toggles) << SDL_GetKeyName(c.key) << " mod " << c.modifiers;
}

TEST(Gamepad, ButtonsPressTheGameKeys) {
    struct Case {
        SDL_GameControllerButton button;
        int vk;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, keys::kLeft}, {SDL_CONTROLLER_BUTTON_DPAD_UP, keys::kUp},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, keys::kRight}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, keys::kDown},
        {SDL_CONTROLLER_BUTTON_A, keys::kSpace},        {SDL_CONTROLLER_BUTTON_B, keys::kV},
        {SDL_CONTROLLER_BUTTON_Y, keys::kB},            {SDL_CONTROLLER_BUTTON_START, keys::kB},
        {SDL_CONTROLLER_BUTTON_X, 0},                   {SDL_CONTROLLER_BUTTON_GUIDE, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamepadMapper::ButtonKey(c.button), c.vk) << SDL_GameControllerGetStringForButton(c.button);
}

TEST(Gamepad, StickPressesOnceForEachPush) {
    struct Motion {
        SDL_GameControllerAxis axis;
        int value;
        int vk;  // the key pressed by this motion, or 0
    };
    const std::vector<Motion> motions = {
        {SDL_CONTROLLER_AXIS_LEFTX, 5000, 0},               // a little play in the centre
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, keys::kRight},   // pushed right
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 0},              // held: no second press
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, 0},              // easing off, not yet back
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, 0},              // and out again: the same push
        {SDL_CONTROLLER_AXIS_LEFTX, 0, 0},                  // back in the centre
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, keys::kRight},   // a new push
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, keys::kLeft},   // straight across
        {SDL_CONTROLLER_AXIS_LEFTY, -30000, keys::kUp},     // the other axis counts apart
        {SDL_CONTROLLER_AXIS_LEFTY, 0, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, keys::kDown},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, 0},             // the right stick does nothing
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000, 0},
    };
    GamepadMapper mapper;
    for (size_t i = 0; i < motions.size(); ++i)
        EXPECT_EQ(mapper.AxisMotion(motions[i].axis, motions[i].value), motions[i].vk) << "motion " << i;
}

SDL_Event ButtonEvent(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

SDL_Event AxisEvent(SDL_GameControllerAxis axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

// A held d-pad direction or stick walks on as a held arrow key does, on the manual clock.
TEST(Gamepad, HeldDpadAndStickRepeatTheirArrowUntilLetGo) {
    ui::ManualClock clock;
    Controllers pads(clock);
    // The d-pad: pressed at 0, repeated from 500 ms every 30 ms, stopped by its release.
    EXPECT_EQ(pads.KeyDown(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)), keys::kRight);
    clock.Set(499);
    EXPECT_EQ(pads.DueRepeat(), 0);
    clock.Set(500);
    EXPECT_EQ(pads.DueRepeat(), keys::kRight);
    clock.Set(530);
    EXPECT_EQ(pads.DueRepeat(), keys::kRight);
    pads.KeyUp(ButtonEvent(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    clock.Set(2000);
    EXPECT_EQ(pads.DueRepeat(), 0);
    EXPECT_EQ(pads.MsUntilRepeat(), std::nullopt);

    // The stick: a push repeats; easing off but not back does not stop it; a push the
    // other way starts the delay again; back in the centre stops it.
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 30000)), keys::kDown);
    clock.Set(2500);
    EXPECT_EQ(pads.DueRepeat(), keys::kDown);
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 12000)), 0);
    clock.Set(2530);
    EXPECT_EQ(pads.DueRepeat(), keys::kDown);
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -30000)), keys::kUp);
    clock.Set(2560);
    EXPECT_EQ(pads.DueRepeat(), 0);
    clock.Set(3030);
    EXPECT_EQ(pads.DueRepeat(), keys::kUp);
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 0)), 0);
    clock.Set(4000);
    EXPECT_EQ(pads.DueRepeat(), 0);

    // Another button stops a held direction's repeat, as another key does on a keyboard.
    pads.KeyDown(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    EXPECT_EQ(pads.KeyDown(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)), keys::kSpace);
    clock.Set(5000);
    EXPECT_EQ(pads.DueRepeat(), 0);
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.windowID = 1;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}
SDL_Event Down(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    return KeyEvent(SDL_KEYDOWN, sym, mod, repeat);
}
SDL_Event Up(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { return KeyEvent(SDL_KEYUP, sym, mod); }
SDL_Event OfType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e = OfType(SDL_WINDOWEVENT);
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// Alt pressed and let go with nothing in between is the menu key; any other key, button or
// click while Alt is down makes it a chord that is not.
TEST(Keyboard, ALoneAltIsTheMenuKey) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        int menuKeys;  // menu keys the whole sequence makes
    };
    const Case cases[] = {
        {"LeftAlt", {Down(SDLK_LALT, KMOD_LALT), Up(SDLK_LALT)}, 1},
        {"RightAlt", {Down(SDLK_RALT, KMOD_RALT), Up(SDLK_RALT)}, 1},
        {"HeldAltRepeatsButStaysLone",
         {Down(SDLK_LALT, KMOD_LALT), Down(SDLK_LALT, KMOD_LALT, true), Down(SDLK_LALT, KMOD_LALT, true), Up(SDLK_LALT)}, 1},
        {"TwiceIsTwoMenuKeys", {Down(SDLK_LALT, KMOD_LALT), Up(SDLK_LALT), Down(SDLK_LALT, KMOD_LALT), Up(SDLK_LALT)}, 2},
        {"AltEnter", {Down(SDLK_LALT, KMOD_LALT), Down(SDLK_RETURN, KMOD_LALT), Up(SDLK_RETURN, KMOD_LALT), Up(SDLK_LALT)}, 0},
        {"AltEnterLettingGoOfAltFirst",
         {Down(SDLK_LALT, KMOD_LALT), Down(SDLK_RETURN, KMOD_LALT), Up(SDLK_LALT), Up(SDLK_RETURN)}, 0},
        {"AltF4", {Down(SDLK_LALT, KMOD_LALT), Down(SDLK_F4, KMOD_LALT), Up(SDLK_F4, KMOD_LALT), Up(SDLK_LALT)}, 0},
        {"AltClick", {Down(SDLK_LALT, KMOD_LALT), OfType(SDL_MOUSEBUTTONDOWN), OfType(SDL_MOUSEBUTTONUP), Up(SDLK_LALT)}, 0},
        {"AltWheel", {Down(SDLK_LALT, KMOD_LALT), OfType(SDL_MOUSEWHEEL), Up(SDLK_LALT)}, 0},
        {"AltGamepadButton", {Down(SDLK_LALT, KMOD_LALT), OfType(SDL_CONTROLLERBUTTONDOWN), Up(SDLK_LALT)}, 0},
        {"AltTabTakenByTheWindowManager",
         {Down(SDLK_LALT, KMOD_LALT), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Up(SDLK_LALT)}, 0},
        {"AltF4TakenByTheWindowManager", {Down(SDLK_LALT, KMOD_LALT), WindowEvent(SDL_WINDOWEVENT_CLOSE), Up(SDLK_LALT)}, 0},
        {"ShiftAlt", {Down(SDLK_LSHIFT, KMOD_LSHIFT), Down(SDLK_LALT, KMOD_LSHIFT | KMOD_LALT), Up(SDLK_LALT, KMOD_LSHIFT)}, 0},
        {"CtrlAlt", {Down(SDLK_LCTRL, KMOD_LCTRL), Down(SDLK_LALT, KMOD_LCTRL | KMOD_LALT), Up(SDLK_LALT, KMOD_LCTRL)}, 0},
        {"AnExposeDoesNotCount", {Down(SDLK_LALT, KMOD_LALT), WindowEvent(SDL_WINDOWEVENT_EXPOSED), Up(SDLK_LALT)}, 1},
        {"AltUpWithoutItsDown", {Up(SDLK_LALT)}, 0},
        {"EnterAlone", {Down(SDLK_RETURN), Up(SDLK_RETURN)}, 0},
    };
    for (const Case& c : cases) {
        LoneAltDetector alt;
        int menuKeys = 0;
        for (const SDL_Event& e : c.events) {
            const int vk = alt.Feed(e);
            EXPECT_TRUE(vk == 0 || vk == keys::kMenu) << c.name;
            if (vk == keys::kMenu) {
                EXPECT_EQ(e.type, static_cast<Uint32>(SDL_KEYUP)) << c.name << ": the menu key comes as Alt is let go";
                ++menuKeys;
            }
        }
        EXPECT_EQ(menuKeys, c.menuKeys) << c.name;
    }
}

// SDL lets go of every key held when its window loses the keyboard, and reports the loss
// after: an Alt let go that way, its focus loss still in the queue, is no lone Alt.
TEST(Keyboard, AnAltLetGoByAFocusLossIsNoLoneAlt) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    LoneAltDetector alt;
    EXPECT_EQ(alt.Feed(Down(SDLK_LALT, KMOD_LALT)), 0);
    SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(SDL_PushEvent(&lost), 1) << SDL_GetError();
    EXPECT_EQ(alt.Feed(Up(SDLK_LALT)), 0) << "the release of a window losing the keyboard";
    EXPECT_EQ(alt.Feed(lost), 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // With nothing of the kind waiting, the same Alt is the menu key.
    EXPECT_EQ(alt.Feed(Down(SDLK_LALT, KMOD_LALT)), 0);
    EXPECT_EQ(alt.Feed(Up(SDLK_LALT)), keys::kMenu);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The one reader of events: what the main loop and a message box both receive.
TEST(InputReader, EveryEventBecomesTheGamesInputs) {
    using Kind = GameInput::Kind;
    auto button = [](Uint32 type, Uint8 b) {
        SDL_Event e = OfType(type);
        e.cbutton.button = b;
        return e;
    };
    auto mouse = [](Uint32 type, Uint8 b, int x, int y) {
        SDL_Event e = OfType(type);
        e.button.windowID = 3;
        e.button.button = b;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    struct Expect {
        Kind kind;
        int vk = 0;
        bool repeat = false;
    };
    struct Case {
        const char* name;
        SDL_Event event;
        std::vector<Expect> inputs;
    };
    const std::vector<Case> cases{
        {"an arrow", Down(SDLK_UP), {{Kind::KeyDown, keys::kUp}}},
        {"a held arrow", Down(SDLK_UP, KMOD_NONE, true), {{Kind::KeyDown, keys::kUp, true}}},
        {"Enter", Down(SDLK_RETURN), {{Kind::KeyDown, keys::kEnter}}},
        {"a key let go", Up(SDLK_v), {{Kind::KeyUp, keys::kV}}},
        {"a key the game does not use", Down(SDLK_LSHIFT), {}},
        {"F11", Down(SDLK_F11), {{Kind::FullScreen}}},
        {"Alt+Enter", Down(SDLK_RETURN, KMOD_LALT), {{Kind::FullScreen}}},
        {"a held F11 toggles nothing more", Down(SDLK_F11, KMOD_NONE, true), {}},
        {"the gamepad's A", button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), {{Kind::KeyDown, keys::kSpace}}},
        {"the gamepad's B let go", button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B), {{Kind::KeyUp, keys::kV}}},
        {"a gamepad button the game does not use", button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), {}},
        {"a click", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), {{Kind::MouseDown}}},
        {"a right click let go", mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20), {{Kind::MouseUp}}},
        {"a close button", WindowEvent(SDL_WINDOWEVENT_CLOSE), {{Kind::CloseWindow}}},
        {"an expose", WindowEvent(SDL_WINDOWEVENT_EXPOSED), {{Kind::Repaint}}},
        {"a window moved", WindowEvent(SDL_WINDOWEVENT_MOVED), {{Kind::Moved}}},
        {"a quit signal", OfType(SDL_QUIT), {{Kind::Quit}}},
        {"the mouse moving", OfType(SDL_MOUSEMOTION), {}},
    };
    for (const Case& c : cases) {
        ui::ManualClock clock;
        Controllers controllers(clock);
        InputReader reader(controllers);
        const std::vector<GameInput> got = reader.Read(c.event);
        ASSERT_EQ(got.size(), c.inputs.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.inputs[i].kind) << c.name;
            EXPECT_EQ(got[i].vk, c.inputs[i].vk) << c.name;
            EXPECT_EQ(got[i].repeat, c.inputs[i].repeat) << c.name;
        }
    }
    // A click keeps its place and button; a lone Alt let go is the menu key.
    ui::ManualClock clock;
    Controllers controllers(clock);
    InputReader reader(controllers);
    const std::vector<GameInput> click = reader.Read(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20));
    ASSERT_EQ(click.size(), 1u);
    EXPECT_TRUE(click[0].left);
    EXPECT_EQ(click[0].window, 3u);
    EXPECT_EQ(click[0].x, 10);
    EXPECT_EQ(click[0].y, 20);
    EXPECT_TRUE(reader.Read(Down(SDLK_LALT, KMOD_LALT)).empty());
    const std::vector<GameInput> alt = reader.Read(Up(SDLK_LALT));
    ASSERT_EQ(alt.size(), 1u);
    EXPECT_EQ(alt[0].kind, Kind::KeyDown);
    EXPECT_EQ(alt[0].vk, keys::kMenu);
}

}  // namespace
}  // namespace veldane::platform
