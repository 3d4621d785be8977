// The display scale changed while the game runs (the settings window): every window takes
// its size at the new scale at once, a side window stays wholly on the desktop, the main
// window in full screen keeps covering the display and takes its new size when it leaves
// full screen. Under the dummy video driver.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/window_manager.h"
#include "sdl_fixture.h"
#include "support/test_doubles.h"
#include "ui/app.h"

namespace veldane::platform {
namespace {

TEST(FittingScales, TheMainWindowWithItsMenuBarFitsTheDesktopWhole) {
    struct Case {
        int width, height;
        std::vector<int> scales;
    };
    const Case cases[] = {
        {1920, 1080, {1, 2, 3}},          // 1320 x 900 fits, 1760 x 1200 does not
        {1920, 1200, {1, 2, 3, 4}},       // 1760 x 1200 just fits
        {1024, 768, {1, 2}},
        {879, 600, {1}},                  // one pixel short of twice the width
        {300, 200, {1}},                  // smaller than the window: scale 1 all the same
        {3840, 2160, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) EXPECT_EQ(FittingScalesOf(c.width, c.height), c.scales) << c.width << "x" << c.height;
}

class Plain : public ui::Screen {
public:
    Plain(ui::App& app, ui::WindowKind kind, int width, int height, int left, int top)
        : ui::Screen(app, kind) {
        SetCaption("plain");
        SetSize(width, height);
        SetLeft(left);
        SetTop(top);
    }
};

class ScaleSwitchTest : public testing::SdlVideoTest {
protected:
    void SetUp() override {
        testing::SdlVideoTest::SetUp();
        windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{1, {0, 0, 1024, 768}});
    }
    void TearDown() override {
        windows.reset();
        testing::SdlVideoTest::TearDown();
    }
    void Settle() {
        app.Collect();
        windows->Sync(app);
        windows->Redraw(app);
    }
    static SDL_Rect Geometry(const WindowManager::Window* w) {
        SDL_Rect r{};
        SDL_GetWindowPosition(w->window, &r.x, &r.y);
        SDL_GetWindowSize(w->window, &r.w, &r.h);
        return r;
    }

    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::App app{clock, dialogs};
    std::unique_ptr<WindowManager> windows;
};

TEST_F(ScaleSwitchTest, EveryWindowTakesItsSizeAtTheNewScale) {
    // The field (440 x 280) and a side window of 300 x 200 pixels beside it.
    app.Open(std::make_unique<Plain>(app, ui::WindowKind::Main, 6600, 4200, 1500, 1500));
    Plain& side = app.Open(std::make_unique<Plain>(app, ui::WindowKind::Side, 4500, 3000, 8100, 1500));
    Settle();
    ASSERT_EQ(Geometry(windows->Main()).w, 440);
    ASSERT_EQ(Geometry(windows->Of(&side)).w, 300);

    windows->SetScale(DisplayGeometry{2, {0, 0, 1024, 768}});
    Settle();
    const SDL_Rect main = Geometry(windows->Main());
    EXPECT_EQ(main.w, 880);
    EXPECT_EQ(main.h, 560);
    EXPECT_EQ(main.x, 200) << "the main window at its screen's place at the new scale";
    const SDL_Rect s = Geometry(windows->Of(&side));
    EXPECT_EQ(s.w, 600);
    EXPECT_EQ(s.h, 400);
    // Wholly on the 1024 x 768 desktop, though its screen's place (1080 pixels in at
    // scale 2) is not.
    EXPECT_GE(s.x, 0);
    EXPECT_LE(s.x + s.w, 1024);
    EXPECT_LE(s.y + s.h, 768);
    // The drawing follows: the painter of each window draws at the new scale.
    EXPECT_EQ(windows->Main()->painter->Scale(), 2);
    EXPECT_EQ(windows->Of(&side)->painter->Scale(), 2);

    windows->SetScale(DisplayGeometry{1, {0, 0, 1024, 768}});
    Settle();
    EXPECT_EQ(Geometry(windows->Main()).w, 440);
    EXPECT_EQ(Geometry(windows->Of(&side)).h, 200);
}

TEST_F(ScaleSwitchTest, InFullScreenTheNewSizeWaitsUntilItIsLeft) {
    app.Open(std::make_unique<Plain>(app, ui::WindowKind::Main, 6600, 4200, 1500, 1500));
    Settle();
    windows->SetFullScreen(true);
    Settle();
    const SDL_Rect covering = Geometry(windows->Main());
    windows->SetScale(DisplayGeometry{2, {0, 0, 1024, 768}});
    Settle();
    EXPECT_EQ(Geometry(windows->Main()).w, covering.w) << "full screen still covers the display";
    windows->SetFullScreen(false);
    Settle();
    EXPECT_EQ(Geometry(windows->Main()).w, 880);
    EXPECT_EQ(Geometry(windows->Main()).h, 560);
}

}  // namespace
}  // namespace veldane::platform
