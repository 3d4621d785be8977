#include "platform/os/file_save_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/save_format.h"
#include "platform/os/atomic_file.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveName = "save.json";
constexpr const char* kLockName = "lock";

std::string Why(const fs::path& p, int err) { return p.string() + ": " + std::strerror(err); }

}  // namespace

std::optional<fs::path> DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "veldane";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home) / ".local" / "share" / "veldane";
    return std::nullopt;
}

FileSaveStore::FileSaveStore(fs::path folder, FileWriter writeFile)
    : folder_(std::move(folder)),
      writer_([path = folder_ / kSaveName, writeFile = writeFile ? std::move(writeFile) : FileWriter(WriteFileAtomically)](
                  std::string_view text, std::string& error) { return writeFile(path, text, error); }) {}

FileSaveStore::~FileSaveStore() {
    std::string ignored;  // a failure here was the game's to tell at its close
    writer_.Wait(ignored);
    if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
}

std::string FileSaveStore::SavePath() const { return (folder_ / kSaveName).string(); }

SaveStore::ClaimResult FileSaveStore::Claim() {
    if (lockFd_ >= 0) return {ClaimKind::Ours, {}};
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return {ClaimKind::Unavailable, folder_.string() + ": " + ec.message()};
    const fs::path lock = folder_ / kLockName;
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return {ClaimKind::Unavailable, Why(lock, errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return {ClaimKind::InUse, lock.string()};
        return {ClaimKind::Unavailable, Why(lock, err)};
    }
    // A folder we may lock but not write to would fail every save: find out now.
    if (::access(folder_.c_str(), W_OK) != 0) {
        const int err = errno;
        ::close(fd);
        return {ClaimKind::Unavailable, Why(folder_, err)};
    }
    lockFd_ = fd;
    return {ClaimKind::Ours, {}};
}

SaveStore::ReadResult FileSaveStore::Read() {
    // One byte past the largest save is read: a longer file is refused by the reader.
    FileRead file = ReadSmallFile(folder_ / kSaveName, kSaveMaxBytes);
    ReadResult r;
    switch (file.kind) {
        case FileRead::Kind::Missing: break;
        case FileRead::Kind::Text:
            r.kind = ReadKind::Text;
            r.text = std::move(file.text);
            break;
        case FileRead::Kind::Unreadable:
            r.kind = ReadKind::Unreadable;
            r.reason = std::move(file.reason);
            break;
    }
    return r;
}

void FileSaveStore::Write(std::string text) { writer_.Post(std::move(text)); }

std::optional<std::string> FileSaveStore::TakeWriteFailure() { return writer_.TakeFailure(); }

bool FileSaveStore::WaitForWrites(std::string& error) { return writer_.Wait(error); }

std::optional<std::string> FileSaveStore::SetAside(std::string_view prefix, std::string& error) {
    // A write still on its way would put the save back after it was moved.
    std::string ignored;  // a failed write stays to be taken by the game
    writer_.Wait(ignored);
    return MoveAside(folder_ / kSaveName, prefix, error);
}

}  // namespace veldane::platform
