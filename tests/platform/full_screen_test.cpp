// Full screen for the main window: the screen shown drawn as large as it fits at a whole
// scale, centred on black; its size and place wait until full screen is left; F11 and
// Alt+Enter toggle it without reaching the screens; clicks and message boxes find their
// targets in the centred drawing (the boxes: message_box_test.cpp). Under the dummy video
// driver, whose desktop is 1024 x 768.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/message_box.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_manager.h"
#include "sdl_fixture.h"
#include "support/test_doubles.h"
#include "ui/app.h"
#include "ui/keys.h"

namespace veldane::platform {
namespace {

TEST(FullScreenFit, LargestWholeScaleThatFitsCentred) {
    struct Case {
        const char* what;
        int screenW, screenH, windowW, windowH;
        ScreenFit expected;
    };
    const Case cases[] = {
        {"the field on 1600 x 1000: three times, 140 and 80 pixels in", 440, 280, 1600, 1000, {3, 140, 80}},
        {"the field on 1920 x 1200: four times", 440, 280, 1920, 1200, {4, 80, 40}},
        {"the field on 1280 x 720: the height allows only twice", 440, 280, 1280, 720, {2, 200, 80}},
        {"the status screen on 1920 x 1080", 432, 253, 1920, 1080, {4, 96, 34}},
        {"an exact fit: no border", 440, 280, 880, 560, {2, 0, 0}},
        {"one pixel short of the next scale", 440, 280, 1319, 840, {2, 219, 140}},
        {"wider than the window: scale 1 from its left edge, centred down", 500, 200, 400, 300, {1, 0, 50}},
        {"larger both ways: scale 1 from the top-left corner", 1000, 900, 800, 600, {1, 0, 0}},
        {"an empty screen counts as one pixel", 0, 0, 10, 10, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        const ScreenFit got = FullScreenFit(c.screenW, c.screenH, c.windowW, c.windowH);
        EXPECT_EQ(got.scale, c.expected.scale) << c.what;
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
    }
}

TEST(FullScreenFit, WindowPixelsBecomePixelsOfTheDrawing) {
    const ScreenFit fit{3, 140, 80};
    struct Case {
        SDL_Point window, drawing;
    };
    const Case cases[] = {{{140, 80}, {0, 0}}, {{150, 110}, {10, 30}}, {{0, 0}, {-140, -80}}, {{1599, 999}, {1459, 919}}};
    for (const Case& c : cases) {
        const SDL_Point got = fit.FromWindow(c.window.x, c.window.y);
        EXPECT_EQ(got.x, c.drawing.x) << c.window.x << "," << c.window.y;
        EXPECT_EQ(got.y, c.drawing.y) << c.window.x << "," << c.window.y;
    }
    const ScreenFit windowed{2, 0, 0};
    EXPECT_EQ(windowed.FromWindow(17, 23).x, 17);
    EXPECT_EQ(windowed.FromWindow(17, 23).y, 23);
}

class Plain : public ui::Screen {
public:
    Plain(ui::App& app, std::string caption, int width, int height, int left, int top, ui::Rgb back)
        : ui::Screen(app, ui::WindowKind::Main) {
        SetCaption(std::move(caption));
        SetSize(width, height);
        SetLeft(left);
        SetTop(top);
        SetBackColor(back);
    }
};

constexpr ui::Rgb kFieldBack{0x12, 0x34, 0x56};
constexpr ui::Rgb kStatusBack{0x65, 0x43, 0x21};

class FullScreenTest : public testing::SdlVideoTest {
protected:
    void SetUp() override {
        testing::SdlVideoTest::SetUp();
        windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{2, {0, 0, 1920, 1080}});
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
    SDL_Window* Main() const { return windows->Main()->window; }
    bool IsFullScreen() const {
        return (SDL_GetWindowFlags(Main()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Rect Geometry() const {
        SDL_Rect r{};
        SDL_GetWindowPosition(Main(), &r.x, &r.y);
        SDL_GetWindowSize(Main(), &r.w, &r.h);
        return r;
    }
    // The colour of a window pixel as last presented.
    uint32_t Pixel(int x, int y) const {
        SDL_Renderer* r = windows->Main()->renderer;
        SDL_Rect viewport{};
        SDL_RenderGetViewport(r, &viewport);
        SDL_RenderSetViewport(r, nullptr);  // reading back is relative to the viewport too
        uint32_t p = 0;
        const SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
        SDL_RenderSetViewport(r, &viewport);
        return p & 0xFFFFFF;
    }
    // Checks that the drawing fills `drawing` with `back` and that black lies just outside
    // each of its sides.
    void ExpectDrawingAt(const SDL_Rect& drawing, ui::Rgb back) const {
        const uint32_t colour = ui::Image::Pack(back) & 0xFFFFFF;
        const int left = drawing.x, top = drawing.y, right = drawing.x + drawing.w - 1,
                  bottom = drawing.y + drawing.h - 1, midX = drawing.x + drawing.w / 2,
                  midY = drawing.y + drawing.h / 2;
        for (SDL_Point inside : {SDL_Point{left, top}, SDL_Point{right, bottom}, SDL_Point{midX, midY}})
            EXPECT_EQ(Pixel(inside.x, inside.y), colour) << "inside at " << inside.x << "," << inside.y;
        for (SDL_Point outside : {SDL_Point{left - 1, midY}, SDL_Point{right + 1, midY}, SDL_Point{midX, top - 1},
                                  SDL_Point{midX, bottom + 1}, SDL_Point{0, 0}, SDL_Point{1023, 767}})
            EXPECT_EQ(Pixel(outside.x, outside.y), 0u) << "black at " << outside.x << "," << outside.y;
    }

    ui::ManualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::App app{clock, dialogs};
    std::unique_ptr<WindowManager> windows;
};

TEST_F(FullScreenTest, TheScreenIsDrawnCentredAtTheLargestScaleAndTheWindowComesBackAsItWas) {
    // 440 x 280 pixels at scale 1, at twice the size in a window at (200, 200).
    Plain& field = app.Open(std::make_unique<Plain>(app, "Role Playing Game", 6600, 4200, 1500, 1500, kFieldBack));
    Settle();
    ASSERT_FALSE(IsFullScreen());
    const SDL_Rect windowed = Geometry();
    EXPECT_EQ(windowed.w, 880);

    windows->SetFullScreen(true);
    Settle();
    EXPECT_TRUE(windows->FullScreen());
    EXPECT_TRUE(IsFullScreen());
    EXPECT_EQ(Geometry().w, 1024);
    EXPECT_EQ(Geometry().h, 768);
    // 1024 / 440 and 768 / 280: twice, with (1024 - 880) / 2 and (768 - 560) / 2 around it.
    EXPECT_EQ(windows->Main()->painter->Scale(), 2);
    ExpectDrawingAt({72, 104, 880, 560}, kFieldBack);

    // Another screen comes (as B brings the status screen): the window stays where it is,
    // the drawing follows the new screen's size, here at three times.
    Plain& status = app.Open(std::make_unique<Plain>(app, "ステータス", 4800, 2400, 3000, 600, kStatusBack));
    app.Hide(field);
    Settle();
    EXPECT_TRUE(IsFullScreen());
    EXPECT_EQ(Geometry().x, 0);
    EXPECT_EQ(Geometry().w, 1024);
    EXPECT_EQ(Geometry().h, 768);
    EXPECT_EQ(windows->Main()->painter->Scale(), 3) << "the painter follows the scale";
    ExpectDrawingAt({32, 144, 960, 480}, kStatusBack);

    // Back in a window: the status screen's size at the display scale, at its place.
    windows->SetFullScreen(false);
    Settle();
    EXPECT_FALSE(IsFullScreen());
    EXPECT_EQ(Geometry().w, 640);
    EXPECT_EQ(Geometry().h, 320);
    EXPECT_EQ(Geometry().x, 400);
    EXPECT_EQ(Geometry().y, 80);
    EXPECT_EQ(windows->Main()->painter->Scale(), 2);
    EXPECT_EQ(Pixel(0, 0), ui::Image::Pack(kStatusBack) & 0xFFFFFF);

    // And the field again, in and out of full screen: where it was before.
    app.Show(field);
    app.Hide(status);
    Settle();
    windows->ToggleFullScreen();
    Settle();
    windows->ToggleFullScreen();
    Settle();
    EXPECT_EQ(Geometry().w, windowed.w);
    EXPECT_EQ(Geometry().h, windowed.h);
    EXPECT_EQ(Geometry().x, windowed.x);
    EXPECT_EQ(Geometry().y, windowed.y);
}

// The battle shakes its window by moving the screen 200 twips left and right of where it
// stands; in full screen the window stays and the drawing moves instead, then comes back.
TEST_F(FullScreenTest, AScreenThatMovesWhileShownMovesItsDrawing) {
    Plain& battle = app.Open(std::make_unique<Plain>(app, "戦闘", 6600, 4200, 1500, 1500, kFieldBack));
    windows->SetFullScreen(true);
    Settle();
    ExpectDrawingAt({72, 104, 880, 560}, kFieldBack);
    for (const int offset : {-200, 200, 0}) {
        SCOPED_TRACE(offset);
        battle.SetLeft(1500 + offset);
        Settle();
        EXPECT_EQ(Geometry().x, 0);
        ExpectDrawingAt({72 + offset / 15 * 2, 104, 880, 560}, kFieldBack);
    }
}

TEST_F(FullScreenTest, TheMainWindowCanStartInFullScreen) {
    windows->SetFullScreen(true);
    app.Open(std::make_unique<Plain>(app, "Role Playing Game", 6600, 4200, 0, 0, kFieldBack));
    Settle();
    EXPECT_TRUE(IsFullScreen());
    ExpectDrawingAt({72, 104, 880, 560}, kFieldBack);
    windows->SetFullScreen(false);
    Settle();
    EXPECT_EQ(Geometry().w, 880);
    EXPECT_EQ(Geometry().h, 560);
}

TEST_F(FullScreenTest, ButtonsAreHitInTheCentredDrawing) {
    Plain& screen = app.Open(std::make_unique<Plain>(app, "Role Playing Game", 6600, 4200, 0, 0, kFieldBack));
    ui::Button ok(screen, 1500, 1500, 1500, 750, "OK", nullptr);
    windows->SetFullScreen(true);
    Settle();
    const WindowManager::Window& w = *windows->Main();
    const SDL_Rect place = w.painter->PlaceOf(ok, screen);
    const SDL_Point window{w.fit.x + place.x + place.w / 2, w.fit.y + place.y + place.h / 2};
    const SDL_Point drawing = w.fit.FromWindow(window.x, window.y);
    EXPECT_EQ(w.painter->ButtonAt(screen, drawing.x, drawing.y), &ok);
    EXPECT_EQ(w.painter->ButtonAt(screen, window.x, window.y), nullptr) << "the offset matters here";
}

// The main window of a running session, by title.
SDL_Window* WindowTitled(const std::string& title) {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && title == SDL_GetWindowTitle(w)) return w;
    return nullptr;
}

bool WindowIsFullScreen(const std::string& title) {
    SDL_Window* w = WindowTitled(title);
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void PushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false, Uint32 window = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.mod = modifiers;
    SDL_PushEvent(&e);
}

void PushKeyUp(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = modifiers;
    SDL_PushEvent(&e);
}

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// What a screen got, kept outside it: the screens are gone when the session ends.
struct Record {
    std::vector<int> keys;
    std::vector<bool> fullScreenAtKey;  // whether the window was full screen at each key
    int clicks = 0;
    std::function<void()> onKey, onClick;
};

// A main screen with one button that records its keys and clicks.
class Recorder : public ui::Screen {
public:
    Recorder(ui::App& app, Record& record)
        : ui::Screen(app, ui::WindowKind::Main), record_(record), button_(*this, 1500, 1500, 1500, 750, "OK", [this] {
              ++record_.clicks;
              if (record_.onClick) record_.onClick();
          }) {
        SetCaption("keys");
        SetSize(6600, 4200);
        // A menu for a lone Alt to open (Alt+Enter must not): its entry ends the run.
        SetMenu({{"menu", [] { PushQuit(); }}});
    }
    void OnKeyDown(int vk) override {
        record_.keys.push_back(vk);
        record_.fullScreenAtKey.push_back(WindowIsFullScreen("keys"));
        if (record_.onKey) record_.onKey();
    }

private:
    Record& record_;
    ui::Button button_;
};

struct Session {
    explicit Session(bool fullScreen) : sdl([&] {
        SessionOptions options;
        options.allowHeadless = true;
        options.mute = true;
        options.scale = 1;
        options.fullScreen = fullScreen;
        return options;
    }()) {
        app.SetCloseHandler([this] { app.CloseAll(); });
    }
    SdlSession sdl;
    ui::App app{sdl.Clock(), sdl.Dialogs()};
    Record record;
    Recorder& screen = app.Open(std::make_unique<Recorder>(app, record));
};

TEST(FullScreenKeys, F11AndAltEnterToggleOncePerPressAndNeverReachTheScreen) {
    Session s(false);
    s.record.onKey = [&] {
        // Each key the screen gets sets up the next step.
        switch (s.record.keys.size()) {
            case 1:  // "B": a held F11 toggles once; then "V"
                PushKey(SDLK_F11);
                PushKey(SDLK_F11, KMOD_NONE, true);
                PushKey(SDLK_F11, KMOD_NONE, true);
                PushKey(SDLK_v);
                break;
            case 2:  // Alt+Enter, held, toggles back once; the Alt let go after it is no lone
                     // Alt (the menu bar would take Enter); Enter alone presses the button
                PushKey(SDLK_LALT, KMOD_LALT);
                PushKey(SDLK_RETURN, KMOD_LALT);
                PushKey(SDLK_RETURN, KMOD_LALT, true);
                PushKeyUp(SDLK_RETURN, KMOD_LALT);
                PushKeyUp(SDLK_LALT);
                PushKey(SDLK_RETURN);
                PushKey(SDLK_q);  // then the end (a quit request would jump the queue)
                break;
            default:
                PushQuit();
        }
    };
    bool fullScreenAtClick = true;
    s.record.onClick = [&] { fullScreenAtClick = WindowIsFullScreen("keys"); };
    PushKey(SDLK_b);
    EXPECT_EQ(s.sdl.Run(s.app), 0);
    EXPECT_EQ(s.record.keys, (std::vector<int>{ui::keys::kB, ui::keys::kV, 'Q'}));
    EXPECT_EQ(s.record.fullScreenAtKey, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(s.record.clicks, 1) << "Alt+Enter pressed the button, or Enter did not";
    EXPECT_FALSE(fullScreenAtClick);
}

// The player's bindings drive the running session: a rebound key reaches the screen as its
// game key, a key taken away reaches it no more, and full screen follows its new key.
TEST(SessionKeys, ThePlayersBindingsDriveEveryKey) {
    Session s(false);
    KeyBindings keys = KeyBindings::Defaults();
    ASSERT_EQ(keys.Bind("S", GameAction::Status).outcome, KeyBindings::Outcome::Bound);
    ASSERT_EQ(keys.Unbind("V").outcome, KeyBindings::Outcome::Bound);
    ASSERT_EQ(keys.Bind("F12", GameAction::FullScreen).outcome, KeyBindings::Outcome::Bound);
    s.sdl.SetKeyBindings(keys);
    s.record.onKey = [&] {
        switch (s.record.keys.size()) {
            case 1:  // "S" as "B"; then "V", taken away, and F12 before Esc
                PushKey(SDLK_v);
                PushKey(SDLK_F12);
                PushKey(SDLK_ESCAPE);
                break;
            case 2:
                PushKey(SDLK_q);
                break;
            default:
                PushQuit();
        }
    };
    PushKey(SDLK_s);
    EXPECT_EQ(s.sdl.Run(s.app), 0);
    EXPECT_EQ(s.record.keys, (std::vector<int>{ui::keys::kB, ui::keys::kV, 'Q'}));
    EXPECT_EQ(s.record.fullScreenAtKey, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(s.record.clicks, 0) << "Esc reached the screen as the cancel key, not the button";
}

TEST(FullScreenKeys, AClickFindsItsButtonInTheCentredDrawing) {
    // The window covers the 1024 x 768 desktop; the 440 x 280 screen is drawn twice as large
    // from (72, 104). The button (100, 100, 100, 50 at scale 1) lies at (272, 304) to
    // (472, 404) in the window.
    Session s(true);
    s.record.onKey = [&] {
        if (s.record.keys.size() > 1) {
            PushQuit();
            return;
        }
        ASSERT_TRUE(WindowIsFullScreen("keys"));
        const Uint32 id = SDL_GetWindowID(WindowTitled("keys"));
        // On the black border: no click. Then on the button: a click.
        for (SDL_Point at : {SDL_Point{10, 10}, SDL_Point{372, 354}}) {
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.windowID = id;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = at.x;
                e.button.y = at.y;
                SDL_PushEvent(&e);
            }
        }
        PushKey(SDLK_q);  // then the end (a quit request would jump the queue)
    };
    PushKey(SDLK_b);
    EXPECT_EQ(s.sdl.Run(s.app), 0);
    EXPECT_EQ(s.record.clicks, 1);
}

// A replay's band lies below the screen's drawing, in a window grown by it, in a window and
// in full screen: it covers nothing of the screen (its foot shows the money on the shop and
// status screens). Without the band the window is the screen's size again.
TEST_F(FullScreenTest, TheReplaysBandLiesBelowTheDrawingAndCoversNothingOfIt) {
    app.Open(std::make_unique<Plain>(app, "field", 6600, 4200, 1500, 1500, kFieldBack));
    Settle();
    const uint32_t back = ui::Image::Pack(kFieldBack) & 0xFFFFFF;
    const uint32_t band = ui::Image::Pack(chrome::kCaption) & 0xFFFFFF;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "a window");
        windows->SetFullScreen(full);
        windows->SetBanner("リプレイ中");
        Settle();
        // The drawing at scale 2: 880 x 560, its place in the window.
        const ScreenFit fit = windows->Main()->fit;
        const int bottom = fit.y + 280 * fit.scale - 1;
        if (!full) {
            EXPECT_EQ(Geometry().w, 880);
            EXPECT_EQ(Geometry().h, 560 + 40) << "the window grows by the band";
        }
        for (int x : {fit.x, fit.x + 440 * fit.scale / 2, fit.x + 440 * fit.scale - 1}) {
            EXPECT_EQ(Pixel(x, bottom), back) << "the screen's foot at " << x;
            EXPECT_EQ(Pixel(x, fit.y), back) << "the screen's top at " << x;
            EXPECT_EQ(Pixel(x, bottom + 1 + 2), band) << "the band at " << x;
        }
        windows->SetBanner("");
        Settle();
        if (full) EXPECT_NE(Pixel(fit.x, bottom + 3), band) << "a band left";
        else EXPECT_EQ(Geometry().h, 560) << "the band gone, the window is the screen's size";
    }
}

}  // namespace
}  // namespace veldane::platform
