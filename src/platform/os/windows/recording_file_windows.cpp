// A recording file on Windows (recording_files.h): one WriteFile per Append, so each line
// is the system's the moment it is made; FlushFileBuffers at the close. Opened through the
// wide-character API (a folder named in Japanese works), never through a reparse point.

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
    // refused below, instead of being followed.
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 mode == Mode::New ? CREATE_NEW : OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = Why(path, GetLastError());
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

}  // namespace veldane::platform
