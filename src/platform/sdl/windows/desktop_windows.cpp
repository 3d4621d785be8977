// The desktop on Windows: there is always one, SDL picks its own driver, and there is no
// ALSA. Quit requests come as console events (Ctrl+C, Ctrl+Break, the console closing)
// and, when the user logs off or the machine shuts down, as WM_QUERYENDSESSION and
// WM_ENDSESSION sent to the game's windows, which SDL 2.26 does not pass on (its message
// hook sees posted messages only): a hook on the messages sent to this thread's windows
// turns the first into SDL's quit event, answered as the main window's close button is
// (saving first), and at the second, after which Windows may stop the program at any
// moment, has the game end at once, inside the call.

#include <SDL.h>
#include <windows.h>

#include "platform/sdl/desktop_system.h"

namespace veldane::platform {

namespace {

std::function<void()> g_endNow;
HHOOK g_sentMessages = nullptr;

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

LRESULT CALLBACK SentMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent->message == WM_QUERYENDSESSION) PushQuit();
        if (sent->message == WM_ENDSESSION && sent->wParam && g_endNow) g_endNow();
    }
    return CallNextHookEx(g_sentMessages, code, wParam, lParam);
}

}  // namespace

bool DesktopDisplayMayExist() { return true; }

bool DesktopShowsBoxes() { return true; }

// A Windows program started from the desktop has no console: stderr goes nowhere.
bool ProgramHasConsole() { return GetConsoleWindow() != nullptr; }

void PrepareDesktop() {
    SetConsoleCtrlHandler(ConsoleEvent, TRUE);
    // This thread makes the windows (SDL's video runs on the thread that starts it).
    if (!g_sentMessages) g_sentMessages = SetWindowsHookExW(WH_CALLWNDPROC, SentMessage, nullptr, GetCurrentThreadId());
}

void OnSessionEnd(std::function<void()> endNow) { g_endNow = std::move(endNow); }

void QuietSoundLibrary() {}

}  // namespace veldane::platform
