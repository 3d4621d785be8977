// Keyboard and gamepad to the game's keys and commands, through the key bindings.

#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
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

TEST(Gamepad, StickPressesOnceForEachPush) {
    struct Motion {
        SDL_GameControllerAxis axis;
        int value;
        std::string_view input;  // the stick direction this motion presses, or none
    };
    const std::vector<Motion> motions = {
        {SDL_CONTROLLER_AXIS_LEFTX, 5000, ""},                  // a little play in the centre
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, "Pad:StickRight"},   // pushed right
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, ""},                 // held: no second press
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, ""},                 // easing off, not yet back
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, ""},                 // and out again: the same push
        {SDL_CONTROLLER_AXIS_LEFTX, 0, ""},                     // back in the centre
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, "Pad:StickRight"},   // a new push
        {SDL_CONTROLLER_AXIS_LEFTX, -20000, "Pad:StickLeft"},   // straight across
        {SDL_CONTROLLER_AXIS_LEFTY, -30000, "Pad:StickUp"},     // the other axis counts apart
        {SDL_CONTROLLER_AXIS_LEFTY, 0, ""},
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, "Pad:StickDown"},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, ""},                // the right stick does nothing
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000, ""},
    };
    GamepadMapper mapper;
    for (size_t i = 0; i < motions.size(); ++i)
        EXPECT_EQ(mapper.AxisMotion(motions[i].axis, motions[i].value), motions[i].input) << "motion " << i;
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
    const KeyBindings keys = KeyBindings::Defaults();
    // The d-pad: pressed at 0, repeated from 500 ms every 30 ms, stopped by its release.
    EXPECT_EQ(pads.KeyDown(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), keys), GameAction::Right);
    clock.Set(499);
    EXPECT_EQ(pads.DueRepeat(), 0);
    clock.Set(500);
    EXPECT_EQ(pads.DueRepeat(), keys::kRight);
    clock.Set(530);
    EXPECT_EQ(pads.DueRepeat(), keys::kRight);
    pads.KeyUp(ButtonEvent(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), keys);
    clock.Set(2000);
    EXPECT_EQ(pads.DueRepeat(), 0);
    EXPECT_EQ(pads.MsUntilRepeat(), std::nullopt);

    // The stick: a push repeats; easing off but not back does not stop it; a push the
    // other way starts the delay again; back in the centre stops it.
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 30000), keys), GameAction::Down);
    clock.Set(2500);
    EXPECT_EQ(pads.DueRepeat(), keys::kDown);
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 12000), keys), std::nullopt);
    clock.Set(2530);
    EXPECT_EQ(pads.DueRepeat(), keys::kDown);
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -30000), keys), GameAction::Up);
    clock.Set(2560);
    EXPECT_EQ(pads.DueRepeat(), 0);
    clock.Set(3030);
    EXPECT_EQ(pads.DueRepeat(), keys::kUp);
    EXPECT_EQ(pads.KeyDown(AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 0), keys), std::nullopt);
    clock.Set(4000);
    EXPECT_EQ(pads.DueRepeat(), 0);

    // Another button stops a held direction's repeat, as another key does on a keyboard.
    pads.KeyDown(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT), keys);
    EXPECT_EQ(pads.KeyDown(ButtonEvent(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), keys), GameAction::Confirm);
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

// Alt pressed and let go with nothing in between is a lone Alt (the menu bar's key); any
// other key, button or click while Alt is down makes it a chord that is not.
TEST(Keyboard, ALoneAltIsTheMenuKey) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        int menuKeys;  // lone Alts the whole sequence makes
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
            if (alt.Feed(e)) {
                EXPECT_EQ(e.type, static_cast<Uint32>(SDL_KEYUP)) << c.name << ": a lone Alt comes as Alt is let go";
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
    EXPECT_FALSE(alt.Feed(Down(SDLK_LALT, KMOD_LALT)));
    SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(SDL_PushEvent(&lost), 1) << SDL_GetError();
    EXPECT_FALSE(alt.Feed(Up(SDLK_LALT))) << "the release of a window losing the keyboard";
    EXPECT_FALSE(alt.Feed(lost));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // With nothing of the kind waiting, the same Alt is the menu key.
    EXPECT_FALSE(alt.Feed(Down(SDLK_LALT, KMOD_LALT)));
    EXPECT_TRUE(alt.Feed(Up(SDLK_LALT)));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A reader with the default bindings and no gamepad plugged in, on a manual clock.
struct FreshReader {
    ui::ManualClock clock;
    Controllers controllers{clock};
    InputReader reader{controllers};
};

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
        {"Enter, as the confirm key", Down(SDLK_RETURN), {{Kind::KeyDown, keys::kSpace}}},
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
        FreshReader fresh;
        InputReader& reader = fresh.reader;
        const std::vector<GameInput> got = reader.Read(c.event);
        ASSERT_EQ(got.size(), c.inputs.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, c.inputs[i].kind) << c.name;
            EXPECT_EQ(got[i].vk, c.inputs[i].vk) << c.name;
            EXPECT_EQ(got[i].repeat, c.inputs[i].repeat) << c.name;
        }
    }
    // A click keeps its place and button; a lone Alt let go is the menu bar's command.
    FreshReader fresh;
    InputReader& reader = fresh.reader;
    const std::vector<GameInput> click = reader.Read(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20));
    ASSERT_EQ(click.size(), 1u);
    EXPECT_TRUE(click[0].left);
    EXPECT_EQ(click[0].window, 3u);
    EXPECT_EQ(click[0].x, 10);
    EXPECT_EQ(click[0].y, 20);
    EXPECT_TRUE(reader.Read(Down(SDLK_LALT, KMOD_LALT)).empty());
    const std::vector<GameInput> alt = reader.Read(Up(SDLK_LALT));
    ASSERT_EQ(alt.size(), 1u);
    EXPECT_EQ(alt[0].kind, Kind::Command);
    EXPECT_EQ(alt[0].command, ui::Command::MenuBar);
}

// What a press arrives as: its kind, and its key or command.
struct Meant {
    GameInput::Kind kind;
    int vk = 0;
    ui::Command command = ui::Command::MenuBar;
    friend bool operator==(const Meant&, const Meant&) = default;
};
std::ostream& operator<<(std::ostream& os, const Meant& m) {
    return os << "kind " << static_cast<int>(m.kind) << " vk " << m.vk << " command " << static_cast<int>(m.command);
}
std::vector<Meant> MeaningOf(const std::vector<GameInput>& inputs) {
    std::vector<Meant> out;
    for (const GameInput& in : inputs)
        out.push_back({in.kind, in.vk, in.kind == GameInput::Kind::Command ? in.command : ui::Command::MenuBar});
    return out;
}
SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) { return ButtonEvent(type, button); }

constexpr auto kPress = GameInput::Kind::KeyDown;
constexpr auto kRelease = GameInput::Kind::KeyUp;
const Meant kFull{GameInput::Kind::FullScreen};
Meant CommandOf(ui::Command c) { return {GameInput::Kind::Command, 0, c}; }

// Today's keys and buttons with the default bindings: the screens get the keys they always
// did, the application its commands.
TEST(InputReader, TheDefaultBindingsGiveTodaysKeys) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::vector<Meant> meant;
    };
    const std::vector<Case> cases{
        {"F11", Down(SDLK_F11), {kFull}},
        {"Shift+F11", Down(SDLK_F11, KMOD_LSHIFT), {kFull}},
        {"Alt+Enter", Down(SDLK_RETURN, KMOD_LALT), {kFull}},
        {"AltGr+Enter", Down(SDLK_RETURN, KMOD_RALT), {kFull}},
        {"Alt+keypad Enter", Down(SDLK_KP_ENTER, KMOD_LALT), {kFull}},
        {"Alt+Enter with Num Lock on", Down(SDLK_RETURN, KMOD_LALT | KMOD_NUM), {kFull}},
        {"Enter", Down(SDLK_RETURN), {{kPress, keys::kSpace}}},
        {"keypad Enter", Down(SDLK_KP_ENTER), {{kPress, keys::kSpace}}},
        {"Shift+Enter", Down(SDLK_RETURN, KMOD_LSHIFT), {{kPress, keys::kSpace}}},
        {"Ctrl+Alt+Enter", Down(SDLK_RETURN, KMOD_LALT | KMOD_LCTRL), {{kPress, keys::kSpace}}},
        {"Alt+Enter with the logo key", Down(SDLK_RETURN, KMOD_LALT | KMOD_LGUI), {{kPress, keys::kSpace}}},
        {"Alt+Space", Down(SDLK_SPACE, KMOD_LALT), {{kPress, keys::kSpace}}},
        {"Space let go", Up(SDLK_SPACE), {{kRelease, keys::kSpace}}},
        {"Esc", Down(SDLK_ESCAPE), {{kPress, keys::kV}}},
        {"V", Down(SDLK_v), {{kPress, keys::kV}}},
        {"B", Down(SDLK_b), {{kPress, keys::kB}}},
        {"F1", Down(SDLK_F1), {CommandOf(ui::Command::HowToPlay)}},
        {"F2", Down(SDLK_F2), {CommandOf(ui::Command::About)}},
        {"F10", Down(SDLK_F10), {CommandOf(ui::Command::MenuBar)}},
        {"F1 let go", Up(SDLK_F1), {}},
        {"Tab, unbound, is itself", Down(SDLK_TAB), {{kPress, keys::kTab}}},
        {"a letter, unbound, is itself", Down(SDLK_h), {{kPress, 'H'}}},
        {"Alt alone going down", Down(SDLK_LALT, KMOD_LALT), {}},
        {"the d-pad", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT), {{kPress, keys::kLeft}}},
        {"the d-pad up", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP), {{kPress, keys::kUp}}},
        {"the gamepad's A", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), {{kPress, keys::kSpace}}},
        {"the gamepad's B", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), {{kPress, keys::kV}}},
        {"the gamepad's Y", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y), {{kPress, keys::kB}}},
        {"the gamepad's Start", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), {{kPress, keys::kB}}},
        {"the gamepad's X", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), {}},
        {"the gamepad's Guide", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_GUIDE), {}},
        {"the stick", AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 30000), {{kPress, keys::kRight}}},
    };
    for (const Case& c : cases) {
        FreshReader fresh;
        InputReader& reader = fresh.reader;
        EXPECT_EQ(MeaningOf(reader.Read(c.event)), c.meant) << c.name;
    }
}

// A key or button given to another action arrives as that action's key; the key it took
// it from, or one taken away, no longer acts; commands arrive as commands.
TEST(InputReader, ReboundKeysAndButtonsFollowTheirBindings) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::optional<GameAction>>> changes;  // none: unbind
        std::vector<SDL_Event> events;
        std::vector<Meant> meant;  // what the last event arrives as
    };
    const std::vector<Case> cases{
        {"a rebound key reaches the screen as its game key", {{"S", GameAction::Status}}, {Down(SDLK_s)},
         {{kPress, keys::kB}}},
        {"and is let go as it", {{"S", GameAction::Status}}, {Up(SDLK_s)}, {{kRelease, keys::kB}}},
        {"Enter moved to cancel", {{"Return", GameAction::Cancel}}, {Down(SDLK_RETURN)}, {{kPress, keys::kV}}},
        {"Space still confirms", {{"Return", GameAction::Cancel}}, {Down(SDLK_SPACE)}, {{kPress, keys::kSpace}}},
        {"V taken away no longer cancels", {{"V", std::nullopt}}, {Down(SDLK_v)}, {}},
        {"nor is it let go", {{"V", std::nullopt}}, {Up(SDLK_v)}, {}},
        {"Esc still cancels", {{"V", std::nullopt}}, {Down(SDLK_ESCAPE)}, {{kPress, keys::kV}}},
        {"B moved to confirm", {{"S", GameAction::Status}, {"B", GameAction::Confirm}}, {Down(SDLK_b)},
         {{kPress, keys::kSpace}}},
        {"an arrow taken away", {{"W", GameAction::Up}, {"Up", std::nullopt}}, {Down(SDLK_UP)}, {}},
        {"its new key walks", {{"W", GameAction::Up}, {"Up", std::nullopt}}, {Down(SDLK_w)}, {{kPress, keys::kUp}}},
        {"a gamepad button bound", {{"Pad:X", GameAction::Confirm}},
         {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X)}, {{kPress, keys::kSpace}}},
        {"a gamepad button taken away", {{"Pad:A", std::nullopt}},
         {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)}, {}},
        {"a key bound to a command", {{"H", GameAction::HowToPlay}}, {Down(SDLK_h)},
         {CommandOf(ui::Command::HowToPlay)}},
        {"a gamepad button bound to a command", {{"Pad:Back", GameAction::MenuBar}},
         {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_BACK)}, {CommandOf(ui::Command::MenuBar)}},
        {"a key bound to full screen", {{"F12", GameAction::FullScreen}}, {Down(SDLK_F12)}, {kFull}},
        {"F11 taken away is F11 again", {{"F11", std::nullopt}}, {Down(SDLK_F11)}, {{kPress, keys::kF1 + 10}}},
        {"Alt with a letter apart from the letter", {{"Alt+V", GameAction::About}}, {Down(SDLK_v, KMOD_LALT)},
         {CommandOf(ui::Command::About)}},
        {"the letter alone still cancels", {{"Alt+V", GameAction::About}}, {Down(SDLK_v)}, {{kPress, keys::kV}}},
        {"a lone Alt taken away", {{"LoneAlt", std::nullopt}}, {Down(SDLK_LALT, KMOD_LALT), Up(SDLK_LALT)}, {}},
        {"F10 still opens the menu bar", {{"LoneAlt", std::nullopt}}, {Down(SDLK_F10)},
         {CommandOf(ui::Command::MenuBar)}},
    };
    for (const Case& c : cases) {
        KeyBindings bindings = KeyBindings::Defaults();
        for (const auto& [input, action] : c.changes) {
            const KeyBindings::Outcome outcome = action ? bindings.Bind(input, *action).outcome : bindings.Unbind(input).outcome;
            ASSERT_TRUE(outcome == KeyBindings::Outcome::Bound || outcome == KeyBindings::Outcome::Moved) << c.name;
        }
        FreshReader fresh;
        InputReader& reader = fresh.reader;
        // The reader takes new bindings between two events.
        reader.Read(Down(SDLK_LSHIFT));
        reader.SetBindings(bindings);
        std::vector<GameInput> last;
        for (const SDL_Event& e : c.events) last = reader.Read(e);
        EXPECT_EQ(MeaningOf(last), c.meant) << c.name;
    }
}

}  // namespace
}  // namespace veldane::platform

namespace veldane::platform {
namespace {

// Choosing a key: the next fresh press of a key or button is handed over by its name in
// the bindings, once; meanwhile no key or button means anything, and clicks read as ever.
TEST(InputReader, ACaptureHandsOverTheNextKeyOrButtonByItsName) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::string captured;  // empty: still waiting after the last event
    };
    const std::vector<Case> cases = {
        {"a function key", {Down(SDLK_F5)}, "F5"},
        {"a game key is no game key now", {Down(SDLK_SPACE)}, "Space"},
        {"Alt with a key", {Down(SDLK_RETURN, KMOD_LALT)}, "Alt+Return"},
        {"a lone Alt", {Down(SDLK_LALT, KMOD_LALT), Up(SDLK_LALT)}, "LoneAlt"},
        {"a held key's repeat and a modifier are passed over", {Down(SDLK_v, KMOD_NONE, true), Down(SDLK_LSHIFT)}, ""},
        {"the letter after Shift", {Down(SDLK_LSHIFT), Down(SDLK_b, KMOD_LSHIFT)}, "B"},
        {"a gamepad button", {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X)}, "Pad:X"},
        {"the stick pushed", {AxisEvent(SDL_CONTROLLER_AXIS_LEFTX, -30000)}, "Pad:StickLeft"},
        {"a button let go is no press", {PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)}, ""},
    };
    for (const Case& c : cases) {
        FreshReader fresh;
        InputReader& reader = fresh.reader;
        reader.SetCapture(true);
        std::vector<GameInput> last;
        for (const SDL_Event& e : c.events) last = reader.Read(e);
        if (c.captured.empty()) {
            EXPECT_TRUE(last.empty()) << c.name;
            EXPECT_TRUE(reader.Capturing()) << c.name;
            continue;
        }
        ASSERT_EQ(last.size(), 1u) << c.name;
        EXPECT_EQ(last[0].kind, GameInput::Kind::Captured) << c.name;
        EXPECT_EQ(last[0].input, c.captured) << c.name;
        EXPECT_FALSE(reader.Capturing()) << c.name;
        // Once: the next press means what it always did.
        EXPECT_EQ(MeaningOf(reader.Read(Down(SDLK_F3))), std::vector<Meant>{CommandOf(ui::Command::Settings)}) << c.name;
    }
    // A click while waiting is a click.
    FreshReader fresh;
    fresh.reader.SetCapture(true);
    SDL_Event click = OfType(SDL_MOUSEBUTTONDOWN);
    click.button.button = SDL_BUTTON_LEFT;
    const std::vector<GameInput> in = fresh.reader.Read(click);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0].kind, GameInput::Kind::MouseDown);
    EXPECT_TRUE(fresh.reader.Capturing());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(InputReader, AKeyWhosePressStillWaitsInTheQueueIsNotHeldFromBefore) {
    // Return went down before a box came up (its press read by the field); Down's press and
    // Space's press are still queued (the player pressed them as the box came up), Space's
    // as a held key's repeat; Escape was pressed and its release is queued.
    std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
    for (SDL_Scancode sc : {SDL_SCANCODE_RETURN, SDL_SCANCODE_DOWN, SDL_SCANCODE_SPACE}) state[sc] = 1;
    auto press = [](SDL_Scancode sc, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = sc;
        return e;
    };
    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    const std::vector<SDL_Event> queued{press(SDL_SCANCODE_DOWN, false), press(SDL_SCANCODE_SPACE, true), release};
    EXPECT_EQ(HeldBeforeQueue(state.data(), static_cast<int>(state.size()), queued),
              (std::vector<SDL_Scancode>{SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE}));
    EXPECT_EQ(HeldBeforeQueue(state.data(), static_cast<int>(state.size()), {}),
              (std::vector<SDL_Scancode>{SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_DOWN}));
}

}  // namespace
}  // namespace veldane::platform
