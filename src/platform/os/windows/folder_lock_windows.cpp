// The save folder's lock on Windows: the lock file opened with the wide-character API and
// locked with LockFileEx, held through a C runtime descriptor so that it fits the same
// handle as elsewhere. Closing the descriptor closes the file and releases the lock.

#include "platform/os/folder_lock.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "core/utf8_path.h"

namespace veldane::platform {

namespace {

std::string Why(const std::filesystem::path& p, DWORD err) {
    return PathText(p) + ": Windows error " + std::to_string(err);
}

}  // namespace

LockOutcome TakeLock(const std::filesystem::path& file, int& handle, std::string& error) {
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        // A second copy may find the file open without sharing: the folder is in use.
        if (err == ERROR_SHARING_VIOLATION) return LockOutcome::InUse;
        error = Why(file, err);
        return LockOutcome::Failed;
    }
    OVERLAPPED at{};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD err = GetLastError();
        CloseHandle(h);
        if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) return LockOutcome::InUse;
        error = Why(file, err);
        return LockOutcome::Failed;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        error = PathText(file) + ": no descriptor left for the lock";
        return LockOutcome::Failed;
    }
    handle = fd;
    return LockOutcome::Locked;
}

void ReleaseLock(int& handle) {
    if (handle >= 0) _close(handle);
    handle = -1;
}

bool FolderWritable(const std::filesystem::path& folder, std::string& error) {
    // Windows says who may write by access lists, not by mode bits: a file is tried.
    const std::filesystem::path probe = folder / L"write-check.tmp";
    HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = Why(folder, GetLastError());
        return false;
    }
    CloseHandle(h);
    return true;
}

}  // namespace veldane::platform
