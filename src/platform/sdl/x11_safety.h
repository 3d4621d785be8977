#pragma once

namespace veldane::platform {

// Under X11, lets BadWindow errors pass instead of ending the program: SDL 2.26 can send a
// request about a window that is just going away or being reparented by the window
// manager (seen with X_TranslateCoords and X_SendEvent). Every other X error goes to the
// handler that was there before.
void IgnoreStaleWindowErrors();

}  // namespace veldane::platform
