// The settings file: its format, kept on disk like the save (atomic, defensive, an unusable
// file moved aside and named), and the choice of the language from it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/settings_format.h"
#include "game/language_choice.h"
#include "platform/os/settings_file.h"
#include "save/save_fixture.h"

namespace veldane {
namespace {

namespace fs = std::filesystem;
using platform::SettingsFile;
using testing::Slurp;
using testing::TempFolder;

void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

TEST(SettingsFormat, ReadsItsOwnFilesAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        bool ok;
        const char* language;
    };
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
        EXPECT_EQ(r.ok, r.error.empty());
        if (r.ok) {
            EXPECT_EQ(r.settings.language, c.language);
        }
    }
    EXPECT_FALSE(ReadSettings(std::string(kSettingsMaxBytes + 1, ' ')).ok);
}

TEST(SettingsFormat, WritingKeepsWhatALaterVersionAdded) {
    const std::string later = R"({"format": "veldane-settings", "version": 9, "language": "ja", "theme": "dark"})";
    const std::string text = SettingsText(Settings{"en"}, later);
    const SettingsReadResult back = ReadSettings(text);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.settings.language, "en");
    EXPECT_NE(text.find("\"theme\": \"dark\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 9"), std::string::npos) << text;
    // A fresh file, and one written over something that was never ours.
    for (const std::string& previous : {std::string(), std::string("garbage")}) {
        const SettingsReadResult fresh = ReadSettings(SettingsText(Settings{"en"}, previous));
        ASSERT_TRUE(fresh.ok) << fresh.error;
        EXPECT_EQ(fresh.settings.language, "en");
    }
}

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
    const std::string head = R"({"format": "veldane-settings", "version": 2, "language": "en", "keys": )";
    for (const Case& c : std::vector<Case>{
             {"a file of version 1: today's keys", R"({"format": "veldane-settings", "version": 1, "language": "en"})",
              true, defaults},
             {"no keys: today's keys", R"({"format": "veldane-settings", "version": 2})", true, defaults},
             {"the keys written back", SettingsText(Settings{"en", moved}), true, moved},
             {"one action listed, the others as they were", head + R"({"status": ["B", "S", "Pad:Y", "Pad:Start"]}})",
              true,
              [] {
                  KeyBindings k = KeyBindings::Defaults();
                  k.Bind("S", GameAction::Status);
                  return k;
              }()},
             {"a listed key leaves the action it had by default", head + R"({"status": ["B", "Space"]}})", true,
              [] {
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
        SCOPED_TRACE(c.what);
        const SettingsReadResult r = ReadSettings(c.text);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (r.ok) EXPECT_TRUE(r.settings.keys == c.keys);
        else EXPECT_NE(r.error.find("key"), std::string::npos) << r.error;
    }
    // Written: version 2 at least, every action listed, a later version's actions kept.
    const std::string older = R"({"format": "veldane-settings", "version": 1, "language": "ja"})";
    const std::string text = SettingsText(Settings{"ja", moved}, older);
    EXPECT_NE(text.find("\"version\": 3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"fullScreen\""), std::string::npos) << text;
    const std::string later = head + R"({"jump": ["J"]}, "theme": 3})";
    const std::string again = SettingsText(Settings{"en", defaults}, later);
    EXPECT_NE(again.find("\"jump\""), std::string::npos) << again;
    EXPECT_NE(again.find("\"theme\": 3"), std::string::npos) << again;
}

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
        if (!r.ok) continue;
        EXPECT_EQ(r.settings.volume, c.volume);
        EXPECT_EQ(r.settings.scale, c.scale);
        EXPECT_EQ(r.settings.mute, c.mute);
        EXPECT_EQ(r.settings.fullScreen, c.fullScreen);
    }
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

TEST(SettingsFile, RemembersAcrossRunsAndWritesAtomically) {
    TempFolder tmp;
    const fs::path folder = tmp.Path() / "config" / "veldane";
    {
        SettingsFile first(folder);
        const SettingsFile::Loaded none = first.Load();
        EXPECT_EQ(none.settings.language, "");
        EXPECT_EQ(none.problem, "");
        std::string error;
        ASSERT_TRUE(first.Save(Settings{"en"}, error)) << error;  // the folder is made
    }
    SettingsFile second(folder);
    const SettingsFile::Loaded loaded = second.Load();
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(loaded.settings.language, "en");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"}) << "no temporary file is left behind";
    struct stat st {};
    ASSERT_EQ(::stat(second.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A file that cannot be used is never trusted nor lost: it is moved aside under a name of
// its own, the run starts with the defaults, and the next write makes a good file.
// Two copies of the game remembering a language at the same moment: each write has a
// temporary file of its own, so both succeed and the file is always one of theirs.
TEST(SettingsFile, TwoCopiesWritingAtOnceBothSucceed) {
    TempFolder tmp;
    const fs::path folder = tmp.Path() / "veldane";
    constexpr int kRounds = 50;
    std::atomic<int> ready{0};
    auto copy = [&](const char* language, std::string& firstError) {
        SettingsFile file(folder);
        file.Load();
        ++ready;
        while (ready < 2) std::this_thread::yield();  // both start writing together
        for (int i = 0; i < kRounds && firstError.empty(); ++i) {
            std::string error;
            if (!file.Save(Settings{language}, error)) firstError = error.empty() ? "failed" : error;
        }
    };
    std::string enError, jaError;
    std::thread en(copy, "en", std::ref(enError));
    std::thread ja(copy, "ja", std::ref(jaError));
    en.join();
    ja.join();
    EXPECT_EQ(enError, "");
    EXPECT_EQ(jaError, "");
    SettingsFile after(folder);
    const SettingsFile::Loaded loaded = after.Load();
    EXPECT_EQ(loaded.problem, "");
    EXPECT_TRUE(loaded.settings.language == "en" || loaded.settings.language == "ja") << loaded.settings.language;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"}) << "no temporary file is left behind";
}

TEST(SettingsFile, AnUnusableFileIsKeptAsideAndNamed) {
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
        const std::string before = fs::is_regular_file(file.Path()) ? Slurp(file.Path()) : "";
        const SettingsFile::Loaded loaded = file.Load();
        EXPECT_EQ(loaded.settings.language, "");
        EXPECT_NE(loaded.problem, "");
        ASSERT_TRUE(loaded.keptAs);
        EXPECT_EQ(fs::path(*loaded.keptAs).parent_path(), tmp.Path());
        EXPECT_EQ(fs::path(*loaded.keptAs).filename().string().rfind("unreadable-settings-", 0), 0u);
        if (fs::is_regular_file(*loaded.keptAs)) {
            EXPECT_EQ(Slurp(*loaded.keptAs), before);
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.Path())));
        std::string error;
        ASSERT_TRUE(file.Save(Settings{"ja"}, error)) << error;
        EXPECT_EQ(ReadSettings(Slurp(file.Path())).settings.language, "ja");
    }
}

// A file where the settings folder belongs: there are no settings to read, and none can be
// written; the file itself is left alone.
TEST(SettingsFile, AFileInPlaceOfTheFolderHoldsNoSettingsAndTakesNone) {
    TempFolder tmp;
    Put(tmp.Path() / "veldane", "someone else's");
    SettingsFile file(tmp.Path() / "veldane");
    const SettingsFile::Loaded loaded = file.Load();
    EXPECT_EQ(loaded.problem, "");
    EXPECT_FALSE(loaded.keptAs);
    std::string error;
    EXPECT_FALSE(file.Save(Settings{"en"}, error));
    EXPECT_NE(error.find(tmp.Path().string()), std::string::npos) << error;
    EXPECT_EQ(Slurp(tmp.Path() / "veldane"), "someone else's");
}

TEST(LanguageChoice, TheCommandLineThenTheLastChoiceThenJapanese) {
    const auto installed = [](const std::string& code) { return code == "en"; };
    struct Case {
        std::optional<std::string> given;
        const char* remembered;
        const char* language;
        bool remember;
        bool unavailable;
    };
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "", "ja", false, false},  // whatever the desktop's locale
             {std::nullopt, "en", "en", false, false},
             {std::nullopt, "ja", "ja", false, false},
             {std::nullopt, "fr", "ja", false, true},  // chosen under an install that had it
             {"en", "", "en", true, false},
             {"en", "en", "en", false, false},
             {"ja", "en", "ja", true, false},
             {"fr", "en", "fr", true, false},  // asked for: the catalogue's own error tells
         }) {
        SCOPED_TRACE(c.given.value_or("-") + " / " + c.remembered);
        const LanguageChoice choice = ChooseLanguage(c.given, c.remembered, installed);
        EXPECT_EQ(choice.language, c.language);
        EXPECT_EQ(choice.remember, c.remember);
        EXPECT_EQ(choice.unavailable, c.unavailable);
    }
}

}  // namespace
}  // namespace veldane
