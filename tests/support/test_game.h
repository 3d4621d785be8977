#pragma once
// A whole game without a window: a manual clock, scripted message boxes, recorded sound
// and plain pictures. Keys are pressed the way a player presses them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "game/game.h"
#include "ui/app.h"
#include "ui/clock.h"
#include "ui/pictures.h"
#include "ui/sound.h"

namespace veldane::testing {

// A folder with a MAP.TXT of our own, removed again at the end of the test.
class MapFolder {
public:
    // rows[0] is map row 1; shorter rows and fewer rows are written as they are.
    explicit MapFolder(const std::vector<std::string>& rows);
    ~MapFolder();
    const std::filesystem::path& Path() const { return path_; }

    // A 200 x 200 map of one tile code, with the given cells set: {x, y, code char}.
    struct Cell {
        int x, y;
        char code;
    };
    static std::vector<std::string> Filled(char fill, const std::vector<Cell>& cells = {});

private:
    std::filesystem::path path_;
};

// The folder of the shipped data (MAP.TXT, sound).
std::filesystem::path ShippedData();

class TestGame {
public:
    // Starts a game (the field screen's load step runs) on the map in dataDir.
    explicit TestGame(const std::filesystem::path& dataDir = ShippedData(), uint64_t seed = 12345);
    ~TestGame();

    Game& game() { return *game_; }
    GameState& state() { return game_->State(); }
    ui::App& app() { return app_; }
    ui::ScriptedDialogs& boxes() { return dialogs_; }
    ui::RecordingSound& sound() { return sound_; }
    ui::ManualClock& clock() { return clock_; }
    const ui::Pictures& pictures() const { return pictures_; }

    // A key press on whichever screen takes the keyboard, then the end of the event.
    void Press(int vk);
    void Press(std::initializer_list<int> keys);
    // Lets ms milliseconds pass, firing timers on the way.
    void Advance(int64_t ms);
    // The next message box answers with answer (1 OK, 2 Cancel); expectedText, if given,
    // must be the box's text.
    void Answer(int answer, std::string expectedText = {});

    // The full screen that takes the keys, or null.
    ui::Screen* Active() const { return app_.MainScreen(); }
    template <class S>
    S* Open() const { return app_.Find<S>(); }

    // Puts the hero on (x, y) with the view centred there when possible, without any event.
    void Place(int x, int y);

private:
    ui::ManualClock clock_;
    ui::ScriptedDialogs dialogs_;
    ui::RecordingSound sound_;
    ui::Pictures pictures_;
    ui::App app_;
    std::unique_ptr<Game> game_;
};

}  // namespace veldane::testing
