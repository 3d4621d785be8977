/*
 * Loads the settings file and applies changes to it under a lock shared between processes. If Load
 * finds the file unreadable or unparsable, it moves the file aside. If that move fails, mayWrite_
 * turns false and every later Change refuses, so the bad file is never overwritten. Change waits
 * up to lockPatience_ for settings.lock, reads the current file again under that lock, applies the
 * change to those settings and writes the result atomically. Two copies changing the settings
 * therefore do not lose each other's changes.
 */
#include "platform/os/settings_file.h"

#include <chrono>
#include <thread>

#include "core/utf8_path.h"
#include "platform/os/atomic_file.h"
#include "platform/os/folder_lock.h"

namespace veldane::platform {

namespace fs = std::filesystem;

SettingsFile::SettingsFile(fs::path folder, std::chrono::milliseconds lockPatience)
    : folder_(std::move(folder)), lockPatience_(lockPatience) {}

std::string SettingsFile::Where() const { return PathText(Path()); }

SettingsFile::Loaded SettingsFile::Load() {
    Loaded loaded;
    const FileRead file = ReadSmallFile(Path(), kSettingsMaxBytes);
    if (file.kind == FileRead::Kind::Missing) return loaded;
    if (file.kind == FileRead::Kind::Text) {
        SettingsReadResult read = ReadSettings(file.text);
        if (read.ok) {
            loaded.settings = std::move(read.settings);
            return loaded;
        }
        loaded.problem = read.error;
    } else {
        loaded.problem = file.reason;
    }
    std::string error;
    loaded.keptAs = MoveAside(Path(), "unreadable-settings", error);
    if (!loaded.keptAs) {
        mayWrite_ = false;
        loaded.problem += "; it cannot be moved aside (" + error + ")";
    }
    return loaded;
}

bool SettingsFile::Change(const SettingsChange& change, std::string& error) {
    if (!mayWrite_) {
        error = PathText(Path()) + " could not be read nor moved aside, so it is left as it is";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = PathText(folder_) + ": " + ec.message();
        return false;
    }
    // The settings' own lock, from reading the file to replacing it: another copy changing
    // settings meanwhile waits its turn (a change takes a few milliseconds), then reads
    // this one's change.
    const fs::path lockFile = folder_ / "settings.lock";
    int lock = -1;
    // A new attempt is made every kLockRetry while another process holds the lock. The patience
    // check comes after an attempt, so a patience of zero still tries once.
    for (auto waited = std::chrono::milliseconds(0);; waited += kLockRetry) {
        const LockOutcome outcome = TakeLock(lockFile, lock, error);
        if (outcome == LockOutcome::Locked) break;
        if (outcome == LockOutcome::Failed) return false;
        if (waited >= lockPatience_) {
            error = PathText(lockFile) + ": another copy of the game has been changing the settings for too long";
            return false;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    // Releases the lock on every return below, the refusals included, after any write has ended.
    struct Unlock {
        int& handle;
        ~Unlock() { ReleaseLock(handle); }
    } unlock{lock};
    // The settings as they are kept now: the defaults when there is no file (any more).
    const FileRead file = ReadSmallFile(Path(), kSettingsMaxBytes);
    Settings settings;
    std::string previous;
    // A file that cannot be read at this point is refused rather than replaced with the defaults.
    if (file.kind == FileRead::Kind::Unreadable) {
        error = PathText(Path()) + " can no longer be read (" + file.reason + "), so it is left as it is";
        return false;
    }
    if (file.kind == FileRead::Kind::Text) {
        SettingsReadResult read = ReadSettings(file.text);
        if (!read.ok) {
            error = PathText(Path()) + " has been changed into something the game cannot read (" + read.error +
                    "), so it is left as it is";
            return false;
        }
        settings = std::move(read.settings);
        // The file's current text goes to SettingsText together with the changed settings.
        previous = file.text;
    }
    change(settings);
    return WriteFileAtomically(Path(), SettingsText(settings, previous), error);
}

}  // namespace veldane::platform
