// A whole session under the dummy drivers: the game starts, shows its first frame and ends
// with exit code 0.

#include <gtest/gtest.h>

#include "field/field_screen.h"
#include "game/game.h"
#include "platform/os/os_services.h"
#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {
namespace {

TEST(Session, GameRunsToItsFirstFrameAndEnds) {
    SessionOptions options;
    options.allowHeadless = true;
    options.quitAfterFirstFrame = true;
    options.scale = 2;
    SdlSession sdl(options);
    EXPECT_EQ(sdl.Scale(), 2);
    ui::Pictures pictures = ui::Pictures::Plain();
    ui::App app(sdl.Clock(), sdl.Dialogs());
    app.SetDesktop(sdl.Desktop());
    std::unique_ptr<SystemInfo> system = MakePlatformSystemInfo();
    Game game({app, sdl.Sound(), pictures, *system}, VELDANE_ASSET_DIR, 1);
    game.Start();
    ASSERT_NE(game.Field(), nullptr);
    EXPECT_EQ(sdl.Run(app), 0);
    EXPECT_FALSE(app.Running());
}

}  // namespace
}  // namespace veldane::platform
