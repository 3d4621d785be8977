#pragma once
// Writes texts to disk on a thread of its own, so that a slow disk never holds up the
// game: the game hands a text over and plays on while it is written and flushed.
//
// Only the newest text matters: one handed over while another is being written waits,
// and a newer one replaces it before it is begun. Every text handed over is either
// written or its failure is reported: through TakeFailure while the game runs, through
// Wait when it ends; the destructor finishes the last text before it returns.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace veldane::platform {

class BackgroundWriter {
public:
    // Writes one text (atomically, e.g. WriteFileAtomically); false with a reason when it
    // could not. Called on the writer's thread only, one text at a time.
    using WriteFunction = std::function<bool(std::string_view text, std::string& error)>;

    explicit BackgroundWriter(WriteFunction write);
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands text over and returns at once (the thread starts with the first text).
    void Post(std::string text);
    // The reason of the newest failed write since the last call, if any.
    std::optional<std::string> TakeFailure();
    // Waits until the last text handed over has been written or has failed. True when it
    // was written (or when nothing was ever handed over); false with its reason when not.
    // A failure not yet taken stays to be taken.
    bool Wait(std::string& error);

private:
    void Run();

    WriteFunction write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> next_;     // the text to write next
    bool writing_ = false;                // a text is being written
    bool stopping_ = false;
    bool lastOk_ = true;                  // the last finished write reached the disk
    std::string lastError_;               // ... or why not
    std::optional<std::string> failure_;  // a failure not yet taken
    std::thread thread_;
};

}  // namespace veldane::platform
