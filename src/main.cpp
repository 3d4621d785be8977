// VELDANE: reads the command line, makes the platform's services (the SDL session, the
// player's folders and files, the log, the catalogues) and runs one game. What the start
// decides from the settings and the files is the game's (game/startup.h).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/recording_format.h"
#include "core/utf8_path.h"
#include "game/data_dir.h"
#include "game/game.h"
#include "game/options.h"
#include "game/startup.h"
#include "game/window_replay.h"
#include "platform/gettext_translator.h"
#include "platform/os/file_save_store.h"
#include "platform/os/os_services.h"
#include "platform/os/player_folders.h"
#include "platform/os/recording_files.h"
#include "platform/os/settings_file.h"
#include "platform/os/stderr_log.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/trace.h"

#ifndef VELDANE_VERSION
#define VELDANE_VERSION "1.01"
#endif

int main(int argc, char** argv) {
    using namespace veldane;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        platform::SdlSession::ShowCommandLineError("veldane: " + parsed.error + "\n\n" + Usage());
        return 2;
    }
    const Options& opt = parsed.options;
    if (opt.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("VELDANE %s\n", VELDANE_VERSION);
        return 0;
    }

    try {
        // The data lies beside the program in a build tree, or in ../share/veldane when installed.
        const std::filesystem::path program = platform::SdlSession::ProgramFolder();
        const std::filesystem::path data = FindDataDir(program).value_or(program);
        platform::SystemFolders folders;
        platform::StderrLog log;
        platform::CatalogueFolder catalogues(data / "locale");
        Startup start(opt, data,
                      {folders, log, catalogues,
                       [](const std::filesystem::path& folder) -> std::unique_ptr<SettingsStore> {
                           return std::make_unique<platform::SettingsFile>(folder);
                       },
                       [](const std::filesystem::path& folder) -> std::unique_ptr<SaveStore> {
                           return std::make_unique<platform::FileSaveStore>(folder);
                       },
                       [&log](const std::filesystem::path& folder, std::string& error) -> std::unique_ptr<RecordingSink> {
                           platform::NewRecording r =
                               platform::StartRecordingIn(folder, std::chrono::system_clock::now());
                           for (const std::string& why : r.notRemoved) log.Write("an old recording stays: " + why);
                           error = r.error;
                           return std::move(r.file);
                       },
                       [](const std::filesystem::path& file, std::string& error) -> std::unique_ptr<RecordingSink> {
                           return platform::RecordingFile::Open(file, platform::RecordingFile::Mode::Replace, error);
                       }});
        // A replay: the recording, read whole before anything starts (a file larger than
        // any recording is refused by its size, unread); one that cannot be read stops the
        // start with a message naming the file and the line at fault.
        std::optional<Recording> replayed;
        if (opt.replayFile) {
            const platform::RecordingText file = platform::ReadRecordingFile(TextPath(*opt.replayFile));
            std::string problem = file.problem;
            RecordingReadResult read;
            if (file.ok) {
                read = ReadRecording(file.text);
                if (!read.ok) problem = read.error;
            }
            if (!problem.empty()) {
                platform::SdlSession::ShowFatal("the recording " + *opt.replayFile + " cannot be replayed: " + problem);
                return 1;
            }
            if (read.cutShort) log.Write(*opt.replayFile + ": " + read.cutShortNote);
            if (!read.recording.Ended()) log.Write(*opt.replayFile + ": " + std::string(kRecordingUnended));
            if (read.recording.header.game != VELDANE_VERSION)
                log.Write(*opt.replayFile + " was recorded by version " + read.recording.header.game +
                          " of the game: the replay may go otherwise");
            replayed = std::move(read.recording);
            start.Replays(replayed->header);
        }
        const RunChoices& run = start.Begin();

        platform::SessionOptions session;
        session.scale = run.settings.scale;
        // --mute: no sound device at all in this run. Sound turned off in the settings: the
        // device opens silent, so the settings window can turn the sound on again.
        session.mute = opt.mute;
        session.startMuted = run.settings.mute;
        session.fullScreen = run.settings.fullScreen;
        session.volume = run.settings.volume;
        session.quitAfterFirstFrame = opt.quitAfterFirstFrame;
        session.language = run.language;
        session.debugLog = platform::Trace::Wanted(std::getenv("VELDANE_LOG"));
        platform::SdlSession sdl(session);
        // A quit request (SIGTERM, SIGINT, SIGHUP) during the start-up ends the program at
        // once: each step below is short, and the request is looked at between them.
        if (platform::SdlSession::QuitRequested()) return 0;
        sdl.SetDataFolder(data);
        // Japanese is the game's own language; another one comes from its catalogue in
        // locale/ beside the data. A language asked for on the command line that is not
        // installed at all stops the start (CatalogueError, below), as a wrong option does.
        const std::unique_ptr<ui::Translator> translator = start.LoadTexts();
        sdl.SetTranslator(*translator);
        sdl.SetKeyBindings(run.settings.keys);
        ui::Pictures pictures = sdl.LoadPictures(data / "pictures");
        if (platform::SdlSession::QuitRequested()) return 0;
        // A replay drives the game's clock and answers its boxes until the player takes over.
        std::unique_ptr<WindowReplay> replay;
        if (replayed) replay = std::make_unique<WindowReplay>(*replayed, sdl.Clock(), opt.replaySpeed);
        ui::App app(replay ? replay->Clock() : sdl.Clock(), replay ? replay->Dialogs() : sdl.Dialogs());
        app.SetDesktop(sdl.Desktop());
        if (replay) replay->Begin();
        std::unique_ptr<SystemInfo> system = MakePlatformSystemInfo();
        // The other languages, for a change while the game runs; the platform follows it.
        const platform::CatalogueTranslations languages(data / "locale");
        const uint64_t seed = replayed ? replayed->header.seed : opt.seed.value_or(Random::SeedFromClock());
        // A replay keeps the recorded run's keys to itself, never the player's (game/window_replay.h).
        ui::Presentation& presentation = replay ? replay->Presentation(sdl) : static_cast<ui::Presentation&>(sdl);
        Game game({app, sdl.Sound(), pictures, *system, log, *translator, &languages, &sdl, &presentation}, data, seed);
        start.Prepare(game, {VELDANE_VERSION, seed});
        if (replay) {
            if (SaveStore* saves = replay->Saves()) game.UseSaves(*saves, replayed->header.newGame);
            replay->Attach(game, sdl.Dialogs(), log);
        }
        game.Start();
        const int status = sdl.Run(app, replay.get());
        start.Finish();
        // A last save that could not be written was said in a box; the status says it too.
        return game.ProgressLost() ? 1 : status;
    } catch (const platform::StartupError& e) {
        platform::SdlSession::ShowFatal(e.what());
        return 1;
    } catch (const platform::CatalogueError& e) {
        platform::SdlSession::ShowFatal(e.what());
        return 1;
    }
}
