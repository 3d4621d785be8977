// The desktop on Linux: X11 or Wayland, signals as quit requests, ALSA kept quiet.

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <csignal>
#include <cstdlib>
#include <signal.h>

#include "platform/sdl/desktop_system.h"
#include "platform/sdl/window_manager.h"
#include "platform/sdl/x11_safety.h"

namespace veldane::platform {

namespace {

// An environment variable's value, or null when it is unset or empty.
const char* EnvironmentValue(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// A hang-up (the terminal closed) is a quit request like SIGTERM: it is passed on as one,
// so SDL turns it into the same quit event. Re-raising is safe inside a signal handler.
void HangUpAsTerminate(int) { std::raise(SIGTERM); }

// ALSA reports every device it fails to open on stderr ("ALSA lib pcm.c: ... Unknown PCM
// default"), eight lines on a machine without a sound card, where the game simply plays
// nothing. Whether the sound opened is the game's own business: those lines are dropped.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool DesktopDisplayMayExist() { return DisplayMayExist(EnvironmentValue); }

bool DesktopShowsBoxes() { return EnvironmentValue("DISPLAY") || EnvironmentValue("WAYLAND_DISPLAY"); }

bool ProgramHasConsole() { return true; }

void PrepareDesktop() {
    // With an X display and no Wayland one, only X11 is tried: an X server that does not
    // answer gets the game's message, not the Wayland library's.
    if (!std::getenv("SDL_VIDEODRIVER") && !EnvironmentValue("WAYLAND_DISPLAY") && EnvironmentValue("DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // No pointer capture while a mouse button is down: SDL 2.26 would grab the pointer for
    // the window that has the keyboard, not the one pressed, so the release of a click on a
    // side window that does not have the keyboard (the how-to window) could go to the main
    // window and the click be lost. The X server itself keeps the pointer with the pressed
    // window until the release.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // The X error handler goes in before SDL's: SDL puts back the handler it found when it
    // shuts down, so this one stays in force to the very end, when a late error about the
    // just-destroyed main window would otherwise end the program with status 1.
    IgnoreStaleWindowErrors();
    // SIGINT and SIGTERM become quit events through SDL; a hang-up joins them. A game
    // started with hang-ups ignored (under nohup) keeps them ignored, as SDL leaves an
    // ignored SIGINT or SIGTERM alone.
    // A file grown past the size limit (ulimit -f) fails its write, which the game says (of
    // a save, of a recording), instead of ending the program with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler != SIG_IGN) {
        hangUp = {};
        hangUp.sa_handler = HangUpAsTerminate;
        sigemptyset(&hangUp.sa_mask);
        sigaction(SIGHUP, &hangUp, nullptr);
    }
}

void OnSessionEnd(std::function<void()>) {}

void QuietSoundLibrary() {
    // SDL loads the same ALSA library when it tries the ALSA driver, so this handler is the
    // one it reports through.
    snd_lib_error_set_handler(QuietAlsa);
}

}  // namespace veldane::platform
