// The settings window driven with keys as a player presses them: every setting applies at
// once through the presentation and is remembered at once in the settings store; keys are
// chosen by pressing them, by the rules of the key bindings; the window closes with "V" or
// Esc, and the screen behind keeps its state.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "field/field_screen.h"
#include "screens/settings_screen.h"
#include "status/status_screen.h"
#include "support/memory_settings_store.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::MemorySettingsStore;
using testing::TestGame;
namespace keys = ui::keys;

// The window's buttons in the order Tab and Down go through them.
enum Row {
    kLanguage = 0, kVolumeDown, kVolumeUp, kSound, kScale, kFullScreen, kRestore, kClose,
    kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyConfirm, kKeyCancel, kKeyStatus, kKeyHowTo, kKeyAbout,
    kKeySettings, kKeyMenuBar, kKeyFullScreen,
};

// The actions of the key rows, in their order.
constexpr GameAction kRowActions[] = {
    GameAction::Up,        GameAction::Down,  GameAction::Left,     GameAction::Right,
    GameAction::Confirm,   GameAction::Cancel, GameAction::Status,  GameAction::HowToPlay,
    GameAction::About,     GameAction::Settings, GameAction::MenuBar, GameAction::FullScreen,
};

class SettingsWindow : public ::testing::Test {
protected:
    SettingsWindow() {
        t.game().UseSettings(&store, Settings{});
        t.Press(keys::kF3);
    }
    SettingsScreen* w() { return t.game().SettingsWindow(); }
    // Presses on the settings window's own window, as the platform hands its keys over.
    void Press(std::initializer_list<int> presses) {
        for (int vk : presses) {
            ASSERT_NE(w(), nullptr) << "the window closed before key " << vk;
            t.PressOn(*w(), vk);
        }
    }
    // Tab on to a row from the focused one.
    void To(Row row) {
        const std::vector<ui::Button*> buttons = w()->Buttons();
        const auto at = std::find(buttons.begin(), buttons.end(), w()->FocusedButton());
        ASSERT_NE(at, buttons.end());
        const int n = static_cast<int>(buttons.size());
        for (int i = static_cast<int>(at - buttons.begin()); i != row; i = (i + 1) % n) Press({keys::kTab});
        ASSERT_EQ(w()->FocusedButton(), buttons[static_cast<size_t>(row)]);
    }
    // The settings as the store keeps them now.
    Settings Kept() {
        if (!store.text) return Settings{};
        SettingsReadResult read = ReadSettings(*store.text);
        EXPECT_TRUE(read.ok) << read.error;
        return read.settings;
    }
    // A key row waits for a key; the player presses input.
    void Choose(Row row, const std::string& input) {
        To(row);
        Press({keys::kSpace});
        ASSERT_TRUE(t.presentation().Capturing());
        t.presentation().Press(input);
        t.app().Collect();
    }

    TestGame t;
    MemorySettingsStore store;
};

TEST_F(SettingsWindow, OpensAsADialogBesideTheFieldFromF3AndTheMenu) {
    ASSERT_NE(w(), nullptr);
    EXPECT_EQ(w()->Kind(), ui::WindowKind::Side);
    EXPECT_TRUE(w()->IsDialog());
    EXPECT_EQ(w()->Caption(), "設定");
    const FieldScreen& field = *t.game().Field();
    EXPECT_GE(w()->Left(), field.Left() + field.Width()) << "over the field";
    EXPECT_EQ(w()->cmdLanguage.Caption(), "日本語");
    EXPECT_EQ(w()->lblVolumeValue.Text(), "100");
    EXPECT_EQ(w()->cmdSound.Caption(), "オン");
    EXPECT_EQ(w()->cmdScale.Caption(), "1倍");
    EXPECT_EQ(w()->cmdFullScreen.Caption(), "オフ");
    EXPECT_EQ(w()->cmdKeys[kKeyStatus - kKeyUp]->Caption(), "B, Pad:Start, Pad:Y");
    EXPECT_EQ(w()->cmdRestore.Caption(), "キーを初期設定に戻す") << "it restores the keys only";

    // While it is open the field takes no keys: the hero stands still.
    const int16_t y = t.state().Hero().Y;
    t.Press(keys::kDown);
    EXPECT_EQ(t.state().Hero().Y, y);
    EXPECT_EQ(w()->FocusedButton(), &w()->cmdVolumeDown) << "the key went to the window";

    t.app().Close(*w());
    t.app().Collect();
    t.app().ClickMenu(*t.game().Field(), 2);
    t.app().Collect();
    EXPECT_NE(w(), nullptr);
}

// Every setting from the keyboard: what the presentation was told, what the store keeps.
TEST_F(SettingsWindow, EveryChoiceAppliesAtOnceAndIsRemembered) {
    struct Case {
        const char* name;
        std::vector<int> presses;  // from the first row
        std::vector<std::string> applied;
        std::function<void(const Settings&)> kept;
    };
    const std::vector<Case> cases = {
        {"volume down with Left", {keys::kDown, keys::kLeft, keys::kLeft}, {"volume 90", "volume 80"},
         [](const Settings& s) { EXPECT_EQ(s.volume, 80); }},
        {"volume stops at 100", {keys::kDown, keys::kTab, keys::kRight, keys::kSpace}, {},
         [](const Settings& s) { EXPECT_EQ(s.volume, 100); }},
        {"volume by its buttons", {keys::kDown, keys::kSpace, keys::kSpace, keys::kTab, keys::kSpace},
         {"volume 90", "volume 80", "volume 90"}, [](const Settings& s) { EXPECT_EQ(s.volume, 90); }},
        {"sound off", {keys::kTab, keys::kTab, keys::kTab, keys::kSpace}, {"mute on"},
         [](const Settings& s) { EXPECT_TRUE(s.mute); }},
        {"scale up with Right, the largest fitting", {keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp,
                                                      keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp,
                                                      keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp,
                                                      keys::kUp, keys::kRight, keys::kRight, keys::kRight},
         {"scale 2", "scale 3"}, [](const Settings& s) { EXPECT_EQ(s.scale, 3); }},
        {"scale by Space wraps", {keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kSpace, keys::kSpace,
                                  keys::kSpace},
         {"scale 2", "scale 3", "scale 1"}, [](const Settings& s) { EXPECT_EQ(s.scale, 1); }},
        {"full screen on and off", {keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kSpace,
                                    keys::kRight, keys::kSpace},
         {"full screen on", "full screen off", "full screen on"}, [](const Settings& s) { EXPECT_TRUE(s.fullScreen); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        MemorySettingsStore kept;
        game.game().UseSettings(&kept, Settings{});
        game.Press(keys::kF3);
        SettingsScreen* window = game.game().SettingsWindow();
        ASSERT_NE(window, nullptr);
        for (int vk : c.presses) game.PressOn(*window, vk);
        EXPECT_EQ(game.presentation().changes, c.applied);
        Settings s;
        if (kept.text) {
            SettingsReadResult read = ReadSettings(*kept.text);
            ASSERT_TRUE(read.ok) << read.error;
            s = read.settings;
        }
        c.kept(s);
        EXPECT_EQ(window->lblMessage.Text(), "");
        // The window shows what holds now.
        EXPECT_EQ(window->lblVolumeValue.Text(), std::to_string(game.presentation().Volume()));
        EXPECT_EQ(window->cmdScale.Caption(), std::to_string(game.presentation().Scale()) + "倍");
    }
}

// The command line's values hold for their run; one the player then chooses in the window is
// theirs from then on: remembered, and no longer overruled for the rest of the run.
TEST_F(SettingsWindow, AValueChosenHereTakesOverFromTheCommandLines) {
    SettingsOverrides given;
    given.volume = 50;
    given.mute = true;
    t.game().SetOverrides(given);
    Press({keys::kDown, keys::kLeft});  // the volume, one step down
    EXPECT_EQ(t.game().Overrides().volume, std::nullopt);
    EXPECT_EQ(t.game().Overrides().mute, std::optional<bool>(true)) << "a value not chosen keeps the command line's";
    EXPECT_EQ(t.game().RunSettings().volume, Kept().volume);
    EXPECT_TRUE(t.game().RunSettings().mute);
    EXPECT_FALSE(Kept().mute) << "the command line's value is never remembered";
}

// Up and Down move between rows: the volume's "-" and "+" are one row, whose buttons Tab
// goes through.
TEST_F(SettingsWindow, UpAndDownMoveBetweenRows) {
    struct Case {
        std::vector<int> presses;  // from the first row
        Row to;
    };
    for (const Case& c : std::vector<Case>{
             {{keys::kDown}, kVolumeDown},
             {{keys::kDown, keys::kDown}, kSound},
             {{keys::kDown, keys::kTab, keys::kDown}, kSound},
             {{keys::kDown, keys::kDown, keys::kUp}, kVolumeDown},
             {{keys::kDown, keys::kTab, keys::kUp}, kLanguage},
             {{keys::kDown, keys::kDown, keys::kDown, keys::kUp, keys::kUp, keys::kUp}, kLanguage},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.presses));
        w()->SetFocusedButton(&w()->cmdLanguage);
        for (int vk : c.presses) t.PressOn(*w(), vk);
        EXPECT_EQ(w()->FocusedButton(), w()->Buttons()[static_cast<size_t>(c.to)]);
    }
    EXPECT_TRUE(t.presentation().changes.empty()) << "moving changes nothing";
}

TEST_F(SettingsWindow, AScaleChangeCentresTheFullScreensAtTheNewScale) {
    To(kScale);
    Press({keys::kRight});
    ASSERT_EQ(t.presentation().Scale(), 2);
    const ui::Desktop d = t.app().GetDesktop();
    EXPECT_EQ(d.width, 1920 * ui::kTwipsPerPixel / 2);
    const FieldScreen& field = *t.game().Field();
    EXPECT_EQ(field.Left(), (d.width - field.Width()) / 2);
    EXPECT_EQ(field.Top(), (d.height - field.Height()) / 2);
}

TEST_F(SettingsWindow, AChangeThatCannotBeAppliedIsSaidAndKeepsTheLastGoodValue) {
    struct Case {
        const char* what;
        Row row;
        const char* said;
    };
    for (const Case& c : {Case{"scale", kScale, "この大きさは画面に入りません。"},
                          Case{"fullScreen", kFullScreen, "全画面を切り替えられませんでした。\nfullScreen refused"},
                          Case{"mute", kSound, "音を変えられませんでした。\nmute refused"},
                          Case{"volume", kVolumeDown, "音を変えられませんでした。\nvolume refused"}}) {
        SCOPED_TRACE(c.what);
        TestGame game;
        MemorySettingsStore kept;
        game.game().UseSettings(&kept, Settings{});
        game.Press(keys::kF3);
        SettingsScreen& window = *game.game().SettingsWindow();
        game.presentation().Refuse(c.what);
        for (int i = 0; i < c.row; ++i) game.PressOn(window, keys::kTab);
        game.PressOn(window, keys::kSpace);
        EXPECT_EQ(window.lblMessage.Text(), c.said);
        EXPECT_TRUE(game.presentation().changes.empty());
        EXPECT_FALSE(kept.text.has_value()) << "remembered what did not apply";
        EXPECT_EQ(window.cmdScale.Caption(), "1倍");
        EXPECT_EQ(window.cmdFullScreen.Caption(), "オフ");
        EXPECT_EQ(window.cmdSound.Caption(), "オン");
        EXPECT_EQ(window.lblVolumeValue.Text(), "100");
    }
}

TEST_F(SettingsWindow, AChoiceThatCannotBeRememberedIsSaidAndHoldsForTheRun) {
    store.failWrites = true;
    To(kVolumeDown);
    Press({keys::kSpace});
    EXPECT_EQ(t.presentation().Volume(), 90);
    EXPECT_EQ(w()->lblMessage.Text(), "設定を記録できませんでした。\nthe disk is full");
    EXPECT_EQ(t.game().RememberedSettings().volume, 90);
}

// The language: switched at once when the game can, else said, the last good one kept.
TEST_F(SettingsWindow, TheLanguageSwitchesOrSaysWhyNot) {
    Press({keys::kSpace});
    const std::string now = t.game().Translator().Language();
    if (now == "ja") {
        EXPECT_NE(w()->lblMessage.Text().find("言語を切り替えられませんでした。"), std::string::npos);
        EXPECT_EQ(w()->cmdLanguage.Caption(), "日本語");
        EXPECT_FALSE(store.text.has_value());
    } else {
        EXPECT_EQ(now, "en");
        EXPECT_EQ(Kept().language, "en");
        EXPECT_EQ(w()->cmdLanguage.Caption(), "English");
    }
}

// A key row takes the next key or button pressed by the rules of the key bindings.
TEST_F(SettingsWindow, KeysAreChosenByPressingThemByTheRulesOfTheBindings) {
    struct Case {
        const char* name;
        Row row;
        const char* input;
        const char* said;
        std::vector<std::pair<const char*, std::optional<GameAction>>> after;
    };
    const std::vector<Case> cases = {
        {"a free key", kKeyStatus, "F5", "F5をステータス画面にしました。",
         {{"F5", GameAction::Status}, {"B", GameAction::Status}}},
        {"a gamepad button", kKeyConfirm, "Pad:X", "Pad:Xを決定にしました。", {{"Pad:X", GameAction::Confirm}}},
        {"a clash moves the key", kKeyStatus, "V", "Vをキャンセルからステータス画面に移しました。",
         {{"V", GameAction::Status}, {"Escape", GameAction::Cancel}}},
        {"another action's only key stays", kKeyStatus, "F1", "F1は遊び方のただ一つのキーなので移せません。",
         {{"F1", GameAction::HowToPlay}}},
        {"a key the desktop needs", kKeyStatus, "Alt+F4", "Alt+F4はデスクトップが使うキーです。",
         {{"Alt+F4", std::nullopt}}},
        {"a key the action has is taken away", kKeyConfirm, "Return", "Returnを決定から外しました。",
         {{"Return", std::nullopt}, {"Space", GameAction::Confirm}}},
        {"but not its last", kKeySettings, "F3", "F3は設定のただ一つのキーなので外せません。",
         {{"F3", GameAction::Settings}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        MemorySettingsStore kept;
        game.game().UseSettings(&kept, Settings{});
        game.Press(keys::kF3);
        SettingsScreen& window = *game.game().SettingsWindow();
        for (int i = 0; i < c.row; ++i) game.PressOn(window, keys::kTab);
        game.PressOn(window, keys::kSpace);
        ASSERT_TRUE(window.Waiting().has_value());
        EXPECT_EQ(window.cmdKeys[c.row - kKeyUp]->Caption(), "キーかボタンを押してください");
        // A key being chosen is no game key: nothing else happens meanwhile.
        ASSERT_TRUE(game.presentation().Capturing());
        game.presentation().Press(c.input);
        game.app().Collect();
        EXPECT_FALSE(window.Waiting().has_value());
        EXPECT_EQ(window.lblMessage.Text(), c.said);
        for (const auto& [input, action] : c.after) {
            EXPECT_EQ(game.game().Keys().ActionOf(input), action) << input;
            // The platform reads with the same keys; the store keeps them.
            const KeyBindings platform = game.presentation().Keys().value_or(KeyBindings::Defaults());
            EXPECT_EQ(platform.ActionOf(input), action) << input;
            const Settings s = kept.text ? ReadSettings(*kept.text).settings : Settings{};
            EXPECT_EQ(s.keys.ActionOf(input), action) << input;
        }
        // The row shows the action's keys as they are now.
        EXPECT_EQ(window.cmdKeys[c.row - kKeyUp]->Caption(),
                  SettingsScreen::InputsText(game.game().Keys(), kRowActions[c.row - kKeyUp]));
    }
}

// Pressing each of confirm's keys twice on its row (the row's button, then the key) takes
// them away one by one until the last key on the keyboard, which stays: said, and the
// gamepad's A alone never does confirm's part.
TEST_F(SettingsWindow, TheKeyboardKeepsAKeyForConfirm) {
    for (const char* input : {"Return", "Space", "Keypad Enter"}) Choose(kKeyConfirm, input);
    const std::vector<std::string> left = t.game().Keys().InputsOf(GameAction::Confirm);
    EXPECT_EQ(left, (std::vector<std::string>{"Keypad Enter", "Pad:A"}));
    EXPECT_EQ(w()->lblMessage.Text(), "Keypad Enterは決定のキーボードの最後のキーなので外せません。");
    EXPECT_EQ(Kept().keys.InputsOf(GameAction::Confirm), left);
    // Nor can it move to another action.
    Choose(kKeyStatus, "Keypad Enter");
    EXPECT_EQ(t.game().Keys().ActionOf("Keypad Enter"), GameAction::Confirm);
    EXPECT_EQ(w()->lblMessage.Text(), "Keypad Enterは決定のキーボードの最後のキーなので移せません。");
}

TEST_F(SettingsWindow, TheMenuBarShowsAMovedCommandKeyAtOnce) {
    Choose(kKeySettings, "F6");
    Choose(kKeySettings, "F3");  // taken away: F6 stays
    const ui::AccessCaption shown = ui::ParseAccessCaption(t.game().Field()->Menu()[2].KeyCaption());
    EXPECT_EQ(shown.shown, "設定(S) F6");
}

TEST_F(SettingsWindow, RestoreDefaultsBringsEveryKeyBack) {
    Choose(kKeyStatus, "V");
    Choose(kKeyConfirm, "Pad:X");
    ASSERT_NE(t.game().Keys(), KeyBindings::Defaults());
    To(kRestore);
    Press({keys::kSpace});
    EXPECT_EQ(t.game().Keys(), KeyBindings::Defaults());
    EXPECT_EQ(t.presentation().Keys(), KeyBindings::Defaults());
    EXPECT_EQ(Kept().keys, KeyBindings::Defaults());
    EXPECT_EQ(w()->lblMessage.Text(), "キーを初期設定に戻しました。");
    EXPECT_EQ(w()->cmdKeys[kKeyCancel - kKeyUp]->Caption(), "Escape, V, Pad:B");
    EXPECT_EQ(w()->cmdKeys[kKeyMenuBar - kKeyUp]->Caption(), "F10, Alt") << "Alt alone, as players call it";
}

// "V", Esc (bound to it) and the close button close the window; a key being chosen is
// given up, and the field takes the keys again.
TEST_F(SettingsWindow, VEscAndCloseCloseTheWindow) {
    for (const std::vector<int>& presses :
         {std::vector<int>{keys::kV}, {keys::kEscape}, {keys::kTab, keys::kTab, keys::kTab, keys::kTab, keys::kTab,
                                                         keys::kTab, keys::kTab, keys::kSpace}}) {
        if (!w()) t.Press(keys::kF3);
        ASSERT_NE(w(), nullptr);
        for (int vk : presses) t.PressOn(*w(), vk);
        EXPECT_EQ(w(), nullptr);
    }
    t.Press(keys::kF3);
    To(kKeyUp);
    Press({keys::kSpace});
    ASSERT_TRUE(t.presentation().Capturing());
    t.app().Close(*w());
    t.app().Collect();
    EXPECT_FALSE(t.presentation().Capturing()) << "a key still waited for after the window closed";
    const int16_t x = t.state().Hero().X;
    t.Press(keys::kRight);
    EXPECT_EQ(t.state().Hero().X, x + 1);
}

// Opened over a battle or the status screen, a change of scale leaves that screen as it
// was: same phase, same cursor, still the one shown.
TEST_F(SettingsWindow, AScaleChangeLeavesTheStatusScreenAndABattleAsTheyWere) {
    t.app().Close(*w());
    t.app().Collect();
    t.Press(keys::kB);
    StatusScreen* status = t.game().Status();
    ASSERT_NE(status, nullptr);
    t.Press(keys::kDown);
    const int cursor = status->Pic1.Top();
    t.Press(keys::kF3);
    ASSERT_NE(w(), nullptr);
    To(kScale);
    Press({keys::kRight, keys::kV});
    EXPECT_EQ(t.presentation().Scale(), 2);
    EXPECT_EQ(t.Active(), status);
    EXPECT_EQ(status->Pic1.Top(), cursor);
    t.Press(keys::kV);
    EXPECT_EQ(t.Active(), t.game().Field());

    GameState& s = t.state();
    s.Enemy = s.MonsterTable[1];
    t.game().Field()->StartBattle();
    t.app().Collect();
    BattleScreen* battle = t.game().Battle();
    ASSERT_NE(battle, nullptr);
    t.Press(keys::kDown);
    const BattleCommand command = battle->Command();
    const int hp = s.Enemy.HitPoints;
    t.Press(keys::kF3);
    ASSERT_NE(w(), nullptr);
    To(kScale);
    Press({keys::kLeft, keys::kV});
    EXPECT_EQ(t.presentation().Scale(), 1);
    EXPECT_EQ(t.Active(), battle);
    EXPECT_EQ(battle->Command(), command);
    EXPECT_EQ(s.Enemy.HitPoints, hp);
    const ui::Desktop d = t.app().GetDesktop();
    EXPECT_EQ(battle->Left(), (d.width - battle->Width()) / 2);
}

// Two copies of the game remember into one settings file: each change is made to the
// settings as they are kept at that moment, so neither copy undoes the other's change.
TEST_F(SettingsWindow, TwoCopiesEachKeepTheirChange) {
    TestGame other;
    other.game().UseSettings(&store, Settings{});
    other.Press(keys::kF3);
    SettingsScreen& second = *other.game().SettingsWindow();
    To(kVolumeDown);
    Press({keys::kSpace});  // this copy: the volume 90
    for (int i = 0; i < kKeyStatus; ++i) other.PressOn(second, keys::kTab);
    other.PressOn(second, keys::kSpace);
    other.presentation().Press("F5");  // the other: F5 opens the status screen
    other.app().Collect();
    EXPECT_EQ(Kept().volume, 90);
    EXPECT_EQ(Kept().keys.ActionOf("F5"), GameAction::Status);
    To(kSound);
    Press({keys::kSpace});  // this copy again: the sound off
    EXPECT_TRUE(Kept().mute);
    EXPECT_EQ(Kept().keys.ActionOf("F5"), GameAction::Status) << "the other copy's key stays";
    EXPECT_EQ(Kept().volume, 90);
}

// The file round trip: what the window chose is what the next start reads.
TEST_F(SettingsWindow, TheNextStartReadsWhatTheWindowChose) {
    To(kVolumeDown);
    Press({keys::kSpace, keys::kTab, keys::kTab, keys::kSpace});
    Choose(kKeyStatus, "F5");
    const SettingsStore::Loaded next = store.Load();
    ASSERT_EQ(next.problem, "");
    EXPECT_EQ(next.settings.volume, 90);
    EXPECT_TRUE(next.settings.mute);
    EXPECT_EQ(next.settings.keys.ActionOf("F5"), GameAction::Status);
    EXPECT_EQ(next.settings.scale, 0) << "the scale was never chosen";
}

}  // namespace
}  // namespace veldane
