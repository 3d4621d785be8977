// One main window that follows the full screen shown; side screens in windows of their
// own, created when they come up and destroyed when they go.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "field/field_screen.h"
#include "game/game.h"
#include "platform/sdl/window_manager.h"
#include "screens/about_screen.h"
#include "screens/howto_screen.h"
#include "sdl_fixture.h"
#include "support/test_doubles.h"
#include "support/test_game.h"
#include "ui/app.h"

namespace veldane::platform {
namespace {

// A screen with no content of its own: its caption, size and place come straight from the
// constructor's arguments, in the same twips that the screens use. One twip is 1/15 of a pixel
// before scaling.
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

// Every test in this fixture drives a real SDL video window manager at scale 2 on a 1920x1080
// usable area. So a screen's twips become window pixels as twips / 15 * 2.
class WindowsTest : public testing::SdlVideoTest {
protected:
    void SetUp() override {
        testing::SdlVideoTest::SetUp();
        // The manager is built on the base fixture's fonts, so it can only be created after the
        // base SetUp.
        windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{2, {0, 0, 1920, 1080}});
    }
    void TearDown() override {
        // The manager is released before the base TearDown, in the reverse order of SetUp, so it
        // never outlives the fonts it was given.
        windows.reset();
        testing::SdlVideoTest::TearDown();
    }
    // The default place of 1500 twips is 200 pixels at scale 2, away from the desktop's corner.
    Plain& Open(ui::WindowKind kind, const char* caption, int width, int height, int left = 1500, int top = 1500) {
        return app.Open(std::make_unique<Plain>(app, kind, caption, width, height, left, top));
    }
    // The window manager follows the app only through Sync. Each test therefore calls this after
    // opening, hiding or closing screens, and checks the windows only after it.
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

    // The app holds references to the clock and the dialogs, so these two are declared, and
    // therefore built, before it.
    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::App app{clock, dialogs};
    std::unique_ptr<WindowManager> windows;
};

// 6600x4200 twips at scale 2 give 6600 / 15 * 2 = 880 by 4200 / 15 * 2 = 560 pixels.
TEST_F(WindowsTest, MainWindowTakesCaptionSizeAndPlaceOfTheScreenShown) {
    Plain& field = Open(ui::WindowKind::Main, "Role Playing Game", 6600, 4200);
    Settle();
    SDL_Window* main = windows->Main()->window;
    EXPECT_EQ(MainTitle(), "Role Playing Game");
    EXPECT_EQ(MainSize().x, 880);
    EXPECT_EQ(MainSize().y, 560);

    // The second main screen is opened and the field is hidden, so that the status screen is the
    // one shown. Its 6480x3795 twips give 864x506 pixels, and its place of 3000,600 gives 400,80.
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

// The field is hidden and no other main screen is opened. The main window stays with its last
// caption, and no window is added or removed.
TEST_F(WindowsTest, NoMainScreenForAMomentLeavesTheMainWindowAlone) {
    Plain& field = Open(ui::WindowKind::Main, "Role Playing Game", 6600, 4200);
    Settle();
    app.Hide(field);
    Settle();
    ASSERT_NE(windows->Main(), nullptr);
    EXPECT_EQ(MainTitle(), "Role Playing Game");
    EXPECT_EQ(windows->All().size(), 1u);
}

// Of finds the window of a screen and ById finds the window of an SDL window id. Both must lead to
// the same window for events to reach the right screen.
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

// The dialog flag is set before Settle, so the window manager sees the screen as a dialog when it
// syncs.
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

// SDL_HasIntersection reports false when either rectangle is empty. A zero-height title bar
// therefore never counts as overlapped.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }
// True when r lies wholly within desktop. Touching the desktop's right or bottom edge still counts
// as inside.
bool Inside(const SDL_Rect& r, const SDL_Rect& desktop) {
    return r.x >= desktop.x && r.y >= desktop.y && r.x + r.w <= desktop.x + desktop.w &&
           r.y + r.h <= desktop.y + desktop.h;
}
// Formats a rectangle as "x,y wxh" for failure messages.
std::string Show(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// The order in which places are tried.
TEST(SidePlace, WhereItsScreenWantedItElseBesideTheMainWindowElseTheNearestFreePlace) {
    // Each case gives the place a side window's screen asks for, the main window's frame, the
    // usable desktop, the main window's title bar height and the side windows already placed.
    struct Case {
        const char* what;
        SDL_Rect wanted, main, desktop;
        int titleBar;
        std::vector<SDL_Rect> others;
        SDL_Rect expected;
    };
    const SDL_Rect desk{0, 0, 1600, 1000};
    // Take "over the main window". The main window spans x 500 to 900, so the side window goes to
    // x 900, at the main window's top y of 100. In "lifted", 850 + 200 would pass the desktop's
    // bottom at 1000, so y becomes 800. In "no room beside", 355 pixels are free on each side, too
    // few for a width of 530. The window keeps x 1070, and y moves from 220 to 220 + 25, below the
    // title bar.
    const Case cases[] = {
        {"clear and on the desktop: where its screen wanted it",
         {100, 100, 300, 200}, {500, 100, 400, 300}, desk, 0, {}, {100, 100, 300, 200}},
        {"over the main window: beside it on the right",
         {600, 150, 300, 200}, {500, 100, 400, 300}, desk, 0, {}, {900, 100, 300, 200}},
        {"no room on the right: on the left",
         {1300, 100, 300, 200}, {1000, 100, 500, 300}, desk, 0, {}, {700, 100, 300, 200}},
        {"2 pixels past the right edge, its frame counted, and no room beside: moved onto the desktop",
         {1362, 288, 560, 507}, {400, 288, 962, 624}, {0, 0, 1920, 1200}, 0, {}, {1360, 288, 560, 507}},
        {"beside it, lifted so its bottom stays on the desktop",
         {600, 900, 300, 200}, {500, 850, 400, 100}, desk, 0, {}, {900, 800, 300, 200}},
        {"no room beside it: over the main window, moved down off its title bar",
         {1070, 220, 530, 540}, {355, 220, 890, 590}, desk, 25, {}, {1070, 245, 530, 540}},
        {"right of the main window taken by another side window: left of it",
         {900, 100, 300, 200}, {500, 100, 400, 300}, desk, 25, {{900, 100, 300, 200}}, {200, 100, 300, 200}},
        {"no room left clear of the main window: over it, beside the other side window",
         {1070, 245, 424, 430}, {355, 220, 890, 590}, desk, 25, {{1070, 245, 530, 540}}, {646, 245, 424, 430}},
        {"full screen, the how-to window open: the about dialog the nearest to where it was wanted beside it",
         {1182, 220, 420, 431}, {0, 0, 1600, 1000}, desk, 0, {{1078, 220, 522, 459}}, {658, 220, 420, 431}},
        {"larger than the desktop: at its top left corner",
         {50, 50, 2000, 1100}, {500, 100, 400, 300}, desk, 0, {}, {0, 0, 2000, 1100}},
    };
    for (const Case& c : cases) {
        // PlaceSideWindow gets the wanted rectangle together with everything that it must keep
        // clear of or stay within.
        const SDL_Rect got = PlaceSideWindow(c.wanted, SideWindowRoom{c.desktop, c.main, c.titleBar, c.others});
        EXPECT_TRUE(SDL_RectEquals(&got, &c.expected)) << c.what << ": got " << Show(got);
    }
}

// The how-to window and the about dialog as the game opens them, both at once, on
// desktops of several sizes, at scales 1 and 2 and in full screen, with a window
// manager's frame and without one: each wholly on the desktop, never over the main
// window's title bar, never over each other, and clear of the main window where the
// desktop has room beside it.
TEST(SidePlace, TheHowToWindowAndTheAboutDialogNeverHideEachOtherNorTheCloseButton) {
    // The window manager's decoration in pixels on each side of a window.
    struct Frame {
        int top, left, bottom, right;
    };
    struct Case {
        int width, height, scale;
        bool fullScreen;
        Frame frame;
    };
    const Frame openbox{22, 1, 5, 1}, thick{30, 4, 4, 4}, none{0, 0, 0, 0};
    // The cases are every mix of desktop, scale, full screen and frame that can hold the 440x280
    // field at its scale. All the listed sizes pass: the smallest, 1024x600, holds 880x560 at
    // scale 2.
    std::vector<Case> cases;
    for (auto [w, h] : {std::pair{1600, 1000}, {1920, 1200}, {1920, 1080}, {1366, 768}, {1024, 600}, {2560, 1440}})
        for (int scale : {1, 2})
            for (bool full : {false, true})
                for (Frame f : {openbox, thick, none})
                    if (440 * scale <= w && 280 * scale <= h) cases.push_back({w, h, scale, full, f});

    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " at scale " +
                                 std::to_string(c.scale) + (c.fullScreen ? ", full screen" : "") + ", frame " +
                                 std::to_string(c.frame.top) + "/" + std::to_string(c.frame.left);
        // The usable area starts at 0,0, so its width is also the right edge used for the room on
        // the right.
        const DisplayGeometry g{c.scale, {0, 0, c.width, c.height}};
        veldane::testing::TestGame t;
        // The screens see the desktop in twips, so the field centres itself on this desktop rather
        // than on a default one.
        t.app().SetDesktop(g.Desktop());
        FieldScreen& field = *t.game().Field();
        field.CentreOnDesktop();
        const ui::Screen& howTo = t.game().ShowHowTo();
        const ui::Screen& about = t.game().ShowAbout();

        const Frame& f = c.frame;
        // Turns a screen into the rectangle of its framed window. The screen's place is the
        // frame's outer top-left corner, and the frame's widths are added to the size.
        auto framed = [&](const ui::Screen& s) {
            return SDL_Rect{g.usable.x + g.Pixels(s.Left()), g.usable.y + g.Pixels(s.Top()),
                            g.Pixels(s.Width()) + f.left + f.right, g.Pixels(s.Height()) + f.top + f.bottom};
        };
        // In full screen there is no title bar to keep clear, so its height is 0.
        SideWindowRoom room{g.usable, framed(field), c.fullScreen ? 0 : f.top, {}};
        if (c.fullScreen) room.mainFrame = g.usable;
        // The strip along the top of the main window's frame that holds the title bar and its
        // close button.
        const SDL_Rect titleBar{room.mainFrame.x, room.mainFrame.y, room.mainFrame.w, room.mainTitleBar};
        // Whether the desktop has room for a side window beside the main window.
        const bool roomBeside = !c.fullScreen && (room.mainFrame.x >= framed(howTo).w ||
                                                  c.width - room.mainFrame.x - room.mainFrame.w >= framed(howTo).w);

        // The how-to window is placed first and then counted among the others. The about dialog is
        // placed last, as the game opens them, so it must avoid the how-to window too.
        const SDL_Rect h = PlaceSideWindow(framed(howTo), room);
        room.others.push_back(h);
        const SDL_Rect a = PlaceSideWindow(framed(about), room);
        for (const auto& [name, r] : {std::pair{"how-to", h}, {"about", a}}) {
            EXPECT_TRUE(Inside(r, g.usable)) << what << ": the " << name << " window at " << Show(r);
            EXPECT_FALSE(Overlap(r, titleBar)) << what << ": the " << name << " window over the title bar";
        }
        EXPECT_FALSE(Overlap(h, a)) << what << ": how-to " << Show(h) << ", about " << Show(a);
        // Clear of the main window is required only where one side of the desktop can hold the
        // how-to window.
        if (roomBeside) {
            EXPECT_FALSE(Overlap(h, room.mainFrame)) << what << ": how-to at " << Show(h);
        }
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
        // Stands in for the environment: a name that is not set gives nullptr.
        auto lookup = [&](const char* name) -> const char* {
            for (auto [k, v] : c.env)
                if (std::string(k) == name) return v;
            return nullptr;
        };
        EXPECT_EQ(DisplayMayExist(lookup), c.may) << (c.env.empty() ? "(nothing)" : c.env[0].first);
    }
}

// The main window's x follows every change of its screen's Left, not only the first one.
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

// The scale grows with the display size: 1280x720 stays at 1 while 1366x768 gets 2, and even
// 7680x4320 gets only 4.
TEST(DisplayScale, LargestThatFitsComfortablyUpToFour) {
    struct Case {
        int width, height, scale;
    };
    const Case cases[] = {{800, 600, 1},   {1024, 600, 1},  {1280, 720, 1},  {1366, 768, 2},
                          {1920, 1050, 2}, {2560, 1440, 3}, {3840, 2160, 4}, {7680, 4320, 4}};
    for (const Case& c : cases) EXPECT_EQ(AutomaticScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(DisplayScale, ScreensSeeTheDesktopDividedByTheScale) {
    // Each side is divided by the scale and then multiplied by 15. For example, 1920 / 2 = 960
    // pixels, which is 14400 twips.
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
    // Real drivers are always allowed. The offscreen and dummy drivers are allowed only when that
    // same driver was asked for, with letter case ignored, or when headless use is allowed
    // outright. Asking for x11 does not let offscreen in.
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
