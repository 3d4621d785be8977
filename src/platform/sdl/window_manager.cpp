#include "platform/sdl/window_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/x11_windows.h"

namespace veldane::platform {

ui::Desktop DisplayGeometry::Desktop() const {
    return ui::Desktop{usable.w * ui::kTwipsPerPixel / scale, usable.h * ui::kTwipsPerPixel / scale};
}

bool HeadlessDriverAllowed(const std::string& driver, const char* requested, bool allowHeadless) {
    std::string d = driver;
    std::transform(d.begin(), d.end(), d.begin(), [](unsigned char c) { return std::tolower(c); });
    if (d != "dummy" && d != "offscreen") return true;
    if (allowHeadless) return true;
    std::string r = requested ? requested : "";
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r.find(d) != std::string::npos;
}

bool DisplayMayExist(const std::function<const char*(const char*)>& lookup) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (lookup(name)) return true;
    const char* runtime = lookup("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ec);
}

int AutomaticScale(int usableWidth, int usableHeight) {
    constexpr int kMainWidth = 440, kMainHeight = 280, kMaxScale = 4;
    int scale = 1;
    while (scale < kMaxScale && 4 * kMainWidth * (scale + 1) <= 3 * usableWidth &&
           4 * kMainHeight * (scale + 1) <= 3 * usableHeight)
        ++scale;
    return scale;
}

std::vector<int> FittingScalesOf(int usableWidth, int usableHeight) {
    constexpr int kMainWidth = 440, kMainHeight = 300, kMaxScale = 8;
    std::vector<int> scales{1};
    for (int s = 2; s <= kMaxScale && kMainWidth * s <= usableWidth && kMainHeight * s <= usableHeight; ++s)
        scales.push_back(s);
    return scales;
}

int SideScale(int width, int height, int frameWidth, int frameHeight, int gameScale, const SDL_Rect& usable) {
    const int roomW = std::min(kSideWindowRoomWidth, usable.w), roomH = std::min(kSideWindowRoomHeight, usable.h);
    int scale = std::max(1, gameScale);
    while (scale > 1 && (width * scale + frameWidth > roomW || height * scale + frameHeight > roomH)) --scale;
    return scale;
}

ScreenFit FullScreenFit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    const int w = std::max(1, screenWidth), h = std::max(1, screenHeight);
    ScreenFit fit;
    fit.scale = std::max(1, std::min(windowWidth / w, windowHeight / h));
    fit.x = std::max(0, (windowWidth - w * fit.scale) / 2);
    fit.y = std::max(0, (windowHeight - h * fit.scale) / 2);
    return fit;
}

WindowManager::WindowManager(FontLibrary& fonts, DisplayGeometry geometry) : fonts_(fonts), geometry_(geometry) {}

void WindowManager::FontsChanged() {
    for (Window* w : All()) {
        if (w->painter) w->painter = std::make_unique<ScreenRenderer>(w->renderer, fonts_, w->painter->Scale());
        w->dirty = true;
    }
}

WindowManager::Window::~Window() {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

WindowManager::~WindowManager() {
    sides_.clear();
    main_.reset();
}

std::unique_ptr<WindowManager::Window> WindowManager::CreateLoose(const std::string& caption, int width,
                                                                  int height) {
    return CreateAt(caption, width, height, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

std::unique_ptr<WindowManager::Window> WindowManager::CreateAt(const std::string& caption, int width, int height,
                                                               int x, int y, Uint32 flags, int scale) {
    if (scale <= 0) scale = geometry_.scale;
    auto w = std::make_unique<Window>();
    w->window = SDL_CreateWindow(caption.c_str(), x, y, std::max(1, width), std::max(1, height), flags);
    if (!w->window) return nullptr;
    w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer) return nullptr;
    w->painter = std::make_unique<ScreenRenderer>(w->renderer, fonts_, scale);
    w->fit.scale = scale;
    w->scale = scale;
    w->caption = caption;
    if (!icon_.Empty()) {
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<uint32_t*>(icon_.Pixels().data()), icon_.Width(), icon_.Height(), 32,
                icon_.Width() * 4, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_SetWindowIcon(w->window, s);
            SDL_FreeSurface(s);
        }
    }
    return w;
}

SDL_Rect PlaceSideWindow(const SDL_Rect& wanted, const SideWindowRoom& room) {
    const SDL_Rect& desk = room.desktop;
    const SDL_Rect& main = room.mainFrame;
    const int w = wanted.w, h = wanted.h;
    // Onto the desktop (from its top left corner where the window is larger).
    auto onDesktop = [&](int x, int y) {
        x = std::max(desk.x, std::min(x, desk.x + desk.w - w));
        y = std::max(desk.y, std::min(y, desk.y + desk.h - h));
        return SDL_Rect{x, y, w, h};
    };
    const SDL_Rect titleBar{main.x, main.y, main.w, room.mainTitleBar};
    auto overlaps = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
               b.y < a.y + a.h;
    };
    auto clearOfOthers = [&](const SDL_Rect& r) {
        return std::none_of(room.others.begin(), room.others.end(), [&](const SDL_Rect& o) { return overlaps(r, o); });
    };
    // How good a place is: 0 clear of everything, 1 over the main window only, 2 over
    // another side window too, 3 over the main window's title bar.
    auto rank = [&](const SDL_Rect& r) {
        if (overlaps(r, titleBar)) return 3;
        if (!clearOfOthers(r)) return 2;
        return overlaps(r, main) ? 1 : 0;
    };

    std::vector<SDL_Rect> places{onDesktop(wanted.x, wanted.y), onDesktop(main.x + main.w, main.y),
                                 onDesktop(main.x - w, main.y)};
    // Every place whose edges meet an edge of the desktop, the main window (its title bar
    // included) or another side window, nearest to the wanted place first.
    std::vector<int> xs{wanted.x, desk.x, desk.x + desk.w - w, main.x, main.x + main.w, main.x - w,
                        main.x + main.w - w};
    std::vector<int> ys{wanted.y,           desk.y, desk.y + desk.h - h, main.y, main.y + room.mainTitleBar,
                        main.y + main.h,    main.y - h};
    for (const SDL_Rect& o : room.others) {
        xs.insert(xs.end(), {o.x, o.x + o.w, o.x - w, o.x + o.w - w});
        ys.insert(ys.end(), {o.y, o.y + o.h, o.y - h, o.y + o.h - h});
    }
    std::vector<SDL_Rect> grid;
    for (int x : xs)
        for (int y : ys) grid.push_back(onDesktop(x, y));
    auto distance = [&](const SDL_Rect& r) { return std::abs(r.x - wanted.x) + std::abs(r.y - wanted.y); };
    std::stable_sort(grid.begin(), grid.end(),
                     [&](const SDL_Rect& a, const SDL_Rect& b) { return distance(a) < distance(b); });
    places.insert(places.end(), grid.begin(), grid.end());
    // Beside the main window only where that is clear of everything; else the nearest.
    for (const SDL_Rect& r : places)
        if (rank(r) == 0) return r;
    SDL_Rect best = grid.front();
    int bestRank = rank(best);
    for (const SDL_Rect& r : grid) {
        const int k = rank(r);
        if (k < bestRank) {
            best = r;
            bestRank = k;
        }
    }
    return best;
}

int WindowManager::SideScaleOf(int width, int height) const {
    return SideScale(ui::ToPixels(width), ui::ToPixels(height), frame_[1] + frame_[3], frame_[0] + frame_[2],
                     geometry_.scale, geometry_.usable);
}

int WindowManager::BandPixels(const Window& w, int scale) const {
    return w.isMain && !w.banner.empty() ? kMenuBarPixels * scale : 0;
}

void WindowManager::SizeToScreen(Window& w) {
    SetSize(w, std::max(1, ui::ToPixels(w.width) * w.scale),
            std::max(1, ui::ToPixels(w.height) * w.scale + BandPixels(w, w.scale)));
}

std::unique_ptr<WindowManager::Window> WindowManager::Create(ui::Screen& screen, bool isMain) {
    const bool side = !isMain && main_;
    // A side window has a scale of its own, at most the game's, at which it fits the desktop.
    const int scale = side ? SideScaleOf(screen.Width(), screen.Height()) : geometry_.scale;
    const int band = isMain && !banner_.empty() ? kMenuBarPixels * scale : 0;
    const int width = ui::ToPixels(screen.Width()) * scale, height = ui::ToPixels(screen.Height()) * scale + band;
    // A screen that never chose a place (0, 0) goes where the window manager puts it.
    const bool placed = screen.Left() != 0 || screen.Top() != 0;
    int x = placed ? geometry_.usable.x + geometry_.Pixels(screen.Left()) : int(SDL_WINDOWPOS_UNDEFINED);
    int y = placed ? geometry_.usable.y + geometry_.Pixels(screen.Top()) : int(SDL_WINDOWPOS_UNDEFINED);
    SideWindowRoom room;
    SDL_Rect wanted{x, y, width, height};
    if (side) {
        // A side window is wholly on the desktop, clear of the main window's title bar and
        // where there is room clear of the main window and of the other side windows, its
        // frame counted: the main window's, as the window manager decorates both alike (in
        // full screen, the last frame seen).
        room = Room();
        wanted = SDL_Rect{placed ? x : room.mainFrame.x + room.mainFrame.w, placed ? y : room.mainFrame.y,
                          width + frame_[1] + frame_[3], height + frame_[0] + frame_[2]};
        const SDL_Rect at = PlaceSideWindow(wanted, room);
        // A new window's place is where its frame goes (the window manager puts the inside
        // below and right of it); with no window manager there is no frame.
        x = at.x;
        y = at.y;
    }
    // A side window is made hidden, told what it is, then shown: window managers read that
    // when a window appears. The main window may start in full screen, at the size it
    // takes when it leaves it.
    Uint32 flags = 0;
    if (side) flags = SDL_WINDOW_HIDDEN;
    else if (isMain && fullScreen_) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto w = CreateAt(screen.Caption(), width, height, x, y, flags, scale);
    if (!w) return nullptr;
    if (isMain) w->banner = banner_;
    if (side && frame_[0] + frame_[1] + frame_[2] + frame_[3] == 0) {
        // No frame seen yet (the game started in full screen): the window manager says
        // which frame it will give the window, and the place is chosen again with it.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (AskFrame(w->window, top, left, bottom, right) && top + left + bottom + right > 0) {
            frame_[0] = top, frame_[1] = left, frame_[2] = bottom, frame_[3] = right;
            wanted.w = width + left + right;
            wanted.h = height + top + bottom;
            const SDL_Rect at = PlaceSideWindow(wanted, room);
            SDL_SetWindowPosition(w->window, at.x, at.y);
        }
    }
    w->isMain = isMain;
    w->screen = &screen;
    w->width = screen.Width();
    w->height = screen.Height();
    w->left = screen.Left();
    w->top = screen.Top();
    w->dialog = screen.IsDialog();
    if (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) CoverDisplay(*w);
    if (side) {
        PrepareSideWindow(w->window, main_->window,
                          screen.IsDialog() ? SideWindowStyle::Dialog : SideWindowStyle::Plain);
        SDL_ShowWindow(w->window);
    }
    return w;
}

SDL_Rect WindowManager::FrameOf(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    if (top + left + bottom + right > 0) frame_[0] = top, frame_[1] = left, frame_[2] = bottom, frame_[3] = right;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    return SDL_Rect{x - left, y - top, w + left + right, h + top + bottom};
}

SideWindowRoom WindowManager::Room() {
    SideWindowRoom room;
    room.desktop = geometry_.usable;
    if (main_) {
        room.mainFrame = FrameOf(main_->window);
        // The title bar is the frame's top: none in full screen.
        int top = 0;
        SDL_GetWindowBordersSize(main_->window, &top, nullptr, nullptr, nullptr);
        room.mainTitleBar = fullScreen_ ? 0 : top;
        if (fullScreen_) {
            // The main window covers its display, which may be larger than the usable desktop.
            SDL_Rect display{};
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(main_->window)), &display) == 0)
                room.mainFrame = display;
        }
    }
    for (const auto& side : sides_) room.others.push_back(FrameOf(side->window));
    return room;
}

void WindowManager::Apply(Window& w, ui::Screen& screen) {
    if (w.caption != screen.Caption()) {
        SDL_SetWindowTitle(w.window, screen.Caption().c_str());
        w.caption = screen.Caption();
    }
    // A full-screen window keeps covering the desktop: the screen's size and place wait
    // until it leaves full screen.
    const bool wait = w.isMain && fullScreen_;
    if (w.width != screen.Width() || w.height != screen.Height()) {
        w.width = screen.Width();
        w.height = screen.Height();
        if (!w.isMain) w.scale = SideScaleOf(w.width, w.height);
        if (wait) w.resizeLater = true;
        else SizeToScreen(w);
        w.dirty = true;
    }
    if (w.left != screen.Left() || w.top != screen.Top()) {
        w.left = screen.Left();
        w.top = screen.Top();
        if (wait) w.moveLater = true;
        else Place(w);
    }
    if (w.screen != &screen) {
        w.screen = &screen;
        w.dirty = true;
    }
}

void WindowManager::SetSize(Window& w, int width, int height) {
    // With no window manager SDL would also raise the window over the side windows, which
    // nothing would put back above it.
    if (!SizeWithoutWindowManager(w.window, width, height)) SDL_SetWindowSize(w.window, width, height);
}

void WindowManager::Place(Window& w) {
    // A screen's place is the place of its outer frame, as where the window manager put the
    // window when it was made; SDL places the inside, so add the frame.
    int frameTop = 0, frameLeft = 0;
    SDL_GetWindowBordersSize(w.window, &frameTop, &frameLeft, nullptr, nullptr);
    SDL_SetWindowPosition(w.window, geometry_.usable.x + geometry_.Pixels(w.left) + frameLeft,
                          geometry_.usable.y + geometry_.Pixels(w.top) + frameTop);
}

void WindowManager::CoverDisplay(Window& w) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w.window)), &display) == 0)
        PlaceWithoutWindowManager(w.window, display);
}

void WindowManager::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (!main_) {
        fullScreen_ = on;
        return;
    }
    Window& w = *main_;
    const Uint64 now = SDL_GetTicks64();
    if (on && !windowedPlace_) KeepWindowedPlace();
    if (SDL_SetWindowFullscreen(w.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    fullScreen_ = on;
    lastFullScreenChange_ = now;
    if (on) {
        CoverDisplay(w);
    } else {
        // Back at the display scale with the size of the screen shown: set always, as SDL
        // restores the size it had only where a window manager does it (not under the dummy
        // driver, nor under X11 without a window manager). The place is the one it last had
        // at rest out of full screen, unless the screen chose another one meanwhile; set
        // always too, as SDL's own memory of it is not to be trusted after quick changes.
        const int width = std::max(1, ui::ToPixels(w.width) * w.scale);
        const int height = std::max(1, ui::ToPixels(w.height) * w.scale + BandPixels(w, w.scale));
        SetSize(w, width, height);
        if (w.moveLater) {
            Place(w);
        } else if (windowedPlace_) {
            // SDL moves the frame to the place given less the frame's size as it knows it
            // now, which is none yet for a window just out of full screen: the frame goes
            // back where it was whatever SDL thinks its size is.
            int top = 0, left = 0;
            SDL_GetWindowBordersSize(w.window, &top, &left, nullptr, nullptr);
            SDL_SetWindowPosition(w.window, windowedFrame_.x + left, windowedFrame_.y + top);
            PlaceWithoutWindowManager(w.window, {windowedPlace_->x, windowedPlace_->y, width, height});
            // A window manager may still put it elsewhere as it finishes leaving full
            // screen: the next few moves are checked (MainMoved), and the place itself a
            // little later (CheckPlace).
            placeChecks_ = kPlaceChecks;
            placeCheckAt_ = now + kPlaceCheckMs;
        }
        w.resizeLater = w.moveLater = false;
    }
    w.dirty = true;
}

void WindowManager::SetScale(const DisplayGeometry& geometry) {
    geometry_ = geometry;
    if (main_) {
        Window& w = *main_;
        w.scale = geometry_.scale;
        // In full screen the window keeps covering the display; its size at the new scale
        // is taken when it leaves full screen.
        if (!fullScreen_) {
            SizeToScreen(w);
            Place(w);
        }
        w.dirty = true;
    }
    for (auto& side : sides_) {
        Window& w = *side;
        w.scale = SideScaleOf(w.width, w.height);
        SizeToScreen(w);
        w.dirty = true;
    }
    // The screens place the main window anew at the new scale (they are centred again)
    // before the next Sync: the side windows are placed around it where it is then.
    placeSidesAgain_ = !sides_.empty();
}

void WindowManager::PlaceSidesAgain() {
    for (auto& side : sides_) {
        Window& w = *side;
        // Placed again among the others as they are now, wanted where it is.
        SideWindowRoom room = Room();
        const SDL_Rect self = FrameOf(w.window);
        std::erase_if(room.others, [&](const SDL_Rect& r) {
            return r.x == self.x && r.y == self.y && r.w == self.w && r.h == self.h;
        });
        const SDL_Rect at = PlaceSideWindow(self, room);
        if (at.x != self.x || at.y != self.y) {
            int top = 0, left = 0;
            SDL_GetWindowBordersSize(w.window, &top, &left, nullptr, nullptr);
            SDL_SetWindowPosition(w.window, at.x + left, at.y + top);
        }
    }
}

void WindowManager::KeepWindowedPlace() {
    SDL_Point at{};
    SDL_GetWindowPosition(main_->window, &at.x, &at.y);
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(main_->window, &top, &left, nullptr, nullptr);
    windowedPlace_ = at;
    windowedFrame_ = SDL_Point{at.x - left, at.y - top};
}

void WindowManager::MainMoved() {
    if (!main_ || fullScreen_) return;
    // Moved while at rest out of full screen (by the player, or to a screen's place): that
    // is the place to come back to. In a quick series of changes SDL reports the places the
    // window passes through (late, or before the window manager moved it back), so only a
    // window at rest tells its place.
    if (SDL_GetTicks64() - lastFullScreenChange_ >= kFullScreenSettleMs) {
        placeChecks_ = 0;
        if (windowedPlace_) KeepWindowedPlace();
        return;
    }
    if (!windowedPlace_ || placeChecks_ == 0) return;
    if (PutBackWhereItWas()) --placeChecks_;
}

bool WindowManager::PutBackWhereItWas() {
    const SDL_Point at = PlaceNow(main_->window);
    if (at.x == windowedPlace_->x && at.y == windowedPlace_->y) return false;
    if (MoveInsideTo(main_->window, *windowedPlace_)) return true;
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(main_->window, &top, &left, nullptr, nullptr);
    SDL_SetWindowPosition(main_->window, windowedFrame_.x + left, windowedFrame_.y + top);
    return true;
}

std::optional<int64_t> WindowManager::MsUntilPlaceCheck() const {
    if (!placeCheckAt_) return std::nullopt;
    const Uint64 now = SDL_GetTicks64();
    return *placeCheckAt_ > now ? static_cast<int64_t>(*placeCheckAt_ - now) : 0;
}

void WindowManager::CheckPlace() {
    if (!placeCheckAt_ || SDL_GetTicks64() < *placeCheckAt_) return;
    placeCheckAt_.reset();
    if (!main_ || fullScreen_ || !windowedPlace_) return;
    // Checked again after a move, until it stays or the checks run out (a window manager
    // that insists on another place keeps it).
    if (placeChecks_ > 0 && PutBackWhereItWas()) {
        --placeChecks_;
        placeCheckAt_ = SDL_GetTicks64() + kPlaceCheckMs;
    }
}

void WindowManager::Frame(Window& w, const ui::Screen* screen) {
    ScreenFit fit;
    fit.scale = w.scale;
    const bool full = w.isMain && fullScreen_ && screen;
    if (full) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
        // The band goes below the drawing, in full screen too.
        fit = FullScreenFit(ui::ToPixels(screen->Width()), ui::ToPixels(screen->Height()) + BandPixels(w, 1), outW,
                            outH);
        if (w.restingScreen != screen) {
            w.restingScreen = screen;
            w.restingLeft = screen->Left();
            w.restingTop = screen->Top();
        }
        // The window stays where it is: the drawing moves as the window would have.
        fit.x += ui::ToPixels(screen->Left() - w.restingLeft) * fit.scale;
        fit.y += ui::ToPixels(screen->Top() - w.restingTop) * fit.scale;
    } else {
        w.restingScreen = nullptr;
    }
    if (!w.painter || w.painter->Scale() != fit.scale)
        w.painter = std::make_unique<ScreenRenderer>(w.renderer, fonts_, fit.scale);
    w.fit = fit;
    // The clear ignores the viewport and paints the whole window; the drawing's clip
    // rectangles are relative to the viewport, as are its coordinates.
    SDL_RenderSetViewport(w.renderer, nullptr);
    if (full) {
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
        const SDL_Rect drawing{fit.x, fit.y, ui::ToPixels(screen->Width()) * fit.scale,
                               ui::ToPixels(screen->Height()) * fit.scale};
        SDL_RenderSetViewport(w.renderer, &drawing);
    } else if (screen && BandPixels(w, fit.scale) > 0) {
        // The screen draws in its own part of the window, the band below it.
        const SDL_Rect drawing{0, 0, ui::ToPixels(screen->Width()) * fit.scale, ui::ToPixels(screen->Height()) * fit.scale};
        SDL_RenderSetViewport(w.renderer, &drawing);
    }
}

void WindowManager::Sync(ui::App& app) {
    if (ui::Screen* m = app.MainScreen()) {
        if (!main_) {
            main_ = Create(*m, true);
            // With no window manager nothing gives a new window the keyboard.
            if (main_) GiveKeyboard(main_->window);
        } else {
            Apply(*main_, *m);
        }
    }
    // After a change of scale, once the main window has its new size and place.
    if (placeSidesAgain_ && main_) {
        placeSidesAgain_ = false;
        PlaceSidesAgain();
    }
    // Side windows whose screens went away go with them.
    bool changed = false;
    for (auto& w : sides_) {
        if (!ScreenOf(*w, app)) {
            w.reset();
            changed = true;
        }
    }
    sides_.erase(std::remove(sides_.begin(), sides_.end(), nullptr), sides_.end());
    for (const auto& s : app.Screens()) {
        if (s->Kind() != ui::WindowKind::Side || !s->Visible()) continue;
        if (Window* w = Of(s.get())) {
            Apply(*w, *s);
        } else if (auto made = Create(*s, false)) {
            sides_.push_back(std::move(made));
            changed = true;
        }
    }
    // Who has the keyboard: the newest dialog while one is open, else the main window. It
    // is handed over whenever windows come or go: a new window may have taken it, and a
    // closed one leaves it with whichever window the window manager picks, or (with no
    // window manager) with none at all.
    if (changed && main_) GiveKeyboard(KeyboardOwner()->window);
}

WindowManager::Window* WindowManager::KeyboardOwner() const {
    for (auto it = sides_.rbegin(); it != sides_.rend(); ++it)
        if ((*it)->dialog) return it->get();
    return main_.get();
}

ui::Screen* WindowManager::ScreenOf(const Window& w, const ui::App& app) const {
    if (w.isMain) return app.MainScreen();
    if (!w.screen || !app.IsOpen(w.screen) || !w.screen->Visible()) return nullptr;
    return w.screen;
}

WindowManager::Window* WindowManager::ById(Uint32 id) const {
    for (Window* w : All())
        if (SDL_GetWindowID(w->window) == id) return w;
    return nullptr;
}

WindowManager::Window* WindowManager::Of(const ui::Screen* screen) const {
    if (!screen) return nullptr;
    for (const auto& w : sides_)
        if (w->screen == screen) return w.get();
    if (main_ && main_->screen == screen) return main_.get();
    return nullptr;
}

std::vector<WindowManager::Window*> WindowManager::All() const {
    std::vector<Window*> all;
    if (main_) all.push_back(main_.get());
    for (const auto& w : sides_) all.push_back(w.get());
    return all;
}

namespace {

// A band as high as a menu bar below the drawing: white text on the caption's blue.
void DrawBanner(ScreenRenderer& painter, const std::string& text, const SDL_Rect& band) {
    painter.Fill(band, chrome::kCaption);
    const int pad = 2 * painter.Scale();
    painter.DrawText(text, chrome::kMenuFont, ui::colours::kWhite, SDL_Rect{band.x + pad, band.y + pad, band.w - 2 * pad, band.h - pad},
                     ui::Align::Centre);
}

}  // namespace

void WindowManager::Paint(Window& w, ui::App& app) {
    ui::Screen* s = ScreenOf(w, app);
    Frame(w, s);
    if (s) {
        w.painter->Draw(*s);
        w.drawnScreen = s;
        w.drawnChanges = s->Changes();
    } else if (!w.presented) {
        // Nothing shown yet: a plain grey window.
        SDL_SetRenderDrawColor(w.renderer, chrome::kFace.r, chrome::kFace.g, chrome::kFace.b, 255);
        SDL_RenderClear(w.renderer);
    }
    if (s && BandPixels(w, w.fit.scale) > 0) {
        // Below the drawing, in window pixels.
        SDL_RenderSetViewport(w.renderer, nullptr);
        SDL_RenderSetClipRect(w.renderer, nullptr);
        const int width = ui::ToPixels(s->Width()) * w.fit.scale;
        const SDL_Rect band{w.fit.x, w.fit.y + ui::ToPixels(s->Height()) * w.fit.scale, width,
                            BandPixels(w, w.fit.scale)};
        DrawBanner(*w.painter, w.banner, band);
    }
    if (w.overlay) w.overlay(*w.painter);
    SDL_RenderPresent(w.renderer);
    w.painter->EndFrame();
    w.dirty = false;
    const bool first = !w.presented;
    w.presented = true;
    if (first && w.isMain && firstPresent_) firstPresent_();
}

void WindowManager::SetBanner(const std::string& text) {
    banner_ = text;
    if (!main_ || main_->banner == text) return;
    const bool resize = main_->banner.empty() != text.empty();
    main_->banner = text;
    // The window grows by the band, or gives it back; in full screen the drawing makes room.
    if (resize && !fullScreen_) SizeToScreen(*main_);
    main_->dirty = true;
}

void WindowManager::Redraw(ui::App& app, bool force) {
    for (Window* w : All()) {
        const ui::Screen* s = ScreenOf(*w, app);
        const bool changed = s && (s != w->drawnScreen || s->Changes() != w->drawnChanges);
        if (force || w->dirty || changed) Paint(*w, app);
    }
}

bool WindowManager::TakeWindowInput(const GameInput& in) {
    if (in.kind == GameInput::Kind::FullScreen) {
        ToggleFullScreen();
        return true;
    }
    if (in.kind == GameInput::Kind::Moved) {
        // A main window dragged, also while a box waits, is remembered as placed.
        if (const Window* w = ById(in.window); w && w->isMain) MainMoved();
        return true;
    }
    return false;
}

bool WindowManager::IsQuitRequest(const SDL_Event& e) const {
    if (e.type == SDL_QUIT) return true;
    if (e.type != SDL_WINDOWEVENT || e.window.event != SDL_WINDOWEVENT_CLOSE) return false;
    const Window* w = ById(e.window.windowID);
    return w && w->isMain;
}

}  // namespace veldane::platform
