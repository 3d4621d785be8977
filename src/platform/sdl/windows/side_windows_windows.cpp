// Side windows on Windows (the counterpart of x11_windows.cpp): a side window is owned by
// the main window, so it stays above it and has no task-bar button of its own; a dialog
// also loses its minimise and maximise buttons and gets a dialog frame. The desktop always
// manages the windows and SDL places them by their client area, so nothing is placed by
// hand and no frame needs asking for.

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "platform/sdl/x11_windows.h"

namespace veldane::platform {

namespace {

HWND WindowOf(SDL_Window* window) {
    if (!window) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
    return info.info.win.window;
}

}  // namespace

void PrepareSideWindow(SDL_Window* side, SDL_Window* main, SideWindowStyle style) {
    const HWND s = WindowOf(side);
    if (!s) return;
    if (const HWND m = WindowOf(main)) SetWindowLongPtrW(s, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m));
    if (style == SideWindowStyle::Dialog) {
        const LONG_PTR plain = GetWindowLongPtrW(s, GWL_STYLE);
        SetWindowLongPtrW(s, GWL_STYLE, plain & ~static_cast<LONG_PTR>(WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
        const LONG_PTR extended = GetWindowLongPtrW(s, GWL_EXSTYLE);
        SetWindowLongPtrW(s, GWL_EXSTYLE, (extended | WS_EX_DLGMODALFRAME) & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW));
    }
    SetWindowPos(s, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool WindowManagerRuns(SDL_Window* any) { return WindowOf(any) != nullptr; }

bool PlaceWithoutWindowManager(SDL_Window*, const SDL_Rect&) { return false; }

bool SizeWithoutWindowManager(SDL_Window*, int, int) { return false; }

bool AskFrame(SDL_Window*, int&, int&, int&, int&) { return false; }

// Windows moves a window when asked: SDL's idea of its place is the place.
SDL_Point PlaceNow(SDL_Window* window) {
    SDL_Point at{};
    SDL_GetWindowPosition(window, &at.x, &at.y);
    return at;
}

bool MoveInsideTo(SDL_Window*, SDL_Point) { return false; }

void GiveKeyboard(SDL_Window* window) {
    if (window) SDL_RaiseWindow(window);
}

}  // namespace veldane::platform
