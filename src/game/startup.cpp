#include "game/startup.h"

#include <algorithm>
#include <system_error>

#include "core/game_state.h"
#include "core/map.h"
#include "core/utf8_path.h"
#include "game/game.h"
#include "game/log.h"
#include "game/player_folders.h"
#include "game/recorder.h"
#include "game/text_catalogues.h"

namespace veldane {

namespace fs = std::filesystem;

namespace {

// Why the world's map cannot be played on ("" when it can): missing, unreachable, no
// regular file, or empty as the game reads it (a file of nothing but line ends is empty too).
std::string MapProblem(const fs::path& mapFile) {
    std::error_code ec;
    const fs::file_status map = fs::status(mapFile, ec);
    if (map.type() == fs::file_type::not_found) return "is missing";
    if (ec) return "cannot be reached (" + ec.message() + ")";
    if (map.type() != fs::file_type::regular) return "is not a regular file";
    GameState probe;
    ReadMapFile(probe, mapFile);
    const auto& rows = probe.MapLines;
    if (std::all_of(rows.begin(), rows.end(), [](const std::string& row) { return row.empty(); })) return "is empty";
    return {};
}

}  // namespace

Startup::Startup(const Options& options, fs::path dataDir, StartupServices services)
    : options_(options), dataDir_(std::move(dataDir)), services_(std::move(services)) {}

Startup::~Startup() = default;

void Startup::Replays(const RecordingHeader& recorded) { replayed_ = recorded; }

void Startup::TellAtStart(Game& game, std::string title, std::string text) {
    if (!replayed_) game.TellAtStart(std::move(title), std::move(text));
}

const RunChoices& Startup::Begin() {
    Log& log = services_.log;
    // A seeded run is reproducible: it neither reads nor writes the settings, as with the save.
    if (!options_.seed) {
        if (std::optional<fs::path> folder = services_.folders.SettingsFolder()) {
            settings_ = services_.openSettings(*folder);
            remembered_ = settings_->Load();
        } else {
            log.Write("neither XDG_CONFIG_HOME nor HOME names a folder: the settings will not be kept");
        }
    }
    if (!remembered_.problem.empty()) {
        log.Write("the settings " + settings_->Where() + " could not be read (" + remembered_.problem + ")");
        if (remembered_.keptAs) log.Write("they have been kept as " + *remembered_.keptAs);
    }
    // The language: --lang, else the player's last choice, else Japanese.
    language_ = ChooseLanguage(replayed_ ? std::optional<std::string>(replayed_->language) : options_.lang,
                               remembered_.settings.language,
                               [this](const std::string& code) { return services_.texts.Has(code); });
    if (replayed_) language_.remember = false;
    // A remembered language whose texts are no longer installed: the game starts in
    // Japanese and says why in a box; the choice stays remembered, so a repaired install
    // shows the language again.
    if (language_.unavailable) untranslated_ = services_.texts.FileOf(language_.asked) + ": the file is missing";
    choices_.language = language_.language;
    choices_.overrides = options_.Overrides();
    choices_.settings = choices_.overrides.AppliedTo(remembered_.settings);
    if (language_.remember) choices_.settings.language = language_.language;
    return choices_;
}

std::unique_ptr<ui::Translator> Startup::LoadTexts() {
    Log& log = services_.log;
    std::string problem;
    std::unique_ptr<ui::Translator> texts = services_.texts.Load(choices_.language, problem);
    if (!texts) {
        // A spoilt catalogue: Japanese, the game's own.
        untranslated_ = problem;
        choices_.language = "ja";
        choices_.settings.language = remembered_.settings.language;
        texts = services_.texts.Load("ja", problem);
    }
    if (!untranslated_.empty())
        log.Write("the " + language_.asked + " texts cannot be shown (" + untranslated_ + "): the game is in Japanese");
    // A language asked for on the command line, and shown, is the next start's too.
    if (language_.remember && settings_ && untranslated_.empty()) {
        const std::string chosen = language_.language;
        if (settings_->Change([&chosen](Settings& s) { s.language = chosen; }, notRemembered_))
            remembered_.settings.language = chosen;
        else log.Write("the language cannot be remembered: " + notRemembered_);
    }
    return texts;
}

void Startup::Prepare(Game& game, const RunIdentity& run) {
    Log& log = services_.log;
    Record(game, run);
    FitRememberedScale(game);
    // The player's keys, or the defaults when the settings have none (or spoilt ones).
    game.SetKeyBindings(remembered_.settings.keys);
    game.UseSettings(replayed_ ? nullptr : settings_.get(), remembered_.settings, choices_.overrides);
    if (!remembered_.problem.empty()) {
        TellAtStart(game, game.Tr("設定"),
                         remembered_.keptAs
                             ? game.Tr("設定ファイルを読み込めなかったため、初めの設定で始めます。\nファイルは次の場所に残してあります：\n{0}",
                                       *remembered_.keptAs)
                             : game.Tr("設定ファイルを読み込めませんでした。このファイルには書き込みません。\n{0}",
                                       settings_->Where()));
    }
    // The world's map. Without it the game cannot be played (a save continued on it keeps
    // its map changes for the intact map: core/save_format.h).
    const fs::path mapFile = dataDir_ / "MAP.TXT";
    if (const std::string mapProblem = MapProblem(mapFile); !mapProblem.empty()) {
        log.Write(PathText(mapFile) + " " + mapProblem + ": the world is empty. Rebuild or reinstall the game.");
        TellAtStart(game, game.Tr("ゲームのデータ"),
                         game.Tr("世界の地図を読み込めないため、このままでは遊べません。ゲームを入れ直してください。\n{0}",
                                 PathText(mapFile) + " " + mapProblem));
    }
    if (!untranslated_.empty())
        TellAtStart(game, game.Tr("言語"),
                         game.Tr("選ばれた言語（{0}）の文章を読み込めないため、日本語で始めます。\n{1}", language_.asked,
                                 untranslated_));
    if (!notRemembered_.empty())
        TellAtStart(game, game.Tr("設定"), game.Tr("選んだ言語を次回のために記録できませんでした。\n{0}", notRemembered_));
    // A seeded run is a reproducible new game: it neither reads nor writes the save.
    bool savesKept = true;
    if (!options_.seed && !replayed_) {
        if (std::optional<fs::path> folder = services_.folders.SaveFolder()) {
            saves_ = services_.openSaves(*folder);
            if (recorder_) recordedSaves_ = std::make_unique<RecordingSaveStore>(*saves_, *recorder_);
            game.UseSaves(recordedSaves_ ? *recordedSaves_ : *saves_, options_.newGame);
        } else {
            log.Write("neither XDG_DATA_HOME nor HOME names a folder: the game will not save");
            savesKept = false;
        }
    }
    // No folder for the player's files: said once, in one box for both kinds.
    const bool settingsKept = options_.seed || settings_;
    if (!savesKept && !settingsKept)
        TellAtStart(game, game.Tr("冒険の記録"),
                         game.Tr("HOME も XDG_DATA_HOME も XDG_CONFIG_HOME も決まっていないため、今回の冒険も設定も記録しません。"));
    else if (!savesKept)
        TellAtStart(game, game.Tr("冒険の記録"), game.Tr("HOME も XDG_DATA_HOME も決まっていないため、今回の冒険は記録しません。"));
    else if (!settingsKept)
        TellAtStart(game, game.Tr("設定"), game.Tr("HOME も XDG_CONFIG_HOME も決まっていないため、設定は記録しません。"));
    started_ = true;
}

void Startup::FitRememberedScale(Game& game) {
    // A scale the command line gave holds as given, for its run.
    ui::Presentation* p = game.Presentation();
    const int remembered = remembered_.settings.scale;
    if (!p || choices_.overrides.scale || remembered <= 0 || choices_.settings.scale != remembered) return;
    const std::vector<int> fit = p->FittingScales();
    if (fit.empty() || std::find(fit.begin(), fit.end(), remembered) != fit.end()) return;
    // A smaller desktop than the one the scale was chosen on: the largest that fits, for
    // this run. The remembered scale stays for the bigger desktop.
    std::string error;
    if (game.ChangeScale(fit.back(), error))
        services_.log.Write("the remembered scale " + std::to_string(remembered) +
                            " does not fit this desktop: this run uses scale " + std::to_string(fit.back()) +
                            ", the largest that fits");
    else
        services_.log.Write("the remembered scale " + std::to_string(remembered) + " does not fit this desktop (" +
                            error + ")");
}

void Startup::Finish() {
    if (!recorder_) return;
    recorder_->End();
    recorder_->Detach();
    recorded_ = nullptr;
}

void Startup::RecordingStopped(const std::string& why) {
    services_.log.Write("this run's recording stopped; the game goes on unrecorded: " + why);
    if (!recorded_) return;
    Game& game = *recorded_;
    const ui::Translated title = game.Tr("操作の記録");
    const ui::Translated text =
        game.Tr("この回の操作を記録できなくなりました。ゲームはこのまま続けられますが、ここから先の操作は記録されません。\n{0}", why);
    if (!started_) {
        TellAtStart(game, title, text);
        return;
    }
    // Said at once, over whatever is on the screen. The box is this machine's, not the
    // game's: it is no input of the run (nor could the recording take it now).
    ui::App& app = game.App();
    ui::InputLog* log = app.GetInputLog();
    app.SetInputLog(nullptr);
    app.MsgBox(text, title, ui::BoxButtons::OkOnly);
    app.SetInputLog(log);
}

void Startup::Record(Game& game, const RunIdentity& run) {
    // A replay plays a recording; its own inputs are that recording's.
    if (options_.noRecord || options_.replayFile) return;
    Log& log = services_.log;
    std::string error;
    if (options_.recordFile) {
        if (!services_.recordTo) return;
        recording_ = services_.recordTo(TextPath(*options_.recordFile), error);
        if (!recording_) {
            log.Write("this run cannot be recorded: " + error);
            TellAtStart(game, game.Tr("操作の記録"), game.Tr("この回の操作を記録できません。\n{0}", error));
            return;
        }
    } else {
        if (!services_.startRecording) return;
        const std::optional<fs::path> state = services_.folders.StateFolder();
        if (!state) {
            log.Write("neither XDG_STATE_HOME nor HOME names a folder: this run will not be recorded");
            return;
        }
        recording_ = services_.startRecording(*state / "recordings", error);
        if (!recording_) {
            log.Write("this run cannot be recorded: " + error);
            return;
        }
    }
    RecordingHeader header;
    header.game = run.gameVersion;
    header.language = choices_.language;
    header.seed = run.seed;
    header.newGame = options_.newGame;
    recorder_ = std::make_unique<Recorder>(*recording_, header);
    recorder_->Record(game.App());
    recorded_ = &game;
    recorder_->OnStop([this](const std::string& why) { RecordingStopped(why); });
}

}  // namespace veldane
