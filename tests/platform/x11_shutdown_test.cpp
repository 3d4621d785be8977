// The end of a session under a real X server: Xlib's default error handler, which ends the
// program with status 1, must never be back in force while late errors can still arrive.
// Needs an X server: the test runs where VELDANE_X11_TEST_DISPLAY names one (with_xvfb.sh
// starts Xvfb for it) and is skipped elsewhere.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_platform.h"

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include <X11/Xlib.h>

namespace veldane::platform {
namespace {

TEST(X11Shutdown, ALateBadWindowAfterTheSessionHasEndedIsHarmless) {
    const char* display = std::getenv("VELDANE_X11_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "no X server given (VELDANE_X11_TEST_DISPLAY)";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("DISPLAY", display, 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            {
                SessionOptions options;
                options.mute = true;
                SdlSession session(options);
            }
            // A request about a window that is gone, as SDL's last ones about the destroyed
            // main window can be, answered after SDL has shut down.
            Display* x = XOpenDisplay(display);
            if (!x) std::exit(3);
            XMapWindow(x, 0x1fffffff);
            XSync(x, False);
            XCloseDisplay(x);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace veldane::platform
