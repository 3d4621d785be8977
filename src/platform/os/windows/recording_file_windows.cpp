// A recording file on Windows (recording_files.h): one WriteFile per Append, so each line
// is the system's the moment it is made; FlushFileBuffers at the close. Opened through the
// wide-character API (a folder named in Japanese works), never through a reparse point.
// It is opened without FILE_SHARE_DELETE: while a copy of the game writes it, nobody can
// delete it, and the tidy-up of another copy's start sees it as in use.

#include <windows.h>

#include "core/utf8_path.h"
#include "platform/os/windows/windows_error.h"
#include "platform/os/recording_files.h"

namespace veldane::platform {

namespace fs = std::filesystem;

struct RecordingFile::Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
};

std::unique_ptr<RecordingFile> RecordingFile::Open(const fs::path& path, Mode mode, std::string& error) {
    // FILE_FLAG_OPEN_REPARSE_POINT: a link planted at the path is opened itself, and then
    // refused below, instead of being followed. Shared for reading only: no other writer,
    // no deletion while it is open.
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 mode == Mode::New ? CREATE_NEW : OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        error = err == ERROR_SHARING_VIOLATION ? PathText(path) + ": another program is writing it" : Why(path, err);
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        error = PathText(path) + ": is not a plain file";
        CloseHandle(h);
        return nullptr;
    }
    // A file the player named starts empty.
    if (!SetEndOfFile(h)) {
        error = Why(path, GetLastError());
        CloseHandle(h);
        return nullptr;
    }
    auto handle = std::make_unique<Handle>();
    handle->h = h;
    return std::unique_ptr<RecordingFile>(new RecordingFile(path, std::move(handle)));
}

RecordingFile::RecordingFile(fs::path path, std::unique_ptr<Handle> handle)
    : path_(std::move(path)), handle_(std::move(handle)) {}

RecordingFile::~RecordingFile() {
    if (handle_->h == INVALID_HANDLE_VALUE) return;
    FlushFileBuffers(handle_->h);
    CloseHandle(handle_->h);
}

void RecordingFile::Append(std::string_view lines) {
    if (!failure_.empty()) return;
    const char* p = lines.data();
    size_t left = lines.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        if (!WriteFile(handle_->h, p, chunk, &written, nullptr)) {
            failure_ = Why(path_, GetLastError());
            return;
        }
        p += written;
        left -= written;
    }
}

namespace {

// The recording at path opened to be deleted (itself, never a link's target), letting every
// other program go on as it was: fails with ERROR_SHARING_VIOLATION while a copy of the
// game writes it, as that copy lets nobody delete it.
HANDLE OpenToDelete(const fs::path& path, DWORD flags) {
    return CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | flags, nullptr);
}

}  // namespace

RecordingText ReadRecordingFile(const fs::path& path) {
    RecordingText r;
    // Read beside a copy of the game that may still be writing it.
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        r.problem = err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? "there is no such file" : ErrorText(err);
        return r;
    }
    LARGE_INTEGER size{};
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !GetFileSizeEx(h, &size)) {
        r.problem = "it is not a plain file";
        CloseHandle(h);
        return r;
    }
    if (static_cast<uintmax_t>(size.QuadPart) > kRecordingMaxBytes) {
        r.problem = RecordingTooLarge(static_cast<uintmax_t>(size.QuadPart));
        CloseHandle(h);
        return r;
    }
    // As much as the file holds; one that grows meanwhile is refused past the largest.
    r.text.reserve(static_cast<size_t>(size.QuadPart));
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            r.problem = ErrorText(GetLastError());
            r.text = {};
            CloseHandle(h);
            return r;
        }
        if (n == 0) break;
        if (r.text.size() + n > kRecordingMaxBytes) {
            r.problem = RecordingTooLarge(r.text.size() + n);
            r.text = {};
            CloseHandle(h);
            return r;
        }
        r.text.append(buf, n);
    }
    CloseHandle(h);
    r.ok = true;
    return r;
}

bool RecordingInUse(const fs::path& path) {
    const HANDLE h = OpenToDelete(path, 0);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(h);
    return false;
}

OldRecording RemoveRecordingUnlessInUse(const fs::path& path, std::string& error) {
    // Deleted as the handle closes: nobody can open it for writing in between.
    const HANDLE h = OpenToDelete(path, FILE_FLAG_DELETE_ON_CLOSE);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_SHARING_VIOLATION) return OldRecording::InUse;
        if (err == ERROR_FILE_NOT_FOUND) return OldRecording::Removed;  // gone already
        error = Why(path, err);
        return OldRecording::Failed;
    }
    CloseHandle(h);
    return OldRecording::Removed;
}

}  // namespace veldane::platform
