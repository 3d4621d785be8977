/*
 * Turns each input the app reports, and each answer of the save store, into one recording line
 * that goes to the sink in the order of the calls. Every line passes through Write, which stamps
 * it with the milliseconds since start_, appends it, flushes it when asked, and then asks the sink
 * whether it has failed. Once CheckSink sees a failure, the recorder stays stopped and later calls
 * write nothing. RecordingSaveStore sits between the game and a real store: it makes each call
 * first and then reports the store's answer, so the line follows the store's own work.
 */
#include "game/recorder.h"

#include "game/screen_names.h"

namespace veldane {

// The header is written and flushed before any input. A sink that already fails here stops the
// recorder before anyone can call OnStop, which is why OnStop reports a stop that has already
// happened.
Recorder::Recorder(RecordingSink& sink, const RecordingHeader& header) : sink_(sink) {
    sink_.Append(RecordingHeaderText(header));
    sink_.Flush();
    CheckSink();
}

// Delegating first means the header is written before start_ is read, so later lines count from
// after the header write.
Recorder::Recorder(RecordingSink& sink, const ui::Clock& clock, const RecordingHeader& header)
    : Recorder(sink, header) {
    clock_ = &clock;
    start_ = clock.NowMs();
}

// Detaching keeps an app that outlives the recorder from calling a destroyed log.
Recorder::~Recorder() { Detach(); }

void Recorder::Detach() {
    // The app's log is cleared only while it is still this recorder, so a log the app was given
    // later stays in place.
    if (app_ && app_->GetInputLog() == this) app_->SetInputLog(nullptr);
    app_ = nullptr;
}

void Recorder::OnStop(std::function<void(const std::string& why)> stopped) {
    onStop_ = std::move(stopped);
    // CheckSink reports a failure only once, so a stop that came before the callback was set is
    // reported here instead.
    if (stopped_ && onStop_) onStop_(why_);
}

void Recorder::CheckSink() {
    // Once stopped, the sink is not asked again, so the callback never hears a second failure.
    if (stopped_) return;
    std::string why = sink_.Failure();
    if (why.empty()) return;
    stopped_ = true;
    why_ = std::move(why);
    if (onStop_) onStop_(why_);
}

// This replaces any clock given to the constructor, and times restart from this call.
void Recorder::Record(ui::App& app) {
    app_ = &app;
    clock_ = &app.GetClock();
    start_ = clock_->NowMs();
    app.SetInputLog(this);
}

void Recorder::Write(RecordedInput in, bool flush) {
    if (stopped_) return;
    // A clock that went back (none does) must not make a recording its reader refuses.
    in.ms = clock_ ? std::max<int64_t>(0, clock_->NowMs() - start_) : 0;
    sink_.Append(RecordingLineText(in));
    ++lines_;
    // Lines not flushed here wait in the sink until a later flush.
    if (flush) sink_.Flush();
    CheckSink();
}

// The screen name is empty for a screen that has no recorded name; every caller then drops the
// input instead of writing it.
RecordedInput Recorder::On(InputKind kind, const ui::Screen& s) {
    RecordedInput in;
    in.kind = kind;
    in.screen = std::string(RecordedScreenName(s));
    return in;
}

void Recorder::Key(int vk, bool repeat) {
    if (vk < 1 || vk > kRecordedMaxVk) return;  // no key the platform gives
    RecordedInput in;
    in.kind = InputKind::Key;
    in.vk = vk;
    in.repeat = repeat;
    Write(in);
}

void Recorder::KeyOn(const ui::Screen& s, int vk, bool repeat) {
    RecordedInput in = On(InputKind::KeyOn, s);
    if (in.screen.empty() || vk < 1 || vk > kRecordedMaxVk) return;
    in.vk = vk;
    in.repeat = repeat;
    Write(in);
}

void Recorder::RunCommand(ui::Command command, bool repeat) {
    RecordedInput in;
    in.kind = InputKind::Command;
    switch (command) {
        case ui::Command::HowToPlay: in.command = RecordedCommand::HowToPlay; break;
        case ui::Command::About: in.command = RecordedCommand::About; break;
        case ui::Command::MenuBar: in.command = RecordedCommand::MenuBar; break;
        case ui::Command::Settings: in.command = RecordedCommand::Settings; break;
    }
    in.repeat = repeat;
    Write(in);
}

void Recorder::ClickMenu(const ui::Screen& s, size_t index) {
    RecordedInput in = On(InputKind::Menu, s);
    // The bound is checked before the cast, so the cast only ever sees indexes up to
    // kRecordedMaxIndex.
    if (in.screen.empty() || index > kRecordedMaxIndex) return;
    in.index = static_cast<int>(index);
    Write(in);
}

void Recorder::ClickButton(const ui::Screen& s, size_t index) {
    RecordedInput in = On(InputKind::Button, s);
    if (in.screen.empty() || index > kRecordedMaxIndex) return;
    in.index = static_cast<int>(index);
    Write(in);
}

void Recorder::LeaveMenuMode() {
    RecordedInput in;
    in.kind = InputKind::LeaveMenu;
    Write(in);
}

void Recorder::RequestClose(const ui::Screen& s) {
    RecordedInput in = On(InputKind::Close, s);
    if (in.screen.empty()) return;
    // Closes, box answers, the save lines and End are flushed at once, so a run killed right after
    // them still has them.
    Write(in, /*flush=*/true);
}

void Recorder::CloseAll() {
    RecordedInput in;
    in.kind = InputKind::CloseAll;
    Write(in, /*flush=*/true);
}

void Recorder::FullScreen(bool on) {
    RecordedInput in;
    in.kind = InputKind::FullScreen;
    in.on = on;
    Write(in);
}

void Recorder::BoxAnswered(ui::BoxButtons buttons, int answer) {
    RecordedInput in;
    in.kind = InputKind::Box;
    switch (buttons) {
        case ui::BoxButtons::OkCancel: in.buttons = RecordedButtons::OkCancel; break;
        case ui::BoxButtons::OkOnly: in.buttons = RecordedButtons::OkOnly; break;
        case ui::BoxButtons::YesNo: in.buttons = RecordedButtons::YesNo; break;
    }
    // A box with only OK is answered OK, however it was closed.
    in.answer = answer == ui::kOk || buttons == ui::BoxButtons::OkOnly ? RecordedAnswer::Ok : RecordedAnswer::Cancel;
    Write(in, /*flush=*/true);
}

void Recorder::TimersDue() {
    RecordedInput in;
    in.kind = InputKind::Tick;
    Write(in);
}

void Recorder::SavesClaimed(SaveStore::ClaimKind kind) {
    RecordedInput in;
    in.kind = InputKind::Saves;
    switch (kind) {
        case SaveStore::ClaimKind::Ours: in.claim = RecordedClaim::Ours; break;
        case SaveStore::ClaimKind::InUse: in.claim = RecordedClaim::InUse; break;
        case SaveStore::ClaimKind::Unavailable: in.claim = RecordedClaim::Unavailable; break;
    }
    Write(in, /*flush=*/true);
}

void Recorder::SaveRead(const SaveStore::ReadResult& read) {
    RecordedInput in;
    in.kind = InputKind::Save;
    switch (read.kind) {
        case SaveStore::ReadKind::None: in.save = RecordedSave::None; break;
        case SaveStore::ReadKind::Unreadable: in.save = RecordedSave::Unreadable; break;
        case SaveStore::ReadKind::Text:
            // Longer than any save: the game refuses it as unreadable all the same.
            if (read.text.size() > kSaveMaxBytes) {
                in.save = RecordedSave::Unreadable;
            } else {
                in.save = RecordedSave::Text;
                // The text goes into the line itself, so a replay can give the game the same save
                // without any file.
                in.saveText = read.text;
            }
            break;
    }
    Write(in, /*flush=*/true);
}

void Recorder::SaveSetAside(bool kept, bool failed) {
    RecordedInput in;
    in.kind = InputKind::SaveAside;
    // Kept wins over failed, and neither gives None; kept=false, failed=true gives Failed.
    in.aside = kept ? RecordedAside::Kept : failed ? RecordedAside::Failed : RecordedAside::None;
    Write(in);
}

void Recorder::SaveWriteFailed() {
    RecordedInput in;
    in.kind = InputKind::SaveWriteFailed;
    Write(in);
}

void Recorder::SaveWaitFailed() {
    RecordedInput in;
    in.kind = InputKind::SaveWaitFailed;
    Write(in, /*flush=*/true);
}

void Recorder::End() {
    RecordedInput in;
    in.kind = InputKind::End;
    Write(in, /*flush=*/true);
}

// Each wrapper calls the real store first and records its answer after, so the recorded answer is
// the one the game received.
SaveStore::ClaimResult RecordingSaveStore::Claim() {
    ClaimResult r = store_.Claim();
    recorder_.SavesClaimed(r.kind);
    return r;
}

SaveStore::ReadResult RecordingSaveStore::Read() {
    ReadResult r = store_.Read();
    recorder_.SaveRead(r);
    return r;
}

std::optional<std::string> RecordingSaveStore::TakeWriteFailure() {
    std::optional<std::string> failure = store_.TakeWriteFailure();
    if (failure) recorder_.SaveWriteFailed();
    return failure;
}

bool RecordingSaveStore::WaitForWrites(std::string& error) {
    const bool written = store_.WaitForWrites(error);
    // Only a failed wait leaves a line. A success leaves nothing, and replay reads the lack of
    // that line as success.
    if (!written) recorder_.SaveWaitFailed();
    return written;
}

std::optional<std::string> RecordingSaveStore::SetAside(std::string_view prefix, std::string& error) {
    std::optional<std::string> aside = store_.SetAside(prefix, error);
    // Failed is set only when nothing was set aside and the store filled in error. No set-aside
    // with an empty error is recorded as None.
    recorder_.SaveSetAside(aside.has_value(), !aside && !error.empty());
    return aside;
}

}  // namespace veldane
