#include "platform/sdl/window_manager.h"

#include <algorithm>
#include <cctype>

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

int AutomaticScale(int usableWidth, int usableHeight) {
    constexpr int kMainWidth = 440, kMainHeight = 280, kMaxScale = 4;
    int scale = 1;
    while (scale < kMaxScale && 4 * kMainWidth * (scale + 1) <= 3 * usableWidth &&
           4 * kMainHeight * (scale + 1) <= 3 * usableHeight)
        ++scale;
    return scale;
}

WindowManager::WindowManager(FontLibrary& fonts, DisplayGeometry geometry) : fonts_(fonts), geometry_(geometry) {}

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
                                                               int x, int y) {
    auto w = std::make_unique<Window>();
    w->window = SDL_CreateWindow(caption.c_str(), x, y, std::max(1, width), std::max(1, height), 0);
    if (!w->window) return nullptr;
    w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer) return nullptr;
    w->painter = std::make_unique<ScreenRenderer>(w->renderer, fonts_, geometry_.scale);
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

std::unique_ptr<WindowManager::Window> WindowManager::Create(ui::Screen& screen, bool isMain) {
    // A screen that never chose a place (0, 0) goes where the window manager puts it.
    const bool placed = screen.Left() != 0 || screen.Top() != 0;
    const int x = placed ? geometry_.usable.x + geometry_.Pixels(screen.Left()) : int(SDL_WINDOWPOS_UNDEFINED);
    const int y = placed ? geometry_.usable.y + geometry_.Pixels(screen.Top()) : int(SDL_WINDOWPOS_UNDEFINED);
    auto w = CreateAt(screen.Caption(), geometry_.Pixels(screen.Width()), geometry_.Pixels(screen.Height()), x, y);
    if (!w) return nullptr;
    w->isMain = isMain;
    w->screen = &screen;
    w->width = screen.Width();
    w->height = screen.Height();
    w->left = screen.Left();
    w->top = screen.Top();
    return w;
}

void WindowManager::Apply(Window& w, ui::Screen& screen) {
    if (w.caption != screen.Caption()) {
        SDL_SetWindowTitle(w.window, screen.Caption().c_str());
        w.caption = screen.Caption();
    }
    if (w.width != screen.Width() || w.height != screen.Height()) {
        SDL_SetWindowSize(w.window, std::max(1, geometry_.Pixels(screen.Width())),
                          std::max(1, geometry_.Pixels(screen.Height())));
        w.width = screen.Width();
        w.height = screen.Height();
        w.dirty = true;
    }
    if (w.left != screen.Left() || w.top != screen.Top()) {
        // A screen's place is the place of its outer frame, as where the window manager
        // put the window when it was made; SDL places the inside, so add the frame.
        int frameTop = 0, frameLeft = 0;
        SDL_GetWindowBordersSize(w.window, &frameTop, &frameLeft, nullptr, nullptr);
        SDL_SetWindowPosition(w.window, geometry_.usable.x + geometry_.Pixels(screen.Left()) + frameLeft,
                              geometry_.usable.y + geometry_.Pixels(screen.Top()) + frameTop);
        w.left = screen.Left();
        w.top = screen.Top();
    }
    if (w.screen != &screen) {
        w.screen = &screen;
        w.dirty = true;
    }
}

void WindowManager::Sync(ui::App& app) {
    if (ui::Screen* m = app.MainScreen()) {
        if (!main_) main_ = Create(*m, true);
        else Apply(*main_, *m);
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
    // A new window takes the keyboard, and a closed one hands it to whichever window the
    // window manager picks: the main window keeps it, or gets it back.
    if (changed && main_) SDL_RaiseWindow(main_->window);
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

void WindowManager::Paint(Window& w, ui::App& app) {
    if (ui::Screen* s = ScreenOf(w, app)) {
        w.painter->Draw(*s);
        w.drawnScreen = s;
        w.drawnChanges = s->Changes();
    } else if (!w.presented) {
        // Nothing shown yet: a plain grey window.
        SDL_SetRenderDrawColor(w.renderer, chrome::kFace.r, chrome::kFace.g, chrome::kFace.b, 255);
        SDL_RenderClear(w.renderer);
    }
    if (w.overlay) w.overlay(*w.painter);
    SDL_RenderPresent(w.renderer);
    w.painter->EndFrame();
    w.dirty = false;
    const bool first = !w.presented;
    w.presented = true;
    if (first && w.isMain && firstPresent_) firstPresent_();
}

void WindowManager::Redraw(ui::App& app, bool force) {
    for (Window* w : All()) {
        const ui::Screen* s = ScreenOf(*w, app);
        const bool changed = s && (s != w->drawnScreen || s->Changes() != w->drawnChanges);
        if (force || w->dirty || changed) Paint(*w, app);
    }
}

}  // namespace veldane::platform
