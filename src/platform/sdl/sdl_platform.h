#pragma once
// The SDL platform: the only code that knows SDL. It opens OS windows for the screens
// that are up (one main window shared by the full screens, a window of its own for each
// side screen), draws each from its widget tree, turns keyboard and gamepad events into
// the game's keys and commands through the player's key bindings, plays sound, and draws
// the game's modal message boxes.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>
#include <stdexcept>
#include <string>

#include "core/key_bindings.h"
#include "ui/app.h"
#include "ui/driver.h"
#include "ui/pictures.h"
#include "ui/presentation.h"
#include "ui/sound.h"
#include "ui/translator.h"

namespace veldane::platform {

// A start-up failure with a message for the player (names the missing file or package).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    int scale = 0;               // display scale; 0 picks the largest that fits the desktop
    bool mute = false;           // no sound at all: not even a sound device (--mute)
    bool startMuted = false;     // the sound device opens, silent until the sound is turned on
    int volume = 100;            // 0..100
    bool fullScreen = false;     // the main window starts covering the desktop
    bool allowHeadless = false;  // accept the dummy/offscreen video drivers (tests, benchmarks)
    bool quitAfterFirstFrame = false;  // end the run once the main window has been presented
    std::string language = "ja";       // the language of the texts: chooses the fonts and line breaking
    bool debugLog = false;             // a line on stderr for each key, box and first frame (platform/sdl/trace.h)
};

// The session follows a change of language (ui::LanguageListener): the new language's
// fonts and line breaking, and its captions on the message box's buttons. It is also the
// game's presentation: the settings window changes the volume, the scale, full screen and
// the keys through it while the game runs.
class SdlSession : public ui::LanguageListener, public ui::Presentation {
public:
    // Initialises SDL video, fonts and audio. Throws StartupError.
    explicit SdlSession(const SessionOptions& options);
    ~SdlSession() override;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // The program's folder (SDL_GetBasePath).
    std::filesystem::path BasePath() const;
    // The same, before any session is made (SDL needs no initialising for it).
    static std::filesystem::path ProgramFolder();
    // The folder the game's data lies in (sound names are relative to it); the program's
    // folder until set.
    void SetDataFolder(const std::filesystem::path& folder);
    // The usable desktop in twips, divided by the display scale.
    ui::Desktop Desktop() const;
    int Scale() const override;

    ui::Sound& Sound();
    ui::Dialogs& Dialogs();
    ui::Clock& Clock();
    // The player's language for the texts the platform draws itself (the message box's
    // Cancel button).
    void SetTranslator(const ui::Translator& translator);
    // Another language from the next frame on: its fonts (false with the reason, and
    // nothing changed, when they are missing), its line breaking and its captions. Every
    // window is drawn anew.
    bool LanguageChanging(const ui::Translator& next, std::string& error) override;

    // The player's key bindings: every key and gamepad button is read through them from
    // the next event on (the defaults until set).
    void SetKeyBindings(const KeyBindings& bindings) override;

    // The presentation (ui/presentation.h). In a run started without sound (--mute) there
    // is no sound device: the sound cannot be turned on, the volume is only kept.
    int Volume() const override;
    bool SetVolume(int volume, std::string& error) override;
    bool Muted() const override;
    bool SetMute(bool mute, std::string& error) override;
    // The scales at which the main window, its menu bar included, fits the usable desktop.
    std::vector<int> FittingScales() const override;
    bool SetScale(int scale, std::string& error) override;
    ui::Desktop UsableDesktop() const override { return Desktop(); }
    bool FullScreen() const override;
    bool SetFullScreen(bool on, std::string& error) override;
    void CaptureNextInput(std::function<void(const std::string& input)> taken) override;
    void StopCapture() override;

    // Loads every picture from dir; throws StartupError naming a missing or broken file.
    ui::Pictures LoadPictures(const std::filesystem::path& dir);

    // Whether a quit request (SIGTERM, SIGINT, SIGHUP) has come; the start-up asks between
    // its steps and ends at once when one has. The request stays queued.
    static bool QuitRequested();

    // Runs the event loop until every screen is closed; returns the exit code. A quit
    // request that came during the start-up reaches the app's close handler before any
    // window is shown. With a driver, the driver gives the app its inputs until the player
    // takes over (ui/driver.h): any fresh key, button or click of the player's does, and
    // does nothing else; the reader never waits for a key meanwhile. Its banner is drawn in
    // a band below the main window's drawing, which the window grows by.
    int Run(ui::App& app, ui::Driver* driver = nullptr);

    // A fatal start-up message: a plain system box (when a display exists) and stderr.
    static void ShowFatal(const std::string& message);
    // A command line the program cannot start with: stderr, and where the program has no
    // console to write to (a Windows program started from the desktop) a box as well.
    static void ShowCommandLineError(const std::string& message);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace veldane::platform
