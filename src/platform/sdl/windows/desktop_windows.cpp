// The desktop on Windows: there is always one, SDL picks its own driver, and there is no
// ALSA. Quit requests come as console events (Ctrl+C, Ctrl+Break, the console closing)
// and, when the user logs off or the machine shuts down, as WM_QUERYENDSESSION and
// WM_ENDSESSION to the game's windows, which SDL 2.26 does not pass on: a window-message
// hook turns each into SDL's quit event, which the game answers as it answers the main
// window's close button (saving first).

#include <SDL.h>
#include <windows.h>

#include "platform/sdl/desktop_system.h"

namespace veldane::platform {

namespace {

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

BOOL WINAPI ConsoleEvent(DWORD type) {
    switch (type) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            PushQuit();
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            // Windows ends the process when this handler returns: the game is given the
            // time to save and end on its own, which ends the process before the wait does.
            PushQuit();
            Sleep(5000);
            return TRUE;
        default: return FALSE;
    }
}

void SDLCALL WindowMessage(void*, void*, unsigned int message, Uint64 wParam, Sint64) {
    if (message == WM_QUERYENDSESSION || (message == WM_ENDSESSION && wParam)) PushQuit();
}

}  // namespace

bool DesktopDisplayMayExist() { return true; }

bool DesktopShowsBoxes() { return true; }

// A Windows program started from the desktop has no console: stderr goes nowhere.
bool ProgramHasConsole() { return GetConsoleWindow() != nullptr; }

void PrepareDesktop() {
    SetConsoleCtrlHandler(ConsoleEvent, TRUE);
    SDL_SetWindowsMessageHook(WindowMessage, nullptr);
}

void QuietSoundLibrary() {}

}  // namespace veldane::platform
