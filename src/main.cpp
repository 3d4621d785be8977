// VELDANE: starts the platform, loads the pictures and runs one game.

#include <cstdio>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/game.h"
#include "game/options.h"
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
        session.volume = opt.volume;
        session.quitAfterFirstFrame = opt.quitAfterFirstFrame;
        platform::SdlSession sdl(session);
        ui::Pictures pictures = sdl.LoadPictures(sdl.BasePath() / "pictures");
        ui::App app(sdl.Clock(), sdl.Dialogs());
        app.SetDesktop(sdl.Desktop());
        Game game(app, sdl.Sound(), pictures, sdl.BasePath(), opt.seed.value_or(Random::SeedFromClock()));
        game.Start();
        return sdl.Run(app);
    } catch (const platform::StartupError& e) {
        platform::SdlSession::ShowFatal(e.what());
        return 1;
    }
}
