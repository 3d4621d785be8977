/*
 * Takes and drops the run-long folder lock with POSIX calls. open creates the lock file when
 * needed, flock takes it without waiting, and closing the descriptor gives the lock back. TakeLock
 * sets handle only when it returns Locked, and ReleaseLock always leaves it at -1.
 */
#include "platform/os/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace veldane::platform {

namespace {
std::string Why(const std::filesystem::path& p, int err) { return p.string() + ": " + std::strerror(err); }
}  // namespace

LockOutcome TakeLock(const std::filesystem::path& file, int& handle, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Why(file, errno);
        return LockOutcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        // The descriptor is already closed on both paths, so nothing leaks. EWOULDBLOCK is the
        // only error taken to mean that another process holds the lock.
        if (err == EWOULDBLOCK) return LockOutcome::InUse;
        error = Why(file, err);
        return LockOutcome::Failed;
    }
    handle = fd;
    return LockOutcome::Locked;
}

void ReleaseLock(int& handle) {
    if (handle >= 0) ::close(handle);  // closing releases the lock
    handle = -1;
}

bool FolderWritable(const std::filesystem::path& folder, std::string& error) {
    if (::access(folder.c_str(), W_OK) == 0) return true;
    error = Why(folder, errno);
    return false;
}

}  // namespace veldane::platform
