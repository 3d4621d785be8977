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

    // Writes the save atomically: afterwards the file holds either the old or the new
    // text, whatever happens meanwhile. False with a reason when it could not.
    virtual bool Write(std::string_view text, std::string& error) = 0;

    // Moves the save aside under a new name that starts with prefix ("unreadable",
    // "previous", "finished") and holds the time; nothing is deleted. Returns the new
    // path, or none when there was no save; a failure sets error.
    virtual std::optional<std::string> SetAside(std::string_view prefix, std::string& error) = 0;

    // The save's path, for messages.
    virtual std::string SavePath() const = 0;
};

}  // namespace veldane
