// The start of a run, headless: what the settings, the command line and the player's
// folders make of the session's values, the language, the settings file, the save, the
// log and the boxes the game starts with.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utf8_path.h"
#include "game/game.h"
#include "game/options.h"
#include "game/startup.h"
#include "game/text_catalogues.h"
#include "support/memory_registry.h"
#include "support/recording_presentation.h"
#include "support/service_doubles.h"
#include "support/test_game.h"

namespace veldane {

// A failing comparison shows the settings as a settings file writes them.
void PrintTo(const Settings& settings, std::ostream* out) { *out << SettingsText(settings); }

namespace {

using testing::CapturingLog;
using testing::FixedFolders;
using testing::MemorySettings;

// Texts in a language other than Japanese: the Japanese texts as they are (so boxes can be
// read as written), under the language's code.
class Tagged : public ui::Translator {
public:
    explicit Tagged(std::string language) : language_(std::move(language)) {}
    std::string Text(std::string_view japanese) const override { return std::string(japanese); }
    // Only the language code differs from the Japanese texts, and that is what Launch reads into
    // language to tell which texts were loaded.
    std::string Language() const override { return language_; }

private:
    std::string language_;
};

// The catalogues of the test: "en" is installed unless spoilt; "fr" is not.
class Catalogues : public TextCatalogues {
public:
    // When true, loading en fails with a problem message instead of texts.
    bool spoilt = false;
    bool Has(const std::string& language) const override { return language == "en"; }
    std::string FileOf(const std::string& language) const override { return "/locale/" + language + ".mo"; }
    // Japanese is built in and always loads. A language with no catalogue throws, which stops the
    // start, as the last test shows. An installed but spoilt catalogue returns null with problem
    // naming its file, and the start then falls back to Japanese, as the spoilt cases expect.
    std::unique_ptr<ui::Translator> Load(const std::string& language, std::string& problem) override {
        if (language == "ja") return std::make_unique<ui::NoTranslation>();
        if (!Has(language)) throw std::runtime_error("no " + language + " texts");
        if (spoilt) {
            problem = FileOf(language) + ": the catalogue is cut short";
            return nullptr;
        }
        return std::make_unique<Tagged>(language);
    }
};

// Claims its folder, holds no save, and keeps nothing written.
class EmptySaves : public SaveStore {
public:
    ClaimResult Claim() override { return {ClaimKind::Ours, {}}; }
    ReadResult Read() override { return {}; }
    void Write(std::string) override {}
    std::optional<std::string> TakeWriteFailure() override { return std::nullopt; }
    bool WaitForWrites(std::string&) override { return true; }
    std::optional<std::string> SetAside(std::string_view, std::string&) override { return std::nullopt; }
    std::string SavePath() const override { return "/memory/save.json"; }
};

// Every box is answered OK, and written down.
class AllOk : public ui::Dialogs {
public:
    // Answers 1 to every box and keeps each request, so BoxTexts and boxesInPlay can read every
    // box shown.
    int Ask(const ui::BoxRequest& request) override {
        asked.push_back(request);
        return 1;
    }
    std::vector<ui::BoxRequest> asked;
};

// Reports every file as missing and every program as failing to start.
class NoPrograms : public ProgramStarter {
public:
    bool FileExists(const std::string&) override { return false; }
    bool Start(const std::string&) override { return false; }
};

// One start of the program on stand-in services, up to the game's first window.
struct Launch {
    MemorySettings settings;  // the one settings store, whichever folder is asked for
    FixedFolders folders;
    CapturingLog log;
    Catalogues catalogues;
    // Every folder the Startup opened a settings or save store for, in order. Empty means it never
    // asked for one.
    std::vector<std::filesystem::path> settingsOpened, savesOpened;
    std::filesystem::path data = testing::ShippedData();
    // The run's recording: where it was asked for, and what it got.
    std::vector<std::filesystem::path> recordingsStarted, recordedTo;
    // When true, OpenRecording refuses the path with a permission error and returns no sink.
    bool recordingFails = false;
    // The recording's text as FillingRecording kept it. Writes made after the disk filled are
    // missing.
    std::string recorded;
    // The disk under the recording fills up when this says so (testing::FillingRecording).
    std::function<bool(std::string_view lines)> diskFull;
    // What the player does once the game has started (before it closes), and the boxes
    // shown up to the close.
    std::function<void(ui::App&, ui::ManualClock&)> play;
    // The boxes asked by the end of play, before the settings are remembered and the windows
    // closed. It tells boxes shown in play from boxes shown at the close.
    size_t boxesInPlay = 0;
    // The recording the run replays (--replay), as the program read it.
    std::optional<RecordingHeader> replays;

    // Filled by Start, for the checks to read.
    RunChoices choices;
    std::string language;  // the texts' language
    Settings remembered;   // as the game holds them
    SettingsOverrides overrides;
    std::vector<ui::BoxRequest> boxes;
    // The platform's usable desktop in pixels, its session started at the run's scale (none:
    // the game has no presentation), and the scale it shows once the game is prepared.
    std::optional<std::pair<int, int>> desktop;
    // Stays 0 when desktop is unset, because no presentation is made.
    int scaleShown = 0;
    // The store's write count just before RememberSettings. Comparing it with the count at the
    // start separates writes made by the start from the later one.
    int settingsSavesBefore = 0;
    // laterError holds the reason when RememberSettings returns false.
    bool rememberedLater = false;  // what the game remembers later is written
    std::string laterError;

    // Every folder is named, as for a player with HOME set. Cases clear some of them to test what
    // happens when they are missing.
    Launch() {
        folders.saves = "/home/p/.local/share/veldane";
        folders.settings = "/home/p/.config/veldane";
        folders.state = "/home/p/.local/state/veldane";
    }

    // Goes through a start in the program's order: parse, Begin, LoadTexts, build the game,
    // Prepare, Start, play, remember, close every window, Finish. Each factory notes the folder or
    // file it was asked for before making its store or sink, so cases can see what the start asked
    // for.
    void Start(const std::vector<std::string>& args) {
        const ParseResult parsed = ParseOptions(args);
        // Every case passes valid options. A parse error would end Start here and leave every
        // field at its default.
        ASSERT_EQ(parsed.error, "");
        Startup start(parsed.options, data,
                      {folders, log, catalogues,
                       [this](const std::filesystem::path& folder) -> std::unique_ptr<SettingsStore> {
                           settingsOpened.push_back(folder);
                           return std::make_unique<Forward>(settings);
                       },
                       [this](const std::filesystem::path& folder) -> std::unique_ptr<SaveStore> {
                           savesOpened.push_back(folder);
                           return std::make_unique<EmptySaves>();
                       },
                       [this](const std::filesystem::path& folder, std::string& error) {
                           recordingsStarted.push_back(folder);
                           return OpenRecording(folder, error);
                       },
                       [this](const std::filesystem::path& file, std::string& error) {
                           recordedTo.push_back(file);
                           return OpenRecording(file, error);
                       }});
        // The replay's header is given before Begin, the call that returns the run's choices, so
        // the replay case can expect that header's language.
        if (replays) start.Replays(*replays);
        choices = start.Begin();
        // LoadTexts can throw for a language with no catalogue, which would end Start here. Only
        // the last test meets that, and it calls the Startup directly.
        const std::unique_ptr<ui::Translator> texts = start.LoadTexts();
        language = texts->Language();
        ui::ManualClock clock;
        AllOk dialogs;
        ui::RecordingSound sound;
        const ui::Pictures pictures = ui::Pictures::Plain();
        SystemInfo system(std::make_unique<registry::MemoryRegistry>(), std::make_unique<NoPrograms>());
        ui::App app(clock, dialogs);
        // 1920 × 1080 pixels, given to the App in twips.
        app.SetDesktop({1920 * ui::kTwipsPerPixel, 1080 * ui::kTwipsPerPixel});
        {
            // A presentation exists only when desktop is set. It starts at the run's scale, but at
            // least 1, so a scale of 0 starts as 1.
            std::unique_ptr<testing::RecordingPresentation> shown;
            if (desktop)
                shown = std::make_unique<testing::RecordingPresentation>(desktop->first, desktop->second,
                                                                         std::max(1, choices.settings.scale));
            // The game and its presentation live in this block, so both are destroyed before boxes
            // is copied. boxes therefore holds every box asked up to and including Finish.
            Game game({app, sound, pictures, system, log, *texts, nullptr, nullptr, shown.get()}, data, 7);
            start.Prepare(game, {"1.01", 7});
            // Read after Prepare and before Start, so it is the scale the prepared game shows.
            if (shown) scaleShown = shown->Scale();
            game.Start();
            app.Collect();
            if (play) play(app, clock);
            boxesInPlay = dialogs.asked.size();
            remembered = game.RememberedSettings();
            overrides = game.Overrides();
            // The keys the game uses must be exactly the remembered ones.
            EXPECT_EQ(game.Keys(), remembered.keys);
            Settings run = game.RunSettings();
            run.language = choices.settings.language;  // the language asked for may not be remembered
            // Apart from the language, the game runs with exactly the settings Begin chose.
            EXPECT_EQ(run, choices.settings);
            // What the game remembers later goes to the store it was given (none in a
            // seeded run).
            settingsSavesBefore = settings.saves;
            // Remembers with no change at all, only to see whether the store is written and
            // whether writing is allowed. It returns false when writing is refused, with
            // laterError saying why.
            rememberedLater = game.RememberSettings([](Settings&) {}, laterError);
            app.CloseAll();
            app.Collect();
            // As the program does: the windows are gone, the game is still there.
            start.Finish();
        }
        boxes = dialogs.asked;
    }

    // The recording as the Startup owns it: its lines go to recorded, until the disk is full.
    std::unique_ptr<RecordingSink> OpenRecording(const std::filesystem::path& where, std::string& error) {
        // When the recording can be opened, the sink writes into recorded and asks diskFull about
        // each write. When it cannot, the error names the path, no sink is returned, and the start
        // must report the failure.
        if (!recordingFails) return std::make_unique<testing::FillingRecording>(recorded, PathText(where), diskFull);
        error = PathText(where) + ": Permission denied";
        return nullptr;
    }

    // The store as the Startup owns it: a view of the test's one.
    class Forward : public SettingsStore {
    public:
        // Startup owns every store it opens through a unique_ptr. Forward lets it own a view while
        // the test keeps the one MemorySettings, with its counters, after the start is over.
        explicit Forward(MemorySettings& to) : to_(to) {}
        Loaded Load() override { return to_.Load(); }
        bool Change(const SettingsChange& change, std::string& error) override { return to_.Change(change, error); }
        std::string Where() const override { return to_.Where(); }

    private:
        MemorySettings& to_;
    };
};

// A Settings with these values and the default key bindings. The language is empty unless one is
// given.
Settings Remembered(int volume, bool mute, int scale, bool fullScreen, std::string language = "") {
    Settings s;
    s.language = std::move(language);
    s.volume = volume;
    s.mute = mute;
    s.scale = scale;
    s.fullScreen = fullScreen;
    return s;
}

// before sets up the settings, folders or failures the run meets, and check reads the finished
// Launch.
struct StartCase {
    const char* name;
    std::vector<std::string> args;
    std::function<void(Launch&)> before;  // the settings and folders the run finds
    std::function<void(Launch&)> check;
};

// A failing case is named by its description.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

// Each box becomes "title: text", so a check can compare a whole box with one string.
std::vector<std::string> BoxTexts(const Launch& run) {
    std::vector<std::string> texts;
    for (const ui::BoxRequest& box : run.boxes) texts.push_back(box.title + ": " + box.text);
    return texts;
}

// The box of a recording that stopped being written, before its reason.
const std::string kRecordingStopped =
    "操作の記録: この回の操作を記録できなくなりました。ゲームはこのまま続けられますが、ここから先の操作は記録されません。\n";

const std::vector<StartCase> kCases = {
    {"no settings yet: the defaults, Japanese, nothing written, no word", {}, {},
     [](Launch& r) {
         EXPECT_EQ(r.language, "ja");
         EXPECT_EQ(r.choices.settings, Settings{});
         EXPECT_EQ(r.remembered, Settings{});
         EXPECT_EQ(r.overrides, SettingsOverrides{});
         // Loaded once, from the one settings folder, with nothing written, logged or shown.
         EXPECT_EQ(r.settings.loads, 1);
         EXPECT_EQ(r.settingsSavesBefore, 0) << "a start without --lang writes nothing";
         EXPECT_EQ(r.settingsOpened, std::vector<std::filesystem::path>{"/home/p/.config/veldane"});
         EXPECT_EQ(r.savesOpened, std::vector<std::filesystem::path>{"/home/p/.local/share/veldane"});
         EXPECT_EQ(r.log.lines, std::vector<std::string>{});
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{});
     }},
    {"remembered settings: the session starts with them",
     {},
     [](Launch& r) {
         Settings s = Remembered(40, true, 2, true, "en");
         // A binding away from the defaults, so the check also shows that key bindings come
         // through.
         s.keys.Bind("F5", GameAction::Status);
         r.settings.text = SettingsText(s);
     },
     [](Launch& r) {
         Settings s = Remembered(40, true, 2, true, "en");
         s.keys.Bind("F5", GameAction::Status);
         EXPECT_EQ(r.language, "en");
         EXPECT_EQ(r.choices.language, "en");
         EXPECT_EQ(r.choices.settings, s);
         EXPECT_EQ(r.remembered, s);
         EXPECT_EQ(r.settingsSavesBefore, 0);
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{});
     }},
    {"spoilt settings: set aside, named on the log and in a box; the defaults",
     {},
     [](Launch& r) { r.settings.text = R"({"format": "veldane-settings", "version": 1, "language": "en)"; },
     [](Launch& r) {
         EXPECT_EQ(r.language, "ja");
         EXPECT_EQ(r.choices.settings, Settings{});
         // The spoilt file is moved aside once, under the numbered name that the log and the box
         // both give.
         EXPECT_EQ(r.settings.keptAside.size(), 1u);
         ASSERT_EQ(r.log.lines.size(), 2u);
         // rfind at position 0 checks only the start of the line. The reason that follows in
         // brackets is not compared.
         EXPECT_EQ(r.log.lines[0].rfind("the settings /memory/settings.json could not be read (", 0), 0u)
             << r.log.lines[0];
         EXPECT_EQ(r.log.lines[1], "they have been kept as /memory/unreadable-settings-1.json");
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{
                                    "設定: 設定ファイルを読み込めなかったため、初めの設定で始めます。\nファイルは次の場所に残してあります：\n"
                                    "/memory/unreadable-settings-1.json"});
     }},
    {"spoilt settings that cannot be set aside are never written over, not even for --lang",
     {"--lang", "en"},
     [](Launch& r) {
         // Unreadable and impossible to move: even with --lang asking for the language to be
         // remembered, the file must stay as it was.
         r.settings.text = "not json";
         r.settings.mayMoveAside = false;
     },
     [](Launch& r) {
         EXPECT_EQ(r.language, "en") << "the language asked for holds for the run";
         EXPECT_EQ(r.settings.text, "not json");
         EXPECT_EQ(r.settings.saves, 0);
         EXPECT_FALSE(r.rememberedLater) << "nor later";
         ASSERT_EQ(r.log.lines.size(), 2u);
         EXPECT_EQ(r.log.lines[1],
                   "the language cannot be remembered: /memory/settings.json could not be read nor moved aside, so "
                   "it is left as it is");
         EXPECT_EQ(BoxTexts(r),
                   (std::vector<std::string>{
                       "設定: 設定ファイルを読み込めませんでした。このファイルには書き込みません。\n/memory/settings.json",
                       "設定: 選んだ言語を次回のために記録できませんでした。\n/memory/settings.json could not be read nor "
                       "moved aside, so it is left as it is"}));
     }},
    {"--lang is remembered, with the other settings as they were",
     {"--lang", "en"},
     [](Launch& r) { r.settings.text = SettingsText(Remembered(40, false, 1, false)); },
     [](Launch& r) {
         EXPECT_EQ(r.language, "en");
         // Exactly one write at the start: the remembered values with en added.
         EXPECT_EQ(r.settingsSavesBefore, 1);
         EXPECT_EQ(ReadSettings(*r.settings.text).settings, Remembered(40, false, 1, false, "en"));
         EXPECT_EQ(r.remembered, Remembered(40, false, 1, false, "en")) << "the game holds what was remembered";
     }},
    {"--lang naming the language remembered writes nothing",
     {"--lang", "en"},
     [](Launch& r) { r.settings.text = SettingsText(Remembered(100, false, 0, false, "en")); },
     [](Launch& r) {
         EXPECT_EQ(r.language, "en");
         // The remembered language is already en, so nothing changes and nothing is written.
         EXPECT_EQ(r.settingsSavesBefore, 0);
     }},
    {"--scale, --volume, --mute, --fullscreen hold for the run and are not remembered",
     {"--scale", "3", "--volume", "70", "--mute", "--fullscreen"},
     [](Launch& r) { r.settings.text = SettingsText(Remembered(40, false, 1, false, "en")); },
     [](Launch& r) {
         // The run uses the command line's values: volume 70, muted, scale 3, full screen. The
         // game still holds the file's values: 40, not muted, 1, windowed.
         EXPECT_EQ(r.choices.settings, Remembered(70, true, 3, true, "en"));
         EXPECT_EQ(r.remembered, Remembered(40, false, 1, false, "en"));
         // The overrides hold what the command line gave, kept apart from the remembered settings.
         EXPECT_EQ(r.overrides, (SettingsOverrides{3, 70, true, true}));
         EXPECT_EQ(r.settingsSavesBefore, 0);
         // What the game writes later is the player's own, not the run's.
         EXPECT_EQ(ReadSettings(*r.settings.text).settings, Remembered(40, false, 1, false, "en"));
     }},
    {"one value given: the others remembered",
     {"--volume=0"},
     [](Launch& r) { r.settings.text = SettingsText(Remembered(40, true, 2, true)); },
     [](Launch& r) {
         // Only the volume is given, so only the volume changes, to 0, and only the volume is
         // overridden.
         EXPECT_EQ(r.choices.settings, Remembered(0, true, 2, true));
         EXPECT_EQ(r.overrides, (SettingsOverrides{std::nullopt, 0, std::nullopt, std::nullopt}));
     }},
    {"--lang with run-only values: only the language is remembered",
     {"--lang", "en", "--scale", "2", "--mute"},
     [](Launch& r) { r.settings.text = SettingsText(Remembered(40, false, 1, false)); },
     [](Launch& r) {
         // The run gets scale 2 and mute from the command line and en as its language. The file
         // gains only en.
         EXPECT_EQ(r.choices.settings, Remembered(40, true, 2, false, "en"));
         EXPECT_EQ(ReadSettings(*r.settings.text).settings, Remembered(40, false, 1, false, "en"));
     }},
    {"a seeded run neither reads nor writes the settings, nor the save",
     {"--seed", "1", "--lang", "en", "--volume", "10"},
     [](Launch& r) { r.settings.text = SettingsText(Remembered(40, true, 2, true, "ja")); },
     [](Launch& r) {
         // A seeded run starts from the defaults plus the command line's values. The remembered
         // volume 40, mute and ja are never read.
         EXPECT_EQ(r.language, "en");
         EXPECT_EQ(r.choices.settings, Remembered(10, false, 0, false, "en")) << "the defaults, with the run's values";
         EXPECT_EQ(r.settings.loads, 0);
         EXPECT_EQ(r.settings.saves, 0) << "neither at start nor when the game remembers";
         EXPECT_EQ(r.settingsOpened, std::vector<std::filesystem::path>{});
         EXPECT_EQ(r.savesOpened, std::vector<std::filesystem::path>{});
         EXPECT_EQ(r.log.lines, std::vector<std::string>{});
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{});
     }},
    {"no HOME: neither settings nor saves, said once on the log each and in one box",
     {},
     [](Launch& r) { r.folders = FixedFolders{}; },
     [](Launch& r) {
         // An empty FixedFolders names no folder, so nothing is loaded or opened. Each missing
         // folder gets its own log line, but a single box is shown.
         EXPECT_EQ(r.settings.loads, 0);
         EXPECT_EQ(r.savesOpened, std::vector<std::filesystem::path>{});
         EXPECT_EQ(r.log.lines,
                   (std::vector<std::string>{
                       "neither XDG_CONFIG_HOME nor HOME names a folder: the settings will not be kept",
                       "neither XDG_STATE_HOME nor HOME names a folder: this run will not be recorded",
                       "neither XDG_DATA_HOME nor HOME names a folder: the game will not save"}));
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{
                                    "冒険の記録: HOME も XDG_DATA_HOME も XDG_CONFIG_HOME も決まっていないため、今回の冒険も設定も記録しません。"});
     }},
    {"no settings folder only", {}, [](Launch& r) { r.folders.settings.reset(); },
     [](Launch& r) {
         // The save folder is still opened, and one box is shown.
         EXPECT_EQ(r.savesOpened.size(), 1u);
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{
                                    "設定: HOME も XDG_CONFIG_HOME も決まっていないため、設定は記録しません。"});
     }},
    {"no save folder only", {}, [](Launch& r) { r.folders.saves.reset(); },
     [](Launch& r) {
         // The settings still load, and one box is shown.
         EXPECT_EQ(r.settings.loads, 1);
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{
                                    "冒険の記録: HOME も XDG_DATA_HOME も決まっていないため、今回の冒険は記録しません。"});
     }},
    {"a remembered language no longer installed: Japanese, said, still remembered",
     {},
     [](Launch& r) { r.settings.text = SettingsText(Remembered(100, false, 0, false, "fr")); },
     [](Launch& r) {
         // fr has no catalogue, so the texts fall back to Japanese. The remembered language stays
         // fr, and nothing is written.
         EXPECT_EQ(r.language, "ja");
         EXPECT_EQ(r.remembered.language, "fr");
         EXPECT_EQ(r.settingsSavesBefore, 0);
         EXPECT_EQ(r.log.lines, std::vector<std::string>{
                                    "the fr texts cannot be shown (/locale/fr.mo: the file is missing): the game is in Japanese"});
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{
                                    "言語: 選ばれた言語（fr）の文章を読み込めないため、日本語で始めます。\n/locale/fr.mo: the file is missing"});
     }},
    {"--lang naming a spoilt catalogue: Japanese, said, not remembered",
     {"--lang", "en"},
     [](Launch& r) { r.catalogues.spoilt = true; },
     [](Launch& r) {
         // A spoilt en catalogue asked for with --lang: Japanese is shown, the language is left
         // unremembered, and there is one log line and one box.
         EXPECT_EQ(r.language, "ja");
         EXPECT_EQ(r.settingsSavesBefore, 0);
         EXPECT_EQ(r.remembered.language, "");
         EXPECT_EQ(r.log.lines, std::vector<std::string>{
                                    "the en texts cannot be shown (/locale/en.mo: the catalogue is cut short): the game is in "
                                    "Japanese"});
         EXPECT_EQ(BoxTexts(r).size(), 1u);
     }},
    {"an empty map: said on the log and in a box",
     {},
     [](Launch& r) {
         // static, so the folder outlives this lambda and is still there when Start and the check
         // use r.data.
         static testing::MapFolder empty({});
         r.data = empty.Path();
     },
     [](Launch& r) {
         // The path is built with PathText, as the program writes it, so the expected text matches
         // the program's.
         const std::string map = PathText(r.data / "MAP.TXT");
         EXPECT_EQ(r.log.lines, std::vector<std::string>{
                                    map + " is empty: the world is empty. Rebuild or reinstall the game."});
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{
                                    "ゲームのデータ: 世界の地図を読み込めないため、このままでは遊べません。ゲームを入れ直してください。\n" +
                                    map + " is empty"});
     }},

    {"every run records itself in the state folder: the header, the save store's answers, the boxes",
     {"--new-game"},
     {},
     [](Launch& r) {
         // The automatic recording asks for the recordings folder under the state folder and never
         // for a file.
         EXPECT_EQ(r.recordingsStarted, std::vector<std::filesystem::path>{"/home/p/.local/state/veldane/recordings"});
         EXPECT_EQ(r.recordedTo, std::vector<std::filesystem::path>{});
         const RecordingReadResult read = ReadRecording(r.recorded);
         ASSERT_TRUE(read.ok) << read.error;
         EXPECT_EQ(read.recording.header.game, "1.01");
         EXPECT_EQ(read.recording.header.language, "ja");
         // Version 1.01 and seed 7 are what Start passes to Prepare, and new-game comes from
         // --new-game.
         EXPECT_EQ(read.recording.header.seed, 7u);
         EXPECT_TRUE(read.recording.header.newGame);
         // The run had a save store, so the save's answers are in the recording.
         EXPECT_TRUE(read.recording.KeptSaves());
         ASSERT_FALSE(read.recording.inputs.empty());
         EXPECT_EQ(read.recording.inputs.back().kind, InputKind::End) << "the run's end is its last line";
         EXPECT_EQ(r.log.lines, std::vector<std::string>{});
     }},
    {"a seeded run records too, in the language of its texts, without a save",
     {"--seed", "3", "--lang", "en"},
     {},
     [](Launch& r) {
         EXPECT_EQ(r.recordingsStarted.size(), 1u);
         const RecordingReadResult read = ReadRecording(r.recorded);
         ASSERT_TRUE(read.ok) << read.error;
         EXPECT_EQ(read.recording.header.language, "en");
         // A seeded run opens no save store, and KeptSaves is false for it.
         EXPECT_FALSE(read.recording.KeptSaves());
     }},
    {"--no-record: no recording",
     {"--no-record"},
     {},
     [](Launch& r) {
         // Neither recording factory is called, and nothing is written.
         EXPECT_EQ(r.recordingsStarted.size() + r.recordedTo.size(), 0u);
         EXPECT_EQ(r.recorded, "");
     }},
    {"--record FILE: that file instead of the folder",
     {"--record", "/home/p/今日.txt"},
     {},
     [](Launch& r) {
         EXPECT_EQ(r.recordingsStarted.size(), 0u);
         // TextPath turns the UTF-8 argument into a path, so the non-ASCII file name must reach
         // the factory unchanged.
         EXPECT_EQ(r.recordedTo, std::vector<std::filesystem::path>{TextPath("/home/p/今日.txt")});
         EXPECT_TRUE(ReadRecording(r.recorded).ok);
     }},
    {"--record FILE that cannot be written: said on the log and in a box; the game plays on",
     {"--record", "/root/run.txt"},
     [](Launch& r) { r.recordingFails = true; },
     [](Launch& r) {
         // A --record file that cannot be opened gets a log line and a box, and the game still
         // starts.
         EXPECT_EQ(r.log.lines, std::vector<std::string>{"this run cannot be recorded: /root/run.txt: Permission denied"});
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{
                                    "操作の記録: この回の操作を記録できません。\n/root/run.txt: Permission denied"});
     }},
    {"a recordings folder that cannot be made: said on the log only",
     {},
     [](Launch& r) { r.recordingFails = true; },
     [](Launch& r) {
         // The folder as the system writes paths (a backslash before "recordings" on Windows).
         const std::string folder = PathText(std::filesystem::path("/home/p/.local/state/veldane") / "recordings");
         EXPECT_EQ(r.log.lines,
                   std::vector<std::string>{"this run cannot be recorded: " + folder + ": Permission denied"});
         // Unlike a --record file, a failing automatic recording gets no box.
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{});
         EXPECT_EQ(r.savesOpened.size(), 1u) << "the game saves as ever";
     }},
    {"--record onto a full disk: said on the log and in a box as the game starts, once; the game plays on",
     {"--record", "/media/full/run.txt"},
     [](Launch& r) { r.diskFull = [](std::string_view) { return true; }; },
     [](Launch& r) {
         // The disk is full from the first write, so nothing is kept, not even the header.
         EXPECT_EQ(r.recorded, "");
         EXPECT_EQ(r.log.lines, std::vector<std::string>{"this run's recording stopped; the game goes on unrecorded: "
                                                         "/media/full/run.txt: No space left on device"});
         // The box is the fixed text, then the file and the reason.
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{kRecordingStopped + "/media/full/run.txt: No space left on device"});
         EXPECT_EQ(r.savesOpened.size(), 1u) << "the game saves as ever";
     }},
    {"the automatic recording in a full state folder: the same",
     {},
     [](Launch& r) { r.diskFull = [](std::string_view) { return true; }; },
     [](Launch& r) {
         const std::string folder = PathText(std::filesystem::path("/home/p/.local/state/veldane") / "recordings");
         EXPECT_EQ(r.recorded, "");
         EXPECT_EQ(r.log.lines, std::vector<std::string>{"this run's recording stopped; the game goes on unrecorded: " +
                                                         folder + ": No space left on device"});
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{kRecordingStopped + folder + ": No space left on device"});
     }},
    {"a recording that fills the disk in play: said once, at that moment; the game plays on with the keys",
     {"--new-game"},
     [](Launch& r) {
         // The disk fills on the first write holding a key 40 line. The two 39 keys before it are
         // kept, and nothing written from then on is, including the end line.
         r.diskFull = [](std::string_view lines) { return lines.find(" key 40") != std::string_view::npos; };
         r.play = [](ui::App& app, ui::ManualClock& clock) {
             // Time moves on between keys, so each key is written at its own time.
             for (int vk : {39, 39, 40, 39, 40, 37}) {
                 app.KeyDown(vk);
                 app.Collect();
                 clock.Advance(app, 500);
             }
         };
     },
     [](Launch& r) {
         const std::string folder = PathText(std::filesystem::path("/home/p/.local/state/veldane") / "recordings");
         EXPECT_EQ(r.boxesInPlay, 1u) << "said when it happened, not at the close";
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{kRecordingStopped + folder + ": No space left on device"});
         EXPECT_EQ(r.log.lines.size(), 1u);
         const RecordingReadResult read = ReadRecording(r.recorded);
         ASSERT_TRUE(read.ok) << read.error;
         EXPECT_EQ(std::count_if(read.recording.inputs.begin(), read.recording.inputs.end(),
                                 [](const RecordedInput& in) { return in.kind == InputKind::Key; }),
                   2)
             << "the keys up to the full disk";
         EXPECT_NE(read.recording.inputs.back().kind, InputKind::End);
     }},
    {"a recording that cannot take its last line: said as the game ends",
     {"--new-game"},
     [](Launch& r) { r.diskFull = [](std::string_view lines) { return lines.find(" end\n") != std::string_view::npos; }; },
     [](Launch& r) {
         // Only the end line fails, so the play lines are kept, no box comes during play, and one
         // comes at the close.
         EXPECT_EQ(r.boxesInPlay, 0u);
         EXPECT_EQ(r.boxes.size(), 1u);
         EXPECT_EQ(r.log.lines.size(), 1u);
         EXPECT_TRUE(ReadRecording(r.recorded).ok);
     }},
    {"a replay: the recording's language, never remembered; the settings read but never written; no save "
     "store of its own, no recording",
     {"--replay", "/home/p/run.txt"},
     [](Launch& r) {
         // The replay's header names en. The player's file says ja, but the replay's language is
         // the one used.
         r.replays = RecordingHeader{"1.01", "en", 4, false};
         r.settings.text = SettingsText(Remembered(40, true, 2, false, "ja"));
     },
     [](Launch& r) {
         EXPECT_EQ(r.language, "en");
         EXPECT_EQ(r.choices.settings.volume, 40) << "the player's settings hold for the window";
         EXPECT_EQ(r.settings.loads, 1);
         EXPECT_EQ(r.settings.saves, 0) << "neither at start nor when the game remembers";
         EXPECT_EQ(r.savesOpened, std::vector<std::filesystem::path>{});
         EXPECT_EQ(r.recordingsStarted.size() + r.recordedTo.size(), 0u);
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{});
     }},
    {"a replay says what is wrong at its start on the log only: the recorded run's boxes are the recording's",
     {"--replay", "/home/p/run.txt"},
     [](Launch& r) {
         r.replays = RecordingHeader{"1.01", "en", 4, false};
         // With en spoilt, the replay falls back to Japanese. The one problem goes to the log and
         // shows no box.
         r.catalogues.spoilt = true;
     },
     [](Launch& r) {
         EXPECT_EQ(r.language, "ja");
         EXPECT_EQ(r.log.lines.size(), 1u);
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{});
     }},
    {"no state folder: the run is not recorded, said on the log",
     {},
     [](Launch& r) { r.folders.state.reset(); },
     [](Launch& r) {
         // Only the recording is lost. Settings and saves are not affected, and the loss is logged
         // without a box.
         EXPECT_EQ(r.recordingsStarted.size(), 0u);
         EXPECT_EQ(r.log.lines, std::vector<std::string>{
                                    "neither XDG_STATE_HOME nor HOME names a folder: this run will not be recorded"});
         EXPECT_EQ(BoxTexts(r), std::vector<std::string>{});
     }},
};

// Each StartCase in kCases runs as one test.
class StartupCases : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartupCases, StartsAsTheSettingsAndTheCommandLineSay) {
    const StartCase& c = GetParam();
    Launch run;
    if (c.before) c.before(run);
    run.Start(c.args);
    c.check(run);
}

// Named CaseN by index, because descriptions hold characters that gtest does not allow in test
// names.
INSTANTIATE_TEST_SUITE_P(Table, StartupCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// --lang naming a language that is not installed at all stops the start: the program says
// so as for a wrong option.
// A remembered scale the desktop no longer takes (the last start was on a bigger monitor):
// this run shows the largest that fits, says so on the log and keeps the remembered one in
// the file for the bigger desktop. A scale given on the command line is used as given.
TEST(Startup, ARememberedScaleThatNoLongerFitsBecomesTheLargestThatDoes) {
    struct Case {
        const char* name;
        int remembered;
        std::vector<std::string> args;
        int shown;
        bool logged;
    };
    // On a 1600 × 1000 desktop the largest scale that fits is 3. A remembered 8 or 4 shows 3 and
    // is logged, 3 and 2 show as they are, and --scale 8 is used as given.
    const Case cases[] = {
        {"scale 8 on 1600 x 1000", 8, {}, 3, true},
        {"scale 4 on 1600 x 1000", 4, {}, 3, true},
        {"scale 3 fits", 3, {}, 3, false},
        {"scale 2 fits", 2, {}, 2, false},
        {"--scale 8 for this run", 8, {"--scale", "8"}, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch run;
        run.settings.text = SettingsText(Remembered(80, false, c.remembered, false));
        // The write count once the file is set up. Comparing it after the start shows the start
        // wrote nothing.
        const int savesBefore = run.settings.saves;
        run.desktop = {1600, 1000};
        run.Start(c.args);
        EXPECT_EQ(run.scaleShown, c.shown);
        // The smaller scale is for this run only, so the game still holds the remembered scale.
        EXPECT_EQ(run.remembered.scale, c.remembered);
        EXPECT_EQ(run.settingsSavesBefore, savesBefore) << "the remembered scale was written";
        // The log line always names 3, the largest that fits this desktop. It is counted, so it
        // must appear exactly once or not at all.
        const std::string said = "the remembered scale " + std::to_string(c.remembered) +
                                 " does not fit this desktop: this run uses scale 3, the largest that fits";
        EXPECT_EQ(std::count(run.log.lines.begin(), run.log.lines.end(), said), c.logged ? 1 : 0);
        EXPECT_TRUE(run.boxes.empty());
    }
}

TEST(Startup, ALanguageNotInstalledStopsTheStart) {
    Launch run;
    const ParseResult parsed = ParseOptions({"--lang", "fr"});
    // Builds the Startup directly, with empty recording factories. Begin still accepts fr as the
    // run's language, and LoadTexts then throws, as Catalogues does for a language with no
    // catalogue.
    Startup start(parsed.options, run.data,
                  {run.folders, run.log, run.catalogues,
                   [&run](const std::filesystem::path&) -> std::unique_ptr<SettingsStore> {
                       return std::make_unique<Launch::Forward>(run.settings);
                   },
                   [](const std::filesystem::path&) -> std::unique_ptr<SaveStore> { return std::make_unique<EmptySaves>(); },
                   {},
                   {}});
    EXPECT_EQ(start.Begin().language, "fr");
    EXPECT_THROW(start.LoadTexts(), std::runtime_error);
    EXPECT_EQ(run.settings.saves, 0) << "a language that cannot be shown is not remembered";
}

}  // namespace
}  // namespace veldane
