#pragma once
// Something other than the player that gives the app its inputs for a while: a recording
// played back in the window (game/window_replay.h). While it drives, the platform runs
// no timers of its own (the driver's steps give the app everything, timer ticks too), and
// the player's keys and clicks go to the driver instead of the app: any of them ends the
// drive, and from then on the player plays on from where it left the game.

#include <cstdint>
#include <optional>
#include <string>

namespace veldane::ui {

class App;

class Driver {
public:
    virtual ~Driver() = default;
    virtual bool Driving() const = 0;
    // Milliseconds until the next step is due (0: now); none while no step is to come.
    // After the drive one more step may come, to tell the player how it ended.
    virtual std::optional<int64_t> MsUntilStep() const = 0;
    // Takes the steps that are due; returns within a short while so that the windows are
    // drawn between steps however fast it goes.
    virtual void Step(App& app) = 0;
    // What ended a drive before its end.
    enum class Stop {
        Key,           // the player pressed a key (or a gamepad button)
        Click,         // the player clicked
        WindowClosed,  // the player closed the main window
        Signal,        // the system asked the program to end (SIGTERM, SIGINT, SIGHUP; a logout)
    };
    // The player pressed a key or clicked, or the program is asked to end: the drive ends
    // here, for that reason.
    virtual void PlayerTakesOver(App& app, Stop why) = 0;
    // The line the main window shows in a band below the screen while it drives, and
    // afterwards what became of the drive (nothing: no band).
    virtual std::string Banner() const = 0;
};

}  // namespace veldane::ui
