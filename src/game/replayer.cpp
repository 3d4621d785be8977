/*
 * Replays a Recording through Impl, which holds the lines, the index of the next one and the first
 * stop. Step takes the lines for the app's own inputs: it sets the settable clock to base plus the
 * line's time and hands the input to Deliver. Lines the game asks for itself, box answers and save
 * store answers, are taken only when the game calls Boxes or Saves, through Expect or Ahead. A
 * line of the wrong kind, or a missing screen, entry, button or due timer, records a stop that
 * names the line. Only the first stop is kept, and every later Step returns it. HandOver also ends
 * the replay through a stop and sends boxes to the player's dialogs.
 */
#include "game/replayer.h"

#include <algorithm>

#include "game/screen_names.h"

namespace veldane {

namespace {

// These names appear in the stop messages; the last return covers a value outside the listed
// kinds.
std::string_view KindName(InputKind kind) {
    switch (kind) {
        case InputKind::Key: return "a key";
        case InputKind::KeyOn: return "a key on a side window";
        case InputKind::Command: return "a command";
        case InputKind::Menu: return "a menu click";
        case InputKind::Button: return "a button click";
        case InputKind::LeaveMenu: return "a click that leaves the menu bar";
        case InputKind::Close: return "a window's close";
        case InputKind::CloseAll: return "the main window's close";
        case InputKind::FullScreen: return "a full-screen toggle";
        case InputKind::Box: return "a box's answer";
        case InputKind::Tick: return "a timer tick";
        case InputKind::Saves: return "the save store's claim";
        case InputKind::Save: return "the save read at the start";
        case InputKind::SaveAside: return "a save set aside";
        case InputKind::SaveWriteFailed: return "a failed write of the save";
        case InputKind::SaveWaitFailed: return "the failed last write of the save";
        case InputKind::End: return "the run's end";
    }
    return "an input";
}

// A text of 100 characters shows its first 80, with newlines as spaces, followed by ..." ; a text
// of 10 characters is simply put in quotes.
std::string Quoted(const std::string& text) {
    std::string shown = text.substr(0, 80);
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + (text.size() > 80 ? "...\"" : "\"");
}

ui::BoxButtons ButtonsOf(RecordedButtons b) {
    switch (b) {
        case RecordedButtons::OkCancel: return ui::BoxButtons::OkCancel;
        case RecordedButtons::OkOnly: return ui::BoxButtons::OkOnly;
        case RecordedButtons::YesNo: return ui::BoxButtons::YesNo;
    }
    return ui::BoxButtons::OkCancel;
}

ui::Command CommandOf(RecordedCommand c) {
    switch (c) {
        case RecordedCommand::HowToPlay: return ui::Command::HowToPlay;
        case RecordedCommand::About: return ui::Command::About;
        case RecordedCommand::MenuBar: return ui::Command::MenuBar;
        case RecordedCommand::Settings: return ui::Command::Settings;
    }
    return ui::Command::MenuBar;
}

// The text given as every path, error and set-aside name the replayed store returns, since that
// store touches no files.
constexpr const char* kReplayed = "(replayed)";

}  // namespace

struct Replayer::Impl {
    explicit Impl(Recording r) : recording(std::move(r)) {}

    Recording recording;
    ui::SettableClock* clock = nullptr;
    // The clock's time at Begin; each line's ms is added to it.
    int64_t base = 0;
    // The index of the next input. It is also the count Replayed reports, since every line taken
    // moves it on by one.
    size_t next = 0;
    // Once set, Expect, Ahead, NextTime and Step take no more lines.
    std::optional<Result> stop;
    // Set by HandOver; from then on boxes go to it and the save store's failures are no longer
    // read.
    ui::Dialogs* player = nullptr;

    const RecordedInput* Peek() const { return next < recording.inputs.size() ? &recording.inputs[next] : nullptr; }
    // Takes the next line, the clock at its time.
    const RecordedInput& Take() {
        const RecordedInput& in = recording.inputs[next++];
        // Before Begin there is no clock, and lines are taken without moving time.
        if (clock) clock->Set(base + in.ms);
        return in;
    }
    // The line the replay is at: the next one, or the one past the last.
    int LineHere() const {
        if (const RecordedInput* in = Peek()) return in->line;
        return recording.inputs.empty() ? 6 : recording.inputs.back().line + 1;
    }
    void Stop(int line, const std::string& why) {
        if (stop) return;  // the first divergence is the one that counts
        stop = Result{Kind::Stopped, line, "line " + std::to_string(line) + ": " + why};
    }
    // The next line must be of this kind, asked for by the game as what: taken, or the replay
    // stops (null).
    const RecordedInput* Expect(InputKind kind, const std::string& what) {
        // After a stop nothing more is taken, and the callers return their own fallback answers.
        if (stop) return nullptr;
        const RecordedInput* in = Peek();
        if (!in) {
            Stop(LineHere(), "the recording ends where the game asks for " + what);
            return nullptr;
        }
        if (in->kind != kind) {
            Stop(in->line, "the game asks for " + what + " where the recording has " + std::string(KindName(in->kind)));
            return nullptr;
        }
        return &Take();
    }

    class Boxes : public ui::Dialogs {
    public:
        explicit Boxes(Impl& impl) : impl_(impl) {}
        int Ask(const ui::BoxRequest& request) override {
            // After HandOver the recording is not read at all, so boxes no longer move the replay.
            if (impl_.player) return impl_.player->Ask(request);
            // A replay that has stopped answers as the box's close button would.
            const int closed = request.buttons == ui::BoxButtons::OkOnly ? ui::kOk : ui::kCancel;
            const RecordedInput* in = impl_.Expect(InputKind::Box, "the answer to a box (" + Quoted(request.text) + ")");
            if (!in) return closed;
            if (ButtonsOf(in->buttons) != request.buttons) {
                // The mismatched line has already been taken; the stop names it.
                impl_.Stop(in->line, "the box asked (" + Quoted(request.text) + ") has other buttons than the one answered");
                return closed;
            }
            return in->answer == RecordedAnswer::Ok ? ui::kOk : ui::kCancel;
        }

    private:
        Impl& impl_;
    } boxes{*this};

    class Saves : public SaveStore {
    public:
        explicit Saves(Impl& impl) : impl_(impl) {}
        ClaimResult Claim() override {
            const RecordedInput* in = impl_.Expect(InputKind::Saves, "its save store");
            // A stopped replay reports the store as unavailable.
            if (!in) return {ClaimKind::Unavailable, kReplayed};
            switch (in->claim) {
                case RecordedClaim::Ours: return {ClaimKind::Ours, {}};
                case RecordedClaim::InUse: return {ClaimKind::InUse, kReplayed};
                case RecordedClaim::Unavailable: return {ClaimKind::Unavailable, kReplayed};
            }
            return {ClaimKind::Unavailable, kReplayed};
        }
        ReadResult Read() override {
            const RecordedInput* in = impl_.Expect(InputKind::Save, "its save");
            if (!in) return {ReadKind::Unreadable, {}, kReplayed};
            switch (in->save) {
                case RecordedSave::None: return {};
                case RecordedSave::Unreadable: return {ReadKind::Unreadable, {}, kReplayed};
                case RecordedSave::Text: return {ReadKind::Text, in->saveText, {}};
            }
            return {};
        }
        // The text is dropped: a replay writes no save.
        void Write(std::string) override {}
        std::optional<std::string> TakeWriteFailure() override {
            // Write failures and a failed last wait are only recorded when they happen. So they
            // are looked for with Ahead rather than Expect: no such line here means success, and
            // it does not stop the replay.
            if (Ahead(InputKind::SaveWriteFailed)) return std::string(kReplayed);
            return std::nullopt;
        }
        bool WaitForWrites(std::string& error) override {
            if (!Ahead(InputKind::SaveWaitFailed)) return true;
            error = kReplayed;
            return false;
        }
        std::optional<std::string> SetAside(std::string_view, std::string& error) override {
            const RecordedInput* in = impl_.Expect(InputKind::SaveAside, "its save set aside");
            if (!in) {
                error = kReplayed;
                return std::nullopt;
            }
            switch (in->aside) {
                // A kept save is reported with kReplayed as its name.
                case RecordedAside::Kept: return std::string(kReplayed);
                case RecordedAside::None: return std::nullopt;
                case RecordedAside::Failed: error = kReplayed; return std::nullopt;
            }
            return std::nullopt;
        }
        std::string SavePath() const override { return kReplayed; }

    private:
        // Whether the recorded run's store answered with this here (taken if so).
        bool Ahead(InputKind kind) {
            // After a stop or a handover, writes always seem to succeed.
            if (impl_.stop || impl_.player) return false;
            const RecordedInput* in = impl_.Peek();
            if (!in || in->kind != kind) return false;
            impl_.Take();
            return true;
        }
        Impl& impl_;
    } saves{*this};

    // Gives the input to app; the replay stops when the game cannot take it.
    void Deliver(ui::App& app, const RecordedInput& in, const std::function<void(bool)>& onFullScreen) {
        // The screen is looked up by the name recorded in the line; a screen that is not open
        // stops the replay, naming the line.
        auto screen = [&]() -> ui::Screen* {
            ui::Screen* s = OpenScreenNamed(app, in.screen);
            if (!s) Stop(in.line, "no " + in.screen + " window is open for " + std::string(KindName(in.kind)));
            return s;
        };
        switch (in.kind) {
            case InputKind::Key: app.KeyDown(in.vk, in.repeat); break;
            case InputKind::KeyOn:
                if (ui::Screen* s = screen()) app.KeyDownOn(*s, in.vk, in.repeat);
                break;
            case InputKind::Command: app.RunCommand(CommandOf(in.command), in.repeat); break;
            case InputKind::Menu:
                if (ui::Screen* s = screen()) {
                    // The recorded index is checked against the screen's current entries, so a
                    // menu that changed since the recording stops the replay instead of clicking
                    // out of range.
                    if (static_cast<size_t>(in.index) >= s->Menu().size())
                        Stop(in.line, "the " + in.screen + " window has no menu entry " + std::to_string(in.index));
                    else app.ClickMenu(*s, static_cast<size_t>(in.index));
                }
                break;
            case InputKind::Button:
                if (ui::Screen* s = screen()) {
                    const std::vector<ui::Button*> buttons = s->Buttons();
                    if (static_cast<size_t>(in.index) >= buttons.size())
                        Stop(in.line, "the " + in.screen + " window has no button " + std::to_string(in.index));
                    else app.ClickButton(*s, *buttons[static_cast<size_t>(in.index)]);
                }
                break;
            case InputKind::LeaveMenu: app.LeaveMenuMode(); break;
            case InputKind::Close:
                if (ui::Screen* s = screen()) app.RequestClose(*s);
                break;
            case InputKind::CloseAll: app.CloseAll(); break;
            case InputKind::FullScreen:
                // A toggle only reaches the caller's callback; the game itself is not told.
                if (onFullScreen) onFullScreen(in.on);
                break;
            case InputKind::End: break;  // the clock is at the run's end
            case InputKind::Tick: {
                const std::optional<int64_t> wait = app.MsUntilNextTimer();
                // Take has already set the clock to the line's time, so a timer that the recorded
                // run found due must be due now. No timer at all, or one still ahead (wait > 0),
                // is a divergence.
                if (!wait || *wait > 0) Stop(in.line, "a timer ticks in the recording where none is due in the game");
                else app.RunDueTimers();
                break;
            }
            case InputKind::Box:
            case InputKind::Saves:
            case InputKind::Save:
            case InputKind::SaveAside:
            case InputKind::SaveWriteFailed:
            case InputKind::SaveWaitFailed:
                // These lines are taken only when the game asks, through Boxes or Saves. Meeting
                // one here means the game reached this input without asking.
                Stop(in.line, "the recording has " + std::string(KindName(in.kind)) + " here, which the game did not ask for");
                break;
        }
        app.Collect();
    }
};

Replayer::Replayer(Recording recording) : impl_(std::make_unique<Impl>(std::move(recording))) {}

// A line at ms 250 then sets the clock to the time of this call plus 250.
void Replayer::Begin(ui::SettableClock& clock) {
    impl_->clock = &clock;
    impl_->base = clock.NowMs();
}
Replayer::~Replayer() = default;

ui::Dialogs& Replayer::Dialogs() { return impl_->boxes; }
// Null when the recording says its run kept no saves; the game then plays without a store.
SaveStore* Replayer::Saves() { return impl_->recording.KeptSaves() ? &impl_->saves : nullptr; }
size_t Replayer::Replayed() const { return impl_->next; }
size_t Replayer::Inputs() const { return impl_->recording.inputs.size(); }
const Recording& Replayer::GetRecording() const { return impl_->recording; }
bool Replayer::HandedOver() const { return impl_->player != nullptr; }

void Replayer::HandOver(ui::Dialogs& player) {
    impl_->player = &player;
    // The player is set before the stop, and Stop keeps an earlier stop, so a replay that already
    // diverged keeps its own message.
    impl_->Stop(impl_->LineHere(), "the player took over");
}

std::optional<int64_t> Replayer::NextTime() const {
    const RecordedInput* in = impl_->Peek();
    // base plus the line's ms lets the caller wait until the clock reaches the next line.
    if (!in || impl_->stop) return std::nullopt;
    return impl_->base + in->ms;
}

Replayer::Result Replayer::Step(ui::App& app) {
    Impl& m = *impl_;
    if (m.stop) return *m.stop;
    const RecordedInput* next = m.Peek();
    if (!next) return {Kind::Done, m.LineHere(), {}};
    // The End line is still replayed after the app stops running, so a recording that ends with
    // End finishes as Done.
    if (!app.Running() && next->kind != InputKind::End) {
        m.Stop(next->line, "the game has ended, but the recording goes on");
        return *m.stop;
    }
    const RecordedInput& in = m.Take();
    m.Deliver(app, in, onFullScreen);
    if (m.stop) return *m.stop;
    // Done is given with the last line, so the caller needs no extra Step to learn the replay is
    // over.
    if (!m.Peek()) return {Kind::Done, m.LineHere(), {}};
    return {Kind::Continue, in.line, {}};
}

}  // namespace veldane
