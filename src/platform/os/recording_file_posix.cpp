// A recording file on POSIX systems (recording_files.h): one write() per Append, so each
// line is the system's the moment it is made; fdatasync at the close.

#include <fcntl.h>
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

}  // namespace veldane::platform
