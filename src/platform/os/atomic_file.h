#pragma once
// Small files of the player's (the save, the settings) on disk: read defensively, replaced
// atomically, and moved aside, never deleted, when they cannot be used.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veldane::platform {

struct FileRead {
    enum class Kind { Missing, Text, Unreadable };
    Kind kind = Kind::Missing;
    std::string text;    // Text: the file's bytes, at most maxBytes + 1 of them
    std::string reason;  // Unreadable: why, for a message
};

// Reads a plain file, at most one byte past maxBytes (so a caller can tell it is too long).
// A folder, a FIFO or a device counts as unreadable and is never opened for reading.
FileRead ReadSmallFile(const std::filesystem::path& path, size_t maxBytes);

// Replaces path with text atomically: the text goes to a new temporary file of its own in
// the same folder (path + "." and six random characters, made with O_EXCL, so never an
// existing file nor a link, and readable by the player only), is flushed to disk and
// renamed over path, so that a kill or a power cut at any moment leaves either the old file
// or the new one. Two writers at once each have their own temporary file. False with a
// reason (path and error) when it could not; the temporary file is then gone again.
// A path that is a symbolic link (a dotfiles set-up) stays one: the file it leads to is
// replaced so, in that file's folder (made when not there yet). A link is only followed
// through folders that belong to the player (the user the game runs as); one into another
// user's folder is refused, saying so. (On Windows a link is replaced by the file.)
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error);

// Moves path aside, in its own folder, as <stem>-<local time>.json (with -2, -3 ... when that
// is taken). Returns the new path; none when there was no such file, or on a failure, which
// sets error.
std::optional<std::string> MoveAside(const std::filesystem::path& path, std::string_view stem, std::string& error);

}  // namespace veldane::platform
