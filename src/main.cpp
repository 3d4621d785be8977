// VELDANE: starts the platform, loads the pictures and runs one game.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/data_dir.h"
#include "game/game.h"
#include "game/options.h"
#include "platform/gettext_translator.h"
#include "platform/os/file_save_store.h"
#include "platform/os/os_services.h"
#include "platform/sdl/sdl_platform.h"

#ifndef VELDANE_VERSION
#define VELDANE_VERSION "1.01"
#endif

int main(int argc, char** argv) {
    using namespace veldane;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "veldane: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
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
        platform::SessionOptions session;
        session.scale = opt.scale;
        session.mute = opt.mute;
        session.fullScreen = opt.fullScreen;
        session.volume = opt.volume;
        session.quitAfterFirstFrame = opt.quitAfterFirstFrame;
        session.language = opt.lang;
        platform::SdlSession sdl(session);
        // A quit request (SIGTERM, SIGINT, SIGHUP) during the start-up ends the program at
        // once: each step below is short, and the request is looked at between them.
        if (platform::SdlSession::QuitRequested()) return 0;
        // The data lies beside the program in a build tree, or in ../share/veldane when installed.
        std::filesystem::path data = FindDataDir(sdl.BasePath()).value_or(sdl.BasePath());
        sdl.SetDataFolder(data);
        // Japanese is the game's own language; another one comes from its catalogue in
        // locale/ beside the data.
        std::unique_ptr<ui::Translator> translator = platform::MakeTranslator(data / "locale", opt.lang);
        sdl.SetTranslator(*translator);
        std::error_code ec;
        const std::filesystem::file_status map = std::filesystem::status(data / "MAP.TXT", ec);
        if (map.type() != std::filesystem::file_type::regular)
            std::fprintf(stderr, "veldane: %s %s: the world will be empty. Rebuild or reinstall the game.\n",
                         (data / "MAP.TXT").string().c_str(),
                         map.type() == std::filesystem::file_type::not_found ? "is missing"
                         : ec ? ("cannot be reached (" + ec.message() + ")").c_str()
                              : "is not a regular file");
        ui::Pictures pictures = sdl.LoadPictures(data / "pictures");
        if (platform::SdlSession::QuitRequested()) return 0;
        ui::App app(sdl.Clock(), sdl.Dialogs());
        app.SetDesktop(sdl.Desktop());
        std::unique_ptr<SystemInfo> system = MakePlatformSystemInfo();
        std::optional<platform::FileSaveStore> saves;
        Game game({app, sdl.Sound(), pictures, *system, *translator}, data,
                  opt.seed.value_or(Random::SeedFromClock()));
        // A seeded run is a reproducible new game: it neither reads nor writes the save.
        if (!opt.seed) {
            if (std::optional<std::filesystem::path> folder = platform::DefaultSaveFolder()) {
                saves.emplace(*folder);
                game.UseSaves(*saves, opt.newGame);
            } else {
                std::fputs("veldane: neither XDG_DATA_HOME nor HOME names a folder: the game will not save\n", stderr);
            }
        }
        game.Start();
        return sdl.Run(app);
    } catch (const platform::StartupError& e) {
        platform::SdlSession::ShowFatal(e.what());
        return 1;
    } catch (const platform::CatalogueError& e) {
        platform::SdlSession::ShowFatal(e.what());
        return 1;
    }
}
