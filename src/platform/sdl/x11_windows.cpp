#include "platform/sdl/x11_windows.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <initializer_list>

namespace veldane::platform {

namespace {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

X11Window X11Of(SDL_Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

void SetAtoms(Display* d, Window w, const char* property, std::initializer_list<const char*> names) {
    Atom values[4];
    int n = 0;
    for (const char* name : names)
        if (n < 4) values[n++] = XInternAtom(d, name, False);
    XChangeProperty(d, w, XInternAtom(d, property, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(values), n);
}

}  // namespace

void PrepareSideWindow(SDL_Window* side, SDL_Window* main, SideWindowStyle style) {
    const X11Window s = X11Of(side);
    const X11Window m = X11Of(main);
    if (!s.display) return;
    // Transient for the main window: every window manager keeps it above the main window,
    // also when the main window is raised to get the keyboard back.
    if (m.display) XSetTransientForHint(s.display, s.window, m.window);
    if (style == SideWindowStyle::Plain) {
        // A user time of 0 asks the window manager not to give it the focus when it appears:
        // the main window keeps the keys.
        const long zero = 0;
        XChangeProperty(s.display, s.window, XInternAtom(s.display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&zero), 1);
    } else {
        SetAtoms(s.display, s.window, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
        SetAtoms(s.display, s.window, "_NET_WM_STATE", {"_NET_WM_STATE_SKIP_TASKBAR"});
        // Motif hints, read by most window managers: move and close only (no minimise or
        // maximise), with a border, a title and the window menu.
        enum : long { kFunctions = 1, kDecorations = 2, kMove = 4, kClose = 32, kBorder = 2, kTitle = 8, kMenu = 16 };
        const long hints[5] = {kFunctions | kDecorations, kMove | kClose, kBorder | kTitle | kMenu, 0, 0};
        const Atom motif = XInternAtom(s.display, "_MOTIF_WM_HINTS", False);
        XChangeProperty(s.display, s.window, motif, motif, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(hints), 5);
    }
    XFlush(s.display);
}

bool WindowManagerRuns(SDL_Window* any) {
    const X11Window x = X11Of(any);
    if (!x.display) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(x.display, DefaultRootWindow(x.display),
                                          XInternAtom(x.display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool runs = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return runs;
}

bool PlaceWithoutWindowManager(SDL_Window* window, const SDL_Rect& place) {
    const X11Window x = X11Of(window);
    if (!x.display || WindowManagerRuns(window)) return false;
    XMoveResizeWindow(x.display, x.window, place.x, place.y, static_cast<unsigned>(std::max(1, place.w)),
                      static_cast<unsigned>(std::max(1, place.h)));
    XFlush(x.display);
    return true;
}

bool SizeWithoutWindowManager(SDL_Window* window, int width, int height) {
    const X11Window x = X11Of(window);
    if (!x.display || WindowManagerRuns(window)) return false;
    XResizeWindow(x.display, x.window, static_cast<unsigned>(std::max(1, width)),
                  static_cast<unsigned>(std::max(1, height)));
    XFlush(x.display);
    return true;
}

bool AskFrame(SDL_Window* window, int& top, int& left, int& bottom, int& right) {
    const X11Window x = X11Of(window);
    if (!x.display || !WindowManagerRuns(window)) return false;
    Display* d = x.display;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x.window;
    request.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(d, False);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    for (int tries = 0; tries < 20; ++tries) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const int status =
            XGetWindowProperty(d, x.window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data);
        const bool got = status == Success && type == XA_CARDINAL && format == 32 && count == 4;
        if (got) {
            // left, right, top, bottom; format 32 comes as longs.
            const long* v = reinterpret_cast<const long*>(data);
            left = static_cast<int>(v[0]), right = static_cast<int>(v[1]);
            top = static_cast<int>(v[2]), bottom = static_cast<int>(v[3]);
        }
        if (data) XFree(data);
        if (got) return true;
        SDL_Delay(10);
    }
    return false;
}

SDL_Point PlaceNow(SDL_Window* window) {
    SDL_Point at{};
    const X11Window x = X11Of(window);
    if (!x.display) {
        SDL_GetWindowPosition(window, &at.x, &at.y);
        return at;
    }
    XSync(x.display, False);
    ::Window child = None;
    if (!XTranslateCoordinates(x.display, x.window, DefaultRootWindow(x.display), 0, 0, &at.x, &at.y, &child))
        SDL_GetWindowPosition(window, &at.x, &at.y);
    return at;
}

bool MoveInsideTo(SDL_Window* window, SDL_Point inside) {
    const X11Window x = X11Of(window);
    if (!x.display) return false;
    Display* d = x.display;
    XSync(d, False);
    // The window's top-level ancestor is the frame (or the window itself without one).
    ::Window top = x.window, root = None, parent = None;
    ::Window* children = nullptr;
    unsigned int count = 0;
    while (XQueryTree(d, top, &root, &parent, &children, &count)) {
        if (children) XFree(children);
        if (parent == root || parent == None) break;
        top = parent;
    }
    int insideX = 0, insideY = 0, frameX = 0, frameY = 0;
    ::Window child = None;
    if (!XTranslateCoordinates(d, x.window, root, 0, 0, &insideX, &insideY, &child) ||
        !XTranslateCoordinates(d, top, root, 0, 0, &frameX, &frameY, &child))
        return false;
    // A configure request's place is where the frame goes. A window manager that has lost
    // track during quick full-screen changes ignores a request for the place it believes
    // the frame is at already: a first step one pixel aside makes the second a real move.
    const int toX = inside.x - (insideX - frameX), toY = inside.y - (insideY - frameY);
    XMoveWindow(d, x.window, toX + 1, toY);
    XSync(d, False);
    XMoveWindow(d, x.window, toX, toY);
    XFlush(d);
    return true;
}

void GiveKeyboard(SDL_Window* window) {
    if (!window) return;
    if (!X11Of(window).display) {
        SDL_RaiseWindow(window);
        return;
    }
    if (WindowManagerRuns(window)) SDL_RaiseWindow(window);  // _NET_ACTIVE_WINDOW: the manager moves the focus
    else SDL_SetWindowInputFocus(window);                      // XSetInputFocus, nothing raised
}

}  // namespace veldane::platform
