#pragma once

namespace veldane::platform {

// Under X11, lets a BadWindow error of X_TranslateCoords pass instead of ending the
// program: SDL 2.26 can ask for the place of a window the window manager is just
// reparenting. Every other X error goes to the handler that was there before.
void IgnoreStaleWindowErrors();

}  // namespace veldane::platform
