// A recording played back in the window, headless: its lines come at the recording's times
// divided by the speed, the game's clock shows the recording's times meanwhile, and the
// player takes over at a key, at the end or where the replay diverges (said in a box).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/recorder.h"
#include "game/state_summary.h"
#include "game/window_replay.h"
#include "screens/settings_screen.h"
#include "support/headless_game.h"
#include "support/memory_registry.h"
#include "support/service_doubles.h"
#include "support/test_game.h"

namespace veldane {
namespace {

// Every box is answered OK, and written down.
class AllOk : public ui::Dialogs {
public:
    int Ask(const ui::BoxRequest& request) override {
        asked.push_back(request);
        return ui::kOk;
    }
    std::vector<ui::BoxRequest> asked;
};

class NoPrograms : public ProgramStarter {
public:
    bool FileExists(const std::string&) override { return false; }
    bool Start(const std::string&) override { return false; }
};

// A seeded game played headless and recorded: steps at their times (the timers ticking on
// the way), the status screen opened and left.
struct Played {
    std::string text;
    std::string summary;
    uint64_t hash = 0;
    int64_t endMs = 0;
};

Played PlayAndRecord() {
    StringSink sink;
    Recorder recorder(sink, {"1.01", "ja", 5, false});
    headless::HeadlessGame g(testing::ShippedData(), 5, nullptr, nullptr, false, ui::JapaneseTexts(), nullptr, nullptr,
                             [&recorder](headless::HeadlessGame& game) { recorder.Record(game.app()); });
    for (int vk : {int{ui::keys::kDown}, int{ui::keys::kDown}, int{ui::keys::kLeft}, int{'B'}, int{'V'}, int{ui::keys::kRight}}) {
        g.clock().Advance(g.app(), 700);
        headless::PressAsPlayer(g.app(), vk);
    }
    g.clock().Advance(g.app(), 3100);
    recorder.End();
    return {sink.text, StateSummary(g.game()), StateHash(g.game()), g.clock().NowMs()};
}

// What the player is told at the hand-over.
const std::string kNotKept = "ここからはあなたの冒険ですが、リプレイから続けた冒険と設定は記録されません。";

// Whether the log has a line that starts with start.
bool Logged(const testing::CapturingLog& log, const std::string& start) {
    return std::any_of(log.lines.begin(), log.lines.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

Recording Read(const std::string& text) {
    const RecordingReadResult read = ReadRecording(text);
    EXPECT_TRUE(read.ok) << read.error;
    return read.recording;
}

// The game as the window shows it in a replay: the app on the replay's clock and dialogs,
// the platform's presentation (platform) reached through the replay's, the player's own
// keys (playerKeys) in the game before the replay, as the start-up gives them.
struct WindowGame {
    ui::ManualClock real;
    WindowReplay replay;
    AllOk player;
    testing::RecordingPresentation platform;
    testing::CapturingLog log;
    ui::RecordingSound sound;
    ui::Pictures pictures = ui::Pictures::Plain();
    SystemInfo system{std::make_unique<registry::MemoryRegistry>(), std::make_unique<NoPrograms>()};
    ui::App app;
    std::unique_ptr<Game> game;

    WindowGame(const Recording& recording, int speed, const KeyBindings& playerKeys = KeyBindings::Defaults())
        : replay(recording, real, speed), app(replay.Clock(), replay.Dialogs()) {
        app.SetDesktop(platform.UsableDesktop());
        replay.Begin();
        game = std::make_unique<Game>(GameServices{app, sound, pictures, system, log, ui::JapaneseTexts(), nullptr,
                                                   nullptr, &replay.Presentation(platform)},
                                      testing::ShippedData(), recording.header.seed);
        game->SetKeyBindings(playerKeys);
        platform.SetKeyBindings(playerKeys);
        platform.changes.clear();
        Settings remembered;
        remembered.keys = playerKeys;
        game->UseSettings(nullptr, remembered);
        if (SaveStore* saves = replay.Saves()) game->UseSaves(*saves, recording.header.newGame);
        replay.Attach(*game, player, log);
        game->Start();
        app.Collect();
    }
    // The platform's loop: steps when they are due, real time passing until then.
    void RunUntil(int64_t realMs) {
        while (replay.Driving() && app.Running()) {
            const std::optional<int64_t> wait = replay.MsUntilStep();
            if (!wait || real.NowMs() + *wait > realMs) break;
            real.Set(real.NowMs() + *wait);
            replay.Step(app);
            app.Collect();
        }
        real.Set(realMs);
        // After the drive, the step that tells the player how it ended.
        if (const std::optional<int64_t> last = replay.MsUntilStep(); !replay.Driving() && last && *last <= 0) {
            replay.Step(app);
            app.Collect();
        }
    }
};

TEST(WindowReplay, PlaysAtTheRecordingsPaceTimesTheSpeedToTheSameGame) {
    const Played played = PlayAndRecord();
    for (int speed : {1, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        WindowGame w(Read(played.text), speed);
        EXPECT_EQ(w.replay.Banner(), "リプレイ中（" + std::to_string(speed) + "倍速） — キーを押すと止まります");
        // Just before the recording's last line is due it still drives, the game's clock
        // at a recorded time before the end; then it reaches the end and hands over.
        w.RunUntil(played.endMs / speed - 2);
        EXPECT_TRUE(w.replay.Driving());
        EXPECT_LT(w.app.GetClock().NowMs(), played.endMs);
        EXPECT_GT(w.app.GetClock().NowMs(), played.endMs - 3200);
        w.RunUntil(played.endMs / speed);
        EXPECT_FALSE(w.replay.Driving());
        EXPECT_EQ(w.replay.Banner(), "記録はここまで。ここからはあなたのゲームです（記録されません）");
        EXPECT_EQ(w.app.GetClock().NowMs(), played.endMs);
        EXPECT_EQ(StateSummary(*w.game), played.summary);
        EXPECT_EQ(StateHash(*w.game), played.hash);
        EXPECT_TRUE(Logged(w.log, "the replay reached the recording's end"));
        // The game is the player's from here, and what is played is not kept: said once.
        ASSERT_EQ(w.player.asked.size(), 1u);
        EXPECT_EQ(w.player.asked[0].text, kNotKept);
        w.RunUntil(played.endMs / speed + 5000);
        EXPECT_EQ(w.player.asked.size(), 1u);
    }
}

TEST(WindowReplay, AKeyHandsTheGameOverAndTheClockRunsOnInRealTime) {
    const Played played = PlayAndRecord();
    WindowGame w(Read(played.text), 1);
    w.RunUntil(1500);
    const size_t replayed = w.replay.Replayed();
    const int64_t at = w.app.GetClock().NowMs();
    w.replay.PlayerTakesOver(w.app, ui::Driver::Stop::Key);
    EXPECT_FALSE(w.replay.Driving());
    EXPECT_EQ(w.replay.MsUntilStep(), 0) << "the step that says the game is not kept";
    EXPECT_EQ(w.replay.Banner(), "リプレイを止めました。ここからはあなたのゲームです（記録されません）");
    w.real.Set(w.real.NowMs() + 10'000);
    EXPECT_EQ(w.app.GetClock().NowMs(), at + 10'000);
    w.replay.Step(w.app);
    EXPECT_EQ(w.replay.Replayed(), replayed) << "no line after the hand-over";
    // The game is the player's, who is told once that it is not kept: a key moves the
    // hero, a box goes to the player.
    EXPECT_EQ(w.replay.MsUntilStep(), std::nullopt);
    ASSERT_EQ(w.player.asked.size(), 1u);
    EXPECT_EQ(w.player.asked[0].text, kNotKept);
    EXPECT_EQ(w.player.asked[0].title, "リプレイ");
    w.replay.PlayerTakesOver(w.app, ui::Driver::Stop::Key);
    const uint64_t before = StateHash(*w.game);
    headless::PressAsPlayer(w.app, ui::keys::kDown);
    EXPECT_NE(StateHash(*w.game), before);
    EXPECT_EQ(w.app.MsgBox("?", "", ui::BoxButtons::OkOnly), ui::kOk);
    EXPECT_EQ(w.player.asked.size(), 2u);
    EXPECT_TRUE(Logged(w.log, "the replay was stopped by the player"));
}

// The log says what stopped a replay: the player (with what), or the system asking the
// program to end (a SIGTERM is no player's doing).
TEST(WindowReplay, TheLogSaysWhatStoppedTheReplay) {
    const Played played = PlayAndRecord();
    const struct {
        ui::Driver::Stop why;
        const char* said;
    } cases[] = {
        {ui::Driver::Stop::Key, "the replay was stopped by the player (a key) after "},
        {ui::Driver::Stop::Click, "the replay was stopped by the player (a click) after "},
        {ui::Driver::Stop::WindowClosed, "the replay was stopped by the player (the window was closed) after "},
        {ui::Driver::Stop::Signal,
         "the replay was stopped by a signal to end the program (SIGTERM, SIGINT or SIGHUP) after "},
    };
    for (const auto& c : cases) {
        WindowGame w(Read(played.text), 1);
        w.RunUntil(1500);
        w.replay.PlayerTakesOver(w.app, c.why);
        ASSERT_FALSE(w.log.lines.empty());
        EXPECT_EQ(w.log.lines.back(), c.said + std::to_string(w.replay.Replayed()) + " inputs");
        // Said once: the drive has ended.
        const size_t lines = w.log.lines.size();
        w.replay.PlayerTakesOver(w.app, ui::Driver::Stop::Key);
        EXPECT_EQ(w.log.lines.size(), lines);
    }
}

// A notice at the start tells of the recording machine's own files (settings it could not
// read, say), not of the game: the recording leaves its box out, and the replay, which
// shows no such notice, plays the same game.
TEST(WindowReplay, ANoticeAtTheStartIsNoPartOfTheRecording) {
    ui::ManualClock clock;
    AllOk boxes;
    testing::CapturingLog log;
    ui::RecordingSound sound;
    ui::Pictures pictures = ui::Pictures::Plain();
    SystemInfo system{std::make_unique<registry::MemoryRegistry>(), std::make_unique<NoPrograms>()};
    ui::App app(clock, boxes);
    app.SetDesktop({1920 * ui::kTwipsPerPixel, 1080 * ui::kTwipsPerPixel});
    StringSink sink;
    Recorder recorder(sink, {"1.01", "ja", 7, false});
    recorder.Record(app);
    Game game(GameServices{app, sound, pictures, system, log, ui::JapaneseTexts()}, testing::ShippedData(), 7);
    game.TellAtStart("設定", "設定ファイルを読み込めませんでした。");
    game.Start();
    app.Collect();
    for (int vk : {int{ui::keys::kLeft}, int{ui::keys::kLeft}, int{ui::keys::kDown}}) {
        clock.Advance(app, 500);
        app.KeyDown(vk);
        app.Collect();
    }
    recorder.End();
    ASSERT_EQ(boxes.asked.size(), 1u) << "the notice was shown";
    EXPECT_EQ(sink.text.find(" box "), std::string::npos) << sink.text;

    WindowGame w(Read(sink.text), 1);
    w.RunUntil(clock.NowMs());
    // The one box is the hand-over's at the end.
    ASSERT_EQ(w.player.asked.size(), 1u);
    EXPECT_EQ(w.player.asked[0].text, kNotKept) << "the replay stopped";
    EXPECT_TRUE(Logged(w.log, "the replay reached the recording's end"));
    EXPECT_EQ(StateHash(*w.game), StateHash(game));
}

TEST(WindowReplay, AReplayThatDivergesStopsThereAndSaysTheLineInABox) {
    const Played played = PlayAndRecord();
    // A click on the shop's menu where the field is shown, after the first step.
    std::string text = played.text;
    const size_t firstKey = text.find(" key ");
    const size_t lineEnd = text.find('\n', firstKey);
    const std::string ms = text.substr(text.rfind('\n', firstKey) + 1, firstKey - text.rfind('\n', firstKey) - 1);
    text.insert(lineEnd + 1, ms + " menu shop 0\n");
    const int badLine = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(lineEnd) + 1, '\n')) + 1;
    WindowGame w(Read(text), 1);
    w.RunUntil(played.endMs);
    EXPECT_FALSE(w.replay.Driving());
    // One box: where it stopped, and that the game played on is not kept.
    ASSERT_EQ(w.player.asked.size(), 1u);
    EXPECT_EQ(w.player.asked[0].title, "リプレイ");
    EXPECT_NE(w.player.asked[0].text.find("line " + std::to_string(badLine) + ":"), std::string::npos)
        << w.player.asked[0].text;
    EXPECT_NE(w.player.asked[0].text.find(kNotKept), std::string::npos) << w.player.asked[0].text;
    EXPECT_TRUE(w.app.Running()) << "the game stays, the player's";
}

// A run that chose keys in the settings window: a key row waited for a key (and took one,
// which the platform hands the window by name, no input of the app's), the keys were set
// back to the defaults, and a key row waited again when the run ended.
struct KeysPlayed {
    std::string text;
    int64_t waitingMs = 0;  // the clock's time when the first key row waited
    int64_t endMs = 0;
};

KeysPlayed PlayKeysAndRecord() {
    StringSink sink;
    Recorder recorder(sink, {"1.01", "ja", 9, false});
    headless::HeadlessGame g(testing::ShippedData(), 9, nullptr, nullptr, false, ui::JapaneseTexts(), nullptr, nullptr,
                             [&recorder](headless::HeadlessGame& game) { recorder.Record(game.app()); });
    KeysPlayed played;
    auto settings = [&g] { return g.game().SettingsWindow(); };
    auto pressOn = [&](int vk, int times = 1) {
        for (int i = 0; i < times; ++i) {
            g.clock().Advance(g.app(), 300);
            g.PressOn(*settings(), vk);
        }
    };
    g.clock().Advance(g.app(), 500);
    g.Press(ui::keys::kF3);
    EXPECT_NE(settings(), nullptr);
    // Tab from the language to the row of Right, and Space: it waits.
    pressOn(ui::keys::kTab, 11);
    pressOn(ui::keys::kSpace);
    EXPECT_TRUE(g.presentation().Capturing());
    played.waitingMs = g.clock().NowMs();
    g.clock().Advance(g.app(), 2000);
    g.presentation().Press("Up");
    g.app().Collect();
    // Back (Tab round) to "Restore defaults", then to the row of Right again, waiting.
    pressOn(ui::keys::kTab, 15);
    EXPECT_EQ(settings()->FocusedButton(), &settings()->cmdRestore);
    pressOn(ui::keys::kSpace);
    pressOn(ui::keys::kTab, 5);
    pressOn(ui::keys::kSpace);
    EXPECT_TRUE(g.presentation().Capturing());
    g.clock().Advance(g.app(), 1000);
    recorder.End();
    played.text = sink.text;
    played.endMs = g.clock().NowMs();
    return played;
}

// The player's own keys: D walks right as well.
KeyBindings PlayersKeys() {
    KeyBindings keys = KeyBindings::Defaults();
    EXPECT_EQ(keys.Bind("D", GameAction::Right).outcome, KeyBindings::Outcome::Bound);
    return keys;
}

// A replay of a run that waited for keys never puts the platform into waiting for one, nor
// gives it other keys: the player's next key is the one that stops it (the platform's
// part: any key stops a drive), and after it the player's keys are the game's, as before.
TEST(WindowReplay, AKeyRowWaitingInTheRecordingNeverTakesThePlayersKeys) {
    const KeysPlayed played = PlayKeysAndRecord();
    struct Case {
        const char* name;
        int64_t takeOverAt;  // real ms; 0: the replay runs to the end
    };
    for (const Case c : {Case{"stopped while a key row waits", played.waitingMs + 1000}, Case{"to the end", 0}}) {
        SCOPED_TRACE(c.name);
        const KeyBindings mine = PlayersKeys();
        WindowGame w(Read(played.text), 1, mine);
        int waited = 0;
        // Step by step: the platform is never asked to wait for a key, nor given keys.
        for (int64_t t = 0; t <= (c.takeOverAt ? c.takeOverAt : played.endMs); t += 100) {
            w.RunUntil(t);
            EXPECT_FALSE(w.platform.Capturing()) << "at " << t;
            if (const SettingsScreen* s = w.game->SettingsWindow(); s && s->Waiting()) ++waited;
        }
        EXPECT_GT(waited, 0) << "the replayed window never waited for a key";
        if (c.takeOverAt) {
            ASSERT_TRUE(w.replay.Driving());
            w.replay.PlayerTakesOver(w.app, ui::Driver::Stop::Key);
        }
        ASSERT_FALSE(w.replay.Driving());
        EXPECT_TRUE(w.platform.changes.empty()) << "the platform was given keys";
        EXPECT_FALSE(w.platform.Capturing());
        // The player's keys are the game's again.
        EXPECT_EQ(w.game->Keys(), mine);
        const SettingsScreen* s = w.game->SettingsWindow();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->Waiting()) << "a key row still waits for the recorded run's key";
        if (c.takeOverAt) EXPECT_EQ(s->lblMessage.Text(), "") << "the window still asks for a key";
        EXPECT_EQ(s->cmdKeys[3]->Caption(), SettingsScreen::InputsText(mine, GameAction::Right));
        // The window chooses keys for the player from now on, through the platform.
        w.game->SettingsWindow()->AskKeyFor(GameAction::Left);
        EXPECT_TRUE(w.platform.Capturing());
    }
}

}  // namespace
}  // namespace veldane
