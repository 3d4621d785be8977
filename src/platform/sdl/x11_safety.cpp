#include "platform/sdl/x11_safety.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace veldane::platform {

namespace {

XErrorHandler previous = nullptr;

int Handler(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_TranslateCoords) return 0;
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
