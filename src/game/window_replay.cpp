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

void WindowReplay::Attach(Game& game, ui::Dialogs& player, Log& log) {
    game_ = &game;
    player_ = &player;
    log_ = &log;
    // The recorded run's full-screen toggles show in the window as they did then.
    replayer_.onFullScreen = [&game](bool on) {
        std::string ignored;
        if (ui::Presentation* p = game.Presentation()) p->SetFullScreen(on, ignored);
    };
}

std::string WindowReplay::Banner() const {
    if (!driving_ || !game_) return {};
    return game_->Tr("リプレイ中 — キーを押すと止まります");
}

int64_t WindowReplay::RealTimeOf(int64_t t) const {
    if (!realStart_) realStart_ = real_.NowMs();
    return *realStart_ + (t - clockStart_) / speed_;
}

std::optional<int64_t> WindowReplay::MsUntilStep() const {
    if (!driving_) return std::nullopt;
    const std::optional<int64_t> next = replayer_.NextTime();
    // Nothing left: the next step finds the end at once.
    if (!next) return 0;
    return std::max<int64_t>(0, RealTimeOf(*next) - real_.NowMs());
}

void WindowReplay::Step(ui::App& app) {
    const int64_t until = real_.NowMs() + kStepBudgetMs;
    while (driving_) {
        // Once the game has ended (the recorded run closed it), what is left goes at once.
        if (const std::optional<int64_t> next = replayer_.NextTime();
            app.Running() && next && RealTimeOf(*next) > real_.NowMs())
            return;
        const Replayer::Result r = replayer_.Step(app);
        if (r.kind == Replayer::Kind::Done) {
            HandOver();
            if (log_) log_->Write("the replay reached the recording's end (" + std::to_string(replayer_.Replayed()) + " inputs)");
            return;
        }
        if (r.kind == Replayer::Kind::Stopped) {
            HandOver();
            if (log_) log_->Write("the replay stopped: " + r.message);
            if (game_ && app.Running())
                app.MsgBox(game_->Tr("リプレイが記録と合わなくなったため、ここで止めました。\n{0}", r.message),
                           game_->Tr("リプレイ"), ui::BoxButtons::OkOnly);
            return;
        }
        if (app.Running() && real_.NowMs() >= until) return;
    }
}

void WindowReplay::PlayerTakesOver(ui::App&, Stop why) {
    if (!driving_) return;
    HandOver();
    const char* by = why == Stop::Key            ? "by the player (a key)"
                     : why == Stop::Click        ? "by the player (a click)"
                     : why == Stop::WindowClosed ? "by the player (the window was closed)"
                                                 : "by a signal to end the program (SIGTERM, SIGINT or SIGHUP)";
    if (log_)
        log_->Write(std::string("the replay was stopped ") + by + " after " + std::to_string(replayer_.Replayed()) +
                    " inputs");
}

void WindowReplay::HandOver() {
    driving_ = false;
    if (player_) replayer_.HandOver(*player_);
    clock_.RunFree();
}

}  // namespace veldane
