#include "platform/sdl/x11_safety.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace veldane::platform {

namespace {

XErrorHandler previous = nullptr;

// A request about a window that has just gone away (a side window closed, the main window
// at the end of the run, or the window manager reparenting one) fails with BadWindow. Xlib's
// default handler ends the program for it, but for this game it is never a reason to stop:
// such errors are dropped, and every other error goes to the handler that was there before.
int Handler(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return previous ? previous(display, error) : 0;
}

}  // namespace

void IgnoreStaleWindowErrors() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    previous = XSetErrorHandler(Handler);
}

}  // namespace veldane::platform
