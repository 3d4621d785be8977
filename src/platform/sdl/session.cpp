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

#include "core/utf8_path.h"
#include "platform/sdl/desktop_system.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/input.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/picture_files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/trace.h"
#include "platform/sdl/window_manager.h"
#include "platform/sdl/x11_windows.h"
#include "ui/clock.h"

namespace veldane::platform {

namespace {

// Why a run started without sound cannot turn it on, in the game's language (SetTranslator).
constexpr const char* kNoSoundReason = N_("この回は音なしで始まりました（--mute）");

const char* const kNoDisplay =
    "No display found: VELDANE needs a graphical desktop (X11 or Wayland). Start it from a desktop "
    "session, or set DISPLAY to the X server to use.";

// SDL and its add-on libraries, shut down in the right order whatever happens.
struct Libraries {
    explicit Libraries(const SessionOptions& options) {
        // Checked before SDL looks for a display: with none at all, SDL's Wayland probe
        // prints its own complaint about XDG_RUNTIME_DIR before the game could say more.
        if (!options.allowHeadless && !DesktopDisplayMayExist()) throw StartupError(kNoDisplay);
        // The video driver where the system needs one chosen, and the system's quit requests
        // (signals; on Windows console events and the end of the session) as quit events.
        PrepareDesktop();
        // A software renderer that presents without OpenGL: one thread and a few
        // megabytes instead of a CPU OpenGL stack.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        // Closing the last window is a close request like any other, handled by the game.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_APP_NAME, "VELDANE");
        // The first click on a window that does not have the focus presses what it hits,
        // instead of only focusing the window.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw StartupError(std::string(kNoDisplay) + " (SDL: " + SDL_GetError() + ")");
        video = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "";
        if (!HeadlessDriverAllowed(name, std::getenv("SDL_VIDEODRIVER"), options.allowHeadless))
            throw StartupError(kNoDisplay);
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

}  // namespace

std::filesystem::path SdlSession::ProgramFolder() {
    std::filesystem::path base = std::filesystem::current_path();
    if (char* p = SDL_GetBasePath()) {
        base = TextPath(p);
        SDL_free(p);
    }
    return base;
}

struct SdlSession::Impl {
    explicit Impl(const SessionOptions& o)
        : options(o),
          // The font lookup needs no SDL: it runs while SDL connects to the display.
          fontLookup(std::async(std::launch::async, [language = o.language] { return FindGameFonts(language); })),
          libraries(o),
          base(ProgramFolder()),
          geometry(MeasureDisplay(o.scale)),
          fonts(fontLookup.get()),
          controllers(clock),
          trace(o.debugLog),
          windows(fonts, geometry),
          dialogs(windows, input, trace) {
        windows.SetFullScreen(options.fullScreen);
        dialogs.AnswerOnceShown(options.quitAfterFirstFrame);
        silentVolume = options.volume;
        if (options.mute) {
            sound = std::make_unique<ui::SilentSound>();
        } else {
            // The audio device opens once the first frame is up: opening it (and, with no
            // sound card, falling back to the silent driver) must not delay the window.
            auto mixer = std::make_unique<MixerSound>(base, options.volume, /*openNow=*/false);
            mixer->SetMute(options.startMuted);
            mixerSound = mixer.get();
            sound = std::move(mixer);
        }
    }

    // Every event goes through the one input reader; its inputs go to the app.
    void HandleEvent(ui::App& app, const SDL_Event& e);
    void HandleInput(ui::App& app, const GameInput& in);
    // While a driver drives, the player's keys and clicks end its drive instead of
    // reaching the app; true when the input was taken so.
    bool TakeOver(ui::App& app, const GameInput& in);
    // Answers a quit request through the app's close handler.
    // onSignal: the request came from SIGTERM, SIGINT or SIGHUP, not from a window.
    void Quit(ui::App& app, bool onSignal);
    void Key(ui::App& app, Uint32 windowId, int vk, bool repeat = false);
    // A held gamepad direction presses its arrow again when its repeat is due.
    void RepeatGamepad(ui::App& app) {
        if (int vk = controllers.DueRepeat()) Key(app, KeyboardWindowId(), vk, /*repeat=*/true);
    }
    void Click(ui::App& app, const GameInput& in);

    SessionOptions options;
    std::future<GameFonts> fontLookup;
    Libraries libraries;
    std::filesystem::path base;
    DisplayGeometry geometry;
    FontLibrary fonts;
    std::unique_ptr<ui::Sound> sound;
    MixerSound* mixerSound = nullptr;  // the sound when not muted
    int silentVolume = 100;            // the volume kept in a run without sound
    std::string noSoundReason = kNoSoundReason;  // in the game's language
    // Who takes the key or button pressed while a key is being chosen.
    std::function<void(const std::string&)> capture;
    ui::SteadyClock clock;
    Controllers controllers;
    Trace trace;
    InputReader input{controllers};
    WindowManager windows;
    SdlDialogs dialogs;
    ui::Driver* driver = nullptr;  // during Run, when one drives the app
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
    impl_->dialogs.SetCaptions(translator.Text(kCancelCaption), translator.Text(kYesCaption),
                               translator.Text(kNoCaption));
    impl_->noSoundReason = translator.Text(kNoSoundReason);
}

bool SdlSession::LanguageChanging(const ui::Translator& next, std::string& error) {
    const std::string language = next.Language();
    if (language != impl_->fonts.Language()) {
        GameFonts found;
        try {
            found = FindGameFonts(language);
        } catch (const StartupError& e) {
            error = e.what();
            return false;
        }
        if (!FontLibrary::CanOpen(found, error)) return false;
        impl_->fonts.Use(std::move(found));
        impl_->windows.FontsChanged();
    }
    SetTranslator(next);
    return true;
}

void SdlSession::SetKeyBindings(const KeyBindings& bindings) { impl_->input.SetBindings(bindings); }

int SdlSession::Volume() const { return impl_->mixerSound ? impl_->mixerSound->Volume() : impl_->silentVolume; }

bool SdlSession::SetVolume(int volume, std::string& /*error*/) {
    if (impl_->mixerSound) impl_->mixerSound->SetVolume(volume);
    else impl_->silentVolume = std::clamp(volume, 0, 100);
    return true;
}

bool SdlSession::Muted() const { return !impl_->mixerSound || impl_->mixerSound->Muted(); }

bool SdlSession::SetMute(bool mute, std::string& error) {
    if (!impl_->mixerSound) {
        if (mute) return true;
        error = impl_->noSoundReason;
        return false;
    }
    impl_->mixerSound->SetMute(mute);
    return true;
}

std::vector<int> SdlSession::FittingScales() const { return FittingScalesOf(impl_->geometry.usable.w, impl_->geometry.usable.h); }

bool SdlSession::SetScale(int scale, std::string& error) {
    Impl& m = *impl_;
    // The desktop may have changed since the start (another monitor, a new resolution).
    m.geometry = MeasureDisplay(m.geometry.scale);
    const std::vector<int> fit = FittingScales();
    if (std::find(fit.begin(), fit.end(), scale) == fit.end()) {
        error = "the window does not fit the desktop at scale " + std::to_string(scale);
        return false;
    }
    m.geometry.scale = scale;
    m.windows.SetScale(m.geometry);
    return true;
}

bool SdlSession::FullScreen() const { return impl_->windows.FullScreen(); }

bool SdlSession::SetFullScreen(bool on, std::string& error) {
    impl_->windows.SetFullScreen(on);
    if (impl_->windows.FullScreen() == on) return true;
    error = SDL_GetError();
    return false;
}

void SdlSession::CaptureNextInput(std::function<void(const std::string& input)> taken) {
    // While a driver drives, the player's next key is the one that stops it: the reader is
    // never left waiting for a key then (a replay keeps its own capture: game/window_replay.h).
    if (impl_->driver && impl_->driver->Driving()) return;
    impl_->capture = std::move(taken);
    impl_->input.SetCapture(true);
}

void SdlSession::StopCapture() {
    impl_->capture = nullptr;
    impl_->input.SetCapture(false);
}

ui::Pictures SdlSession::LoadPictures(const std::filesystem::path& dir) {
    ui::Pictures pictures = LoadPictureFiles(dir);
    impl_->windows.SetIcon(pictures.windowIcon);
    return pictures;
}

void SdlSession::Impl::Key(ui::App& app, Uint32 windowId, int vk, bool repeat) {
    if (vk == 0) return;
    WindowManager::Window* w = windows.ById(windowId);
    if (w && !w->isMain) {
        if (ui::Screen* s = windows.ScreenOf(*w, app)) {
            app.KeyDownOn(*s, vk, repeat);
            if (trace.On()) trace.Line("key " + std::to_string(vk) + (repeat ? " (held)" : "") + " to " + s->Caption());
        }
        return;
    }
    // A key of no window (SDL may hand one over before the window has the keyboard) is the
    // screen's in front, as any key of the main window.
    app.KeyDown(vk, repeat);
    if (trace.On()) {
        const ui::Screen* main = app.MainScreen();
        trace.Line("key " + std::to_string(vk) + (repeat ? " (held)" : "") + " to " + (main ? main->Caption() : "no screen"));
    }
}

void SdlSession::Impl::Click(ui::App& app, const GameInput& in) {
    WindowManager::Window* w = windows.ById(in.window);
    ui::Screen* s = w ? windows.ScreenOf(*w, app) : nullptr;
    if (!s) return;
    // The hit tests take pixels of the drawing, which a full-screen window shows off its corner.
    const SDL_Point at = w->fit.FromWindow(in.x, in.y);
    const std::optional<size_t> menu = w->painter->MenuEntryAt(*s, at.x, at.y);
    ui::Button* button = menu ? nullptr : w->painter->ButtonAt(*s, at.x, at.y);
    if (in.kind == GameInput::Kind::MouseDown) {
        // A click gives its window the keyboard: with no window manager nothing else would.
        if (SDL_GetKeyboardFocus() != w->window) GiveKeyboard(w->window);
        press = Press{in.window, menu, button};
        return;
    }
    const Press down = press;
    press = Press{};
    if (down.window != in.window) return;
    if (menu && down.menu == menu) app.ClickMenu(*s, *menu);
    else if (button && down.button == button) app.ClickButton(*s, *button);
}

namespace {
// A fresh press of any key or button, or a click: what ends a driver's drive, whether or not
// the key means anything to the game.
bool IsPlayerPress(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: return e.key.repeat == 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_CONTROLLERBUTTONDOWN: return true;
        default: return false;
    }
}
}  // namespace

void SdlSession::Impl::HandleEvent(ui::App& app, const SDL_Event& e) {
    const std::vector<GameInput> inputs = input.Read(e);
    // The press that ends a drive does nothing else: not a game key, nor full screen, nor
    // the key a key row waits for.
    if (driver && driver->Driving() && IsPlayerPress(e)) {
        driver->PlayerTakesOver(app, e.type == SDL_MOUSEBUTTONDOWN ? ui::Driver::Stop::Click : ui::Driver::Stop::Key);
        trace.Line("the player takes over from the replay");
        for (const GameInput& in : inputs)
            if (in.kind == GameInput::Kind::Repaint || in.kind == GameInput::Kind::Moved) HandleInput(app, in);
        return;
    }
    for (const GameInput& in : inputs) HandleInput(app, in);
}

bool SdlSession::Impl::TakeOver(ui::App& app, const GameInput& in) {
    using Kind = GameInput::Kind;
    if (!driver || !driver->Driving()) return false;
    switch (in.kind) {
        case Kind::KeyDown:
        case Kind::Command:
        case Kind::FullScreen:
            driver->PlayerTakesOver(app, ui::Driver::Stop::Key);
            trace.Line("the player takes over from the replay");
            return true;
        case Kind::MouseDown:
            driver->PlayerTakesOver(app, ui::Driver::Stop::Click);
            trace.Line("the player takes over from the replay");
            return true;
        case Kind::KeyUp:
        case Kind::MouseUp:
            return true;
        default:
            return false;
    }
}

void SdlSession::Impl::HandleInput(ui::App& app, const GameInput& in) {
    using Kind = GameInput::Kind;
    // While a driver drives, the full-screen key is a key like any other: it ends the drive.
    if (in.kind == GameInput::Kind::FullScreen && TakeOver(app, in)) return;
    if (windows.TakeWindowInput(in)) {
        // Full screen is the windows' own; the app only hears of it (a recording keeps it).
        if (in.kind == GameInput::Kind::FullScreen) {
            app.FullScreenChanged(windows.FullScreen());
            trace.Line(windows.FullScreen() ? "full screen on" : "full screen off");
        }
        return;
    }
    if (TakeOver(app, in)) return;
    switch (in.kind) {
        case Kind::KeyDown:
            Key(app, in.window, in.vk, in.repeat);
            break;
        case Kind::KeyUp:
            break;
        case Kind::Command:
            // Commands belong to the main window: a side window's own keys are its buttons'.
            if (WindowManager::Window* w = windows.ById(in.window); !w || w->isMain) {
                app.RunCommand(in.command, in.repeat);
                trace.Line("command " + std::to_string(static_cast<int>(in.command)) + (in.repeat ? " (held)" : ""));
            }
            break;
        case Kind::MouseDown:
        case Kind::MouseUp:
            if (in.left) Click(app, in);
            // A click anywhere takes the keyboard back from the menu bar (a click on an
            // entry has opened it first).
            if (in.kind == Kind::MouseUp) app.LeaveMenuMode();
            break;
        case Kind::CloseWindow: {
            WindowManager::Window* w = windows.ById(in.window);
            ui::Screen* s = w ? windows.ScreenOf(*w, app) : nullptr;
            if (!s && w && w->isMain && app.IsOpen(w->screen)) s = w->screen;
            if (s) app.RequestClose(*s);
            else if (w && w->isMain) app.CloseAll();
            break;
        }
        case Kind::Repaint:
            if (WindowManager::Window* w = windows.ById(in.window)) w->dirty = true;
            break;
        case Kind::FullScreen:
        case Kind::Moved:
            break;  // the windows' own (above)
        case Kind::Captured:
            if (auto taken = std::move(capture)) {
                capture = nullptr;
                taken(in.input);
                trace.Line("captured " + in.input);
            }
            break;
        case Kind::Quit:
            Quit(app, true);
            break;
    }
}

void SdlSession::Impl::Quit(ui::App& app, bool onSignal) {
    trace.Line(onSignal ? "quit request (a signal)" : "quit request (the main window)");
    // A quit during a drive is the player's: the drive ends, then the game closes as ever.
    if (driver && driver->Driving())
        driver->PlayerTakesOver(app, onSignal ? ui::Driver::Stop::Signal : ui::Driver::Stop::WindowClosed);
    // Ended by a signal (a logout, a kill), nobody may be there to answer a box on the way
    // out (e.g. that the last save failed): each is answered at once, said on stderr only.
    if (onSignal) dialogs.EndingOnSignal();
    // The same path as the main window's close button: the app's close handler.
    if (ui::Screen* s = app.MainScreen()) app.RequestClose(*s);
    else app.CloseAll();
}

bool SdlSession::QuitRequested() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

int SdlSession::Run(ui::App& app, ui::Driver* driver) {
    Impl& m = *impl_;
    m.driver = driver;
    auto driving = [&] { return driver && driver->Driving(); };
    bool firstFrame = false;
    m.windows.OnFirstPresent([&] { firstFrame = true; });
    // A box at start (e.g. the question about the save) has shown the main window already.
    if (m.windows.Main() && m.windows.Main()->presented) firstFrame = true;
    // What the first frame need not wait for: the sound device and the gamepads.
    auto openSound = [&] {
        if (m.mixerSound) m.mixerSound->Open();
        m.libraries.StartControllers();
    };
    auto settle = [&] {
        app.Collect();
        if (driver) m.windows.SetBanner(driver->Banner());
        m.windows.Sync(app);
        m.windows.Redraw(app);
        if (firstFrame) {
            firstFrame = false;
            if (m.options.quitAfterFirstFrame) {
                app.CloseAll();
                app.Collect();
            } else {
                openSound();
                m.trace.Line("first frame");
            }
        }
    };
    // A quit request (SIGTERM, SIGINT, SIGHUP or the main window's close button) goes before
    // every key and click queued ahead of it: an event watch sees it the moment SDL queues it,
    // and the loop answers it before the next queued event. The queued event itself is then
    // skipped, once for each request answered early.
    struct Watch {
        Impl* impl;
        int seen = 0;
        int signals = 0;  // of them, the ones from a signal
    } watch{&m};
    auto watcher = [](void* data, SDL_Event* e) -> int {
        auto* w = static_cast<Watch*>(data);
        if (w->impl->windows.IsQuitRequest(*e)) ++w->seen;
        if (e->type == SDL_QUIT) ++w->signals;
        return 0;
    };
    SDL_AddEventWatch(watcher, &watch);
    int answeredEarly = 0;
    auto answerQuitRequests = [&] {
        while (watch.seen > 0 && app.Running()) {
            --watch.seen;
            ++answeredEarly;
            const bool onSignal = watch.signals > 0;
            if (onSignal) --watch.signals;
            m.Quit(app, onSignal);
            app.Collect();
        }
    };
    // The end of the user's session where the system may stop the program as soon as it has
    // said so (Windows): the quit request is answered at once, inside the system's call.
    OnSessionEnd([&] {
        if (!app.Running()) return;
        if (watch.seen == 0) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        answerQuitRequests();
    });
    // A quit request during the start-up ends the program before its window is shown.
    if (QuitRequested()) {
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) {}
        m.Quit(app, true);
        app.Collect();
    }
    if (app.Running()) settle();
    while (app.Running()) {
        // Sleep until an event comes or the next timer is due: no polling, no frame rate.
        // While a driver drives, its steps are the app's timers.
        std::optional<int64_t> due = driving() ? driver->MsUntilStep() : app.MsUntilNextTimer();
        // After the drive, its last step (how it ended) once the windows show the hand-over.
        if (const std::optional<int64_t> last = driver && !driving() ? driver->MsUntilStep() : std::nullopt;
            last && (!due || *last < *due))
            due = last;
        if (const std::optional<int64_t> repeat = m.controllers.MsUntilRepeat(); repeat && (!due || *repeat < *due))
            due = repeat;
        if (const std::optional<int64_t> check = m.windows.MsUntilPlaceCheck(); check && (!due || *check < *due))
            due = check;
        const int timeout = due ? static_cast<int>(std::min<int64_t>(*due, 60000)) : 60000;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeout)) {
            // Every event already queued is handled before the windows are redrawn once: a
            // flood of keys costs the screens' work, not a frame per key.
            const Uint32 batchStart = SDL_GetTicks();
            bool more = true;
            while (more && app.Running()) {
                answerQuitRequests();
                if (!app.Running()) break;
                if (m.windows.IsQuitRequest(e) && answeredEarly > 0) {
                    --answeredEarly;
                } else {
                    m.HandleEvent(app, e);
                    app.Collect();
                }
                // Redraw at least every 50 ms while the queue stays full, so a held key still
                // shows its steps.
                more = SDL_GetTicks() - batchStart < 50 && SDL_PollEvent(&e);
                if (more && !app.Running()) break;
            }
            answerQuitRequests();
            if (app.Running()) settle();
        }
        if (!app.Running()) break;
        m.RepeatGamepad(app);
        m.windows.CheckPlace();
        app.Collect();
        if (!app.Running()) break;
        if (driving()) {
            if (const std::optional<int64_t> step = driver->MsUntilStep(); step && *step <= 0) driver->Step(app);
        } else {
            app.RunDueTimers();
            if (const std::optional<int64_t> last = driver ? driver->MsUntilStep() : std::nullopt;
                last && *last <= 0 && app.Running())
                driver->Step(app);
        }
        answerQuitRequests();
        settle();
    }
    OnSessionEnd(nullptr);
    m.driver = nullptr;
    SDL_DelEventWatch(watcher, &watch);
    m.windows.OnFirstPresent(nullptr);
    return 0;
}

void SdlSession::ShowFatal(const std::string& message) {
    std::fprintf(stderr, "veldane: %s\n", message.c_str());
    if (DesktopShowsBoxes()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VELDANE", message.c_str(), nullptr);
}

void SdlSession::ShowCommandLineError(const std::string& message) {
    std::fputs(message.c_str(), stderr);
    if (!ProgramHasConsole()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VELDANE", message.c_str(), nullptr);
}

}  // namespace veldane::platform
