#pragma once
// Records a run as it goes: every input the app receives (through ui::InputLog) and every
// answer of the save store that the run depends on (through RecordingSaveStore) become lines
// of a recording (core/recording_format.h), handed to a sink the moment they happen. A sink
// that stops keeping them (a full disk) stops the recording there: the recorder says so
// once, to whoever asked (OnStop), and writes nothing more.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/recording_format.h"
#include "game/save_store.h"
#include "ui/app.h"
#include "ui/clock.h"

namespace veldane {

class Recorder : public ui::InputLog {
public:
    // Writes the header at once. The sink must outlive the recorder.
    Recorder(RecordingSink& sink, const RecordingHeader& header);
    // The same, its times the clock's milliseconds from now on, for a recorder given to an
    // app by App::SetInputLog rather than Record. The clock must outlive the recorder.
    Recorder(RecordingSink& sink, const ui::Clock& clock, const RecordingHeader& header);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // Hears app's inputs from now on (App::SetInputLog), their times the milliseconds of
    // app's clock from now: call it before the game starts. The app must outlive the
    // recorder, or be given another log first.
    void Record(ui::App& app);
    // Hears no more of the app (before the app goes, when the recorder outlives it).
    void Detach();

    // stopped(why) is called once, when the sink first says it no longer keeps the lines
    // (why: the sink's Failure); at once when it has said so already (the header could
    // not be written). From then on nothing is written.
    void OnStop(std::function<void(const std::string& why)> stopped);
    bool Stopped() const { return stopped_; }

    void Key(int vk, bool repeat) override;
    void KeyOn(const ui::Screen& s, int vk, bool repeat) override;
    void RunCommand(ui::Command command, bool repeat) override;
    void ClickMenu(const ui::Screen& s, size_t index) override;
    void ClickButton(const ui::Screen& s, size_t index) override;
    void LeaveMenuMode() override;
    void RequestClose(const ui::Screen& s) override;
    void CloseAll() override;
    void FullScreen(bool on) override;
    void BoxAnswered(ui::BoxButtons buttons, int answer) override;
    void TimersDue() override;

    // The save store's answers (RecordingSaveStore).
    void SavesClaimed(SaveStore::ClaimKind kind);
    void SaveRead(const SaveStore::ReadResult& read);
    void SaveSetAside(bool kept, bool failed);
    void SaveWriteFailed();
    void SaveWaitFailed();

    // The run has ended (the program leaves): the last line, with the clock's time. A run
    // killed has none; its recording ends with its last input.
    void End();

    // The lines written after the header.
    int64_t Lines() const { return lines_; }
    // The sink keeps what it was given (also done after every close and box).
    void Flush() { sink_.Flush(); }

private:
    void Write(RecordedInput in, bool flush = false);
    RecordedInput On(InputKind kind, const ui::Screen& s);
    // Whether the sink has stopped keeping the lines: said once.
    void CheckSink();

    RecordingSink& sink_;
    bool stopped_ = false;
    std::string why_;
    std::function<void(const std::string&)> onStop_;
    ui::App* app_ = nullptr;
    const ui::Clock* clock_ = nullptr;
    int64_t start_ = 0;
    int64_t lines_ = 0;
};

// A save store that tells the recorder what the store it wraps answered, and otherwise
// is that store.
class RecordingSaveStore : public SaveStore {
public:
    RecordingSaveStore(SaveStore& store, Recorder& recorder) : store_(store), recorder_(recorder) {}

    ClaimResult Claim() override;
    ReadResult Read() override;
    void Write(std::string text) override { store_.Write(std::move(text)); }
    std::optional<std::string> TakeWriteFailure() override;
    bool WaitForWrites(std::string& error) override;
    std::optional<std::string> SetAside(std::string_view prefix, std::string& error) override;
    std::string SavePath() const override { return store_.SavePath(); }

private:
    SaveStore& store_;
    Recorder& recorder_;
};

}  // namespace veldane
