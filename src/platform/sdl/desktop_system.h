#pragma once
// What each desktop system needs around SDL, one file per system (desktop_linux.cpp,
// windows/desktop_windows.cpp): whether a display may be there, the video driver to
// insist on, how the system's quit requests reach SDL's quit event, and keeping a sound
// library's own messages off stderr.

#include <functional>

namespace veldane::platform {

// Whether a display may be there to connect to (Linux: from the environment; Windows:
// always). Without one the game stops with its own message before SDL starts.
bool DesktopDisplayMayExist();

// Whether a system message box can be shown for a fatal start-up error (Linux: DISPLAY or
// WAYLAND_DISPLAY is set; Windows: always).
bool DesktopShowsBoxes();

// Whether what the program writes to stderr can be read (Linux: always; Windows: when it
// was started from a console).
bool ProgramHasConsole();

// Before SDL_Init: the video driver where it must be chosen, and the system's quit
// requests (signals, console events, the session ending) routed to SDL's quit event.
void PrepareDesktop();

// While the event loop runs: endNow is called inside the system's own call when the
// user's session ends and the program may be stopped as soon as that call returns
// (Windows: WM_ENDSESSION); it must have saved by then. Elsewhere it is never called (the
// end of a session comes as a signal). An empty function stops the calls.
void OnSessionEnd(std::function<void()> endNow);

// Before SDL opens the sound device.
void QuietSoundLibrary();

}  // namespace veldane::platform
