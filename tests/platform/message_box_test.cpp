// The drawn message box: answered from the keyboard, the mouse or a close request, shown
// over the window of the screen that asked.

#include "platform/sdl/message_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "sdl_fixture.h"
#include "support/test_doubles.h"
#include "ui/app.h"

namespace veldane::platform {
namespace {

class Owner : public ui::Screen {
public:
    explicit Owner(ui::App& app) : ui::Screen(app, ui::WindowKind::Main) {
        SetCaption("Role Playing Game");
        SetSize(6600, 4200);
    }
};

class MessageBoxTest : public testing::SdlVideoTest {
protected:
    // A main-window screen that owns the boxes; its size of 6600 x 4200 gives the 880 x 560
    // drawing at scale 2 that the full-screen test centres on.
    void SetUp() override {
        testing::SdlVideoTest::SetUp();
        // The construction order matters: the dialogs draw into these windows and read this input,
        // and the app sends MsgBox through the dialogs, so every box below is the SDL-drawn one.
        windows = std::make_unique<WindowManager>(*fonts, DisplayGeometry{2, {0, 0, 1920, 1080}});
        dialogs = std::make_unique<SdlDialogs>(*windows, input);
        app = std::make_unique<ui::App>(clock, *dialogs);
        owner = &app->Open(std::make_unique<Owner>(*app));
        windows->Sync(*app);
        windows->Redraw(*app);
        // Drops whatever creating and drawing the window queued, so each test's box sees only the
        // events that test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Resets in the reverse order of SetUp, because each object was built over references to the
    // ones reset after it.
    void TearDown() override {
        app.reset();
        dialogs.reset();
        windows.reset();
        testing::SdlVideoTest::TearDown();
    }
    Uint32 MainId() const { return SDL_GetWindowID(windows->Main()->window); }
    // Every key goes to the main window; repeat marks an auto-repeated press, which the box must
    // ignore.
    void PushKey(SDL_Keycode key, bool down = true, bool repeat = false, Uint16 modifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = MainId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        SDL_PushEvent(&e);
    }
    // A full click is a press followed by a release at the same point, in the window's own pixels.
    void PushClick(SDL_Point at) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = MainId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.x;
            e.button.y = at.y;
            SDL_PushEvent(&e);
        }
    }
    void PushClose() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = MainId();
        SDL_PushEvent(&e);
    }
    // Lays out the same text and caption the tests pass to MsgBox, so the rectangles it returns
    // are where the real box draws its buttons.
    BoxLayout Layout(ui::BoxButtons buttons) {
        ui::BoxRequest r{"宝箱を開けますか？", "確認", buttons, owner};
        return LayOutBox(*windows->Main()->painter, r, windows->Main()->painter->Bounds(), true);
    }
    // Integer halving, e.g. {10, 20, 31, 7} gives {25, 23}.
    static SDL_Point Centre(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

    ui::ManualClock clock;
    // Members are initialised in declaration order, so the clock must come before controllers, and
    // controllers before input.
    Controllers controllers{clock};
    InputReader input{controllers};
    std::unique_ptr<WindowManager> windows;
    std::unique_ptr<SdlDialogs> dialogs;
    std::unique_ptr<ui::App> app;
    Owner* owner = nullptr;
};

TEST_F(MessageBoxTest, EnterAnswersOk) {
    // The key is queued before MsgBox, because MsgBox only returns once it has read an answer from
    // the queue.
    PushKey(SDLK_RETURN);
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kOk);
}

TEST_F(MessageBoxTest, RightThenSpaceAnswersCancel) {
    // Right moves the focus to the second button, and Space presses the focused one.
    PushKey(SDLK_RIGHT);
    PushKey(SDLK_SPACE);
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel);
}

TEST_F(MessageBoxTest, AutoRepeatIsNoAnswer) {
    // If the repeated Space answered, the result would be OK; only the later Escape may answer.
    PushKey(SDLK_SPACE, true, true);
    PushKey(SDLK_ESCAPE);
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel);
}

TEST_F(MessageBoxTest, ClickOnCancel) {
    // The click lands in the middle of the Cancel button as laid out, before the box is even
    // shown.
    PushClick(Centre(Layout(ui::BoxButtons::OkCancel).cancel));
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel);
}

TEST_F(MessageBoxTest, AQuestionHasTwoButtonsAndItsSecondAnswersNo) {
    // Yes/No uses the second button slot, and that button reports kCancel.
    BoxLayout l = Layout(ui::BoxButtons::YesNo);
    EXPECT_TRUE(l.hasCancel);
    PushClick(Centre(l.cancel));
    EXPECT_EQ(app->MsgBox("前回の冒険の続きから始めますか？", "冒険の記録", ui::BoxButtons::YesNo), ui::kCancel);
}

TEST_F(MessageBoxTest, ClickBesideTheButtonsIsNoAnswer) {
    BoxLayout l = Layout(ui::BoxButtons::OkCancel);
    // Two pixels inside the box's left edge at mid height touches no button; only the later click
    // on OK answers.
    PushClick({l.box.x + 2, l.box.y + l.box.h / 2});
    PushClick(Centre(l.ok));
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kOk);
}

TEST_F(MessageBoxTest, CloseRequestCancels) {
    PushClose();
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel);
    // The close request is spent on the box alone and does not close the screen that asked.
    EXPECT_TRUE(app->IsOpen(owner)) << "the box took the close request";
}

// A second screen in its own side window, used to send a close request from a window other than
// the box's.
class SideOwner : public ui::Screen {
public:
    explicit SideOwner(ui::App& app) : ui::Screen(app, ui::WindowKind::Side) {
        SetCaption("遊び方");
        SetSize(3900, 3240);
    }
};

// The close requests waiting in the queue, by window.
std::vector<Uint32> QueuedCloses() {
    // Peeks at up to 64 queued window events without removing them, then keeps the IDs of the
    // close requests among them.
    std::vector<Uint32> ids;
    SDL_Event e[64];
    const int n = SDL_PeepEvents(e, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (e[i].window.event == SDL_WINDOWEVENT_CLOSE) ids.push_back(e[i].window.windowID);
    return ids;
}

TEST_F(MessageBoxTest, AnotherWindowsCloseRequestDoesNotAnswerTheBoxAndWaitsForIt) {
    // Sync creates the side window; the flush then clears its creation events so only the two
    // pushed events remain.
    SideOwner& side = app->Open(std::make_unique<SideOwner>(*app));
    windows->Sync(*app);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const Uint32 sideId = SDL_GetWindowID(windows->Of(&side)->window);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = sideId;
    SDL_PushEvent(&close);
    PushKey(SDLK_RETURN);
    // Return answers the box even though the side window's close request was queued before it.
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kOk) << "the side window's close answered the box";
    // That request stays in the queue, untouched, for the main loop to handle after the box.
    EXPECT_EQ(QueuedCloses(), std::vector<Uint32>{sideId}) << "the close request is handled after the box";
}

TEST_F(MessageBoxTest, TheMainWindowsCloseRequestGoesOnToEndTheGame) {
    PushClose();
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel);
    // The box answers Cancel but leaves the request queued, so the main loop still sees it and
    // ends the game.
    EXPECT_EQ(QueuedCloses(), std::vector<Uint32>{MainId()}) << "the close request must still reach the main loop";
}

TEST_F(MessageBoxTest, NoFurtherBoxIsShownWhileTheGameIsEnding) {
    // The first box is answered by the main window's close request; the game's code asks a
    // second one before the main loop hears the request: it is answered at once, unseen.
    PushClose();
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel);
    PushKey(SDLK_RETURN);  // would answer OK if the second box waited for keys
    EXPECT_EQ(app->MsgBox("もう一度？", "確認"), ui::kCancel);
    // A box with only OK is likewise answered at once, with its single answer.
    EXPECT_EQ(app->MsgBox("お知らせ", "", ui::BoxButtons::OkOnly), ui::kOk);
    // Only the one close request is still queued; none of the boxes consumed it or queued another.
    EXPECT_EQ(QueuedCloses(), std::vector<Uint32>{MainId()});
}

TEST_F(MessageBoxTest, BoxSitsInsideTheWindowWithItsButtons) {
    const SDL_Rect bounds = windows->Main()->painter->Bounds();
    // Checks both the one- and the two-button boxes: the box lies inside the window, OK lies
    // inside the box, and the text lies below the title bar and above the buttons.
    for (auto buttons : {ui::BoxButtons::OkCancel, ui::BoxButtons::OkOnly}) {
        BoxLayout l = Layout(buttons);
        SDL_Rect inter;
        ASSERT_TRUE(SDL_IntersectRect(&l.box, &bounds, &inter));
        EXPECT_TRUE(SDL_RectEquals(&inter, &l.box));
        ASSERT_TRUE(SDL_IntersectRect(&l.ok, &l.box, &inter));
        EXPECT_TRUE(SDL_RectEquals(&inter, &l.ok));
        EXPECT_EQ(l.hasCancel, buttons == ui::BoxButtons::OkCancel);
        EXPECT_GE(l.text.y, l.titleBar.y + l.titleBar.h);
        EXPECT_GE(l.ok.y, l.text.y + l.text.h);
    }
}

TEST_F(MessageBoxTest, WindowShowsTheScreenAgainAfterTheAnswer) {
    PushKey(SDLK_RETURN);
    app->MsgBox("宝箱を開けますか？", "確認");
    // Once answered, the box is no longer drawn over the window.
    EXPECT_FALSE(windows->Main()->overlay);
    int w = 0, h = 0;
    SDL_Renderer* r = windows->Main()->renderer;
    SDL_GetRendererOutputSize(r, &w, &h);
    uint32_t centre = 0;
    SDL_Rect one{w / 2, h / 2, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &centre, 4);
    // The middle of the window, where the box stood, shows the screen's grey again.
    EXPECT_EQ(centre & 0xFFFFFF, 0xC0C0C0u);
}


// The box over a full-screen window: laid out at the drawing's scale, in its middle, and
// its buttons hit where the centred drawing shows them.
class FullScreenBoxTest : public MessageBoxTest {
protected:
    // Going full screen changes the windows, so they are synced and redrawn again, and the events
    // this queues are flushed.
    void SetUp() override {
        MessageBoxTest::SetUp();
        windows->SetFullScreen(true);
        windows->Sync(*app);
        windows->Redraw(*app);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

TEST_F(FullScreenBoxTest, TheBoxSitsInTheMiddleOfTheDrawingAndItsButtonsAreHitThere) {
    const WindowManager::Window& w = *windows->Main();
    ASSERT_EQ(w.painter->Scale(), 2);
    // A positive offset means the drawing is centred with borders, so drawing and window
    // coordinates differ.
    ASSERT_GT(w.fit.x, 0) << "the drawing lies off the window's corner";
    const BoxLayout l = Layout(ui::BoxButtons::OkCancel);
    // Centred on the 880 x 560 drawing, at its scale.
    EXPECT_NEAR(l.box.x + l.box.w / 2, 440, 1);
    EXPECT_NEAR(l.box.y + l.box.h / 2, 280, 1);
    // The buttons' scale-1 height, doubled at scale 2.
    EXPECT_EQ(l.ok.h, 23 * 2);
    const SDL_Point cancel = Centre(l.cancel);
    // The layout is given in drawing coordinates, so the click adds the fit offset to land on
    // Cancel in window coordinates.
    PushClick({w.fit.x + cancel.x, w.fit.y + cancel.y});
    PushKey(SDLK_RETURN);  // OK, should the click miss
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel);
}

TEST_F(FullScreenBoxTest, AltEnterTogglesFullScreenAndNeverAnswersTheBox) {
    // Right Alt counts as Alt here.
    PushKey(SDLK_RETURN, true, false, KMOD_RALT);
    PushKey(SDLK_F11);
    // An auto-repeated F11 does not toggle again.
    PushKey(SDLK_F11, true, true);
    PushKey(SDLK_RIGHT);
    PushKey(SDLK_RETURN);
    EXPECT_EQ(app->MsgBox("宝箱を開けますか？", "確認"), ui::kCancel) << "answered by Right, Enter alone";
    // The window started full screen, and two toggles bring it back to full screen.
    EXPECT_TRUE(windows->FullScreen()) << "toggled twice: Alt+Enter and one F11 press";
}

}  // namespace
}  // namespace veldane::platform
