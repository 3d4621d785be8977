#include "game/window_replay.h"

#include <algorithm>

#include "game/game.h"
#include "game/log.h"
#include "ui/presentation.h"

namespace veldane {

namespace {
// How long one Step may replay lines before the windows are drawn again.
constexpr int64_t kStepBudgetMs = 30;
}  // namespace

WindowReplay::WindowReplay(Recording recording, const ui::Clock& real, int speed)
    : clock_(real), replayer_(std::move(recording)), real_(real), speed_(std::clamp(speed, 1, 100)) {}

void WindowReplay::ReplayPresentation::SetKeyBindings(const KeyBindings& keys) {
    // The replayed run's bindings are the replayed game's; the platform goes on reading the
    // player's keys with the player's, as any of them stops the replay.
    if (!replay_.Driving()) real_.SetKeyBindings(keys);
}

void WindowReplay::ReplayPresentation::CaptureNextInput(std::function<void(const std::string& input)> taken) {
    // The recorded run's key was its own: the player's next key stops the replay instead of
    // being taken as a binding.
    if (replay_.Driving()) capture_ = std::move(taken);
    else real_.CaptureNextInput(std::move(taken));
}

void WindowReplay::ReplayPresentation::StopCapture() {
    if (replay_.Driving()) capture_ = nullptr;
    else real_.StopCapture();
}

ui::Presentation& WindowReplay::Presentation(ui::Presentation& real) {
    presentation_ = std::make_unique<ReplayPresentation>(*this, real);
    return *presentation_;
}

void WindowReplay::Attach(Game& game, ui::Dialogs& player, Log& log) {
    game_ = &game;
    player_ = &player;
    log_ = &log;
    playerKeys_ = game.Keys();
    // The recorded run's full-screen toggles show in the window as they did then.
    replayer_.onFullScreen = [&game](bool on) {
        std::string ignored;
        if (ui::Presentation* p = game.Presentation()) p->SetFullScreen(on, ignored);
    };
}

std::string WindowReplay::Banner() const {
    if (!game_) return {};
    switch (end_) {
        case End::None: return game_->Tr("リプレイ中（{0}倍速） — キーを押すと止まります", speed_);
        case End::Reached: return game_->Tr("記録はここまで。ここからはあなたのゲームです（記録されません）");
        case End::Stopped: return game_->Tr("リプレイを止めました。ここからはあなたのゲームです（記録されません）");
    }
    return {};
}

int64_t WindowReplay::RealTimeOf(int64_t t) const {
    if (!realStart_) realStart_ = real_.NowMs();
    return *realStart_ + (t - clockStart_) / speed_;
}

std::optional<int64_t> WindowReplay::MsUntilStep() const {
    // After the drive, one last step says how it ended.
    if (!driving_) return notice_ ? std::optional<int64_t>(0) : std::nullopt;
    const std::optional<int64_t> next = replayer_.NextTime();
    // Nothing left: the next step finds the end at once.
    if (!next) return 0;
    return std::max<int64_t>(0, RealTimeOf(*next) - real_.NowMs());
}

void WindowReplay::Step(ui::App& app) {
    if (!driving_) {
        SayNotKept(app);
        return;
    }
    const int64_t until = real_.NowMs() + kStepBudgetMs;
    while (driving_) {
        // Once the game has ended (the recorded run closed it), what is left goes at once.
        if (const std::optional<int64_t> next = replayer_.NextTime();
            app.Running() && next && RealTimeOf(*next) > real_.NowMs())
            return;
        const Replayer::Result r = replayer_.Step(app);
        if (r.kind == Replayer::Kind::Done) {
            HandOver();
            end_ = End::Reached;
            if (log_) log_->Write("the replay reached the recording's end (" + std::to_string(replayer_.Replayed()) + " inputs)");
            TellNotKept();
            return;
        }
        if (r.kind == Replayer::Kind::Stopped) {
            HandOver();
            end_ = End::Stopped;
            if (log_) log_->Write("the replay stopped: " + r.message);
            if (game_) TellNotKept(game_->Tr("リプレイが記録と合わなくなったため、ここで止めました。\n{0}", r.message));
            return;
        }
        if (app.Running() && real_.NowMs() >= until) return;
    }
}

void WindowReplay::PlayerTakesOver(ui::App&, Stop why) {
    if (!driving_) return;
    HandOver();
    end_ = End::Stopped;
    const char* by = why == Stop::Key            ? "by the player (a key)"
                     : why == Stop::Click        ? "by the player (a click)"
                     : why == Stop::WindowClosed ? "by the player (the window was closed)"
                                                 : "by a signal to end the program (SIGTERM, SIGINT or SIGHUP)";
    if (log_)
        log_->Write(std::string("the replay was stopped ") + by + " after " + std::to_string(replayer_.Replayed()) +
                    " inputs");
    // The game is closing: nothing is handed over to play on.
    if (why == Stop::WindowClosed || why == Stop::Signal) return;
    TellNotKept();
}

void WindowReplay::HandOver() {
    driving_ = false;
    if (player_) replayer_.HandOver(*player_);
    clock_.RunFree();
    if (presentation_) presentation_->HandOver();
    // The keys are the player's again, as they were before the replay: what the recorded
    // run bound is no part of the player's game (the platform never had it: it reads the
    // player's keys all along; and a replay has no settings store, so nothing of it reaches
    // the settings file). A key row still waiting for the recorded run's key shows the
    // player's keys and waits no more.
    if (game_) {
        game_->SetKeyBindings(playerKeys_);
        game_->SettingsChangedOutside();
    }
}

void WindowReplay::TellNotKept(const std::string& before) {
    if (notKeptSaid_ || !game_) return;
    notKeptSaid_ = true;
    std::string text = before;
    if (!text.empty()) text += "\n\n";
    text += game_->Tr("ここからはあなたの冒険ですが、リプレイから続けた冒険と設定は記録されません。");
    notice_ = text;
}

void WindowReplay::SayNotKept(ui::App& app) {
    if (!notice_) return;
    const std::string text = std::move(*notice_);
    notice_.reset();
    if (!app.Running() || !game_) return;
    if (log_) log_->Write("the game handed over from the replay is the player's; nothing of it is kept");
    app.MsgBox(text, game_->Tr("リプレイ"), ui::BoxButtons::OkOnly);
}

}  // namespace veldane
