/*
 * Tests App's handling of screens, keys, timers, message boxes, close requests, buttons and the
 * menu-bar mode, plus bevel drawing and image blits. Each test runs on a ManualClock and
 * ScriptedDialogs, so time moves only through clock.Advance and every box needs a queued answer.
 * LogScreen appends its handler calls to a log shared with the fixture, and the tests compare
 * whole logs, so the order of loads, unloads, keys and ticks is checked too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/test_doubles.h"
#include "ui/app.h"
#include "ui/keys.h"
#include "ui/painter.h"

namespace veldane::ui {
namespace {

// A screen that logs its handlers, with a timer and a value that outlives it.
class LogScreen : public Screen {
public:
    // The tick handler stops its own timer when oneShot is set, which tests a stop from inside a
    // tick; kept_ refers to the fixture's counter, so that count outlives the screen.
    LogScreen(App& app, std::vector<std::string>& log, std::string name, int& keptValue,
              WindowKind kind = WindowKind::Main)
        : Screen(app, kind), tick(*this, [this] { log_.push_back(name_ + ".tick"); if (oneShot) tick.SetInterval(0); }),
          log_(log), name_(std::move(name)), kept_(keptValue) {}
    void OnLoad() override {
        log_.push_back(name_ + ".load");
        // A rebuilt screen shows "fresh" again, which tells it apart from a reshown one.
        label.SetText("fresh");
    }
    void OnUnload() override { log_.push_back(name_ + ".unload"); }
    void OnKeyDown(int vk) override {
        log_.push_back(name_ + ".key" + std::to_string(vk));
        ++kept_;
    }
    Label label{*this, 0, 0, 1500, 255};
    Timer tick;
    bool oneShot = false;

private:
    std::vector<std::string>& log_;
    std::string name_;
    int& kept_;
};

class AppTest : public ::testing::Test {
protected:
    LogScreen& Open(const std::string& name, WindowKind kind = WindowKind::Main) {
        return app.Open(std::make_unique<LogScreen>(app, log, name, kept, kind));
    }
    // clock and boxes are declared before app, so they are built before app is constructed from
    // them.
    ManualClock clock;
    ScriptedDialogs boxes;
    App app{clock, boxes};
    std::vector<std::string> log;
    int kept = 0;
};

TEST_F(AppTest, ShowHideCloseAndRebuild) {
    LogScreen& field = Open("field");
    LogScreen& battle = Open("battle");
    app.Hide(field);
    EXPECT_EQ(app.MainScreen(), &battle);
    battle.label.SetText("changed");
    // Hiding keeps a screen loaded and only closing unloads it, so the log gets battle.unload but
    // no field.unload.
    app.Close(battle);
    EXPECT_EQ(app.MainScreen(), nullptr) << "a closed screen is gone at once, the hidden one stays hidden";
    app.Show(field);
    EXPECT_EQ(app.MainScreen(), &field);
    app.Collect();
    LogScreen& again = Open("battle");
    EXPECT_EQ(again.label.Text(), "fresh") << "a closed screen is built afresh";
    EXPECT_EQ(app.MainScreen(), &again);
    EXPECT_EQ(log, (std::vector<std::string>{"field.load", "battle.load", "battle.unload", "battle.load"}));
}

TEST_F(AppTest, KeysReachOnlyTheScreenInFrontAndValuesOfTheGameOutliveIt) {
    LogScreen& field = Open("field");
    LogScreen& side = Open("howto", WindowKind::Side);
    app.KeyDown(keys::kLeft);
    app.KeyDown(keys::kSpace);
    app.KeyDown(keys::kV);
    app.KeyDownOn(side, keys::kB);
    EXPECT_EQ(log, (std::vector<std::string>{"field.load", "howto.load", "field.key37", "field.key32",
                                             "field.key86", "howto.key66"}));
    app.Close(field);
    app.Collect();
    app.KeyDown(keys::kLeft);  // no main screen: nobody takes it
    // Three keys reached field and one reached howto; the last kLeft, with no main screen, adds
    // nothing.
    EXPECT_EQ(kept, 4);
}

TEST_F(AppTest, TimersRestartOnANewIntervalFireWhileHiddenAndStopWithTheScreen) {
    LogScreen& s = Open("s");
    s.tick.SetInterval(3000);
    // The deadline is 3000; after 1000 ms the reset below moves it to 4000, so 2999 ms more (to
    // 3999) gives no tick and the log holds only s.load.
    clock.Advance(app, 1000);
    s.tick.SetInterval(3000);  // a new interval restarts the countdown
    clock.Advance(app, 2999);
    EXPECT_EQ(log.size(), 1u);
    app.Hide(s);
    clock.Advance(app, 1);
    EXPECT_EQ(log.back(), "s.tick");
    // From 4000 to 10000 the ticks come at 7000 and 10000, making three with the one at 4000, all
    // while the screen is hidden.
    clock.Advance(app, 6000);
    EXPECT_EQ(std::count(log.begin(), log.end(), "s.tick"), 3) << "an interval timer repeats";
    app.Close(s);
    app.Collect();
    EXPECT_FALSE(app.MsUntilNextTimer().has_value());
}

TEST_F(AppTest, TheAppsOwnTimerTicksWhicheverScreensAreUpUntilStopped) {
    int ticks = 0;
    Timer own(app, [&] { ++ticks; });
    LogScreen& field = Open("field");
    own.SetInterval(3000);
    field.tick.SetInterval(3000);
    clock.Advance(app, 3000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(log.back(), "field.tick");
    app.Close(field);
    app.Collect();
    // The clock is at 3000 and the app's timer next fires at 6000.
    EXPECT_EQ(app.MsUntilNextTimer(), 3000) << "the app's timer outlives the screen";
    clock.Advance(app, 3000);
    EXPECT_EQ(ticks, 2);
    own.SetInterval(0);
    clock.Advance(app, 9000);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(app.MsUntilNextTimer().has_value());
}

TEST_F(AppTest, AHandlerThatStopsItsTimerFiresOnce) {
    LogScreen& s = Open("s");
    s.oneShot = true;
    s.tick.SetInterval(50);
    EXPECT_EQ(app.MsUntilNextTimer(), 50);
    // The tick at 50 sets the interval to 0 inside its handler, so the rest of the second passes
    // without another.
    clock.Advance(app, 1000);
    EXPECT_EQ(std::count(log.begin(), log.end(), "s.tick"), 1);
    EXPECT_FALSE(s.tick.Enabled());
}

TEST_F(AppTest, ScriptedBoxesAnswerInOrderAndAnUnexpectedBoxFails) {
    Open("s");
    boxes.Answer(kCancel, "宝箱がある。取りますか？");
    // With no expected text, this answer takes any box.
    boxes.Answer(kOk);
    EXPECT_EQ(app.MsgBox("宝箱がある。取りますか？", "宝箱"), kCancel);
    EXPECT_EQ(app.MsgBox("anything", "", BoxButtons::OkOnly), kOk);
    EXPECT_EQ(boxes.Asked().back().title, "") << "no title of its own without an app title";
    try {
        app.MsgBox("アイテムがいっぱいです！", "宝箱");
        FAIL() << "an unscripted box must fail the test";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("アイテムがいっぱいです！"), std::string::npos);
    }
    // The text check throws even though an answer is queued, and that answer is used up.
    boxes.Answer(kOk, "expected text");
    EXPECT_THROW(app.MsgBox("other text", "t"), std::logic_error);
}

TEST_F(AppTest, CloseRequestsEndTheProgramFromTheMainWindowOnly) {
    LogScreen& field = Open("field");
    LogScreen& side = Open("about", WindowKind::Side);
    // A side window's request closes just that window; the main one's stops the app and unloads
    // its screen.
    app.RequestClose(side);
    EXPECT_TRUE(app.IsOpen(&field));
    EXPECT_FALSE(app.IsOpen(&side));
    app.RequestClose(field);
    EXPECT_FALSE(app.Running());
    EXPECT_EQ(log.back(), "field.unload");
}

class ButtonScreen : public Screen {
public:
    explicit ButtonScreen(App& app) : Screen(app, WindowKind::Side) {
        // ok is both the default and the cancel button, so the confirm and cancel keys both click
        // it.
        ok.SetDefault(true);
        ok.SetCancel(true);
    }
    std::vector<std::string> clicks;
    Button info{*this, 120, 2640, 1380, 345, "ｼｽﾃﾑ情報(&S)...", [this] { clicks.push_back("info"); }};
    Button ok{*this, 1680, 2640, 1380, 345, "OK", [this] { clicks.push_back("ok"); }};
};

TEST_F(AppTest, ButtonsTakeConfirmCancelTabAndTheirAccessKey) {
    auto& s = app.Open(std::make_unique<ButtonScreen>(app));
    EXPECT_EQ(s.info.ShownCaption(), "ｼｽﾃﾑ情報(S)...");
    // Space clicks ok, kV clicks ok as the cancel button, Tab moves on to info so the next Space
    // clicks it, and S is info's access key from "(&S)".
    app.KeyDownOn(s, keys::kSpace);
    app.KeyDownOn(s, keys::kV);
    app.KeyDownOn(s, keys::kTab);
    app.KeyDownOn(s, keys::kSpace);
    app.KeyDownOn(s, keys::kS);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"ok", "ok", "info", "info"}));
}

// The field's menu bar: two entries with their commands and access letters.
class MenuTest : public AppTest {
protected:
    LogScreen& OpenWithMenu(const std::string& name) {
        LogScreen& s = Open(name);
        s.SetMenu({{"遊び方", [this] { log.push_back("howto"); }, Command::HowToPlay, 'H', "遊び方(H) F1"},
                   {"バージョン情報", [this] { log.push_back("about"); }, Command::About, 'A', "バージョン情報(A) F2"}});
        // Cleared so that each case sees only its own presses, not field.load.
        log.clear();
        return s;
    }
};

// A key or a command, as the platform gives them.
using Press = std::variant<int, Command>;
void Give(App& app, const Press& p, bool repeat = false) {
    // Keys go through KeyDown and commands through RunCommand, both with the same repeat flag.
    if (const int* vk = std::get_if<int>(&p)) app.KeyDown(*vk, repeat);
    else app.RunCommand(std::get<Command>(p), repeat);
}
constexpr Command kMenuBar = Command::MenuBar;

TEST_F(MenuTest, TheMenuBarTakesTheKeyboardOnItsCommand) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<std::string> log;        // what opened and what reached the screen
        std::optional<size_t> highlight;     // the entry selected afterwards
    };
    // For RightMovesAndWraps, the command selects entry 0, Right gives 1 and Right again wraps to
    // 0; a highlight of nullopt means the mode has ended.
    const Case cases[] = {
        {"TheCommandSelectsTheFirstEntry", {kMenuBar}, {}, 0},
        {"RightMovesAndWraps", {kMenuBar, keys::kRight, keys::kRight}, {}, 0},
        {"LeftWraps", {kMenuBar, keys::kLeft}, {}, 1},
        {"ConfirmOpens", {kMenuBar, keys::kRight, keys::kSpace}, {"about"}, std::nullopt},
        {"DownOpens", {kMenuBar, keys::kLeft, keys::kDown}, {"about"}, std::nullopt},
        {"AccessLetterOpens", {kMenuBar, 'A'}, {"about"}, std::nullopt},
        {"HOpensTheHowTo", {kMenuBar, 'H'}, {"howto"}, std::nullopt},
        {"AnEntrysCommandOpensIt", {kMenuBar, Command::About}, {"about"}, std::nullopt},
        {"CancelLeaves", {kMenuBar, keys::kRight, keys::kV}, {}, std::nullopt},
        {"TheCommandAgainLeaves", {kMenuBar, kMenuBar}, {}, std::nullopt},
        {"OtherKeysReachNobody", {kMenuBar, keys::kUp, keys::kB, keys::kTab, 'X'}, {}, 0},
        {"AfterLeavingKeysReachTheScreen", {kMenuBar, keys::kV, keys::kLeft}, {"field.key37"}, std::nullopt},
        {"TheHowToCommandOpensIt", {Command::HowToPlay}, {"howto"}, std::nullopt},
        {"TheAboutCommandOpensIt", {Command::About}, {"about"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh field and closes and collects it afterwards, so no highlight or
        // log carries over to the next case.
        LogScreen& field = OpenWithMenu("field");
        for (const Press& p : c.presses) Give(app, p);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(field.MenuHighlight(), c.highlight);
        app.Close(field);
        app.Collect();
    }
}

TEST_F(MenuTest, HeldKeysMoveTheSelectionButNeitherOpenNorLeave) {
    LogScreen& field = OpenWithMenu("field");
    // A repeated command does not enter the mode; once inside it, a held Right still moves to
    // entry 1, while a held Space, kV and the command neither open an entry nor leave.
    app.RunCommand(kMenuBar, /*repeat=*/true);
    EXPECT_EQ(field.MenuHighlight(), std::nullopt) << "a held key does not toggle the menu bar";
    app.RunCommand(kMenuBar);
    app.KeyDown(keys::kRight, true);
    app.KeyDown(keys::kSpace, true);
    app.KeyDown(keys::kV, true);
    app.RunCommand(kMenuBar, true);
    EXPECT_EQ(field.MenuHighlight(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, TheModeEndsWhenTheMainScreenChangesOrOnAClick) {
    LogScreen& field = OpenWithMenu("field");
    app.RunCommand(kMenuBar);
    LogScreen& side = Open("howto", WindowKind::Side);
    EXPECT_EQ(field.MenuHighlight(), 0u) << "a side window leaves the main screen as it is";
    app.Close(side);
    // Opening a new main screen ends the field's menu mode, unlike the side window above.
    LogScreen& battle = Open("battle");  // as a battle started by a timer
    EXPECT_EQ(field.MenuHighlight(), std::nullopt);
    app.Close(battle);
    EXPECT_EQ(app.MainScreen(), &field);
    EXPECT_EQ(field.MenuHighlight(), std::nullopt) << "the field comes back without the mode";
    app.RunCommand(kMenuBar);
    app.LeaveMenuMode();  // a click somewhere
    EXPECT_EQ(field.MenuHighlight(), std::nullopt);
    app.RunCommand(kMenuBar);
    // Entry 1 is "バージョン情報", whose action logs "about".
    app.ClickMenu(field, 1);  // a click on an entry opens it
    EXPECT_EQ(field.MenuHighlight(), std::nullopt);
    EXPECT_EQ(log, (std::vector<std::string>{"howto.load", "howto.unload", "battle.load", "battle.unload", "about"}));
}

TEST_F(MenuTest, ScreensWithoutAMenuIgnoreCommands) {
    LogScreen& battle = Open("battle");
    LogScreen& side = Open("howto", WindowKind::Side);
    log.clear();
    // battle has no menu, so the menu command and HowToPlay are dropped and only the key reaches
    // it.
    for (const Press& p : {Press(kMenuBar), Press(Command::HowToPlay), Press(keys::kLeft)}) Give(app, p);
    app.KeyDownOn(side, keys::kLeft);
    EXPECT_EQ(battle.MenuHighlight(), std::nullopt);
    EXPECT_EQ(log, (std::vector<std::string>{"battle.key37", "howto.key37"}));
}

class RecordingPainter : public Painter {
public:
    struct Seg {
        int x1, y1, x2, y2;
        Rgb c;
    };
    // Only lines are recorded; the bevel test needs nothing else from the painter.
    void Line(int x1, int y1, int x2, int y2, Rgb c) override { segs.push_back({x1, y1, x2, y2, c}); }
    std::vector<Seg> segs;
};

TEST_F(AppTest, BevelRingsLieOutsideTheControl) {
    LogScreen& s = Open("s");
    // At 15 units per pixel the control covers x 12..235 and y 8..231.
    Label view{s, 180, 120, 3360, 3360};  // 12, 8 and 224 x 224 pixels
    RecordingPainter p;
    DrawBevel(p, view, 1, 2);
    // Each ring lies one pixel further out: ring 1 has its top at y 7, left at x 11, right at 12 +
    // 224 = 236 and bottom at 8 + 224 = 232; ring 2 sits at 6, 10, 237 and 233.
    ASSERT_EQ(p.segs.size(), 8u);
    // Ring 1 then ring 2: top, right, bottom, left.
    EXPECT_EQ(p.segs[0].y1, 7);
    EXPECT_EQ(p.segs[0].x1, 11);
    EXPECT_EQ(p.segs[1].x1, 236);
    EXPECT_EQ(p.segs[2].y1, 232);
    EXPECT_EQ(p.segs[4].y1, 6);
    EXPECT_EQ(p.segs[5].x1, 237);
    EXPECT_EQ(p.segs[6].y1, 233);
    EXPECT_EQ(p.segs[7].x1, 10);
    EXPECT_EQ(p.segs[0].c, colours::kWhite) << "raised: white top-left";
    EXPECT_EQ(p.segs[1].c, colours::kGrey);
    view.SetVisible(false);
    p.segs.clear();
    DrawBevel(p, view, 1, 2);
    EXPECT_TRUE(p.segs.empty());
}

TEST(Image, BlitCopiesAndClipsPlainly) {
    Image src(4, 4, colours::kRed);
    src.Set(3, 3, colours::kWhite);
    Image dst(3, 3, colours::kBlack);
    // The source rectangle from (2, 2), 4 x 4, goes to (1, 1): only source 2..3 exists and only
    // target 1..2 fits, so red (2, 2) lands on (1, 1), white (3, 3) on (2, 2), and (0, 0) stays
    // black.
    dst.Blit(src, 2, 2, 4, 4, 1, 1);  // only 2x2 of the source exists, 2x2 of the target fits
    EXPECT_EQ(dst.At(0, 0), Image::Pack(colours::kBlack));
    EXPECT_EQ(dst.At(1, 1), Image::Pack(colours::kRed));
    EXPECT_EQ(dst.At(2, 2), Image::Pack(colours::kWhite));
    // The source and target offsets match, so after clipping the source's (0, 0) falls on the
    // target's (0, 0) and turns it red.
    dst.Blit(src, -10, -10, 100, 100, -10, -10);  // nothing outside either image is touched
    EXPECT_EQ(dst.At(0, 0), Image::Pack(colours::kRed));
}

}  // namespace
}  // namespace veldane::ui
