#pragma once
// The OS windows of the screens that are up. One main window shows the full screen that
// takes the keyboard (App::MainScreen) and takes its caption, size and place when that
// screen changes; it is never hidden. In full-screen mode it covers the desktop instead,
// and the screen shown is drawn as large as it fits at a whole scale, centred, with black
// around it. Each side screen gets a window of its own, created when it comes up and
// destroyed when it goes. Windows are drawn from their screens' widget trees when
// something in them changed or the system asks for a repaint.

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/input.h"
#include "platform/sdl/screen_renderer.h"
#include "ui/app.h"
#include "ui/image.h"

namespace veldane::platform {

// Display scale and twips to window pixels.
struct DisplayGeometry {
    int scale = 1;
    SDL_Rect usable{0, 0, 1920, 1080};  // the usable desktop in pixels

    int Pixels(int twips) const { return ui::ToPixels(twips) * scale; }
    // The desktop as the screens see it: twips divided by the scale.
    ui::Desktop Desktop() const;
};

// The largest scale at which the main window (440 x 280 pixels) takes at most three
// quarters of the usable desktop each way; 1 to 4.
int AutomaticScale(int usableWidth, int usableHeight);
// The scales (1 to 8, smallest first) at which the main window with its menu bar (440 x 300
// pixels) fits wholly on a usable desktop of this size; always at least 1.
std::vector<int> FittingScalesOf(int usableWidth, int usableHeight);

// Where a screen's drawing lies in a window: drawn at `scale`, its top-left corner at
// (x, y) window pixels.
struct ScreenFit {
    int scale = 1;
    int x = 0, y = 0;
    // A window pixel as a pixel of the screen's drawing (outside it where the window's
    // pixel lies outside the drawing).
    SDL_Point FromWindow(int windowX, int windowY) const { return SDL_Point{windowX - x, windowY - y}; }
};

// A screen of screenWidth x screenHeight pixels at scale 1 (menu bar included) in a full-
// screen window: the largest whole scale at which all of it fits, centred. A screen that
// does not fit even at scale 1 is drawn at scale 1, centred along a side where it fits and
// from the window's top or left edge along a side where it does not (its menu bar and
// left edge stay in view).
ScreenFit FullScreenFit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// Whether the video driver SDL picked may be used: a real display always; the dummy and
// offscreen drivers (nothing on screen) only when the caller allows it or the environment
// variable SDL_VIDEODRIVER (requested) asked for that driver.
bool HeadlessDriverAllowed(const std::string& driver, const char* requested, bool allowHeadless);

// Whether a display may be there to connect to, from the environment (lookup gives a
// variable's value, null when unset or empty): SDL_VIDEODRIVER names a driver, DISPLAY or
// WAYLAND_DISPLAY is set, or the default Wayland socket lies in XDG_RUNTIME_DIR.
bool DisplayMayExist(const std::function<const char*(const char*)>& lookup);

// The largest desktop a side window is made for, in pixels with its frame: its own scale
// keeps it within this (and the usable desktop) whatever the game's scale.
constexpr int kSideWindowRoomWidth = 1280;
constexpr int kSideWindowRoomHeight = 720;

// The scale a side window of width x height pixels (at scale 1, its frame frameWidth x
// frameHeight more) is drawn at: the game's scale, or the largest below it at which the
// window fits both kSideWindowRoomWidth x kSideWindowRoomHeight and the usable desktop;
// at least 1.
int SideScale(int width, int height, int frameWidth, int frameHeight, int gameScale, const SDL_Rect& usable);

// What a side window's place is chosen among, every rectangle with its window frame.
struct SideWindowRoom {
    SDL_Rect desktop{0, 0, 0, 0};    // the usable desktop
    SDL_Rect mainFrame{0, 0, 0, 0};  // the main window (in full screen: the display it covers)
    // Rows of the main window's title bar, at the top of mainFrame, with its close button;
    // 0 where it has none (full screen, no window manager).
    int mainTitleBar = 0;
    std::vector<SDL_Rect> others;  // the side windows already open
};

// Where a side window goes (wanted: where its screen wanted it, with its frame). Always
// wholly on the desktop (a window larger than the desktop at its top left corner), and
// never over the main window's title bar, where its close button is, when there is any
// room below or beside it. Of the places that are, the first that overlaps neither the
// main window nor another side window; else the first that overlaps no other side
// window; else the first at all. Places are tried in this order: where the screen wanted
// it, right of the main window, left of it (both as high as the main window), then every
// place along the edges of the desktop, the main window and the other side windows,
// nearest to the wanted place first (only these when nothing clear of the main window is
// left, as in full screen).
SDL_Rect PlaceSideWindow(const SDL_Rect& wanted, const SideWindowRoom& room);

class WindowManager {
public:
    struct Window {
        Window() = default;
        ~Window();
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        // Draws the window at the scale of `fit`: the display scale, or in full screen the
        // scale the screen shown fits at (remade when that changes, as what it keeps
        // depends on its scale).
        std::unique_ptr<ScreenRenderer> painter;
        // Where the drawing lies in the window; mouse positions go through fit.FromWindow
        // before the painter's hit tests.
        ScreenFit fit;
        bool isMain = false;
        // The scale the window's screen is drawn at out of full screen: the display scale
        // for the main window; a side window's own (SideScale).
        int scale = 1;
        bool dialog = false;  // takes the keyboard while it is open
        ui::Screen* screen = nullptr;  // the screen shown; compare only, until found open
        // What was last applied or drawn.
        std::string caption;
        int width = -1, height = -1, left = -1, top = -1;
        // A size or place the screen took while the window was full screen, applied when it
        // leaves full screen.
        bool resizeLater = false, moveLater = false;
        // In full screen: the screen drawn and its place when it was first drawn there. A
        // screen that moves while shown (the battle's window shake) moves its drawing.
        const ui::Screen* restingScreen = nullptr;
        int restingLeft = 0, restingTop = 0;
        const ui::Screen* drawnScreen = nullptr;
        uint64_t drawnChanges = 0;
        bool dirty = true;
        bool presented = false;
        // Drawn over the screen (a message box).
        std::function<void(ScreenRenderer&)> overlay;
        // A line in a band of its own below the drawing, which the window grows by while
        // there is one (a replay says so there): it covers nothing of the screen.
        std::string banner;
    };

    WindowManager(FontLibrary& fonts, DisplayGeometry geometry);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    void SetIcon(const ui::Image& icon) { icon_ = icon; }

    // Brings the windows in line with the screens that are up.
    void Sync(ui::App& app);
    // Draws and presents every window whose screen changed (all with force).
    void Redraw(ui::App& app, bool force = false);
    // The font library shows another language: every window's text drawn so far is let go
    // and drawn anew at its next frame.
    void FontsChanged();

    Window* Main() const { return main_.get(); }
    // The main window's banner line (none: empty); drawn again when it changes.
    void SetBanner(const std::string& text);
    Window* ById(Uint32 id) const;
    Window* Of(const ui::Screen* screen) const;
    // The screen a window shows now, or null (checked against the open screens).
    ui::Screen* ScreenOf(const Window& w, const ui::App& app) const;
    std::vector<Window*> All() const;

    // The window that should have the keyboard: the newest open dialog, else the main window.
    Window* KeyboardOwner() const;

    // Called after the main window's first present.
    void OnFirstPresent(std::function<void()> f) { firstPresent_ = std::move(f); }

    // Draws one window now (screen and overlay) and presents it.
    void Paint(Window& w, ui::App& app);

    // Full screen for the main window: the window covers the desktop (its own size, no mode
    // change) and the screen shown is drawn as large as it fits, centred. Leaving it puts the
    // window back at the display scale, with the size and place of the screen shown. Before
    // the main window exists this says how it is made.
    void SetFullScreen(bool on);
    void ToggleFullScreen() { SetFullScreen(!fullScreen_); }
    // A new display scale (and usable desktop): every window takes its size at it at once
    // (a side window at its own scale, SideScale). The main window out of full screen goes
    // to its screen's place at the new scale, where the screens put it (Sync); each side
    // window is then placed again by the side windows' rules, wanted where it is, once the
    // main window's new size and place are known (at the next Sync).
    void SetScale(const DisplayGeometry& geometry);
    bool FullScreen() const { return fullScreen_; }
    // The main window was moved (by the window manager, say): just after it left full
    // screen, a place other than the one it had before is put right.
    void MainMoved();
    // A window manager may take a move asked of it while it is still leaving full screen,
    // and then put the frame back without telling: the place is also checked a while after
    // leaving full screen, whether or not a move was seen. How long until that check is due
    // (none when there is nothing to check), and the check itself, done when due.
    std::optional<int64_t> MsUntilPlaceCheck() const;
    void CheckPlace();

    // Whether an event asks the program to end: a quit event (a signal) or a close request
    // of the main window.
    bool IsQuitRequest(const SDL_Event& e) const;
    // The inputs that mean the same whoever has the keyboard, the main loop or a message
    // box: the full-screen command and the main window moved. False for any other input.
    bool TakeWindowInput(const GameInput& in);

    // A window not bound to any screen (a message box with nothing to sit on).
    std::unique_ptr<Window> CreateLoose(const std::string& caption, int width, int height);

private:
    // scale: the window's drawing scale (0: the display scale).
    std::unique_ptr<Window> CreateAt(const std::string& caption, int width, int height, int x, int y,
                                     Uint32 flags = 0, int scale = 0);
    std::unique_ptr<Window> Create(ui::Screen& screen, bool isMain);
    void Apply(Window& w, ui::Screen& screen);
    // A window's place with its frame, noting the frame when it has one.
    SDL_Rect FrameOf(SDL_Window* window);
    // Where side windows may go: the desktop, the main window, the side windows open.
    SideWindowRoom Room();
    // Gives a window the inside size of width x height pixels.
    void SetSize(Window& w, int width, int height);
    // Gives a window out of full screen the size of its screen at its scale (the main
    // window's band below it included).
    void SizeToScreen(Window& w);
    // The main window's band below the drawing, in pixels at scale (0: no band).
    int BandPixels(const Window& w, int scale) const;
    // The scale a side window's screen of width x height twips is drawn at.
    int SideScaleOf(int width, int height) const;
    // Places the side windows again among the others as they are now (after a change of
    // scale, once the main window has its new size and place).
    void PlaceSidesAgain();
    // Moves a window to the place of its screen (w.left, w.top).
    void Place(Window& w);
    // Keeps the main window's place and its frame's, to come back to from full screen.
    void KeepWindowedPlace();
    // Makes a full-screen window cover its display where no window manager does it.
    void CoverDisplay(Window& w);
    // Chooses the painter and the drawing's place for a frame of the screen shown (null:
    // none yet) and clears what lies around it.
    void Frame(Window& w, const ui::Screen* screen);

    FontLibrary& fonts_;
    DisplayGeometry geometry_;
    ui::Image icon_;
    std::unique_ptr<Window> main_;
    std::vector<std::unique_ptr<Window>> sides_;
    std::function<void()> firstPresent_;
    bool fullScreen_ = false;
    bool placeSidesAgain_ = false;  // after a change of scale, at the next Sync
    std::string banner_;            // the main window's band line, also before it exists
    // The window manager's frame around a window (top, left, bottom, right) as last seen on
    // a window that has one: in full screen the main window has none, yet side windows do.
    int frame_[4] = {0, 0, 0, 0};
    // The main window's place (its inside, on the desktop) when it was last at rest out of
    // full screen, and when full screen last changed: leaving full screen puts it back there.
    std::optional<SDL_Point> windowedPlace_;
    SDL_Point windowedFrame_{};  // the place of its frame then
    int placeChecks_ = 0;        // moves still to check after leaving full screen
    static constexpr int kPlaceChecks = 3;
    Uint64 lastFullScreenChange_ = 0;
    std::optional<Uint64> placeCheckAt_;  // when the place is next checked (CheckPlace)
    static constexpr Uint64 kPlaceCheckMs = 300;
    // Puts the main window back at its windowed place if it is elsewhere; false where it is there.
    bool PutBackWhereItWas();
    // How long after a change to or from full screen the window counts as at rest.
    static constexpr Uint64 kFullScreenSettleMs = 1000;
};

}  // namespace veldane::platform
