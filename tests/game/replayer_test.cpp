// The replay's steps, as a window paces them: the clock at each line's time, the player
// taking over, and the clock of a replay in a window.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/recording_format.h"
#include "game/recorder.h"
#include "game/replayer.h"
#include "game/state_summary.h"
#include "screens/howto_screen.h"
#include "screens/settings_screen.h"
#include "support/headless_game.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

// Puts the header for seed 12345 in Japanese in front of body, so tests give only the input lines.
// A failed read is reported as a test failure, but the recording is still returned.
Recording Read(const std::string& body) {
    const RecordingReadResult read = ReadRecording(RecordingHeaderText({"1.01", "ja", 12345, false}) + body);
    EXPECT_TRUE(read.ok) << read.error;
    return read.recording;
}

// A headless game that a replay drives from its start.
struct Replayed {
    // replay is declared before game, so it is built first and its Dialogs and Saves already exist
    // when the game takes them. The game's hook hands the game's clock to Begin.
    explicit Replayed(const std::string& body)
        : replay(Read(body)),
          game(testing::ShippedData(), 12345, &replay.Dialogs(), replay.Saves(), false, ui::JapaneseTexts(), nullptr, nullptr,
               [this](headless::HeadlessGame& g) { replay.Begin(g.clock()); }) {}
    Replayer replay;
    headless::HeadlessGame game;
};

// Before each Step, NextTime gives the time of the line about to be played. After the Step, the
// game's clock reads that time. Every Step but the last returns Continue.
TEST(Replayer, StepsSetTheClockToEachLineAndTellTheNextTime) {
    Replayed r("150 key 40\n3000 tick\n3100 command how-to-play\n3200 full-screen on\n3300 key-on how-to-play 86\n");
    std::vector<bool> fullScreen;
    // A full-screen line is passed to this callback, so collecting the calls shows it fired
    // exactly once, with true.
    r.replay.onFullScreen = [&](bool on) { fullScreen.push_back(on); };
    std::vector<int64_t> times;
    std::vector<int64_t> expectedNext = {150, 3000, 3100, 3200, 3300};
    for (size_t i = 0; i < expectedNext.size(); ++i) {
        EXPECT_EQ(r.replay.NextTime(), expectedNext[i]);
        const Replayer::Result step = r.replay.Step(r.game.app());
        EXPECT_EQ(step.kind, i + 1 < expectedNext.size() ? Replayer::Kind::Continue : Replayer::Kind::Done)
            << step.message;
        times.push_back(r.game.NowMs());
        // The third line is the how-to-play command, so the window must be open right after it.
        // The fifth line's key on that window closes it again, which the check after the loop
        // confirms.
        if (i == 2) {
            EXPECT_NE(r.game.Open<HowToScreen>(), nullptr);
        }
    }
    EXPECT_EQ(times, expectedNext);
    // With every line played, no next time is left, and the count of lines played is all five.
    EXPECT_EQ(r.replay.NextTime(), std::nullopt);
    EXPECT_EQ(r.replay.Replayed(), 5u);
    EXPECT_EQ(fullScreen, std::vector<bool>{true});
    EXPECT_EQ(r.game.Open<HowToScreen>(), nullptr) << "\"V\" closed the how-to window";
}

// The settings window is part of a run like any other window: opened by its command, its
// keys taken while it is open, closed again; the replay meets it in the same places.
TEST(Replayer, ARunThroughTheSettingsWindowReplaysToTheSameGame) {
    // Records a live run through the settings window, replays it on a fresh game with the same
    // data and seed, and requires both games to end in the same state.
    StringSink sink;
    Recorder recorder(sink, {"1.01", "ja", 12345, false});
    // Recording starts through the game's hook, so every input from the game's own start is
    // captured.
    headless::HeadlessGame played(testing::ShippedData(), 12345, nullptr, nullptr, false, ui::JapaneseTexts(), nullptr,
                                  nullptr, [&recorder](headless::HeadlessGame& g) { recorder.Record(g.app()); });
    played.Give(ui::Command::Settings);
    ASSERT_NE(played.Open<SettingsScreen>(), nullptr);
    // Down to the volume and lower it; the field takes none of these keys meanwhile.
    for (int vk : {int{ui::keys::kDown}, int{ui::keys::kLeft}, int{ui::keys::kLeft}, int{ui::keys::kV}}) {
        played.Advance(200);
        played.Press(vk);
    }
    ASSERT_EQ(played.Open<SettingsScreen>(), nullptr);
    // With the settings window gone, these keys reach the game itself, so they can change the
    // hero's position that is compared at the end.
    for (int vk : {int{ui::keys::kLeft}, int{ui::keys::kUp}}) {
        played.Advance(400);
        played.Press(vk);
    }
    // End writes the closing line before the text is read back.
    recorder.End();
    const RecordingReadResult read = ReadRecording(sink.text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_NE(sink.text.find(" command settings\n"), std::string::npos) << sink.text;

    Replayer replay(read.recording);
    headless::HeadlessGame again(testing::ShippedData(), 12345, &replay.Dialogs(), replay.Saves(), false,
                                 ui::JapaneseTexts(), nullptr, nullptr,
                                 [&replay](headless::HeadlessGame& g) { replay.Begin(g.clock()); });
    Replayer::Result step;
    // Steps until the result is anything but Continue. Done means every line was played where the
    // recording put it.
    do step = replay.Step(again.app());
    while (step.kind == Replayer::Kind::Continue);
    EXPECT_EQ(step.kind, Replayer::Kind::Done) << step.message;
    // Matching state hashes and hero positions show the replay met the settings window at the same
    // points as the live run.
    EXPECT_EQ(StateHash(again.game()), StateHash(played.game()));
    EXPECT_EQ(again.state().Hero().X, played.state().Hero().X);
    EXPECT_EQ(again.state().Hero().Y, played.state().Hero().Y);
}

TEST(Replayer, ThePlayerTakesOverWhereTheReplayReached) {
    Replayed r("150 key 40\n300 key 40\n");
    ASSERT_EQ(r.replay.Step(r.game.app()).kind, Replayer::Kind::Continue);
    ui::ScriptedDialogs player;
    r.replay.HandOver(player);
    EXPECT_TRUE(r.replay.HandedOver());
    const Replayer::Result step = r.replay.Step(r.game.app());
    EXPECT_EQ(step.kind, Replayer::Kind::Stopped);
    EXPECT_EQ(step.message, "line 7: the player took over");
    EXPECT_EQ(r.replay.NextTime(), std::nullopt);
    // Boxes are the player's now.
    player.Answer(ui::kCancel);
    EXPECT_EQ(r.game.app().MsgBox("?", "", ui::BoxButtons::OkCancel), ui::kCancel);
    EXPECT_EQ(player.Asked().size(), 1u);
}

TEST(Replayer, AReplaysClockRunsOnFromWhereTheReplayLeftIt) {
    // While set, the ReplayClock ignores the real clock. After RunFree it adds the real time
    // passed since then to its last set time: 1200 + (60750 − 60000) = 1950.
    ui::ManualClock real;
    real.Set(50'000);
    ui::ReplayClock clock(real);
    clock.Set(1200);
    real.Set(60'000);
    EXPECT_EQ(clock.NowMs(), 1200) << "set, it keeps its time";
    clock.RunFree();
    EXPECT_TRUE(clock.RunsFree());
    EXPECT_EQ(clock.NowMs(), 1200);
    real.Set(60'750);
    EXPECT_EQ(clock.NowMs(), 1950);
}

}  // namespace
}  // namespace veldane
