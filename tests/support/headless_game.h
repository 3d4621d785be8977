#pragma once
// One whole game without a window, for the tests, the soak, the fuzz target and the
// player bot: a manual clock, message boxes answered from a script (or by whoever
// plays), recorded sound, plain pictures, and an about dialog whose registry is empty and
// whose program starter starts nothing. Keys go in through App::KeyDown, the way the
// platform hands over a player's key presses.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/key_bindings.h"
#include "game/game.h"
#include "game/save_store.h"
#include "screens/system_info.h"
#include "support/service_doubles.h"
#include "support/recording_presentation.h"
#include "support/test_doubles.h"
#include "ui/app.h"
#include "ui/pictures.h"

namespace veldane::headless {

// A folder of its own for a MAP.TXT, removed again with the object.
class MapFolder {
public:
    // rows[0] is map row 1, each written with CR LF; shorter rows and fewer rows are
    // written as they are.
    explicit MapFolder(const std::vector<std::string>& rows);
    ~MapFolder();
    MapFolder(const MapFolder&) = delete;
    MapFolder& operator=(const MapFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Replaces MAP.TXT with exactly these bytes (a fuzzing input need not be lines);
    // false when the file could not be written.
    bool WriteMap(std::string_view bytes);

    // A 200 x 200 map of one tile code, with the given cells set: {x, y, code char}.
    struct Cell {
        int x, y;
        char code;
    };
    static std::vector<std::string> Filled(char fill, const std::vector<Cell>& cells = {});

private:
    std::filesystem::path path_;
};

// A key pressed as a player presses it: looked up in the key bindings under the name the
// platform gives that key (kEnter is "Return", kEscape "Escape", kF1 "F1", 'H' "H" ...), so
// Enter arrives as Space, Esc as "V" and F1 as the how-to command, as in the game; a key
// without a binding arrives as itself, never as a game key. On a side screen's own window
// when on is given. Then the end of the event.
void PressAsPlayer(ui::App& app, int vk, bool repeat = false, ui::Screen* on = nullptr,
                   const KeyBindings& bindings = KeyBindings::Defaults());

class HeadlessGame {
public:
    // Starts a game (the field screen's load step runs) on the map in dataDir. Boxes go
    // to dialogs when given, else to the game's own script (boxes()). With saves, the
    // game keeps its progress there (Game::UseSaves; freshStart as --new-game). The texts
    // are in translator's language (by default the game's own Japanese); a change of
    // language loads its texts from translations and tells languageListener (none: the
    // language cannot be changed; no one is told). beforeStart, when given, sees this
    // headless game before its game starts (a recorder or a replay begins there, on its
    // app and clock).
    HeadlessGame(const std::filesystem::path& dataDir, uint64_t seed, ui::Dialogs* dialogs = nullptr,
                 SaveStore* saves = nullptr, bool freshStart = false,
                 const ui::Translator& translator = ui::JapaneseTexts(),
                 const ui::TranslationSource* translations = nullptr, ui::LanguageListener* languageListener = nullptr,
                 const std::function<void(HeadlessGame&)>& beforeStart = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Game& game() { return *game_; }
    GameState& state() { return game_->State(); }
    ui::App& app() { return app_; }
    ui::ScriptedDialogs& boxes() { return script_; }
    ui::RecordingSound& sound() { return sound_; }
    ui::ManualClock& clock() { return clock_; }
    // What the game wrote to its log (stderr in the program).
    testing::CapturingLog& log() { return log_; }
    // The volume, scale, full screen and keys as the settings window sets them.
    testing::RecordingPresentation& presentation() { return presentation_; }
    const ui::Pictures& pictures() const { return pictures_; }
    int64_t NowMs() const { return clock_.NowMs(); }

    // A new run of the program on the same clock and services: every screen closes and
    // a fresh Game starts on seed (continuing the save, when saves are kept and the
    // question is answered so).
    void Restart(uint64_t seed);

    // The about dialog's registry and program starter from now on.
    void SetSystemInfo(std::unique_ptr<SystemInfo> info);

    // A key press on whichever screen takes the keyboard, as a player makes it
    // (PressAsPlayer), then the end of the event.
    void Press(int vk);
    // The same on a side screen's own window.
    void PressOn(ui::Screen& screen, int vk);
    void Press(std::initializer_list<int> keys);
    // A command of the main window (the menu bar, how to play, about), then the end of the
    // event.
    void Give(ui::Command command);
    // A press made by the auto-repeat of a held key, then the end of the event.
    void Repeat(int vk);
    // Lets ms milliseconds pass, firing timers on the way.
    void Advance(int64_t ms);
    // The next message box of the script answers with answer (1 OK, 2 Cancel);
    // expectedText, if given, must be the box's text.
    void Answer(int answer, std::string expectedText = {});

    // The full screen that takes the keys, or null.
    ui::Screen* Active() const { return app_.MainScreen(); }
    template <class S>
    S* Open() const { return app_.Find<S>(); }

    // Puts the hero on (x, y) with the view centred there when possible, without any event.
    void Place(int x, int y);

private:
    ui::ManualClock clock_;
    ui::ScriptedDialogs script_;
    ui::RecordingSound sound_;
    testing::RecordingPresentation presentation_;
    ui::Pictures pictures_;
    SystemInfo systemInfo_;
    testing::CapturingLog log_;
    ui::App app_;
    std::filesystem::path dataDir_;
    SaveStore* saves_;
    bool freshStart_;
    const ui::Translator& translator_;
    const ui::TranslationSource* translations_;
    ui::LanguageListener* languageListener_;
    std::unique_ptr<Game> game_;

    void StartGame(uint64_t seed);
};

}  // namespace veldane::headless
