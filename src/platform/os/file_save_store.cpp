#include "platform/os/file_save_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/save_format.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveName = "save.json";
constexpr const char* kTempName = "save.json.tmp";
constexpr const char* kLockName = "lock";

std::string Why(const fs::path& p, int err) { return p.string() + ": " + std::strerror(err); }

// Writes all of text to fd, through short writes and interruptions.
bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

std::optional<fs::path> DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "veldane";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home) / ".local" / "share" / "veldane";
    return std::nullopt;
}

FileSaveStore::FileSaveStore(fs::path folder) : folder_(std::move(folder)) {}

FileSaveStore::~FileSaveStore() {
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
    const fs::path path = folder_ / kSaveName;
    ReadResult r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return r;
        r.kind = ReadKind::Unreadable;
        r.reason = std::strerror(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.kind = ReadKind::Unreadable;
        r.reason = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a plain file";
        ::close(fd);
        return r;
    }
    // Read one byte past the largest save: a longer file is refused by the reader.
    std::string text;
    char buf[8192];
    while (text.size() <= kSaveMaxBytes) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.kind = ReadKind::Unreadable;
            r.reason = std::strerror(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    r.kind = ReadKind::Text;
    r.text = std::move(text);
    return r;
}

bool FileSaveStore::Write(std::string_view text, std::string& error) {
    const fs::path temp = folder_ / kTempName;
    const fs::path path = folder_ / kSaveName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Why(temp, errno);
        return false;
    }
    // The bytes reach the disk before the name does.
    if (!WriteAll(fd, text) || ::fdatasync(fd) != 0) {
        error = Why(temp, errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        error = Why(temp, errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Why(path, errno);
        ::unlink(temp.c_str());
        return false;
    }
    // The folder is not flushed here: until the file system commits the rename on its
    // own (seconds), a power cut brings back the save before this one, whole. That keeps
    // one disk flush per save instead of two.
    return true;
}

std::optional<std::string> FileSaveStore::SetAside(std::string_view prefix, std::string& error) {
    const fs::path path = folder_ / kSaveName;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) error = Why(path, errno);
        return std::nullopt;
    }
    const std::string stem = std::string(prefix) + "-" + TimeStamp();
    fs::path target = folder_ / (stem + ".json");
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n) target = folder_ / (stem + "-" + std::to_string(n) + ".json");
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = Why(path, errno);
        return std::nullopt;
    }
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return target.string();
}

}  // namespace veldane::platform
