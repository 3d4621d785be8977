// A recording file on POSIX systems (recording_files.h): one write() per Append, so each
// line is the system's the moment it is made; fdatasync at the close. The file is locked
// with flock while it is open: the lock says "a running copy writes this" to the tidy-up
// of another copy's start, and goes with the program however it ends.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/utf8_path.h"
#include "platform/os/recording_files.h"

namespace veldane::platform {

namespace fs = std::filesystem;

struct RecordingFile::Handle {
    int fd = -1;
};

namespace {

std::string Why(const fs::path& p, int err) { return PathText(p) + ": " + std::strerror(err); }

}  // namespace

std::unique_ptr<RecordingFile> RecordingFile::Open(const fs::path& path, Mode mode, std::string& error) {
    // O_NOFOLLOW: a link planted at the path is not followed; O_NONBLOCK: a FIFO there
    // must not hold the start up waiting for a reader (it is refused below).
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    if (mode == Mode::New) flags |= O_EXCL;
    // A new file can be taken by another copy's tidy-up in the instant between its making
    // and its lock (it is not locked yet, so not in use): the lock waits for that removal,
    // which leaves the file without a name, and the name is made again.
    for (int attempt = 0;; ++attempt) {
        const int fd = ::open(path.c_str(), flags, 0600);
        if (fd < 0) {
            const int err = errno;
            error = err == ELOOP ? PathText(path) + ": is a link; a recording is not written through one" : Why(path, err);
            return nullptr;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            error = PathText(path) + ": is not a plain file";
            ::close(fd);
            return nullptr;
        }
        // A new file of ours: only a tidy-up's brief lock can stand in the way, so the lock
        // waits for it. The player's own file: a copy of the game writing it holds it for
        // its whole run, so it is refused at once, before anything of it is emptied.
        int locked = -1;
        do {
            locked = ::flock(fd, mode == Mode::New ? LOCK_EX : LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int err = errno;
            error = err == EWOULDBLOCK ? PathText(path) + ": another copy of the game is recording into it"
                                       : Why(path, err);
            ::close(fd);
            return nullptr;
        }
        if (mode == Mode::New && (::fstat(fd, &st) != 0 || st.st_nlink == 0)) {
            ::close(fd);
            if (attempt < 10) continue;
            error = PathText(path) + ": removed again as soon as it was made";
            return nullptr;
        }
        // Writes wait for the disk as usual from now on; a file the player named starts empty.
        if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
            error = Why(path, errno);
            ::close(fd);
            return nullptr;
        }
        auto handle = std::make_unique<Handle>();
        handle->fd = fd;
        return std::unique_ptr<RecordingFile>(new RecordingFile(path, std::move(handle)));
    }
}

RecordingFile::RecordingFile(fs::path path, std::unique_ptr<Handle> handle)
    : path_(std::move(path)), handle_(std::move(handle)) {}

RecordingFile::~RecordingFile() {
    if (handle_->fd < 0) return;
    ::fdatasync(handle_->fd);
    ::close(handle_->fd);
}

void RecordingFile::Append(std::string_view lines) {
    if (!failure_.empty()) return;
    const char* p = lines.data();
    size_t left = lines.size();
    while (left > 0) {
        const ssize_t n = ::write(handle_->fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            failure_ = Why(path_, errno);
            return;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

namespace {

// The recording at path opened for its lock (read only, never through a link, never
// waiting for a FIFO): -1 with errno when it cannot be.
int OpenForLock(const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); }

}  // namespace

RecordingText ReadRecordingFile(const fs::path& path) {
    RecordingText r;
    // O_NONBLOCK: a FIFO must not hold the replay up waiting for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.problem = errno == ENOENT ? "there is no such file" : std::strerror(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.problem = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a plain file";
        ::close(fd);
        return r;
    }
    if (static_cast<uintmax_t>(st.st_size) > kRecordingMaxBytes) {
        r.problem = RecordingTooLarge(static_cast<uintmax_t>(st.st_size));
        ::close(fd);
        return r;
    }
    // As much as the file holds; a file that grows meanwhile (a run still recording into
    // it) is read up to the largest recording and refused past it.
    r.text.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.problem = std::strerror(errno);
            r.text = {};
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        if (r.text.size() + static_cast<size_t>(n) > kRecordingMaxBytes) {
            r.problem = RecordingTooLarge(r.text.size() + static_cast<size_t>(n));
            r.text = {};
            ::close(fd);
            return r;
        }
        r.text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    r.ok = true;
    return r;
}

bool RecordingInUse(const fs::path& path) {
    const int fd = OpenForLock(path);
    if (fd < 0) return false;
    // A shared lock: two copies looking at once do not take each other for writers.
    int r = -1;
    do {
        r = ::flock(fd, LOCK_SH | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    const bool inUse = r != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return inUse;
}

OldRecording RemoveRecordingUnlessInUse(const fs::path& path, std::string& error) {
    const int fd = OpenForLock(path);
    if (fd < 0) {
        if (errno == ENOENT) return OldRecording::Removed;  // gone already
        error = Why(path, errno);
        return OldRecording::Failed;
    }
    int r = -1;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return OldRecording::InUse;
        error = Why(path, err);
        return OldRecording::Failed;
    }
    // Removed under the lock, and only while the name still leads to the file locked: no
    // writer can take it meanwhile.
    struct stat locked {}, named {};
    OldRecording outcome = OldRecording::Removed;
    if (::fstat(fd, &locked) != 0 || ::lstat(path.c_str(), &named) != 0 || locked.st_dev != named.st_dev ||
        locked.st_ino != named.st_ino) {
        error = PathText(path) + ": changed while it was being removed";
        outcome = OldRecording::Failed;
    } else if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = Why(path, errno);
        outcome = OldRecording::Failed;
    }
    ::close(fd);
    return outcome;
}

}  // namespace veldane::platform
