// The field's window drawn again after the field was hidden: the paint handler composes
// the view from the current state in the same frame, so the first frame after showing the
// field already shows where the hero is now, not where he was when it was last drawn.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field/field_screen.h"
#include "platform/sdl/window_manager.h"
#include "sdl_fixture.h"
#include "status/status_screen.h"
#include "support/headless_game.h"
#include "ui/keys.h"

namespace veldane::platform {
namespace {

using FieldRepaint = testing::SdlVideoTest;

// The main window's pixels inside r, as 0xRRGGBB, row by row.
std::vector<uint32_t> ReadBack(SDL_Renderer* renderer, const SDL_Rect& r) {
    std::vector<uint32_t> px(static_cast<size_t>(r.w) * r.h);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), r.w * 4), 0);
    for (uint32_t& p : px) p &= 0xFFFFFFu;
    return px;
}

// An image's pixels in the same form.
std::vector<uint32_t> Expected(const ui::Image& image) {
    std::vector<uint32_t> px = image.Pixels();
    for (uint32_t& p : px) p &= 0xFFFFFFu;
    return px;
}

TEST_F(FieldRepaint, FirstFrameAfterShowingTheFieldAgainShowsTheCurrentView) {
    headless::HeadlessGame g(VELDANE_ASSET_DIR, 1);
    ui::App& app = g.app();
    WindowManager windows(*fonts, DisplayGeometry{1, {0, 0, 1920, 1080}});
    windows.Sync(app);
    windows.Redraw(app);
    FieldScreen& field = *g.game().Field();

    // The status screen takes the main window; the field is hidden.
    g.Press(ui::keys::kB);
    ASSERT_NE(g.game().Status(), nullptr);
    ASSERT_FALSE(field.Visible());
    windows.Sync(app);
    windows.Redraw(app);

    // The hero moves one cell right while the field is hidden, and nothing redraws it.
    GameState& s = g.state();
    const int oldColumn = s.Hero().X - s.ViewX;
    ASSERT_GE(oldColumn, 0);
    ASSERT_LT(oldColumn + 1, 7);
    s.Hero().X = static_cast<int16_t>(s.Hero().X + 1);
    const int row = s.Hero().Y - s.ViewY;

    // Back to the field: its first frame.
    g.Press(ui::keys::kV);
    ASSERT_EQ(app.MainScreen(), &field);
    windows.Sync(app);
    windows.Redraw(app);

    ScreenRenderer& renderer = *windows.Main()->painter;
    const SDL_Rect view = renderer.PlaceOf(field.Picture1, field);
    ASSERT_EQ(view.w, 224);
    const std::vector<uint32_t> shown = ReadBack(renderer.Renderer(), {view.x, view.y, 224, 224});
    // The hero's new cell shows the hero, his old cell no longer does.
    const uint32_t hero = g.pictures().actors[0].At(16, 16) & 0xFFFFFFu;
    EXPECT_EQ(shown[static_cast<size_t>(row * 32 + 16) * 224 + (oldColumn + 1) * 32 + 16], hero);
    EXPECT_NE(shown[static_cast<size_t>(row * 32 + 16) * 224 + oldColumn * 32 + 16], hero);
    // And the whole view is the one composed from the current state.
    EXPECT_TRUE(shown == Expected(field.Canvas())) << "the window shows a stale view";
}

}  // namespace
}  // namespace veldane::platform
