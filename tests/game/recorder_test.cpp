// The recording of a run: every input the app receives from outside is one line, in
// order, and the app's own calls on the way are not heard again.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "game/recorder.h"
#include "screens/about_screen.h"
#include "screens/howto_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::TestGame;

// The lines after the header.
std::vector<std::string> Inputs(const std::string& text) {
    // Drops the first five lines, which are the header a Recorder writes before any input, and
    // returns the rest in order, one line per element. Text of five lines or fewer gives an empty
    // vector.
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (n > 5) lines.push_back(line);
    return lines;
}

// One row of the table. The recording starts after before and before input, so anything before
// does must be absent from lines, while every line input causes appears in order.
struct HookCase {
    std::string name;
    std::function<void(TestGame&)> before;  // not recorded
    std::function<void(TestGame&)> input;
    std::vector<std::string> lines;
};

// Each row checks two things: the input lines the recording holds, and that the recorder's own
// count agrees with them. Calls the app makes on its own behalf during an input must add no line
// of their own.
TEST(Recorder, EachInputFromOutsideIsOneLineAndTheAppsOwnCallsAreNotHeard) {
    const std::vector<HookCase> cases = {
        {"a key", {}, [](TestGame& g) { g.Press(ui::keys::kLeft); }, {"0 key 37"}},
        {"a held key", {}, [](TestGame& g) { g.Repeat(ui::keys::kDown); }, {"0 key 40 repeat"}},
        {"a command that clicks a menu entry", {}, [](TestGame& g) { g.Give(ui::Command::HowToPlay); },
         {"0 command how-to-play"}},
        {"the settings command, and a key the settings window takes from the main window", {},
         [](TestGame& g) {
             // The settings command opens the settings window. The Down that follows is written as
             // a plain key line, not a key-on line naming a window.
             g.Give(ui::Command::Settings);
             g.Press(ui::keys::kDown);
         },
         {"0 command settings", "0 key 40"}},
        {"a menu click", {}, [](TestGame& g) { g.app().ClickMenu(*g.app().MainScreen(), 1); }, {"0 menu field 1"}},
        {"the menu bar and a click that leaves it", {},
         [](TestGame& g) {
             // Entering the menu bar is a command line, and leaving it is an input of its own, so
             // the two give two lines.
             g.Give(ui::Command::MenuBar);
             g.app().LeaveMenuMode();
         },
         {"0 command menu-bar", "0 leave-menu"}},
        {"a key on a side window", [](TestGame& g) { g.Give(ui::Command::HowToPlay); },
         [](TestGame& g) { g.PressOn(*g.Open<HowToScreen>(), 'X'); }, {"0 key-on how-to-play 88"}},
        {"a side window's close", [](TestGame& g) { g.Give(ui::Command::HowToPlay); },
         [](TestGame& g) { g.app().RequestClose(*g.Open<HowToScreen>()); }, {"0 close how-to-play"}},
        {"a button click and the box it asks", [](TestGame& g) { g.Give(ui::Command::About); },
         [](TestGame& g) {
             // The answer is queued before the click, so the box the About button raises is
             // answered at once. The box follows the button line with its own line, which carries
             // the kind of buttons and the answer given.
             g.Answer(ui::kOk);
             AboutScreen& about = *g.Open<AboutScreen>();
             g.app().ClickButton(about, *about.Buttons()[0]);
         },
         {"0 button about 0", "0 box ok-only ok"}},
        {"the main window's close that closes every screen", {},
         [](TestGame& g) { g.app().RequestClose(*g.app().MainScreen()); }, {"0 close field"}},
        {"every screen closed from outside", {}, [](TestGame& g) { g.app().CloseAll(); }, {"0 close-all"}},
        {"full screen", {}, [](TestGame& g) { g.app().FullScreenChanged(true); }, {"0 full-screen on"}},
        {"timers that were due, not a look that found none", {},
         [](TestGame& g) {
             // RunDueTimers before any time passes finds nothing due and writes nothing. Only the
             // timers that fire after Advance(3000) give a line, a single tick stamped 3000.
             g.app().RunDueTimers();
             g.Advance(3000);
         },
         {"3000 tick"}},
        {"a key on a window that is closed is not heard", [](TestGame& g) { g.Give(ui::Command::HowToPlay); },
         [](TestGame& g) {
             // Once the window is closed, the key sent to it is not heard and Collect adds
             // nothing, so this row expects no lines at all.
             ui::Screen& howTo = *g.Open<HowToScreen>();
             g.app().Close(howTo);
             g.app().KeyDownOn(howTo, 'X');
             g.app().Collect();
         },
         {}},
    };
    // Every row gets a fresh game and a fresh recorder, so times start at 0 and no line from an
    // earlier row can carry over.
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        // before runs ahead of Record, which is why the how-to-play command that opens a side
        // window never shows in lines.
        if (c.before) c.before(game);
        StringSink sink;
        // The header values do not matter here, because Inputs drops the header before comparing.
        Recorder recorder(sink, {"1.01", "ja", 12345, false});
        recorder.Record(game.app());
        c.input(game);
        EXPECT_EQ(Inputs(sink.text), c.lines);
        // Lines() counts input lines only, so it is 0 for the closed-window row and never includes
        // the header.
        EXPECT_EQ(recorder.Lines(), static_cast<int64_t>(c.lines.size()));
    }
}

// 500 ms pass before recording starts, and the key 250 ms after it reads 250, so times count from
// Record and not from the game's clock.
TEST(Recorder, TimesCountFromTheRecordingsStartAndTheHeaderComesFirst) {
    TestGame game;
    game.Advance(500);
    StringSink sink;
    Recorder recorder(sink, {"1.01", "en", 7, true});
    // The constructor writes the header at once, before Record, with new-game written as yes for
    // true.
    EXPECT_EQ(sink.text, "veldane-recording 1\ngame 1.01\nlanguage en\nseed 7\nnew-game yes\n");
    recorder.Record(game.app());
    game.Advance(250);
    game.Press(ui::keys::kUp);
    EXPECT_EQ(Inputs(sink.text), std::vector<std::string>{"250 key 38"});
    // The written text must read back as a valid recording holding exactly the one input.
    const RecordingReadResult read = ReadRecording(sink.text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.recording.inputs.size(), 1u);
}

// A store whose every answer is a bad one, once.
class TroubledStore : public SaveStore {
public:
    // Every answer is a bad one: the claim is refused as in use, and the read gives text with a
    // newline inside it.
    ClaimResult Claim() override { return {ClaimKind::InUse, "locked"}; }
    ReadResult Read() override { return {ReadKind::Text, "{\"a\":\n1}", {}}; }
    void Write(std::string text) override { written = std::move(text); }
    // std::exchange hands out the stored failure and clears it, so the first call gives "disk
    // full" and every later call gives nullopt.
    std::optional<std::string> TakeWriteFailure() override { return std::exchange(failure, std::nullopt); }
    bool WaitForWrites(std::string& error) override {
        error = "disk full";
        return false;
    }
    std::optional<std::string> SetAside(std::string_view, std::string& error) override {
        error = "read-only";
        return std::nullopt;
    }
    std::string SavePath() const override { return "/saves/save.json"; }
    std::optional<std::string> failure = "disk full";
    std::string written;
};

// RecordingSaveStore passes each call through to the wrapped store and returns its answer
// unchanged, while the recorder writes a line for the answers checked at the end.
TEST(Recorder, TheSaveStoresAnswersAreRecordedAndPassedOn) {
    TestGame game;
    StringSink sink;
    Recorder recorder(sink, {"1.01", "ja", 1, false});
    recorder.Record(game.app());
    TroubledStore store;
    RecordingSaveStore recorded(store, recorder);
    EXPECT_EQ(recorded.Claim().kind, SaveStore::ClaimKind::InUse);
    EXPECT_EQ(recorded.Read().text, "{\"a\":\n1}");
    recorded.Write("text");
    EXPECT_EQ(store.written, "text");
    EXPECT_EQ(recorded.TakeWriteFailure(), "disk full");
    EXPECT_EQ(recorded.TakeWriteFailure(), std::nullopt);
    std::string error;
    EXPECT_FALSE(recorded.WaitForWrites(error));
    EXPECT_EQ(recorded.SetAside("previous", error), std::nullopt);
    EXPECT_EQ(error, "read-only");
    EXPECT_EQ(recorded.SavePath(), "/saves/save.json");
    // The newline inside the read text is written escaped as a backslash and n, which keeps the
    // save text on one recording line. Write, SavePath and the second TakeWriteFailure, which got
    // nothing, add no line.
    EXPECT_EQ(Inputs(sink.text), (std::vector<std::string>{"0 saves in-use", "0 save text {\"a\":\\n1}",
                                                            "0 save-write-failed", "0 save-wait-failed",
                                                            "0 save-aside failed"}));
}

}  // namespace
}  // namespace veldane
