#pragma once
// Where saves are kept: a service passed into Game. The real one is a folder on disk
// (platform/os/file_save_store.h); tests use a temporary folder or a fake.

#include <optional>
#include <string>
#include <string_view>

namespace veldane {

class SaveStore {
public:
    virtual ~SaveStore() = default;

    enum class ClaimKind {
        Ours,         // this run may read and write the save
        InUse,        // another copy of the game holds it: this run must not write
        Unavailable,  // the folder cannot be made or written
    };
    struct ClaimResult {
        ClaimKind kind = ClaimKind::Unavailable;
        std::string reason;  // for InUse and Unavailable: the path and what went wrong
    };
    // Takes the save for this run (held until the store is destroyed).
    virtual ClaimResult Claim() = 0;

    enum class ReadKind { None, Text, Unreadable };
    struct ReadResult {
        ReadKind kind = ReadKind::None;
        std::string text;    // Text: the file's bytes
        std::string reason;  // Unreadable: why
    };
    virtual ReadResult Read() = 0;

    // Hands the save's text over to be written atomically: afterwards the file holds
    // either the old or the new text, whatever happens meanwhile. It may return before the
    // text is on disk, so that a slow disk never holds up the game; a text handed over
    // while an earlier one is still being written replaces any text still waiting.
    virtual void Write(std::string text) = 0;
    // Why a write failed, if one did since the last call (each failure is told once).
    virtual std::optional<std::string> TakeWriteFailure() = 0;
    // Waits until the last text handed over is written. True when it is (or when nothing
    // was handed over); false with the reason when it could not be written.
    virtual bool WaitForWrites(std::string& error) = 0;

    // Moves the save aside under a new name that starts with prefix ("unreadable",
    // "previous", "finished") and holds the time; nothing is deleted. The texts handed
    // over are written first. Returns the new path, or none when there was no save; a
    // failure sets error.
    virtual std::optional<std::string> SetAside(std::string_view prefix, std::string& error) = 0;

    // The save's path, for messages.
    virtual std::string SavePath() const = 0;
};

}  // namespace veldane
