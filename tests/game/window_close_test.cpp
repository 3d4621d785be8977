// The window frame's close button. On the main window it ends the program whatever full
// screen the window shows: every screen closes, side windows too, and the sound stops.
// On a side window (how-to, about) it closes that window alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "core/catalogues.h"
#include "field/field_screen.h"
#include "screens/about_screen.h"
#include "screens/ending_screen.h"
#include "screens/howto_screen.h"
#include "screens/warp_door_screen.h"
#include "shop/shop_screen.h"
#include "status/status_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::TestGame;
namespace keys = ui::keys;

// The field's menu entries: 0 "遊び方", 1 "バージョン情報".
void OpenSideWindows(TestGame& t) {
    FieldScreen& field = *t.game().Field();
    t.app().ClickMenu(field, 0);
    t.app().ClickMenu(field, 1);
    t.app().Collect();
    ASSERT_NE(t.game().HowTo(), nullptr);
    ASSERT_NE(t.game().About(), nullptr);
}

ui::Screen& Field(TestGame& t) { return *t.game().Field(); }

ui::Screen& Battle(TestGame& t) {
    GameState& s = t.state();
    s.Enemy = s.MonsterTable[1];
    t.game().Field()->StartBattle();
    t.app().Collect();
    return *t.game().Battle();
}

ui::Screen& Status(TestGame& t) {
    t.Press(keys::kB);
    return *t.game().Status();
}

ui::Screen& Shop(TestGame& t, int32_t kind) {
    t.state().ShopKind = static_cast<ShopKind>(kind);
    t.game().ShowShop();
    t.app().Collect();
    return *t.game().Shop();
}

// The warp door item used from the status screen's item list.
ui::Screen& WarpDoor(TestGame& t) {
    t.state().Inventory[1] = {1, kWarpDoor};
    t.Press({keys::kB, keys::kSpace});
    t.Answer(ui::kOk, "どこでもドアを使ってもよろしいですか？");
    t.Press(keys::kSpace);
    return *t.game().WarpDoor();
}

// The final boss, down to his last hit point, struck once.
ui::Screen& Ending(TestGame& t) {
    GameState& s = t.state();
    s.Floor = 6;
    s.Enemy = s.MonsterTable[31];
    s.Enemy.HitPoints = 1;
    t.game().Field()->StartBattle();
    t.app().Collect();
    t.Press({keys::kSpace, keys::kSpace, keys::kSpace});  // attack, the monster falls, rewards
    return *t.game().Ending();
}

struct MainWindow {
    const char* name;
    std::function<ui::Screen&(TestGame&)> open;
};

const std::vector<MainWindow>& MainWindows() {
    static const std::vector<MainWindow> all{
        {"field", Field},
        {"battle", Battle},
        {"status", Status},
        {"weapon and armour shop", [](TestGame& t) -> ui::Screen& { return Shop(t, 0); }},
        {"item shop", [](TestGame& t) -> ui::Screen& { return Shop(t, 1); }},
        {"inn", [](TestGame& t) -> ui::Screen& { return Shop(t, 2); }},
        {"warp door", WarpDoor},
        {"ending", Ending},
    };
    return all;
}

void ExpectProgramEnded(TestGame& t) {
    EXPECT_FALSE(t.app().Running());
    EXPECT_TRUE(t.app().Screens().empty());
    EXPECT_EQ(t.app().MainScreen(), nullptr);
    EXPECT_EQ(t.sound().playing, "") << "nothing plays after the end";
    ASSERT_FALSE(t.sound().calls.empty());
    EXPECT_EQ(t.sound().calls.back(), ui::RecordingSound::Call{}) << "the last sound call is a stop";
}

void CloseMainWindowOn(bool withSideWindows) {
    for (const MainWindow& w : MainWindows()) {
        SCOPED_TRACE(w.name);
        TestGame t;
        if (withSideWindows) OpenSideWindows(t);
        ui::Screen& screen = w.open(t);
        ASSERT_EQ(t.Active(), &screen) << "the " << w.name << " is in the main window";
        ASSERT_EQ(t.boxes().Left(), 0u);

        t.app().RequestClose(screen);
        t.app().Collect();
        ExpectProgramEnded(t);

        // Nothing stirs afterwards: no timer of a closed screen, no key.
        const size_t calls = t.sound().calls.size();
        t.Advance(20000);
        t.Press({keys::kSpace, keys::kDown, keys::kB, keys::kF1});
        EXPECT_FALSE(t.app().Running());
        EXPECT_EQ(t.sound().calls.size(), calls);
    }
}

TEST(WindowClose, ClosingTheMainWindowOnAnyScreenEndsTheProgramInSilence) { CloseMainWindowOn(false); }

TEST(WindowClose, ClosingTheMainWindowAlsoClosesTheSideWindows) { CloseMainWindowOn(true); }

TEST(WindowClose, EveryMainWindowScreenIsReachedTheWayThePlayerGetsThere) {
    // The screens above are the ones the main window shows, each shown alone.
    for (const MainWindow& w : MainWindows()) {
        SCOPED_TRACE(w.name);
        TestGame t;
        ui::Screen& screen = w.open(t);
        EXPECT_EQ(screen.Kind(), ui::WindowKind::Main);
        int shown = 0;
        for (const auto& s : t.app().Screens())
            if (s->Kind() == ui::WindowKind::Main && s->Visible()) ++shown;
        EXPECT_EQ(shown, 1);
    }
}

// ---- Side windows ------------------------------------------------------------------

struct SideWindow {
    const char* name;
    size_t menuEntry;
    std::function<ui::Screen*(Game&)> find;
};

const std::vector<SideWindow>& SideWindows() {
    static const std::vector<SideWindow> all{
        {"how-to", 0, [](Game& g) -> ui::Screen* { return g.HowTo(); }},
        {"about", 1, [](Game& g) -> ui::Screen* { return g.About(); }},
    };
    return all;
}

TEST(WindowClose, ClosingASideWindowClosesItAloneAndTheFieldPlaysOn) {
    for (const SideWindow& w : SideWindows()) {
        SCOPED_TRACE(w.name);
        TestGame t;
        FieldScreen& field = *t.game().Field();
        t.app().ClickMenu(field, w.menuEntry);
        t.app().Collect();
        ui::Screen* side = w.find(t.game());
        ASSERT_NE(side, nullptr);
        const size_t calls = t.sound().calls.size();

        t.app().RequestClose(*side);
        t.app().Collect();

        EXPECT_EQ(w.find(t.game()), nullptr);
        EXPECT_TRUE(t.app().Running());
        EXPECT_EQ(t.Active(), &field);
        EXPECT_TRUE(field.Visible());
        EXPECT_EQ(t.app().Screens().size(), 1u);
        EXPECT_EQ(t.sound().calls.size(), calls) << "the music goes on";
        EXPECT_EQ(t.sound().playing, "sound\\machi");

        // The field still takes the keys.
        const int y = t.state().Hero().Y;
        t.Press(keys::kDown);
        EXPECT_EQ(t.state().Hero().Y, y + 1);
    }
}

TEST(WindowClose, ClosingOneSideWindowLeavesTheOtherOpen) {
    for (const SideWindow& w : SideWindows()) {
        SCOPED_TRACE(w.name);
        TestGame t;
        OpenSideWindows(t);
        t.app().RequestClose(*w.find(t.game()));
        t.app().Collect();
        EXPECT_EQ(w.find(t.game()), nullptr);
        EXPECT_EQ(t.app().Screens().size(), 2u);
        EXPECT_EQ(t.Active(), t.game().Field());
        const SideWindow& other = &w == &SideWindows()[0] ? SideWindows()[1] : SideWindows()[0];
        EXPECT_NE(other.find(t.game()), nullptr);
    }
}

TEST(WindowClose, ClosingASideWindowDuringABattleLeavesTheBattleUp) {
    TestGame t;
    OpenSideWindows(t);
    ui::Screen& battle = Battle(t);
    t.app().RequestClose(*t.game().HowTo());
    t.app().RequestClose(*t.game().About());
    t.app().Collect();
    EXPECT_TRUE(t.app().Running());
    EXPECT_EQ(t.Active(), &battle);
    EXPECT_EQ(t.sound().playing, "sound\\battle");
}

// The ending is the last full screen: when it closes by itself, side windows left open
// from the game close with it and the program ends.
TEST(WindowClose, TheEndingEndsTheProgramWithSideWindowsOpen) {
    TestGame t;
    OpenSideWindows(t);
    Ending(t);
    ASSERT_NE(t.game().Ending(), nullptr);
    t.Advance(EndingScreen::kShowMs);
    ExpectProgramEnded(t);
}

}  // namespace
}  // namespace veldane
