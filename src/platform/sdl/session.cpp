// SdlSession: SDL start-up and shutdown, the display scale, and the event loop that
// feeds keys, clicks, close requests and timer ticks to the App.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>

#include "platform/sdl/fonts.h"
#include "platform/sdl/input.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/window_manager.h"
#include "platform/sdl/x11_safety.h"
#include "ui/clock.h"

namespace veldane::platform {

namespace {

const char* const kNoDisplay =
    "No display found: VELDANE needs a graphical desktop (X11 or Wayland). Start it from a desktop "
    "session, or set DISPLAY to the X server to use.";

// SDL and its add-on libraries, shut down in the right order whatever happens.
struct Libraries {
    explicit Libraries(const SessionOptions& options) {
        // A software renderer that presents without OpenGL: one thread and a few
        // megabytes instead of a CPU OpenGL stack.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        // Closing the last window is a close request like any other, handled by the game.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_APP_NAME, "VELDANE");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw StartupError(std::string(kNoDisplay) + " (SDL: " + SDL_GetError() + ")");
        video = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "";
        if (!HeadlessDriverAllowed(name, std::getenv("SDL_VIDEODRIVER"), options.allowHeadless))
            throw StartupError(kNoDisplay);
        if (name == "x11") IgnoreStaleWindowErrors();
        // Keys arrive as key presses, never as text for an input method.
        SDL_StopTextInput();
        if (TTF_Init() != 0) throw StartupError(std::string("SDL_ttf could not start: ") + TTF_GetError());
        ttf = true;
    }
    // Gamepads are welcome but not needed; they are looked for once the first frame is up,
    // and those already plugged in arrive as device events then.
    void StartControllers() {
        if (!controllers) controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    ~Libraries() {
        if (ttf) TTF_Quit();
        IMG_Quit();
        if (controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (video) SDL_Quit();
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    bool video = false, ttf = false, controllers = false;
};

DisplayGeometry MeasureDisplay(int requestedScale) {
    DisplayGeometry g;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = SDL_Rect{0, 0, mode.w, mode.h};
        else usable = SDL_Rect{0, 0, 1024, 768};
    }
    g.usable = usable;
    g.scale = requestedScale > 0 ? requestedScale : AutomaticScale(usable.w, usable.h);
    return g;
}

std::filesystem::path ProgramFolder() {
    std::filesystem::path base = std::filesystem::current_path();
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    return base;
}

}  // namespace

struct SdlSession::Impl {
    explicit Impl(const SessionOptions& o)
        : options(o),
          // The font lookup needs no SDL: it runs while SDL connects to the display.
          fontLookup(std::async(std::launch::async, [language = o.language] { return FindGameFonts(language); })),
          libraries(o),
          base(ProgramFolder()),
          geometry(MeasureDisplay(o.scale)),
          fonts(fontLookup.get()),
          windows(fonts, geometry),
          dialogs(windows, controllers) {
        if (options.mute) {
            sound = std::make_unique<ui::SilentSound>();
        } else {
            // The audio device opens once the first frame is up: opening it (and, with no
            // sound card, falling back to the silent driver) must not delay the window.
            auto mixer = std::make_unique<MixerSound>(base, options.volume, /*openNow=*/false);
            mixerSound = mixer.get();
            sound = std::move(mixer);
        }
    }

    void HandleEvent(ui::App& app, const SDL_Event& e);
    void Key(ui::App& app, Uint32 windowId, int vk);
    void Click(ui::App& app, const SDL_MouseButtonEvent& b);

    SessionOptions options;
    std::future<GameFonts> fontLookup;
    Libraries libraries;
    std::filesystem::path base;
    DisplayGeometry geometry;
    FontLibrary fonts;
    std::unique_ptr<ui::Sound> sound;
    MixerSound* mixerSound = nullptr;  // the sound when not muted
    ui::SteadyClock clock;
    Controllers controllers;
    WindowManager windows;
    SdlDialogs dialogs;
    // The place the left mouse button went down: a click needs both ends on one target.
    struct Press {
        Uint32 window = 0;
        std::optional<size_t> menu;
        const ui::Button* button = nullptr;
    } press;
};

SdlSession::SdlSession(const SessionOptions& options) : impl_(std::make_unique<Impl>(options)) {}
SdlSession::~SdlSession() = default;

std::filesystem::path SdlSession::BasePath() const { return impl_->base; }
void SdlSession::SetDataFolder(const std::filesystem::path& folder) {
    if (impl_->mixerSound) impl_->mixerSound->SetBase(folder);
}
ui::Desktop SdlSession::Desktop() const { return impl_->geometry.Desktop(); }
int SdlSession::Scale() const { return impl_->geometry.scale; }
ui::Sound& SdlSession::Sound() { return *impl_->sound; }
ui::Dialogs& SdlSession::Dialogs() { return impl_->dialogs; }
ui::Clock& SdlSession::Clock() { return impl_->clock; }
void SdlSession::SetTranslator(const ui::Translator& translator) {
    impl_->dialogs.SetCancelCaption(translator.Text(kCancelCaption));
}

ui::Pictures SdlSession::LoadPictures(const std::filesystem::path& dir) {
    ui::Pictures pictures = LoadPictureFiles(dir);
    impl_->windows.SetIcon(pictures.windowIcon);
    return pictures;
}

void SdlSession::Impl::Key(ui::App& app, Uint32 windowId, int vk) {
    if (vk == 0) return;
    WindowManager::Window* w = windows.ById(windowId);
    if (w && !w->isMain) {
        if (ui::Screen* s = windows.ScreenOf(*w, app)) app.KeyDownOn(*s, vk);
        return;
    }
    app.KeyDown(vk);
}

void SdlSession::Impl::Click(ui::App& app, const SDL_MouseButtonEvent& b) {
    WindowManager::Window* w = windows.ById(b.windowID);
    ui::Screen* s = w ? windows.ScreenOf(*w, app) : nullptr;
    if (!s) return;
    const std::optional<size_t> menu = w->painter->MenuEntryAt(*s, b.x, b.y);
    ui::Button* button = menu ? nullptr : w->painter->ButtonAt(*s, b.x, b.y);
    if (b.type == SDL_MOUSEBUTTONDOWN) {
        press = Press{b.windowID, menu, button};
        return;
    }
    const Press down = press;
    press = Press{};
    if (down.window != b.windowID) return;
    if (menu && down.menu == menu) app.ClickMenu(*s, *menu);
    else if (button && down.button == button) app.ClickButton(*s, *button);
}

void SdlSession::Impl::HandleEvent(ui::App& app, const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat passes: holding an arrow walks on.
            Key(app, e.key.windowID, VirtualKeyFor(e.key.keysym.sym));
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            controllers.HandleDeviceEvent(e);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION: {
            SDL_Window* focus = SDL_GetKeyboardFocus();
            Key(app, focus ? SDL_GetWindowID(focus) : 0, controllers.KeyDown(e));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Click(app, e.button);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                WindowManager::Window* w = windows.ById(e.window.windowID);
                ui::Screen* s = w ? windows.ScreenOf(*w, app) : nullptr;
                if (!s && w && w->isMain && app.IsOpen(w->screen)) s = w->screen;
                if (s) app.RequestClose(*s);
                else if (w && w->isMain) app.CloseAll();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (WindowManager::Window* w = windows.ById(e.window.windowID)) w->dirty = true;
            }
            break;
        case SDL_QUIT:
            if (ui::Screen* s = app.MainScreen()) app.RequestClose(*s);
            else app.CloseAll();
            break;
        default:
            break;
    }
}

int SdlSession::Run(ui::App& app) {
    Impl& m = *impl_;
    bool firstFrame = false;
    m.windows.OnFirstPresent([&] { firstFrame = true; });
    // What the first frame need not wait for: the sound device and the gamepads.
    auto openSound = [&] {
        if (m.mixerSound) m.mixerSound->Open();
        m.libraries.StartControllers();
    };
    auto settle = [&] {
        app.Collect();
        m.windows.Sync(app);
        m.windows.Redraw(app);
        if (firstFrame) {
            firstFrame = false;
            if (m.options.quitAfterFirstFrame) {
                app.CloseAll();
                app.Collect();
            } else {
                openSound();
            }
        }
    };
    settle();
    while (app.Running()) {
        // Sleep until an event comes or the next timer is due: no polling, no frame rate.
        const std::optional<int64_t> due = app.MsUntilNextTimer();
        const int timeout = due ? static_cast<int>(std::min<int64_t>(*due, 60000)) : 60000;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeout)) {
            m.HandleEvent(app, e);
            settle();
        }
        if (!app.Running()) break;
        app.RunDueTimers();
        settle();
    }
    m.windows.OnFirstPresent(nullptr);
    return 0;
}

void SdlSession::ShowFatal(const std::string& message) {
    std::fprintf(stderr, "veldane: %s\n", message.c_str());
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VELDANE", message.c_str(), nullptr);
}

}  // namespace veldane::platform
