/*
 * Checks KeyBindings, the table that maps input names to game actions; inputs are keyboard keys,
 * gamepad buttons written with a Pad: prefix, and a lone Alt. Each test starts from Defaults,
 * calls Bind or Unbind, reads the Change's outcome and the action an input was taken from, then
 * uses ActionOf, InputsOf and ShownKeyOf to see the effect. The rules held are these: every action
 * keeps at least one input, the actions the game cannot be played without keep a keyboard key,
 * desktop keys and unknown names are refused, and a refused change leaves the input's action as it
 * was. ScreenKeyOf gives the key codes the screens receive, and Of builds bindings from a whole
 * map and gives the reason when it refuses one.
 */
#include "core/key_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veldane {
namespace {

using Outcome = KeyBindings::Outcome;

TEST(KeyBindings, TheDefaultsAreTodaysKeys) {
    const KeyBindings b = KeyBindings::Defaults();
    struct Case {
        const char* input;
        GameAction action;
    };
    // Each default input with the action it reaches; the Enter keys and Return lead to Confirm
    // alone, and only the Alt forms of Return and Keypad Enter lead to FullScreen.
    for (const Case& c : {Case{"Up", GameAction::Up}, {"Down", GameAction::Down}, {"Left", GameAction::Left},
                          {"Right", GameAction::Right}, {"Space", GameAction::Confirm}, {"Return", GameAction::Confirm},
                          {"Keypad Enter", GameAction::Confirm}, {"Alt+Keypad Enter", GameAction::FullScreen},
                          {"V", GameAction::Cancel}, {"Escape", GameAction::Cancel}, {"B", GameAction::Status},
                          {"F1", GameAction::HowToPlay}, {"F2", GameAction::About}, {"F3", GameAction::Settings}, {"F10", GameAction::MenuBar},
                          {"LoneAlt", GameAction::MenuBar}, {"F11", GameAction::FullScreen},
                          {"Alt+Return", GameAction::FullScreen}, {"Pad:DPadUp", GameAction::Up},
                          {"Pad:StickLeft", GameAction::Left}, {"Pad:A", GameAction::Confirm},
                          {"Pad:B", GameAction::Cancel}, {"Pad:Y", GameAction::Status},
                          {"Pad:Start", GameAction::Status}}) {
        EXPECT_EQ(b.ActionOf(c.input), c.action) << c.input;
    }
    // S and Pad:X are unbound by default, and the rebinding test below uses them as its free key
    // and free button.
    EXPECT_EQ(b.ActionOf("S"), std::nullopt);
    EXPECT_EQ(b.ActionOf("Pad:X"), std::nullopt);
    // The screens receive the key codes they always did.
    EXPECT_EQ(ScreenKeyOf(GameAction::Confirm), 32);
    EXPECT_EQ(ScreenKeyOf(GameAction::Cancel), 86);
    EXPECT_EQ(ScreenKeyOf(GameAction::Status), 66);
    EXPECT_EQ(ScreenKeyOf(GameAction::Up), 38);
    // FullScreen gives 0, not a key code of its own like the other actions.
    EXPECT_EQ(ScreenKeyOf(GameAction::FullScreen), 0);
    // The menu bar names the keys of its entries' commands.
    EXPECT_EQ(b.ShownKeyOf(GameAction::HowToPlay), "F1");
    EXPECT_EQ(b.ShownKeyOf(GameAction::About), "F2");
    EXPECT_EQ(b.ShownKeyOf(GameAction::Settings), "F3");
    EXPECT_EQ(b.ShownKeyOf(GameAction::MenuBar), "F10");
    // Over every action by index: each has at least one default input, and ActionNamed turns
    // ActionName's text back into the same action.
    for (int i = 0; i < kGameActions; ++i) {
        const auto a = static_cast<GameAction>(i);
        EXPECT_FALSE(b.InputsOf(a).empty()) << ActionName(a);
        EXPECT_EQ(ActionNamed(ActionName(a)), a);
    }
}

TEST(KeyBindings, RebindingFollowsTheRules) {
    struct Case {
        const char* what;
        const char* input;
        GameAction action;
        Outcome outcome;
        std::optional<GameAction> from;
        std::optional<GameAction> after;  // what the input means afterwards
    };
    // Each case starts from the defaults. Bound leaves from empty even when the input already had
    // the action, as B shows. Moved takes Return from Confirm, which still has Space and the Enter
    // keys. LastBinding keeps F2 on About, its only input. DesktopKey and UnknownInput bind
    // nothing, so the input still means nothing.
    const std::vector<Case> cases{
        {"a free key", "S", GameAction::Status, Outcome::Bound, std::nullopt, GameAction::Status},
        {"a free button", "Pad:X", GameAction::Cancel, Outcome::Bound, std::nullopt, GameAction::Cancel},
        {"the key it has", "B", GameAction::Status, Outcome::Bound, std::nullopt, GameAction::Status},
        {"a clash moves the key", "Return", GameAction::Status, Outcome::Moved, GameAction::Confirm,
         GameAction::Status},
        {"Alt+F4 is the desktop's", "Alt+F4", GameAction::Cancel, Outcome::DesktopKey, std::nullopt, std::nullopt},
        {"Alt+Tab is the desktop's", "Alt+Tab", GameAction::MenuBar, Outcome::DesktopKey, std::nullopt, std::nullopt},
        {"the about window's only key", "F2", GameAction::HowToPlay, Outcome::LastBinding, GameAction::About,
         GameAction::About},
        {"no such key", "Hyper+Q", GameAction::Up, Outcome::UnknownInput, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyBindings b = KeyBindings::Defaults();
        const KeyBindings::Change change = b.Bind(c.input, c.action);
        EXPECT_EQ(change.outcome, c.outcome);
        EXPECT_EQ(change.from, c.from);
        EXPECT_EQ(b.ActionOf(c.input), c.after);
        // Checked after every case, the refused ones included.
        for (int i = 0; i < kGameActions; ++i)
            EXPECT_FALSE(b.InputsOf(static_cast<GameAction>(i)).empty()) << "every action keeps an input";
    }
}

TEST(KeyBindings, TheShownKeyIsOnTheKeyboard) {
    KeyBindings b = KeyBindings::Defaults();
    // About gains a pad button, the lone Alt taken from MenuBar (hence Moved) and Alt+H, then
    // loses F2. ShownKeyOf passes over Pad:X and LoneAlt to give Alt+H, and once Alt+H goes too it
    // gives an empty string.
    ASSERT_EQ(b.Bind("Pad:X", GameAction::About).outcome, Outcome::Bound);
    ASSERT_EQ(b.Bind("LoneAlt", GameAction::About).outcome, Outcome::Moved);
    ASSERT_EQ(b.Bind("Alt+H", GameAction::About).outcome, Outcome::Bound);
    ASSERT_EQ(b.Unbind("F2").outcome, Outcome::Bound);
    EXPECT_EQ(b.ShownKeyOf(GameAction::About), "Alt+H") << "neither the gamepad nor a lone Alt";
    ASSERT_EQ(b.Unbind("Alt+H").outcome, Outcome::Bound);
    EXPECT_EQ(b.ShownKeyOf(GameAction::About), "") << "no key on the keyboard";
}

TEST(KeyBindings, TheLastBindingOfAnActionStays) {
    KeyBindings b = KeyBindings::Defaults();
    // Cancel's defaults are exactly Pad:B, Escape and V. The first two go freely; V is then
    // refused as the last, with from naming Cancel.
    EXPECT_EQ(b.Unbind("Pad:B").outcome, Outcome::Bound);
    EXPECT_EQ(b.Unbind("Escape").outcome, Outcome::Bound);
    const KeyBindings::Change last = b.Unbind("V");
    EXPECT_EQ(last.outcome, Outcome::LastBinding);
    EXPECT_EQ(last.from, GameAction::Cancel);
    EXPECT_EQ(b.InputsOf(GameAction::Cancel), std::vector<std::string>{"V"});
    // Moving it elsewhere is refused as well; once another key is bound, it may go.
    EXPECT_EQ(b.Bind("V", GameAction::Confirm).outcome, Outcome::LastBinding);
    EXPECT_EQ(b.Bind("C", GameAction::Cancel).outcome, Outcome::Bound);
    EXPECT_EQ(b.Bind("V", GameAction::Confirm).outcome, Outcome::Moved);
    EXPECT_EQ(b.InputsOf(GameAction::Cancel), std::vector<std::string>{"C"});
}

// The actions the game cannot be played without keep a key on the keyboard: a gamepad
// button is no last key of theirs, whether the key is taken away or moved elsewhere.
TEST(KeyBindings, TheActionsTheGameNeedsKeepAKeyboardKey) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // taken away first, each allowed
        const char* input;
        std::optional<GameAction> moveTo;  // none: taken away
        Outcome outcome;
    };
    // Up, Down, Left and Right each have a single arrow key besides their pad inputs, so the arrow
    // is refused at once. Confirm needs Return and Keypad Enter gone first, which leaves Space and
    // Pad:A. Status is not a needed action, so B may move even though only Pad:Y and Pad:Start
    // remain.
    const std::vector<Case> cases{
        {"confirm's last key, only the pad's A besides", {"Return", "Keypad Enter"}, "Space", std::nullopt,
         Outcome::LastKeyboardKey},
        {"... nor moved away", {"Return", "Keypad Enter"}, "Space", GameAction::Status, Outcome::LastKeyboardKey},
        {"up's arrow, the d-pad and stick besides", {}, "Up", std::nullopt, Outcome::LastKeyboardKey},
        {"down's arrow moved", {}, "Down", GameAction::Cancel, Outcome::LastKeyboardKey},
        {"left", {}, "Left", std::nullopt, Outcome::LastKeyboardKey},
        {"right", {}, "Right", GameAction::Up, Outcome::LastKeyboardKey},
        {"cancel's last key", {"Escape"}, "V", std::nullopt, Outcome::LastKeyboardKey},
        {"a key of cancel while another stays", {}, "Escape", std::nullopt, Outcome::Bound},
        {"a pad button of confirm", {"Return", "Keypad Enter"}, "Pad:A", std::nullopt, Outcome::Bound},
        {"the status screen can do without the keyboard", {}, "B", GameAction::HowToPlay, Outcome::Moved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyBindings b = KeyBindings::Defaults();
        for (const std::string& input : c.before) ASSERT_EQ(b.Unbind(input).outcome, Outcome::Bound) << input;
        // Read before the change, so that a refusal can be checked to report, and keep, the action
        // the input had.
        const std::optional<GameAction> had = b.ActionOf(c.input);
        const KeyBindings::Change change = c.moveTo ? b.Bind(c.input, *c.moveTo) : b.Unbind(c.input);
        EXPECT_EQ(change.outcome, c.outcome);
        if (c.outcome == Outcome::LastKeyboardKey) {
            EXPECT_EQ(change.from, had);
            EXPECT_EQ(b.ActionOf(c.input), had) << "nothing changed";
        }
    }
    // A lone Alt is a key of the keyboard: it may be an action's last one.
    KeyBindings alt = KeyBindings::Defaults();
    // LoneAlt moves from MenuBar to Settings. Once F3 is gone it is Settings' only input, so
    // unbinding it is refused as LastBinding rather than LastKeyboardKey.
    ASSERT_EQ(alt.Bind("LoneAlt", GameAction::Settings).outcome, Outcome::Moved);
    EXPECT_EQ(alt.Unbind("F3").outcome, Outcome::Bound);
    EXPECT_EQ(alt.Unbind("LoneAlt").outcome, Outcome::LastBinding);
    // Bindings as a file lists them: every action the game needs on the pad alone is refused.
    for (const GameAction needed : {GameAction::Up, GameAction::Down, GameAction::Left, GameAction::Right,
                                    GameAction::Confirm, GameAction::Cancel, GameAction::Settings}) {
        SCOPED_TRACE(std::string(ActionName(needed)));
        KeyBindings::Map byInput = KeyBindings::Defaults().All();
        std::erase_if(byInput, [&](const auto& entry) { return entry.second == needed; });
        byInput.emplace("Pad:X", needed);
        std::string why;
        EXPECT_FALSE(KeyBindings::Of(byInput, why));
        EXPECT_NE(why.find(std::string(ActionName(needed))), std::string::npos) << why;
        EXPECT_NE(why.find("keyboard"), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace veldane
