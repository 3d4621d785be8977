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
// and the start-up gives the game no settings store to write to. Nor does it touch the
// player's keys: the game gets its presentation through the replay (Presentation), which
// keeps the key bindings the recorded run chose, and a key it waited for, to the replay
// while it drives. The platform's reader keeps reading the player's keys with the player's
// own bindings meanwhile, and is never left waiting for a key, so any key stops the replay.
// At the hand-over the game's keys are the player's again (those it had before the replay)
// and a key row still waiting for the recorded run's key waits no more. The player is told
// in a box, once, that the game played on from a replay is not kept: at the step after the
// drive (the windows say by then how it ended).
//
//   WindowReplay replay(recording, realClock, speed);
//   ui::App app(replay.Clock(), replay.Dialogs());
//   replay.Begin();                    // before the game is made
//   Game game({..., replay.Presentation(platform)}, ...);  // on the recording's seed and language
//   if (SaveStore* s = replay.Saves()) game.UseSaves(*s, recording.header.newGame);
//   replay.Attach(game, playerDialogs, log);
//   game.Start();
//   platform.Run(app, &replay);

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/key_bindings.h"
#include "core/recording_format.h"
#include "game/replayer.h"
#include "ui/clock.h"
#include "ui/driver.h"
#include "ui/presentation.h"

namespace veldane {

class Game;
class Log;

class WindowReplay : public ui::Driver {
public:
    // The game's presentation during a replay: the platform's (real), but while the replay
    // drives, the key bindings and the key capture are the replay's own. Sound, scale and
    // full screen go to the platform as they come: the window shows the recorded run.
    class ReplayPresentation : public ui::Presentation {
    public:
        ReplayPresentation(const WindowReplay& replay, ui::Presentation& real) : replay_(replay), real_(real) {}
        int Volume() const override { return real_.Volume(); }
        bool SetVolume(int volume, std::string& error) override { return real_.SetVolume(volume, error); }
        bool Muted() const override { return real_.Muted(); }
        bool SetMute(bool mute, std::string& error) override { return real_.SetMute(mute, error); }
        std::vector<int> FittingScales() const override { return real_.FittingScales(); }
        int Scale() const override { return real_.Scale(); }
        bool SetScale(int scale, std::string& error) override { return real_.SetScale(scale, error); }
        ui::Desktop UsableDesktop() const override { return real_.UsableDesktop(); }
        bool FullScreen() const override { return real_.FullScreen(); }
        bool SetFullScreen(bool on, std::string& error) override { return real_.SetFullScreen(on, error); }
        void SetKeyBindings(const KeyBindings& keys) override;
        void CaptureNextInput(std::function<void(const std::string& input)> taken) override;
        void StopCapture() override;

        // Whether the replayed game waits for a key (a key row of the settings window).
        bool Capturing() const { return static_cast<bool>(capture_); }
        // The hand-over: a key waited for by the replay is waited for no more.
        void HandOver() { capture_ = nullptr; }

    private:
        const WindowReplay& replay_;
        ui::Presentation& real_;
        std::function<void(const std::string&)> capture_;
    };

    // real: the real clock the pace follows; speed 1 to 100 (times as fast as recorded).
    WindowReplay(Recording recording, const ui::Clock& real, int speed);

    // The app's clock and dialogs.
    ui::ReplayClock& Clock() { return clock_; }
    ui::Dialogs& Dialogs() { return replayer_.Dialogs(); }
    // The recording's times count from now on the game's clock.
    void Begin() { replayer_.Begin(clock_); }
    SaveStore* Saves() { return replayer_.Saves(); }
    // The presentation to give the game: real's, the keys kept apart while the replay drives.
    ui::Presentation& Presentation(ui::Presentation& real);
    // The game replayed (its texts: the banner, the box of a diverging replay), the
    // player's own dialogs for after the replay, and the log for how it ended.
    void Attach(Game& game, ui::Dialogs& player, Log& log);

    bool Driving() const override { return driving_; }
    std::optional<int64_t> MsUntilStep() const override;
    void Step(ui::App& app) override;
    void PlayerTakesOver(ui::App& app, Stop why) override;
    // In the game's language of the moment (a replay may change it on the way): while it
    // drives, that it is a replay and its speed; afterwards, that the recording ended or the
    // replay was stopped, and that the game is the player's, not kept.
    std::string Banner() const override;

    size_t Replayed() const { return replayer_.Replayed(); }

private:
    // Ends the drive: the player's dialogs answer the boxes and the clock runs free; the
    // game's keys are the player's again.
    void HandOver();
    // Tells the player, once, that what is played from here on is not kept (before: what
    // the box says first): at the next step, once the windows show how the drive ended.
    void TellNotKept(const std::string& before = {});
    void SayNotKept(ui::App& app);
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
    enum class End { None, Reached, Stopped } end_ = End::None;
    std::unique_ptr<ReplayPresentation> presentation_;
    KeyBindings playerKeys_;  // the game's keys before the replay: the player's
    bool notKeptSaid_ = false;
    std::optional<std::string> notice_;  // the box still to show after the drive
    // The pace: the real time and the game's clock time when the drive started.
    mutable std::optional<int64_t> realStart_;
    int64_t clockStart_ = 0;
};

}  // namespace veldane
