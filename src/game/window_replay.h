#pragma once
// A recording played back in the game's window at its own pace (--replay): the recording's
// times, divided by the speed, are the real times at which its lines are replayed, and the
// game's clock shows the recording's times meanwhile. The main window says it is a replay;
// any key or click stops it and leaves the game where the replay reached, playable: the
// clock runs on in real time from the replay's last time, the boxes go to the player. A
// replay that diverges from the recorded run stops there and says at which line, in a box.
// It reaches the recording's end and hands over the same way (a recording that ends with
// the game closed closes it again).
//
// A replay writes nothing of the player's: its save store keeps nothing (game/replayer.h),
// and the start-up gives the game no settings store to write to.
//
//   WindowReplay replay(recording, realClock, speed);
//   ui::App app(replay.Clock(), replay.Dialogs());
//   replay.Begin();                    // before the game is made
//   Game game(...);                    // on the recording's seed and language
//   if (SaveStore* s = replay.Saves()) game.UseSaves(*s, recording.header.newGame);
//   replay.Attach(game, playerDialogs, log);
//   game.Start();
//   platform.Run(app, &replay);

#include <cstdint>
#include <optional>
#include <string>

#include "core/recording_format.h"
#include "game/replayer.h"
#include "ui/clock.h"
#include "ui/driver.h"

namespace veldane {

class Game;
class Log;

class WindowReplay : public ui::Driver {
public:
    // real: the real clock the pace follows; speed 1 to 100 (times as fast as recorded).
    WindowReplay(Recording recording, const ui::Clock& real, int speed);

    // The app's clock and dialogs.
    ui::ReplayClock& Clock() { return clock_; }
    ui::Dialogs& Dialogs() { return replayer_.Dialogs(); }
    // The recording's times count from now on the game's clock.
    void Begin() { replayer_.Begin(clock_); }
    SaveStore* Saves() { return replayer_.Saves(); }
    // The game replayed (its texts: the banner, the box of a diverging replay), the
    // player's own dialogs for after the replay, and the log for how it ended.
    void Attach(Game& game, ui::Dialogs& player, Log& log);

    bool Driving() const override { return driving_; }
    std::optional<int64_t> MsUntilStep() const override;
    void Step(ui::App& app) override;
    void PlayerTakesOver(ui::App& app, Stop why) override;
    // In the game's language of the moment: a replay may change it on the way.
    std::string Banner() const override;

    size_t Replayed() const { return replayer_.Replayed(); }

private:
    // Ends the drive: the player's dialogs answer the boxes and the clock runs free.
    void HandOver();
    // The real time (ms) at which the game's clock time t is due.
    int64_t RealTimeOf(int64_t t) const;

    ui::ReplayClock clock_;
    Replayer replayer_;
    const ui::Clock& real_;
    int speed_;
    Game* game_ = nullptr;
    ui::Dialogs* player_ = nullptr;
    Log* log_ = nullptr;
    bool driving_ = true;
    // The pace: the real time and the game's clock time when the drive started.
    mutable std::optional<int64_t> realStart_;
    int64_t clockStart_ = 0;
};

}  // namespace veldane
