// The replay's steps, as a window paces them: the clock at each line's time, the player
// taking over, and the clock of a replay in a window.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/recording_format.h"
#include "game/replayer.h"
#include "screens/howto_screen.h"
#include "support/headless_game.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

Recording Read(const std::string& body) {
    const RecordingReadResult read = ReadRecording(RecordingHeaderText({"1.01", "ja", 12345, false}) + body);
    EXPECT_TRUE(read.ok) << read.error;
    return read.recording;
}

// A headless game that a replay drives from its start.
struct Replayed {
    explicit Replayed(const std::string& body)
        : replay(Read(body)),
          game(testing::ShippedData(), 12345, &replay.Dialogs(), replay.Saves(), false, ui::JapaneseTexts(),
               [this](headless::HeadlessGame& g) { replay.Begin(g.clock()); }) {}
    Replayer replay;
    headless::HeadlessGame game;
};

TEST(Replayer, StepsSetTheClockToEachLineAndTellTheNextTime) {
    Replayed r("150 key 40\n3000 tick\n3100 command how-to-play\n3200 full-screen on\n3300 key-on how-to-play 86\n");
    std::vector<bool> fullScreen;
    r.replay.onFullScreen = [&](bool on) { fullScreen.push_back(on); };
    std::vector<int64_t> times;
    std::vector<int64_t> expectedNext = {150, 3000, 3100, 3200, 3300};
    for (size_t i = 0; i < expectedNext.size(); ++i) {
        EXPECT_EQ(r.replay.NextTime(), expectedNext[i]);
        const Replayer::Result step = r.replay.Step(r.game.app());
        EXPECT_EQ(step.kind, i + 1 < expectedNext.size() ? Replayer::Kind::Continue : Replayer::Kind::Done)
            << step.message;
        times.push_back(r.game.NowMs());
        if (i == 2) EXPECT_NE(r.game.Open<HowToScreen>(), nullptr);
    }
    EXPECT_EQ(times, expectedNext);
    EXPECT_EQ(r.replay.NextTime(), std::nullopt);
    EXPECT_EQ(r.replay.Replayed(), 5u);
    EXPECT_EQ(fullScreen, std::vector<bool>{true});
    EXPECT_EQ(r.game.Open<HowToScreen>(), nullptr) << "\"V\" closed the how-to window";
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
