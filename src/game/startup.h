#pragma once
// The start of a run, between the command line and the game's first window: the player's
// settings (read once; a seeded run neither reads nor writes them), the language, the
// session's size, full screen and sound (the remembered settings, unless the command line
// gives them for this run), the texts, the map's check, the save, and the messages about
// all of that: on the log, and in boxes when the game starts. The program (main.cpp) keeps
// only the command line and the platform around it; tests run it with stand-in services.
//
// Three steps, in order, the platform's own between them:
//   Begin()      before the platform: what its session starts with;
//   LoadTexts()  once the session is up: the texts the game shows;
//   Prepare()    with the game made, before its Start.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/recording_format.h"
#include "core/settings_format.h"
#include "game/language_choice.h"
#include "game/options.h"
#include "game/save_store.h"
#include "game/settings_store.h"
#include "ui/translator.h"

namespace veldane {

class Game;
class Log;
class Recorder;
class PlayerFolders;
class TextCatalogues;

// What the start-up uses; each must outlive the Startup.
struct StartupServices {
    PlayerFolders& folders;
    Log& log;
    TextCatalogues& texts;
    // The settings kept in a folder (the program: the settings file there).
    std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path& folder)> openSettings;
    // The saves kept in a folder (the program: the save file there).
    std::function<std::unique_ptr<SaveStore>(const std::filesystem::path& folder)> openSaves;
    // The run's recording: a new one in the recordings folder, where the oldest beyond the
    // last few are removed (the program: platform/os/recording_files.h); or the file the
    // player named (--record). Each gives none, with error, when it cannot. Not given: the
    // run is not recorded.
    using OpenRecording =
        std::function<std::unique_ptr<RecordingSink>(const std::filesystem::path& where, std::string& error)>;
    OpenRecording startRecording;
    OpenRecording recordTo;
};

// What a recording of the run tells besides the start-up's own choices.
struct RunIdentity {
    std::string gameVersion;  // a word of printable ASCII
    uint64_t seed = 0;        // the seed of the game's random numbers
};

// What the platform's session starts with.
struct RunChoices {
    std::string language = "ja";  // the language of the texts: "ja" or one with a catalogue
    // The settings this run uses: the remembered ones (the defaults when there are none)
    // with the command line's run-only values over them, and the language chosen (the
    // texts show it unless they cannot: language).
    Settings settings;
    SettingsOverrides overrides;  // those run-only values
};

class Startup {
public:
    // dataDir: the folder with MAP.TXT (and, for the catalogues, locale/).
    Startup(const Options& options, std::filesystem::path dataDir, StartupServices services);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The run replays a recording (--replay): its texts are in the recording's language
    // (never remembered), the settings are read but never written, the game's save store
    // is the replay's own (given by the program), nothing is recorded, and what would be
    // said in boxes as the game starts is said on the log only (the recorded run's boxes
    // are the recording's). Before Begin.
    void Replays(const RecordingHeader& recorded);

    // Reads the remembered settings (not in a seeded run) and chooses the language and the
    // session's values. Settings that cannot be used are set aside by their store and
    // named on the log (and in a box at the game's start).
    const RunChoices& Begin();

    // The texts in the chosen language; Japanese when that language's catalogue is missing
    // (a remembered language no longer installed) or spoilt, said on the log and in a box.
    // A language asked for on the command line, and shown, is remembered for the next
    // start. Throws what TextCatalogues::Load throws for --lang naming a language that is
    // not installed at all.
    std::unique_ptr<ui::Translator> LoadTexts();

    // Fits the session to the desktop: a remembered scale (not one the command line gave)
    // at which the main window no longer fits becomes the largest that does, for this run,
    // said on the log; the remembered value stays. Hands the game its keys, the remembered settings with their store and the run-only
    // values, the save (not in a seeded run), and the boxes it shows as it starts: settings
    // or texts that could not be used, a map the game cannot be played on, no folder for
    // the player's files. The Startup must outlive the game: it owns the stores.
    // Every run records itself from here on (unless --no-record, or in a replay): the
    // game's inputs and its save store's answers, in the recordings folder
    // (<state folder>/recordings) or the file the player named. A recording that cannot
    // be made is said on the log (and, for the player's own file, in a box); the game
    // plays on. A recording that stops being written (a full disk) is said once, on the
    // log and in a box at the moment it is found (as the game starts, when even its first
    // lines could not be written); the game plays on unrecorded.
    void Prepare(Game& game, const RunIdentity& run = {});

    // The run has ended (the game's windows are closed; the game and its app are still
    // there): its recording says so in its last line, and stops hearing the app. A
    // recording that could not take that line is said then, at the latest.
    void Finish();

    const RunChoices& Choices() const { return choices_; }

private:
    void Record(Game& game, const RunIdentity& run);
    // The recording stopped being written: said on the log, and in a box.
    void RecordingStopped(const std::string& why);
    // A remembered scale at which the main window no longer fits the desktop becomes the
    // largest that does, for this run (said on the log).
    void FitRememberedScale(Game& game);
    // A box as the game starts (in a replay: the log has said it already).
    void TellAtStart(Game& game, std::string title, std::string text);

    Options options_;
    std::optional<RecordingHeader> replayed_;
    std::filesystem::path dataDir_;
    StartupServices services_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<SaveStore> saves_;
    std::unique_ptr<RecordingSink> recording_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<SaveStore> recordedSaves_;  // saves_, told to the recorder
    Game* recorded_ = nullptr;  // the game recorded, from Prepare to Finish
    bool started_ = false;      // Prepare is done: a box is shown at once, not at the start
    SettingsStore::Loaded remembered_;
    LanguageChoice language_;
    RunChoices choices_;
    std::string untranslated_;   // why the chosen language's texts cannot be shown
    std::string notRemembered_;  // why a language asked for could not be remembered
};

}  // namespace veldane
