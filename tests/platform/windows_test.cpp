// One main window that follows the full screen shown; side screens in windows of their
// own, created when they come up and destroyed when they go.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/window_manager.h"
#include "sdl_fixture.h"
#include "support/test_doubles.h"
#include "ui/app.h"

namespace veldane::platform {
namespace {

class Plain : public ui::Screen {
public:
    Plain(ui::App& app, ui::WindowKind kind, std::string caption, int width, int height, int left, int top)
        : ui::Screen(app, kind) {
        SetCaption(std::move(caption));
        SetSize(width, height);
        SetLeft(left);
        SetTop(top);
    }
};

class WindowsTest : public testing::SdlVideoTest {
protected:
    void SetUp() override {
        testing::SdlVideoTest::SetUp();
        windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{2, {0, 0, 1920, 1080}});
    }
    void TearDown() override {
        windows.reset();
        testing::SdlVideoTest::TearDown();
    }
    Plain& Open(ui::WindowKind kind, const char* caption, int width, int height, int left = 1500, int top = 1500) {
        return app.Open(std::make_unique<Plain>(app, kind, caption, width, height, left, top));
    }
    void Settle() {
        app.Collect();
        windows->Sync(app);
        windows->Redraw(app);
    }
    std::string MainTitle() const { return SDL_GetWindowTitle(windows->Main()->window); }
    SDL_Point MainSize() const {
        SDL_Point p{};
        SDL_GetWindowSize(windows->Main()->window, &p.x, &p.y);
        return p;
    }

    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::App app{clock, dialogs};
    std::unique_ptr<WindowManager> windows;
};

TEST_F(WindowsTest, MainWindowTakesCaptionSizeAndPlaceOfTheScreenShown) {
    Plain& field = Open(ui::WindowKind::Main, "Role Playing Game", 6600, 4200);
    Settle();
    SDL_Window* main = windows->Main()->window;
    EXPECT_EQ(MainTitle(), "Role Playing Game");
    EXPECT_EQ(MainSize().x, 880);
    EXPECT_EQ(MainSize().y, 560);

    Open(ui::WindowKind::Main, "ステータス", 6480, 3795, 3000, 600);
    app.Hide(field);
    Settle();
    EXPECT_EQ(windows->Main()->window, main) << "the main window is never replaced";
    EXPECT_EQ(MainTitle(), "ステータス");
    EXPECT_EQ(MainSize().x, 864);
    EXPECT_EQ(MainSize().y, 506);
    int x = 0, y = 0;
    SDL_GetWindowPosition(main, &x, &y);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 80);
}

TEST_F(WindowsTest, NoMainScreenForAMomentLeavesTheMainWindowAlone) {
    Plain& field = Open(ui::WindowKind::Main, "Role Playing Game", 6600, 4200);
    Settle();
    app.Hide(field);
    Settle();
    ASSERT_NE(windows->Main(), nullptr);
    EXPECT_EQ(MainTitle(), "Role Playing Game");
    EXPECT_EQ(windows->All().size(), 1u);
}

TEST_F(WindowsTest, SideScreensComeAndGoInWindowsOfTheirOwn) {
    Open(ui::WindowKind::Main, "Role Playing Game", 6600, 4200);
    Settle();
    SDL_Window* main = windows->Main()->window;

    Plain& howTo = Open(ui::WindowKind::Side, "遊び方", 3900, 3240, 0, 0);
    Settle();
    ASSERT_EQ(windows->All().size(), 2u);
    WindowManager::Window* side = windows->Of(&howTo);
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(side->isMain);
    EXPECT_STREQ(SDL_GetWindowTitle(side->window), "遊び方");
    EXPECT_EQ(windows->ById(SDL_GetWindowID(side->window)), side);

    app.Close(howTo);
    Settle();
    EXPECT_EQ(windows->All().size(), 1u);
    EXPECT_EQ(windows->Main()->window, main);
    EXPECT_EQ(MainTitle(), "Role Playing Game");
}

TEST_F(WindowsTest, ADialogOwnsTheKeyboardWhileItIsOpenAndOtherSideWindowsDoNot) {
    Open(ui::WindowKind::Main, "Role Playing Game", 6600, 4200);
    Settle();
    Plain& howTo = Open(ui::WindowKind::Side, "遊び方", 3900, 3240);
    Settle();
    EXPECT_EQ(windows->KeyboardOwner(), windows->Main()) << "the how-to window leaves the keys to the field";
    Plain& dialog = Open(ui::WindowKind::Side, "ﾊﾞｰｼﾞｮﾝ情報", 3135, 3045);
    dialog.SetDialog(true);
    Settle();
    EXPECT_EQ(windows->KeyboardOwner(), windows->Of(&dialog));
    app.Close(dialog);
    Settle();
    EXPECT_EQ(windows->KeyboardOwner(), windows->Main()) << "the main window gets the keys back";
    app.Close(howTo);
    Settle();
}

TEST(SidePlace, WhollyOnTheDesktopAndNeverOverTheMainWindowWhereThereIsRoom) {
    struct Case {
        const char* what;
        SDL_Rect wanted, main, desktop, expected;
    };
    const Case cases[] = {
        {"clear and on the desktop: where its screen wanted it",
         {100, 100, 300, 200}, {500, 100, 400, 300}, {0, 0, 1600, 1000}, {100, 100, 300, 200}},
        {"over the main window: beside it on the right",
         {600, 150, 300, 200}, {500, 100, 400, 300}, {0, 0, 1600, 1000}, {900, 100, 300, 200}},
        {"no room on the right: on the left",
         {1300, 100, 300, 200}, {1000, 100, 500, 300}, {0, 0, 1600, 1000}, {700, 100, 300, 200}},
        {"2 pixels past the right edge, its frame counted, and no room on the left: moved onto the desktop",
         {1362, 288, 560, 507}, {400, 288, 962, 624}, {0, 0, 1920, 1200}, {1360, 288, 560, 507}},
        {"no room on either side: over the main window, on the desktop",
         {1240, 220, 530, 540}, {355, 190, 890, 590}, {0, 0, 1600, 1000}, {1070, 220, 530, 540}},
        {"beside it, lifted so its bottom stays on the desktop",
         {600, 900, 300, 200}, {500, 850, 400, 100}, {0, 0, 1600, 1000}, {900, 800, 300, 200}},
    };
    for (const Case& c : cases) {
        const SDL_Rect got = PlaceSideWindow(c.wanted, c.main, c.desktop);
        EXPECT_TRUE(SDL_RectEquals(&got, &c.expected))
            << c.what << ": got " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

TEST(DisplayLookUp, NoDisplayIsKnownBeforeSdlLooksForOne) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        bool may;
    };
    const Case cases[] = {
        {{}, false},
        {{{"XDG_RUNTIME_DIR", "/nonexistent-runtime-dir"}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-1"}}, true},
        {{{"SDL_VIDEODRIVER", "dummy"}}, true},
    };
    for (const Case& c : cases) {
        auto lookup = [&](const char* name) -> const char* {
            for (auto [k, v] : c.env)
                if (std::string(k) == name) return v;
            return nullptr;
        };
        EXPECT_EQ(DisplayMayExist(lookup), c.may) << (c.env.empty() ? "(nothing)" : c.env[0].first);
    }
}

TEST_F(WindowsTest, TheWindowMovesWithItsScreen) {
    Plain& battle = Open(ui::WindowKind::Main, "Form1", 6600, 4200, 3000, 1500);
    Settle();
    // The battle's shake: 200 twips left and back, at twice the size.
    const int moves[] = {2800, 3000, 3200, 3000};
    for (int left : moves) {
        battle.SetLeft(left);
        Settle();
        int x = 0, y = 0;
        SDL_GetWindowPosition(windows->Main()->window, &x, &y);
        EXPECT_EQ(x, left / 15 * 2);
    }
}

TEST(DisplayScale, LargestThatFitsComfortablyUpToFour) {
    struct Case {
        int width, height, scale;
    };
    const Case cases[] = {{800, 600, 1},   {1024, 600, 1},  {1280, 720, 1},  {1366, 768, 2},
                          {1920, 1050, 2}, {2560, 1440, 3}, {3840, 2160, 4}, {7680, 4320, 4}};
    for (const Case& c : cases) EXPECT_EQ(AutomaticScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(DisplayScale, ScreensSeeTheDesktopDividedByTheScale) {
    DisplayGeometry g{2, {0, 0, 1920, 1040}};
    EXPECT_EQ(g.Desktop().width, 960 * 15);
    EXPECT_EQ(g.Desktop().height, 520 * 15);
    // Centred by the screen in its twips, the window lands centred on the real desktop.
    const int left = (g.Desktop().width - 6600) / 2;
    EXPECT_EQ(g.Pixels(left), (1920 - 880) / 2);
}

TEST(HeadlessDrivers, OnlyWhenAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool allowHeadless;
        bool allowed;
    };
    const Case cases[] = {
        {"x11", nullptr, false, true},          {"wayland", nullptr, false, true},
        {"offscreen", nullptr, false, false},   {"dummy", nullptr, false, false},
        {"offscreen", "x11", false, false},     {"offscreen", nullptr, true, true},
        {"dummy", "dummy", false, true},        {"offscreen", "offscreen", false, true},
        {"dummy", "DUMMY", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeadlessDriverAllowed(c.driver, c.requested, c.allowHeadless), c.allowed)
            << c.driver << " / " << (c.requested ? c.requested : "(unset)") << " / " << c.allowHeadless;
}

}  // namespace
}  // namespace veldane::platform
