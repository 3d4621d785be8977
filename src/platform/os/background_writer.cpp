/*
 * Runs write_ on one worker thread, which the first Post starts, with all state guarded by mutex_
 * and each change signalled on changed_. Post replaces next_, so only the newest pending text is
 * written. Run takes that text, writes it without holding the lock, then records the outcome. Wait
 * blocks until nothing is pending or in flight. The destructor sets stopping_ and joins once the
 * thread has written what was left.
 */
#include "platform/os/background_writer.h"

#include <exception>

namespace veldane::platform {

BackgroundWriter::BackgroundWriter(WriteFunction write) : write_(std::move(write)) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The thread writes what is still waiting before it ends.
    if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Post(std::string text) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        next_ = std::move(text);
        // The thread is started under the lock, so two concurrent Posts cannot both start one.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<std::string> failure = std::move(failure_);
    failure_.reset();
    return failure;
}

bool BackgroundWriter::Wait(std::string& error) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both conditions are checked, so a text already taken but still being written is waited for.
    changed_.wait(lock, [this] { return !next_ && !writing_; });
    if (!lastOk_) error = lastError_;
    return lastOk_;
}

void BackgroundWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return next_ || stopping_; });
        // When stopping with a text still pending, the loop writes it first.
        if (!next_) return;  // stopping, and nothing left to write
        const std::string text = std::move(*next_);
        next_.reset();
        writing_ = true;
        // Without the lock, Post can replace next_ and TakeFailure can run during a slow write.
        lock.unlock();
        std::string error;
        bool ok = false;
        try {
            ok = write_(text, error);
        } catch (const std::exception& e) {  // e.g. no memory left: a failure like any other
            error = e.what();
        }
        lock.lock();
        writing_ = false;
        lastOk_ = ok;
        lastError_ = ok ? std::string() : error;
        // An untaken earlier failure is overwritten, so only the newest is reported.
        if (!ok) failure_ = error;
        changed_.notify_all();
    }
}

}  // namespace veldane::platform
