// The settings file: its format, kept on disk like the save (atomic, defensive, an unusable
// file moved aside and named), and the choice of the language from it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/settings_format.h"
#include "game/language_choice.h"
#include "platform/os/folder_lock.h"
#include "platform/os/settings_file.h"
#include "save/save_fixture.h"

namespace veldane {
namespace {

namespace fs = std::filesystem;
using platform::SettingsFile;
using testing::Slurp;
using testing::TempFolder;

// Writes text byte for byte, making parent folders first; the stream is a temporary, so it is
// flushed and closed by the end of the statement and the file is whole when Put returns.
void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Each case gives the text, whether ReadSettings accepts it, and the language it then holds; the
// language is compared only on accepted texts.
TEST(SettingsFormat, ReadsItsOwnFilesAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        bool ok;
        const char* language;
    };
    // Accepted: a file of any positive version, unknown members included, with or without a
    // language. Refused: non-JSON, a non-object, a text cut short, a missing or wrong format, a
    // version that is missing, zero or a string, a language that is path-like or not text, and a
    // leading byte pair before the object.
    for (const Case& c : std::vector<Case>{
             {R"({"format": "veldane-settings", "version": 1, "language": "en"})", true, "en"},
             {R"({"format": "veldane-settings", "version": 1})", true, ""},
             // A later version's file: its other members are not ours to judge.
             {R"({"format": "veldane-settings", "version": 7, "language": "ja", "theme": "dark"})", true, "ja"},
             {"", false, ""},
             {"{", false, ""},
             {"[1, 2]", false, ""},
             {R"({"format": "veldane-settings", "version": 1, "language": "en")", false, ""},  // cut short
             {R"({"version": 1, "language": "en"})", false, ""},                                // whose?
             {R"({"format": "other", "version": 1, "language": "en"})", false, ""},
             {R"({"format": "veldane-settings", "language": "en"})", false, ""},
             {R"({"format": "veldane-settings", "version": 0, "language": "en"})", false, ""},
             {R"({"format": "veldane-settings", "version": "1", "language": "en"})", false, ""},
             {R"({"format": "veldane-settings", "version": 1, "language": "../../etc"})", false, ""},
             {R"({"format": "veldane-settings", "version": 1, "language": 5})", false, ""},
             {"\xff\xfe{}", false, ""},
         }) {
        SCOPED_TRACE(c.text);
        const SettingsReadResult r = ReadSettings(c.text);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        // Success and error are tied: an accepted read has an empty error and every refused read
        // names one.
        EXPECT_EQ(r.ok, r.error.empty());
        if (r.ok) {
            EXPECT_EQ(r.settings.language, c.language);
        }
    }
    // One byte over kSettingsMaxBytes, made only of spaces, must be refused.
    EXPECT_FALSE(ReadSettings(std::string(kSettingsMaxBytes + 1, ' ')).ok);
}

// SettingsText(settings, previous) writes our settings into the previous file's text: the language
// becomes "en", while the later version's "theme" member and its version 9 survive rather than
// being lowered.
TEST(SettingsFormat, WritingKeepsWhatALaterVersionAdded) {
    const std::string later = R"({"format": "veldane-settings", "version": 9, "language": "ja", "theme": "dark"})";
    const std::string text = SettingsText(Settings{"en"}, later);
    const SettingsReadResult back = ReadSettings(text);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.settings.language, "en");
    // The searches match the writer's exact spacing, one space after each colon, so a change of
    // layout fails here.
    EXPECT_NE(text.find("\"theme\": \"dark\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 9"), std::string::npos) << text;
    // A fresh file, and one written over something that was never ours.
    for (const std::string& previous : {std::string(), std::string("garbage")}) {
        const SettingsReadResult fresh = ReadSettings(SettingsText(Settings{"en"}, previous));
        ASSERT_TRUE(fresh.ok) << fresh.error;
        EXPECT_EQ(fresh.settings.language, "en");
    }
}

// Rebinding in code first: S is new to Status, so Bind reports Bound; Return is reported Moved,
// the outcome for a key taken over from another action. This moved set is then round-tripped
// through the file.
TEST(SettingsFormat, KeysAreReadWrittenAndCheckedLikeTheRest) {
    const KeyBindings defaults = KeyBindings::Defaults();
    KeyBindings moved = defaults;
    ASSERT_EQ(moved.Bind("S", GameAction::Status).outcome, KeyBindings::Outcome::Bound);
    ASSERT_EQ(moved.Bind("Return", GameAction::Cancel).outcome, KeyBindings::Outcome::Moved);
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        KeyBindings keys;
    };
    // A version 2 file opened up to its "keys" member; each case appends a keys object and the
    // closing brace.
    const std::string head = R"({"format": "veldane-settings", "version": 2, "language": "en", "keys": )";
    for (const Case& c : std::vector<Case>{
             {"a file of version 1: today's keys", R"({"format": "veldane-settings", "version": 1, "language": "en"})",
              true, defaults},
             {"no keys: today's keys", R"({"format": "veldane-settings", "version": 2})", true, defaults},
             {"the keys written back", SettingsText(Settings{"en", moved}), true, moved},
             {"one action listed, the others as they were", head + R"({"status": ["B", "S", "Pad:Y", "Pad:Start"]}})",
              true,
              [] {
                  // Expected: the defaults plus S on Status. The listed B, Pad:Y and Pad:Start are
                  // what Status has by default, so listing them changes nothing else.
                  KeyBindings k = KeyBindings::Defaults();
                  k.Bind("S", GameAction::Status);
                  return k;
              }()},
             {"a listed key leaves the action it had by default", head + R"({"status": ["B", "Space"]}})", true,
              [] {
                  // Listing only B and Space for Status drops Pad:Y and Pad:Start, which are
                  // unbound entirely, and Space leaves whatever action it had to join Status.
                  KeyBindings k = KeyBindings::Defaults();
                  k.Unbind("Pad:Y");
                  k.Unbind("Pad:Start");
                  k.Bind("Space", GameAction::Status);
                  return k;
              }()},
             {"a later version's action is no concern of ours", head + R"({"jump": ["J"]}})", true, defaults},
             {"spoilt: not an object", head + R"(["Up"]})", false, defaults},
             {"spoilt: not a list", head + R"({"up": "Up"}})", false, defaults},
             {"spoilt: an unknown key", head + R"({"up": ["Up", "Hyper"]}})", false, defaults},
             {"spoilt: a key that is no text", head + R"({"up": [38]}})", false, defaults},
             {"spoilt: the desktop's key", head + R"({"cancel": ["V", "Alt+F4"]}})", false, defaults},
             {"spoilt: one key for two actions", head + R"({"up": ["Up", "W"], "down": ["Down", "W"]}})", false,
              defaults},
             {"spoilt: an action without a key", head + R"({"about": []}})", false, defaults},
         }) {
        // A refused keys member must name "key" in its error, so the player can tell which part of
        // the file is at fault.
        SCOPED_TRACE(c.what);
        const SettingsReadResult r = ReadSettings(c.text);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        // The bindings are compared whole, so any input left on the wrong action, or missing,
        // fails the case.
        if (r.ok) EXPECT_TRUE(r.settings.keys == c.keys);
        else EXPECT_NE(r.error.find("key"), std::string::npos) << r.error;
    }
    // Written: version 2 at least, every action listed, a later version's actions kept.
    const std::string older = R"({"format": "veldane-settings", "version": 1, "language": "ja"})";
    // A version 1 file is written back raised to version 3, with the window member written though
    // the old file lacked it.
    const std::string text = SettingsText(Settings{"ja", moved}, older);
    EXPECT_NE(text.find("\"version\": 3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"fullScreen\""), std::string::npos) << text;
    // A version 2 file with an action and a member this build does not know; writing the defaults
    // over it keeps both.
    const std::string later = head + R"({"jump": ["J"]}, "theme": 3})";
    const std::string again = SettingsText(Settings{"en", defaults}, later);
    EXPECT_NE(again.find("\"jump\""), std::string::npos) << again;
    EXPECT_NE(again.find("\"theme\": 3"), std::string::npos) << again;
}

// The settings that make the game's own part of the file the longest: every key and button
// bound, the longest language code, the widest numbers and switches.
Settings LongestOwnSettings() {
    // All the defaults, then every other known input except desktop keys (which the reader
    // refuses) put on Status; emplace leaves inputs already bound untouched.
    KeyBindings::Map byInput = KeyBindings::Defaults().All();
    for (const std::string& input : KnownInputs())
        if (!IsDesktopKey(input)) byInput.emplace(input, GameAction::Status);
    std::string why;
    Settings s;
    s.keys = KeyBindings::Of(byInput, why).value();
    // The widest values the checks accept: a five-letter language with its country, volume 100 and
    // scale 8 (101 and 9 are refused below).
    s.language = "fil_PH";
    s.volume = 100;
    s.scale = 8;
    return s;
}

// Whatever file the game accepts, it writes back as one it accepts again, whatever the
// player then changes: also the largest, filled with what a later version might add (a
// long text, an action of 10,000 keys, numbers the game writes longer than they were read).
TEST(SettingsFormat, TheLargestFileItAcceptsIsWrittenBackReadable) {
    // For every n, head + n fillers + tail is valid JSON, so only the size cap can make
    // ReadSettings refuse it.
    struct Case {
        const char* what;
        std::string head, filler, tail;
    };
    const std::string start = R"({"format": "veldane-settings", "version": 3, "language": "en", )";
    for (const Case& c : std::vector<Case>{
             {"a long text", start + R"("note": ")", "x", R"("})"},
             {"an action of a later version", start + R"("keys": {"jump": [)", R"("J", )", R"("J"]}})"},
             {"numbers", start + R"("curve": [)", "1e5,", "1e5]}"},
         }) {
        SCOPED_TRACE(c.what);
        auto file = [&](size_t n) {
            std::string text = c.head;
            for (size_t i = 0; i < n; ++i) text += c.filler;
            return text + c.tail;
        };
        // The most fillers a file the game accepts holds.
        size_t low = 0, high = kSettingsMaxBytes / c.filler.size() + 1;
        ASSERT_TRUE(ReadSettings(file(low)).ok);
        ASSERT_FALSE(ReadSettings(file(high)).ok);
        // Binary search keeping file(low) accepted and file(high) refused; with low 0 and high 9
        // it tries 4, then halves again until the two are adjacent and low is the most fillers
        // accepted.
        while (high - low > 1) {
            const size_t mid = (low + high) / 2;
            (ReadSettings(file(mid)).ok ? low : high) = mid;
        }
        // The largest accepted file; being at least 25000 bytes leaves a later version room for
        // members of its own.
        const std::string largest = file(low);
        EXPECT_GT(largest.size(), 25000u) << "a later version's members have room";
        // Two changes: the file's own settings written back unchanged, and the longest settings of
        // the game's own, which grow our part of the file. Either must stay under the cap, read
        // back equal, and give the same bytes when written over its own output.
        for (const Settings& changed : {ReadSettings(largest).settings, LongestOwnSettings()}) {
            const std::string written = SettingsText(changed, largest);
            EXPECT_LE(written.size(), kSettingsMaxBytes);
            const SettingsReadResult back = ReadSettings(written);
            ASSERT_TRUE(back.ok) << back.error;
            EXPECT_TRUE(back.settings == changed);
            EXPECT_EQ(SettingsText(changed, written), written) << "written twice, the same";
        }
    }
    // The file of an unknown action of 10,000 keys: kept, and what was read is read again.
    std::string jump = start + R"("keys": {"jump": [)";
    // 10,000 "J" entries plus the closing one make 10001 keys for an action this build does not
    // know.
    for (int i = 0; i < 10000; ++i) jump += R"("J", )";
    jump += R"("J"]}})";
    ASSERT_TRUE(ReadSettings(jump).ok);
    Settings quieter = ReadSettings(jump).settings;
    // A real change, so the text is written anew and not just returned as it was.
    quieter.volume = 40;
    const std::string written = SettingsText(quieter, jump);
    ASSERT_TRUE(ReadSettings(written).ok) << written.size() << " bytes";
    // The unknown action returns with all 10001 entries, duplicates included: unknown members are
    // kept as they are, neither cut nor made unique.
    EXPECT_EQ(nlohmann::json::parse(written)["keys"]["jump"].size(), 10001u);
}

// Volume must be a whole number from 0 to 100, scale a number no higher than 8, and mute and
// fullscreen true or false; an older file without them gets volume 100, scale 0 and both switches
// off.
TEST(SettingsFormat, SoundAndWindowAreReadWrittenAndChecked) {
    const std::string head = R"({"format": "veldane-settings", "version": 3)";
    struct Case {
        std::string members;
        bool ok;
        int volume, scale;
        bool mute, fullScreen;
    };
    for (const Case& c : std::vector<Case>{
             {"", true, 100, 0, false, false},  // an older file: the defaults
             {R"(, "volume": 0, "mute": true, "scale": 8, "fullscreen": true)", true, 0, 8, true, true},
             {R"(, "volume": 100, "scale": 1)", true, 100, 1, false, false},
             {R"(, "volume": 101)", false, 0, 0, false, false},
             {R"(, "volume": -1)", false, 0, 0, false, false},
             {R"(, "volume": 50.5)", false, 0, 0, false, false},
             {R"(, "scale": 9)", false, 0, 0, false, false},
             {R"(, "scale": "2")", false, 0, 0, false, false},
             {R"(, "mute": 1)", false, 0, 0, false, false},
             {R"(, "fullscreen": "yes")", false, 0, 0, false, false},
         }) {
        SCOPED_TRACE(c.members);
        const SettingsReadResult r = ReadSettings(head + c.members + "}");
        EXPECT_EQ(r.ok, c.ok) << r.error;
        // The values in refused cases are fillers and are never compared.
        if (!r.ok) continue;
        EXPECT_EQ(r.settings.volume, c.volume);
        EXPECT_EQ(r.settings.scale, c.scale);
        EXPECT_EQ(r.settings.mute, c.mute);
        EXPECT_EQ(r.settings.fullScreen, c.fullScreen);
    }
    // Every sound and window setting set away from its default, so the round trip shows each one
    // is written and read.
    Settings chosen;
    chosen.volume = 35;
    chosen.mute = true;
    chosen.scale = 3;
    chosen.fullScreen = true;
    const SettingsReadResult back = ReadSettings(SettingsText(chosen));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.settings.volume, 35);
    EXPECT_TRUE(back.settings.mute);
    EXPECT_EQ(back.settings.scale, 3);
    EXPECT_TRUE(back.settings.fullScreen);
}

// Two SettingsFile objects over one folder stand for two runs of the game.
TEST(SettingsFile, RemembersAcrossRunsAndWritesAtomically) {
    TempFolder tmp;
    const fs::path folder = tmp.Path() / "config" / "veldane";
    {
        SettingsFile first(folder);
        // Neither the folder nor the file exists yet: that gives the defaults with no problem, and
        // nothing is moved aside.
        const SettingsFile::Loaded none = first.Load();
        EXPECT_EQ(none.settings.language, "");
        EXPECT_EQ(none.problem, "");
        std::string error;
        ASSERT_TRUE(first.Change([](Settings& s) { s.language = "en"; }, error)) << error;  // the folder is made
    }
    SettingsFile second(folder);
    const SettingsFile::Loaded loaded = second.Load();
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(loaded.settings.language, "en");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // The lock file stays beside the settings after a write; any other name would be a leftover
    // from the atomic write.
    EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.lock"})) << "no temporary file is left behind";
    struct stat st {};
    ASSERT_EQ(::stat(second.Path().c_str(), &st), 0);
    // Only the permission bits are kept, and they must allow the owner alone to read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Two copies of the game changing settings at the same moment, each its own value again and
// again: every change is read, made and written under the settings' lock, so neither copy
// loses the other's, and the file is always whole.
TEST(SettingsFile, TwoCopiesChangingAtOnceKeepEachOthersChanges) {
    TempFolder tmp;
    const fs::path folder = tmp.Path() / "veldane";
    constexpr int kRounds = 50;
    std::atomic<int> ready{0};
    // Each thread opens its own SettingsFile, like a separate copy of the game; it stops at its
    // first failure, and a failure with no message is recorded as "failed" so the check below
    // still sees it.
    auto copy = [&](const SettingsChange& change, std::string& firstError) {
        SettingsFile file(folder);
        file.Load();
        // Each copy counts itself ready and spins until both are, so their writes overlap rather
        // than run one after the other.
        ++ready;
        while (ready < 2) std::this_thread::yield();  // both start writing together
        for (int i = 0; i < kRounds && firstError.empty(); ++i) {
            std::string error;
            if (!file.Change(change, error)) firstError = error.empty() ? "failed" : error;
        }
    };
    std::string enError, volumeError;
    std::atomic<int> volume{0};
    std::thread en(copy, [](Settings& s) { s.language = "en"; }, std::ref(enError));
    // The volume change raises a shared counter each time it runs; ending at exactly kRounds shows
    // it ran once for each Change and that no write of the other copy put back an older volume.
    std::thread quieter(copy, [&volume](Settings& s) { s.volume = ++volume; }, std::ref(volumeError));
    en.join();
    quieter.join();
    EXPECT_EQ(enError, "");
    EXPECT_EQ(volumeError, "");
    SettingsFile after(folder);
    const SettingsFile::Loaded loaded = after.Load();
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(loaded.settings.language, "en");
    EXPECT_EQ(loaded.settings.volume, kRounds);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.lock"})) << "no temporary file is left behind";
}

// Copy 1 switches to English, copy 2, started before, then lowers its volume: the file
// holds both. A file changed meanwhile into one the game cannot read is left as it is; a
// lock another copy holds too long is said.
TEST(SettingsFile, AChangeIsMadeToTheSettingsAsKeptNow) {
    TempFolder tmp;
    // A zero wait on the lock, so the held-lock case below fails at once instead of after a delay.
    SettingsFile one(tmp.Path(), std::chrono::milliseconds(0));
    SettingsFile two(tmp.Path(), std::chrono::milliseconds(0));
    one.Load();
    two.Load();
    std::string error;
    ASSERT_TRUE(one.Change([](Settings& s) { s.language = "en"; }, error)) << error;
    // two loaded before one wrote; the file still ends with both changes, so Change reads the file
    // as it is now, under the lock, instead of what two loaded.
    ASSERT_TRUE(two.Change([](Settings& s) { s.volume = 30; }, error)) << error;
    SettingsReadResult kept = ReadSettings(Slurp(one.Path()));
    ASSERT_TRUE(kept.ok) << kept.error;
    EXPECT_EQ(kept.settings.language, "en");
    EXPECT_EQ(kept.settings.volume, 30);

    // A file cut short appears between runs; Change refuses it and leaves its bytes untouched,
    // unlike Load, which moves such a file aside.
    Put(one.Path(), "{\"format\": \"veldane-sett");
    EXPECT_FALSE(two.Change([](Settings& s) { s.mute = true; }, error));
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    EXPECT_EQ(Slurp(one.Path()), "{\"format\": \"veldane-sett");

    fs::remove(one.Path());
    int held = -1;
    // The lock is taken from outside the SettingsFile, as another copy would; held receives the
    // descriptor for ReleaseLock.
    ASSERT_EQ(platform::TakeLock(tmp.Path() / "settings.lock", held, error), platform::LockOutcome::Locked) << error;
    EXPECT_FALSE(two.Change([](Settings& s) { s.mute = true; }, error));
    EXPECT_NE(error.find("settings.lock"), std::string::npos) << error;
    // The refused change wrote nothing, and the error names the lock file so the player can find
    // what stands in the way.
    EXPECT_FALSE(fs::exists(one.Path()));
    platform::ReleaseLock(held);
    // Once the lock is free the same change goes through and makes a new file.
    ASSERT_TRUE(two.Change([](Settings& s) { s.mute = true; }, error)) << error;
    EXPECT_TRUE(ReadSettings(Slurp(one.Path())).settings.mute);
}

// A settings file that is a link (a dotfiles set-up) stays one: its target is changed.
TEST(SettingsFile, ALinkedFileIsChangedThroughTheLink) {
    TempFolder tmp;
    const fs::path dotfiles = tmp.Path() / "dotfiles" / "settings.json";
    Put(dotfiles, R"({"format": "veldane-settings", "version": 3, "language": "en"})");
    SettingsFile file(tmp.Path() / "veldane");
    fs::create_directories(tmp.Path() / "veldane");
    // The settings path is made a link to the dotfiles copy before anything is written.
    fs::create_symlink(dotfiles, file.Path());
    EXPECT_EQ(file.Load().settings.language, "en");
    std::string error;
    ASSERT_TRUE(file.Change([](Settings& s) { s.volume = 70; }, error)) << error;
    // After the change the path is still a link, and the target holds the language it had and the
    // new volume: the write went through the link without replacing it.
    EXPECT_TRUE(fs::is_symlink(file.Path()));
    const SettingsReadResult kept = ReadSettings(Slurp(dotfiles));
    EXPECT_EQ(kept.settings.language, "en");
    EXPECT_EQ(kept.settings.volume, 70);
}

// A file that cannot be used is never trusted nor lost: it is moved aside under a name of
// its own, the run starts with the defaults, and the next write makes a good file.
TEST(SettingsFile, AnUnusableFileIsKeptAsideAndNamed) {
    // Each case builds a different unusable thing at the settings path; make runs before Load.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    for (const Case& c : std::vector<Case>{
             {"empty", [](const fs::path& p) { Put(p, ""); }},
             {"corrupt", [](const fs::path& p) { Put(p, "{\"format\": \"veldane-sett"); }},
             {"foreign", [](const fs::path& p) { Put(p, "language=en\n"); }},
             {"a bad language", [](const fs::path& p) {
                  Put(p, R"({"format": "veldane-settings", "version": 1, "language": "en;rm"})");
              }},
             {"spoilt keys", [](const fs::path& p) {
                  Put(p, R"({"format": "veldane-settings", "version": 2, "keys": {"cancel": ["Alt+F4"]}})");
              }},
             {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
             {"a FIFO", [](const fs::path& p) {
                  fs::create_directories(p.parent_path());
                  ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
              }},
         }) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        SettingsFile file(tmp.Path());
        c.make(file.Path());
        // Content is taken only from a regular file: a folder has none, and reading a FIFO with no
        // writer would block.
        const std::string before = fs::is_regular_file(file.Path()) ? Slurp(file.Path()) : "";
        const SettingsFile::Loaded loaded = file.Load();
        EXPECT_EQ(loaded.settings.language, "");
        EXPECT_NE(loaded.problem, "");
        ASSERT_TRUE(loaded.keptAs);
        EXPECT_EQ(fs::path(*loaded.keptAs).parent_path(), tmp.Path());
        // rfind with position 0 checks that the name starts with the prefix.
        EXPECT_EQ(fs::path(*loaded.keptAs).filename().string().rfind("unreadable-settings-", 0), 0u);
        if (fs::is_regular_file(*loaded.keptAs)) {
            EXPECT_EQ(Slurp(*loaded.keptAs), before);
        }
        // symlink_status looks at the path itself, so even a leftover link would count as
        // something still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.Path())));
        std::string error;
        // After the move a plain Change succeeds and writes a file that reads back.
        ASSERT_TRUE(file.Change([](Settings& s) { s.language = "ja"; }, error)) << error;
        EXPECT_EQ(ReadSettings(Slurp(file.Path())).settings.language, "ja");
    }
}

// A file where the settings folder belongs: there are no settings to read, and none can be
// written; the file itself is left alone.
TEST(SettingsFile, AFileInPlaceOfTheFolderHoldsNoSettingsAndTakesNone) {
    TempFolder tmp;
    // A plain file takes the name the settings folder should have.
    Put(tmp.Path() / "veldane", "someone else's");
    SettingsFile file(tmp.Path() / "veldane");
    const SettingsFile::Loaded loaded = file.Load();
    // The blocking file is no settings file, so Load reports no problem and moves nothing aside.
    EXPECT_EQ(loaded.problem, "");
    EXPECT_FALSE(loaded.keptAs);
    std::string error;
    EXPECT_FALSE(file.Change([](Settings& s) { s.language = "en"; }, error));
    // The refused change names the parent folder, where the blocking file stands.
    EXPECT_NE(error.find(tmp.Path().string()), std::string::npos) << error;
    EXPECT_EQ(Slurp(tmp.Path() / "veldane"), "someone else's");
}

TEST(LanguageChoice, TheCommandLineThenTheLastChoiceThenJapanese) {
    // Only "en" counts as installed; "ja" is chosen without this check ever passing, so the
    // Japanese fallback does not depend on it.
    const auto installed = [](const std::string& code) { return code == "en"; };
    struct Case {
        std::optional<std::string> given;
        const char* remembered;
        const char* language;
        bool remember;
        bool unavailable;
    };
    // Order of choice: the command line, then the remembered language if it is installed, then
    // Japanese. remember is set only when the given language differs from the remembered one;
    // unavailable only when a remembered language had to be passed over. A given language is taken
    // even if not installed.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "", "ja", false, false},  // whatever the desktop's locale
             {std::nullopt, "en", "en", false, false},
             {std::nullopt, "ja", "ja", false, false},
             {std::nullopt, "fr", "ja", false, true},  // chosen under an install that had it
             {"en", "", "en", true, false},
             {"en", "en", "en", false, false},
             {"ja", "en", "ja", true, false},
             {"fr", "en", "fr", true, false},  // asked for: the catalogue's own error tells
             // A language with its country, remembered as given: the game's language of it.
             {std::nullopt, "en_GB", "en", false, false},
             {std::nullopt, "ja_JP", "ja", false, false},
             {std::nullopt, "fr_FR", "ja", false, true},
             {"en_GB", "en_GB", "en", false, false},
             {"en", "en_GB", "en", false, false},
         }) {
        // "-" marks a run with no language given.
        SCOPED_TRACE(c.given.value_or("-") + " / " + c.remembered);
        const LanguageChoice choice = ChooseLanguage(c.given, c.remembered, installed);
        EXPECT_EQ(choice.language, c.language);
        EXPECT_EQ(choice.remember, c.remember);
        EXPECT_EQ(choice.unavailable, c.unavailable);
    }
    // The settings file's language and --lang mean the same language by one rule.
    for (const char* code : {"en", "en_GB", "en_US", "ja", "ja_JP"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ChooseLanguage(std::nullopt, code, installed).language,
                  ChooseLanguage(std::string(code), "", installed).language);
    }
}

}  // namespace
}  // namespace veldane
