// Recordings made through the app's input path replay headless to the same game: the
// player bot's whole games, one continued from a save; a recording cut short or changed
// stops where it must, naming the line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bot.h"
#include "core/recording_format.h"
#include "game/recorder.h"
#include "game/state_summary.h"
#include "harness.h"
#include "replay_run.h"

namespace veldane {
namespace {

// The game data folder, given by the build.
const std::filesystem::path kData = VELDANE_ASSET_DIR;

// What one recorded bot run leaves behind: its recording, and the end state both as a summary and
// as a hash.
struct Played {
    std::string recording;
    std::string summary;
    uint64_t hash = 0;
    bool ended = false;
    std::optional<std::string> save;  // the last save, when saves were kept
};

// The bot plays seed to its end (or keyBudget keys), recorded from the game's start.
Played PlayRecorded(uint64_t seed, bool keepSaves = false, std::optional<std::string> save = std::nullopt,
                    long keyBudget = 400'000) {
    StringSink sink;
    // The recorder writes into the sink. The harness below sends every input through it, so the
    // sink's text is the whole recording.
    Recorder recorder(sink, {"1.01", "ja", seed, false});
    autoplay::Harness harness(kData, seed, keepSaves, std::move(save), ui::JapaneseTexts(), &recorder);
    autoplay::Bot::Config config;
    config.keyBudget = keyBudget;
    autoplay::Bot bot(harness, config);
    Played p;
    p.ended = bot.Run();
    // One last save when saves are kept, so the returned save holds the game as it ended.
    if (keepSaves) harness.game().SaveProgress();
    // The recording is ended before the sink's text is read, so that the text is complete.
    recorder.End();
    p.recording = sink.text;
    p.summary = StateSummary(harness.game());
    p.hash = StateHash(harness.game());
    p.save = harness.Save().text;
    return p;
}

Recording Read(const std::string& text) {
    const RecordingReadResult read = ReadRecording(text);
    // A parse failure is only reported, not fatal. The test then goes on with whatever recording
    // came back.
    EXPECT_TRUE(read.ok) << read.error;
    return read.recording;
}

TEST(Replay, TheBotsGamesReplayToTheSameEnd) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played played = PlayRecorded(seed);
        ASSERT_TRUE(played.ended);
        const Recording recording = Read(played.recording);
        const replay::ReplayOutcome out = replay::ReplayHeadless(recording, kData);
        EXPECT_EQ(out.result.kind, Replayer::Kind::Done) << out.result.message;
        // Every recorded input is replayed: none are left over and none are skipped.
        EXPECT_EQ(out.replayed, recording.inputs.size());
        EXPECT_EQ(out.summary, played.summary);
        EXPECT_EQ(out.hash, played.hash);
    }
}

TEST(Replay, AGameContinuedFromASaveHalfWayReplaysFromThatSave) {
    // A 6000-key budget stops the bot mid-game, so the save it leaves is a game half played.
    const Played first = PlayRecorded(4, /*keepSaves=*/true, std::nullopt, /*keyBudget=*/6000);
    ASSERT_FALSE(first.ended);
    ASSERT_TRUE(first.save);
    // A different seed from the first game. The continued game's state can only come from the
    // save.
    const Played continued = PlayRecorded(5, /*keepSaves=*/true, first.save);
    ASSERT_TRUE(continued.ended);
    const Recording recording = Read(continued.recording);
    EXPECT_EQ(recording.ContinuedSave(), first.save);
    const replay::ReplayOutcome out = replay::ReplayHeadless(recording, kData);
    EXPECT_EQ(out.result.kind, Replayer::Kind::Done) << out.result.message;
    EXPECT_EQ(out.summary, continued.summary);
    EXPECT_EQ(out.hash, continued.hash);

    // Without its save, the same inputs are another game.
    Recording fresh = recording;
    // The recorded save is removed from the inputs, so the replay starts a new game and must stop
    // where the same inputs no longer fit it.
    std::erase_if(fresh.inputs, [](const RecordedInput& in) { return in.kind == InputKind::Save; });
    const replay::ReplayOutcome other = replay::ReplayHeadless(fresh, kData);
    EXPECT_EQ(other.result.kind, Replayer::Kind::Stopped);
}

// Splits on newlines. A trailing newline gives no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every line gets a newline, the last one too. Join(Lines(t)) therefore gives t back whenever t
// ends in a newline.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// The first line (0-based) at or after from for which pred holds.
template <class Pred>
size_t Find(const std::vector<std::string>& lines, size_t from, Pred pred) {
    for (size_t i = from; i < lines.size(); ++i)
        if (pred(lines[i])) return i;
    // When nothing matches, the failure is recorded and the last index is returned, so the caller
    // still indexes inside the lines.
    ADD_FAILURE() << "no such line";
    return lines.size() - 1;
}

bool Has(const std::string& line, const std::string& word) { return line.find(word) != std::string::npos; }
// The time field that starts a recording line. Inserted lines copy the time of the line they go
// before, so the times in the recording stay in order.
std::string TimeOf(const std::string& line) { return line.substr(0, line.find(' ')); }

TEST(Replay, AReplayThatDivergesStopsNamingTheLine) {
    const std::vector<std::string> lines = Lines(PlayRecorded(1, false, std::nullopt, 400).recording);
    // The search starts past the first five lines, which hold no inputs. A cut that keeps only
    // those five lines replays 0 inputs.
    const size_t firstBox = Find(lines, 5, [](const std::string& l) { return Has(l, " box "); });
    const size_t aKey = Find(lines, 10, [](const std::string& l) { return Has(l, " key "); });
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        int line;  // 1-based, as named
        std::string why;
    };
    std::vector<Case> cases;
    auto changed = [&](std::string name, size_t at, std::optional<std::string> replacement, bool insert, int line,
                       std::string why) {
        std::vector<std::string> l = lines;
        if (insert) l.insert(l.begin() + static_cast<long>(at), *replacement);
        else if (replacement) l[at] = *replacement;
        else l.erase(l.begin() + static_cast<long>(at));
        cases.push_back({std::move(name), std::move(l), line, std::move(why)});
    };
    changed("a box the recording does not answer", firstBox, std::nullopt, false, static_cast<int>(firstBox) + 1,
            "the game asks for the answer to a box");
    changed("a box answered that was not asked", aKey, TimeOf(lines[aKey]) + " box ok-cancel ok", true,
            static_cast<int>(aKey) + 1, "the recording has a box's answer here, which the game did not ask for");
    changed("a key on a side window that is not open", aKey, TimeOf(lines[aKey]) + " key-on how-to-play 32", true,
            static_cast<int>(aKey) + 1, "no how-to-play window is open for a key on a side window");
    changed("a click on a button the screen does not have", aKey, TimeOf(lines[aKey]) + " button field 0", true,
            static_cast<int>(aKey) + 1, "the field window has no button 0");
    changed("a tick where no timer is due", aKey, TimeOf(lines[aKey]) + " tick", true, static_cast<int>(aKey) + 1,
            "a timer ticks in the recording where none is due in the game");
    // Appended after the last line. This case is removed below and never run.
    changed("an input after the game has ended", lines.size(), TimeOf(lines.back()) + " close-all", true, 0, "");
    // The game ends at the inserted close; the key after it is past the end.
    {
        std::vector<std::string> l = lines;
        // The close sits at index aKey and pushes the original key to aKey + 1. That is 1-based
        // line aKey + 2, the first input after the game has ended.
        l.insert(l.begin() + static_cast<long>(aKey), TimeOf(lines[aKey]) + " close field");
        cases.push_back({"inputs after the game has ended", l, static_cast<int>(aKey) + 2,
                         "the game has ended, but the recording goes on"});
    }
    // Index 5 is the sixth case, the close-all appended at the end.
    cases.erase(cases.begin() + 5);  // the close-all at the very end replays: no case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const replay::ReplayOutcome out = replay::ReplayHeadless(Read(Join(c.lines)), kData);
        EXPECT_EQ(out.result.kind, Replayer::Kind::Stopped);
        EXPECT_EQ(out.result.line, c.line);
        // The message must start with "line N: " followed by the reason. Anything after that
        // prefix is not checked.
        const std::string prefix = "line " + std::to_string(c.line) + ": " + c.why;
        EXPECT_EQ(out.result.message.substr(0, prefix.size()), prefix);
    }
}

TEST(Replay, ARecordingCutAtAnyLineReplaysUpToThere) {
    // A short 60-key game, so that cutting at every line stays quick.
    const std::string text = PlayRecorded(2, false, std::nullopt, 60).recording;
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GT(lines.size(), 40u);
    for (size_t keep = 5; keep <= lines.size(); ++keep) {
        SCOPED_TRACE("the first " + std::to_string(keep) + " lines");
        const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(keep));
        // Cut at the line's end, and within the next line.
        std::string cut = Join(head);
        // Half of the next line is added, so the text ends within a line. The last possible cut
        // keeps every line and adds nothing.
        if (keep < lines.size()) cut += lines[keep].substr(0, lines[keep].size() / 2);
        const RecordingReadResult read = ReadRecording(cut);
        ASSERT_TRUE(read.ok) << read.error;
        // The reader reports a cut only when a partial line with any text trails the kept lines.
        EXPECT_EQ(read.cutShort, keep < lines.size() && !lines[keep].empty());
        const replay::ReplayOutcome out = replay::ReplayHeadless(read.recording, kData);
        if (out.result.kind == Replayer::Kind::Stopped) {
            // Only where the game asks what the lost lines held.
            EXPECT_NE(out.result.message.find("the recording ends where the game asks"), std::string::npos)
                << out.result.message;
        } else {
            EXPECT_EQ(out.result.kind, Replayer::Kind::Done);
            // Every kept line after the first five is one input, so keep - 5 inputs are replayed.
            EXPECT_EQ(out.replayed, keep - 5);
        }
    }
}

// The fuzzer's kept inputs: each is refused or replays as it did when it was kept. Among them
// a run continued from a save whose writes failed, its boxes answered.
TEST(Replay, TheFuzzersKeptRecordingsReadAndReplayAsTheyDid) {
    struct Kept {
        std::string file;
        std::string refused;  // the reader's message, or empty
        bool cutShort = false;
        size_t inputs = 0;
    };
    const std::vector<Kept> kept = {
        {"bot_game_start.rec", "", false, 295},
        {"continued_save.rec", "", false, 23},
        {"new_game_afresh.rec", "", false, 9},
        {"cut_short.rec", "", true, 34},
        {"newer_version.rec", "line 1: the recording is of a newer version (2)", false, 0},
        {"time_goes_back.rec", "line 7: the time goes back", false, 0},
    };
    const std::filesystem::path dir = VELDANE_RECORDING_REGRESSIONS;
    size_t files = 0;
    // Counts the regression files, so that a file added without a case below fails the count.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, kept.size()) << "every kept input has its case here";
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.file);
        // Read in binary mode, so the bytes reach the reader unchanged, line endings included.
        std::ifstream in(dir / k.file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const RecordingReadResult read = ReadRecording(text);
        if (!k.refused.empty()) {
            EXPECT_FALSE(read.ok);
            // Only the start of the reader's message is checked, with the line number and reason.
            EXPECT_EQ(read.error.substr(0, k.refused.size()), k.refused);
            continue;
        }
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.cutShort, k.cutShort);
        const replay::ReplayOutcome out = replay::ReplayHeadless(read.recording, kData);
        EXPECT_EQ(out.result.kind, Replayer::Kind::Done) << out.result.message;
        EXPECT_EQ(out.replayed, k.inputs);
    }
}

}  // namespace
}  // namespace veldane
