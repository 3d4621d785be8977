#pragma once
// Plays a recording (core/recording_format.h) back into a game, one line at a time: the
// clock is set to each line's time and its input is given to the app as the platform gave
// it; the game's message boxes are answered, and its save store answered, from the
// recording's lines. A replay writes nothing: the save store it offers keeps no text.
//
// The replay stops, naming the line, where the game no longer does what the recorded run
// did (it diverges): a box asked that the recording does not answer there, or one answered
// that was not asked; an input at a screen that is not open or lacks the entry or button; a
// timer tick where no timer is due; the save store asked otherwise; lines left after the
// game has ended.
//
//   Replayer replay(recording);
//   ui::App app(clock, replay.Dialogs());
//   replay.Begin(clock);                             // before the game starts
//   Game game(...);
//   if (SaveStore* saves = replay.Saves()) game.UseSaves(*saves, recording.header.newGame);
//   game.Start();
//   for (;;) { auto r = replay.Step(app); if (r.kind != Replayer::Kind::Continue) break; }

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/recording_format.h"
#include "game/save_store.h"
#include "ui/app.h"
#include "ui/clock.h"

namespace veldane {

class Replayer {
public:
    explicit Replayer(Recording recording);
    // The clock the replayed app runs on: the recording's times count from its time now.
    // Before the game starts (its start may ask boxes). It must outlive the replayer.
    void Begin(ui::SettableClock& clock);
    ~Replayer();
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    // Answers the game's boxes from the recording (after HandOver, the player's dialogs do).
    ui::Dialogs& Dialogs();
    // The save store as the recorded run found it, for Game::UseSaves with the header's
    // newGame; null when that run kept no saves. Nothing is ever written.
    SaveStore* Saves();

    enum class Kind {
        Continue,  // a line was replayed; more follow
        Done,      // every line was replayed
        Stopped,   // the replay diverged (or was handed over): line and message say where
    };
    struct Result {
        Kind kind = Kind::Continue;
        int line = 0;         // the recording's line at fault (1 is the file's first)
        std::string message;  // "line N: why"
    };
    // Replays the next line on app: sets the clock to its time and gives its input.
    Result Step(ui::App& app);
    // The clock's time for the next line; none when no line is left or the replay stopped.
    std::optional<int64_t> NextTime() const;
    // How many of the recording's inputs have been replayed, and how many it has.
    size_t Replayed() const;
    size_t Inputs() const;
    const Recording& GetRecording() const;

    // The player takes over: the replay takes no more steps, boxes go to player.
    void HandOver(ui::Dialogs& player);
    bool HandedOver() const;

    // Called for a recorded full-screen toggle (changes nothing in the game), if set.
    std::function<void(bool on)> onFullScreen;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace veldane
