#pragma once
// Recordings of runs on disk (core/recording_format.h): the file a run writes as it goes,
// and the folder that keeps the last few runs' recordings.
//
// A recording file takes every line the moment it is made: each Append goes to the system
// at once (no buffer of our own), so a program that is killed, even with kill -9, leaves
// every whole line it wrote; the file is flushed to the disk when it is closed. A write that
// fails (a full disk) ends the recording there: what was written stays readable, and
// Failure says why (the game tells the player). While it is open the file is in use: locked
// (flock on POSIX systems; on Windows opened without letting anyone delete it), so that no
// other copy of the game removes it, and the lock goes with the program however it ends.
//
// The folder (normally $XDG_STATE_HOME/veldane/recordings, on Windows
// %LOCALAPPDATA%\veldane\recordings) holds one file per run, named with the time the run
// started (UTC): recording-20261213-182608.txt, with -2, -3 ... when that name is taken.
// A new run's file is made new (never an existing file, never through a link). Then the
// folder keeps the kRecordingsKept newest recordings that no running copy writes, newest
// by the time each was last written (a time still to come, from a clock set ahead or a
// file copied in, counts as the oldest, so it holds no place for good), the new one among
// them; the older ones are removed. Recordings in use are never removed and take no place
// of the five. Only plain files named exactly so are ours: nothing else in the folder is
// touched.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/recording_format.h"

namespace veldane::platform {

inline constexpr int kRecordingsKept = 5;

class RecordingFile : public RecordingSink {
public:
    enum class Mode {
        New,      // a new file: fails where anything is there already (a file, a link)
        Replace,  // the file the player named: made, or emptied when it is a plain file;
                  // never through a link planted there, never a folder, a FIFO or a device
    };
    // The file open for writing; none with error set (the path and why) when it cannot be.
    static std::unique_ptr<RecordingFile> Open(const std::filesystem::path& path, Mode mode, std::string& error);
    // Flushes the file to the disk and closes it.
    ~RecordingFile() override;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Written through to the system at once.
    void Append(std::string_view lines) override;
    // Nothing waits in the program: what was appended is already the system's.
    void Flush() override {}

    const std::filesystem::path& Path() const { return path_; }
    // Why the recording stopped (the path and the system's reason); empty while it runs.
    std::string Failure() const override { return failure_; }

private:
    struct Handle;
    RecordingFile(std::filesystem::path path, std::unique_ptr<Handle> handle);

    std::filesystem::path path_;
    std::unique_ptr<Handle> handle_;
    std::string failure_;
};

// Whether a running copy of the game is writing the recording at path (it holds the file).
bool RecordingInUse(const std::filesystem::path& path);
enum class OldRecording { Removed, InUse, Failed };
// Removes the recording at path unless a running copy of the game is writing it (InUse:
// left as it is). Failed: error says why it stays.
OldRecording RemoveRecordingUnlessInUse(const std::filesystem::path& path, std::string& error);

// A recording read for a replay: the file's text, or why there is none. A file larger than
// any recording (kRecordingMaxBytes) is refused by its size, before any of it is read; any
// other is read as much as it holds, with no more memory than that.
struct RecordingText {
    bool ok = false;
    std::string text;
    std::string problem;  // when not ok: "there is no such file", the system's reason ...
};
RecordingText ReadRecordingFile(const std::filesystem::path& path);
// Why a file of that many bytes is no recording.
std::string RecordingTooLarge(uintmax_t bytes);

// The name of a run's recording that started at the given time (UTC), the n-th with that
// time (1 is the first: no number).
std::string RecordingFileName(std::chrono::system_clock::time_point start, int n = 1);
// Whether name is one that RecordingFileName gives; its order (start time, then n) when it is.
std::optional<std::pair<std::string, int>> RecordingNameOrder(std::string_view name);

struct NewRecording {
    std::unique_ptr<RecordingFile> file;  // none when it could not be made (error says why)
    std::string error;
    // Old recordings that could not be removed, each with its reason.
    std::vector<std::string> notRemoved;
};

// Makes the folder (when missing) and a new recording file in it named for start, then
// keeps the newest `keep` recordings of ours not in use (the new one among them) and removes
// the older ones that are not in use either.
NewRecording StartRecordingIn(const std::filesystem::path& folder, std::chrono::system_clock::time_point start,
                              int keep = kRecordingsKept);

}  // namespace veldane::platform
