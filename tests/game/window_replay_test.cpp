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

Recording Read(const std::string& text) {
    const RecordingReadResult read = ReadRecording(text);
    EXPECT_TRUE(read.ok) << read.error;
    return read.recording;
}

// The game as the window shows it in a replay: the app on the replay's clock and dialogs.
struct WindowGame {
    ui::ManualClock real;
    WindowReplay replay;
    AllOk player;
    testing::CapturingLog log;
    ui::RecordingSound sound;
    ui::Pictures pictures = ui::Pictures::Plain();
    SystemInfo system{std::make_unique<registry::MemoryRegistry>(), std::make_unique<NoPrograms>()};
    ui::App app;
    std::unique_ptr<Game> game;

    WindowGame(const Recording& recording, int speed)
        : replay(recording, real, speed), app(replay.Clock(), replay.Dialogs()) {
        app.SetDesktop({1920 * ui::kTwipsPerPixel, 1080 * ui::kTwipsPerPixel});
        replay.Begin();
        game = std::make_unique<Game>(GameServices{app, sound, pictures, system, log, ui::JapaneseTexts()},
                                      testing::ShippedData(), recording.header.seed);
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
    }
};

TEST(WindowReplay, PlaysAtTheRecordingsPaceTimesTheSpeedToTheSameGame) {
    const Played played = PlayAndRecord();
    for (int speed : {1, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        WindowGame w(Read(played.text), speed);
        EXPECT_EQ(w.replay.Banner(), "リプレイ中 — キーを押すと止まります");
        // Just before the recording's last line is due it still drives, the game's clock
        // at a recorded time before the end; then it reaches the end and hands over.
        w.RunUntil(played.endMs / speed - 2);
        EXPECT_TRUE(w.replay.Driving());
        EXPECT_LT(w.app.GetClock().NowMs(), played.endMs);
        EXPECT_GT(w.app.GetClock().NowMs(), played.endMs - 3200);
        w.RunUntil(played.endMs / speed);
        EXPECT_FALSE(w.replay.Driving());
        EXPECT_EQ(w.replay.Banner(), "");
        EXPECT_EQ(w.app.GetClock().NowMs(), played.endMs);
        EXPECT_EQ(StateSummary(*w.game), played.summary);
        EXPECT_EQ(StateHash(*w.game), played.hash);
        ASSERT_FALSE(w.log.lines.empty());
        EXPECT_EQ(w.log.lines.back().rfind("the replay reached the recording's end", 0), 0u) << w.log.lines.back();
        EXPECT_TRUE(w.player.asked.empty());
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
    EXPECT_EQ(w.replay.MsUntilStep(), std::nullopt);
    EXPECT_EQ(w.replay.Banner(), "");
    w.real.Set(w.real.NowMs() + 10'000);
    EXPECT_EQ(w.app.GetClock().NowMs(), at + 10'000);
    w.replay.Step(w.app);
    EXPECT_EQ(w.replay.Replayed(), replayed) << "no line after the hand-over";
    // The game is the player's: a key moves the hero, a box goes to the player.
    const uint64_t before = StateHash(*w.game);
    headless::PressAsPlayer(w.app, ui::keys::kDown);
    EXPECT_NE(StateHash(*w.game), before);
    EXPECT_EQ(w.app.MsgBox("?", "", ui::BoxButtons::OkOnly), ui::kOk);
    EXPECT_EQ(w.player.asked.size(), 1u);
    ASSERT_FALSE(w.log.lines.empty());
    EXPECT_EQ(w.log.lines.back().rfind("the replay was stopped by the player", 0), 0u) << w.log.lines.back();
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
    EXPECT_TRUE(w.player.asked.empty()) << "the replay stopped: " << w.player.asked.front().text;
    ASSERT_FALSE(w.log.lines.empty());
    EXPECT_EQ(w.log.lines.back().rfind("the replay reached the recording's end", 0), 0u) << w.log.lines.back();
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
    ASSERT_EQ(w.player.asked.size(), 1u);
    EXPECT_EQ(w.player.asked[0].title, "リプレイ");
    EXPECT_NE(w.player.asked[0].text.find("line " + std::to_string(badLine) + ":"), std::string::npos)
        << w.player.asked[0].text;
    EXPECT_TRUE(w.app.Running()) << "the game stays, the player's";
}

}  // namespace
}  // namespace veldane
