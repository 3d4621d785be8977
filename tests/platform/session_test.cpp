// A whole session under the dummy drivers: the game starts, shows its first frame and ends
// with exit code 0.

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "field/field_screen.h"
#include "game/game.h"
#include "platform/gettext_translator.h"
#include "platform/os/os_services.h"
#include "platform/os/stderr_log.h"
#include "platform/sdl/sdl_platform.h"
#include "screens/howto_screen.h"

namespace veldane::platform {
namespace {

TEST(Session, GameRunsToItsFirstFrameAndEnds) {
    SessionOptions options;
    options.allowHeadless = true;
    options.quitAfterFirstFrame = true;
    options.scale = 2;
    SdlSession sdl(options);
    EXPECT_EQ(sdl.Scale(), 2);
    ui::Pictures pictures = ui::Pictures::Plain();
    ui::App app(sdl.Clock(), sdl.Dialogs());
    app.SetDesktop(sdl.Desktop());
    std::unique_ptr<SystemInfo> system = MakePlatformSystemInfo();
    StderrLog log;
    Game game({app, sdl.Sound(), pictures, *system, log}, VELDANE_ASSET_DIR, 1);
    game.Start();
    ASSERT_NE(game.Field(), nullptr);
    EXPECT_EQ(sdl.Run(app), 0);
    EXPECT_FALSE(app.Running());
}

// The language changed back and forth while the main window shows a battle and a side
// window the how-to: each change takes the other language's fonts, every window is drawn
// anew with them between the changes, and the run ends as usual.
TEST(Session, TheLanguageChangesWhileTheWindowsAreShown) {
    SessionOptions options;
    options.allowHeadless = true;
    options.mute = true;
    options.scale = 2;
    SdlSession sdl(options);
    ui::Pictures pictures = ui::Pictures::Plain();
    ui::App app(sdl.Clock(), sdl.Dialogs());
    app.SetDesktop(sdl.Desktop());
    std::unique_ptr<SystemInfo> system = MakePlatformSystemInfo();
    const CatalogueTranslations languages(VELDANE_BUILD_DIR "/locale");
    StderrLog log;
    Game game({app, sdl.Sound(), pictures, *system, log, ui::JapaneseTexts(), &languages, &sdl}, VELDANE_ASSET_DIR, 1);
    game.Start();
    game.ShowHowTo();
    game.State().Enemy = game.State().MonsterTable[1];
    game.Field()->StartBattle();
    const std::vector<std::string> codes{"en", "ja", "en"};
    size_t changed = 0;
    std::vector<std::string> commands;
    // One change a tick; the loop draws every window between two ticks.
    ui::Timer step(app, [&] {
        if (changed == codes.size()) {
            game.EndProgram();
            return;
        }
        std::string error;
        EXPECT_TRUE(game.ChangeLanguage(codes[changed], error)) << error;
        ++changed;
        commands.push_back(game.Battle()->lb1.Text());
    });
    step.SetInterval(1);
    EXPECT_EQ(sdl.Run(app), 0);
    step.SetInterval(0);
    EXPECT_EQ(changed, codes.size());
    EXPECT_EQ(commands, (std::vector<std::string>{"Attack", "攻撃", "Attack"}));
}

// A run started without sound cannot turn it on, and says why in the game's language.
TEST(Session, WhySoundCannotBeTurnedOnIsSaidInTheGamesLanguage) {
    SessionOptions options;
    options.allowHeadless = true;
    options.mute = true;
    SdlSession sdl(options);
    const CatalogueTranslations languages(VELDANE_BUILD_DIR "/locale");
    std::string error;
    std::unique_ptr<ui::Translator> english = languages.Load("en", error);
    ASSERT_TRUE(english) << error;
    struct Case {
        const ui::Translator& texts;
        const char* why;
    };
    for (const Case& c : {Case{*english, "this run started without sound (--mute)"},
                          Case{ui::JapaneseTexts(), "この回は音なしで始まりました（--mute）"}}) {
        SCOPED_TRACE(c.why);
        sdl.SetTranslator(c.texts);
        std::string why;
        EXPECT_FALSE(sdl.SetMute(false, why));
        EXPECT_EQ(why, c.why);
        EXPECT_TRUE(sdl.SetMute(true, why)) << "without sound it is off already";
    }
}

// A main screen that counts its keys and runs a step on the first one.
class KeyCounter : public ui::Screen {
public:
    explicit KeyCounter(ui::App& app) : ui::Screen(app, ui::WindowKind::Main) { SetCaption("keys"); }
    void OnKeyDown(int) override {
        ++keys;
        if (keys == 1 && onFirstKey) onFirstKey();
        else if (onKey) onKey();
    }
    int keys = 0;
    std::function<void()> onFirstKey, onKey;
};

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

struct QuitRun {
    int keysAtClose = -1;     // keys handled when the close handler ran
    bool windowAtClose = false;  // whether the main window had been made by then
    int closes = 0;
};

// Runs a session whose main screen is KeyCounter; the close handler ends the run.
QuitRun RunUntilClosed(const std::function<void(KeyCounter&)>& prepare) {
    SessionOptions options;
    options.allowHeadless = true;
    options.mute = true;
    options.scale = 1;
    SdlSession sdl(options);
    ui::App app(sdl.Clock(), sdl.Dialogs());
    KeyCounter& screen = app.Open(std::make_unique<KeyCounter>(app));
    QuitRun run;
    app.SetCloseHandler([&] {
        ++run.closes;
        run.keysAtClose = screen.keys;
        run.windowAtClose = SDL_GetWindowFromID(1) != nullptr;
        app.CloseAll();
    });
    prepare(screen);
    EXPECT_EQ(sdl.Run(app), 0);
    return run;
}

TEST(Session, AQuitRequestGoesBeforeEveryKeyQueuedAheadOfIt) {
    const QuitRun run = RunUntilClosed([](KeyCounter& screen) {
        PushKey(SDLK_b);
        // While the first key is handled, a flood of keys comes, then a close request.
        screen.onFirstKey = [] {
            for (int i = 0; i < 600; ++i) PushKey(i % 2 ? SDLK_v : SDLK_b);
            PushQuit();
        };
    });
    EXPECT_EQ(run.closes, 1);
    EXPECT_EQ(run.keysAtClose, 1) << "the close request waited behind the queued keys";
}

TEST(Session, AFloodOfScreenSwitchesIsDrawnOnceForManyKeys) {
    // Each key switches the main window between two sizes, as B and V switch between the
    // field and the status screen. The window follows the screens once per batch of queued
    // keys, not once per key: resizing is what a switch costs (a new window surface).
    int resizes = 0;
    auto count = [](void* data, SDL_Event* e) -> int {
        if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ++*static_cast<int*>(data);
        return 0;
    };
    SDL_AddEventWatch(count, &resizes);
    const QuitRun run = RunUntilClosed([](KeyCounter& screen) {
        PushKey(SDLK_b);
        screen.onFirstKey = [&screen] {
            for (int i = 0; i < 600; ++i) PushKey(i % 2 ? SDLK_v : SDLK_b);
            // Every later key switches the size; the close comes once all have been handled.
            screen.onKey = [&screen] {
                screen.SetSize(screen.keys % 2 ? 6600 : 6480, screen.keys % 2 ? 4200 : 3795);
                if (screen.keys == 601) PushQuit();
            };
        };
    });
    SDL_DelEventWatch(count, &resizes);
    EXPECT_EQ(run.keysAtClose, 601);
    EXPECT_LT(resizes, 60) << "the window was resized for every key";
}

TEST(Session, AQuitRequestDuringTheStartUpEndsBeforeAnyWindowIsShown) {
    const QuitRun run = RunUntilClosed([](KeyCounter&) {
        PushKey(SDLK_b);
        PushQuit();
    });
    EXPECT_EQ(run.closes, 1);
    EXPECT_FALSE(run.windowAtClose);
    EXPECT_EQ(run.keysAtClose, 0);
}

TEST(Session, EverySignalToEndIsAQuitRequestThroughTheCloseHandler) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const QuitRun run = RunUntilClosed([signal](KeyCounter& screen) {
            PushKey(SDLK_b);
            screen.onFirstKey = [signal] { std::raise(signal); };
        });
        EXPECT_EQ(run.closes, 1) << "signal " << signal;
        EXPECT_EQ(run.keysAtClose, 1) << "signal " << signal;
    }
}

// Started with hang-ups ignored (under nohup), the game keeps them ignored: a hang-up does
// not end it; the quit request after the next key does.
TEST(Session, AHangUpIgnoredAtTheStartStaysIgnored) {
    struct sigaction ignore {}, before {}, during {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGHUP, &ignore, &before);
    const QuitRun run = RunUntilClosed([](KeyCounter& screen) {
        PushKey(SDLK_b);
        screen.onFirstKey = [] {
            std::raise(SIGHUP);
            PushKey(SDLK_b);
        };
        screen.onKey = [] { PushQuit(); };
    });
    sigaction(SIGHUP, &before, &during);
    EXPECT_EQ(run.closes, 1);
    EXPECT_EQ(run.keysAtClose, 2) << "the hang-up ended the game";
    EXPECT_EQ(during.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace veldane::platform
