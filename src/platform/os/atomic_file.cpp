#include "platform/os/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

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

// Whether folder belongs to the user the game runs as; error says why not.
bool OwnFolder(const fs::path& folder, const fs::path& link, std::string& error) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        error = Why(folder, errno);
        return false;
    }
    if (st.st_uid == ::geteuid()) return true;
    error = link.string() + " is a link into " + folder.string() +
            ", a folder that is not the player's own: the game does not write through it";
    return false;
}

// Where a write to path goes: path itself, or, when it is a symbolic link (a dotfiles
// set-up), the file at the end of its links (written anew when it is not there yet), so that
// the link stays. A link is followed only where each link and the file it ends at lie in
// folders of the player's own: someone else's folder never decides where the player's file
// is written.
std::optional<fs::path> WriteTarget(const fs::path& path, std::string& error) {
    constexpr int kMostLinks = 40;  // as the system follows them
    fs::path at = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno == ENOENT && links > 0) break;  // the link's file is made by this write
            if (errno == ENOENT) return path;
            error = Why(at, errno);
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (links == 0) return path;
            break;
        }
        if (links == kMostLinks) {
            error = Why(path, ELOOP);
            return std::nullopt;
        }
        if (!OwnFolder(at.parent_path(), path, error)) return std::nullopt;
        std::error_code ec;
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) {
            error = at.string() + ": " + ec.message();
            return std::nullopt;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    if (!OwnFolder(at.parent_path(), path, error)) return std::nullopt;
    return at.lexically_normal();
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

FileRead ReadSmallFile(const fs::path& path, size_t maxBytes) {
    FileRead r;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // No such file, or a folder on its way is a file: nothing there to read.
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.kind = FileRead::Kind::Unreadable;
        r.reason = std::strerror(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.kind = FileRead::Kind::Unreadable;
        r.reason = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a plain file";
        ::close(fd);
        return r;
    }
    std::string text;
    char buf[8192];
    while (text.size() <= maxBytes) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.kind = FileRead::Kind::Unreadable;
            r.reason = std::strerror(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    r.kind = FileRead::Kind::Text;
    r.text = std::move(text);
    return r;
}

bool WriteFileAtomically(const fs::path& given, std::string_view text, std::string& error) {
    // A link is written through: the new file replaces the link's target, in its folder.
    const std::optional<fs::path> target = WriteTarget(given, error);
    if (!target) return false;
    const fs::path& path = *target;
    // A temporary file of this write's own, beside the file: made new (never an existing
    // file, never through a link planted there), so two writers never share one and a
    // link cannot send the bytes elsewhere.
    std::string name = path.string() + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Why(path, errno);
        return false;
    }
    const fs::path temp = name;
    // A failure is told with the file's own name: the temporary one is gone again.
    auto fail = [&](int err) {
        error = Why(path, err);
        ::unlink(temp.c_str());
        return false;
    };
    // The bytes reach the disk before the name does.
    if (!WriteAll(fd, text) || ::fdatasync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    if (::close(fd) != 0) return fail(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    // The folder is not flushed here: until the file system commits the rename on its
    // own (seconds), a power cut brings back the file before this one, whole. That keeps
    // one disk flush per write instead of two.
    return true;
}

std::optional<std::string> MoveAside(const fs::path& path, std::string_view stem, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) error = Why(path, errno);
        return std::nullopt;
    }
    const fs::path folder = path.parent_path();
    const std::string name = std::string(stem) + "-" + TimeStamp();
    fs::path target = folder / (name + ".json");
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n) target = folder / (name + "-" + std::to_string(n) + ".json");
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = Why(path, errno);
        return std::nullopt;
    }
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return target.string();
}

}  // namespace veldane::platform
