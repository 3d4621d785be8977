#pragma once
// What SDL 2.26 cannot say to an X11 window manager: that a side window belongs to the
// main window (so it stays above it), that a dialog is a dialog (no task-bar entry, no
// minimise or maximise button), that a window must not take the keyboard when it appears,
// and how to hand the keyboard to a window with or without a window manager. Under other
// video drivers these fall back to what SDL offers, or do nothing.

#include <SDL.h>

namespace veldane::platform {

enum class SideWindowStyle {
    Plain,   // a window of its own beside the main window; does not take the keyboard
    Dialog,  // a dialog of the main window: takes the keyboard, no task-bar entry
};

// Sets a side window's place among the main window's windows. Call it while the side
// window is still hidden: window managers read these properties when a window is mapped.
void PrepareSideWindow(SDL_Window* side, SDL_Window* main, SideWindowStyle style);

// Whether an X11 window manager runs (EWMH's _NET_SUPPORTING_WM_CHECK on the root window).
// False under other drivers.
bool WindowManagerRuns(SDL_Window* any);

// Moves and sizes a window on the X server itself when no window manager runs, and says
// whether it did (false under other drivers, or with a window manager). SDL 2.26 asks the
// window manager for full screen and from then on draws for the whole display as if it had
// been granted; with no window manager nobody grants it, so the window is made to cover
// the display here (and put back when it leaves full screen).
bool PlaceWithoutWindowManager(SDL_Window* window, const SDL_Rect& place);

// Sizes a window on the X server itself when no window manager runs, and says whether it
// did (false under other drivers, or with a window manager). SDL 2.26 raises a window the
// player cannot resize above every other one whenever it sizes it (for window managers
// that would otherwise ignore the new size); with no window manager nothing puts the side
// windows back above the main window after that, so the main window is sized here instead.
// SDL learns the new size from the server's notice, as when the player resizes a window.
bool SizeWithoutWindowManager(SDL_Window* window, int width, int height);

// Asks the window manager which frame it will put around a window not yet shown (EWMH's
// _NET_REQUEST_FRAME_EXTENTS) and waits up to 200 ms for the answer. False under other
// drivers, with no window manager, or when it does not answer.
bool AskFrame(SDL_Window* window, int& top, int& left, int& bottom, int& right);

// Where a window's inside is on the screen as the X server has it now. SDL keeps the place
// it last asked for or was told of, which a window manager busy leaving full screen may
// have changed since without a word. Other drivers: SDL's own idea of it.
SDL_Point PlaceNow(SDL_Window* window);

// Moves a window so that its inside lands at `inside`, with whatever frame the window
// manager has put around it at this moment (none while it is still leaving full screen,
// though it has already announced the frame it will have). False under other drivers.
bool MoveInsideTo(SDL_Window* window, SDL_Point inside);

// Gives the keyboard to a shown window. With a window manager the window is activated the
// way the manager expects (raising it; side windows of the main window stay above it);
// without one, raising would not move the focus, so it is set directly.
void GiveKeyboard(SDL_Window* window);

}  // namespace veldane::platform
