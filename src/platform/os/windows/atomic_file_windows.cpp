// The player's small files on Windows: read through the wide-character API (so a folder
// named in Japanese works), written in binary (never text mode, which would rewrite line
// ends), flushed to the disk, and put in place with one MoveFileExW that replaces the old
// file and returns only once the move is on the disk.

#include "platform/os/atomic_file.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <ctime>

#include "core/utf8_path.h"
#include "platform/os/windows/windows_error.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_s(&tm, &now);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Ok() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return h_; }
    void Reset(HANDLE h) {
        Close();
        h_ = h;
    }
    bool Close() {
        if (!Ok()) return true;
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

}  // namespace

FileRead ReadSmallFile(const fs::path& path, size_t maxBytes) {
    FileRead r;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = GetLastError();
        // No such file, or no such folder on its way: nothing there to read.
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return r;
        r.kind = FileRead::Kind::Unreadable;
        r.reason = ErrorText(err);
        return r;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        r.kind = FileRead::Kind::Unreadable;
        r.reason = "it is a folder, not a file";
        return r;
    }
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Ok()) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return r;
        r.kind = FileRead::Kind::Unreadable;
        r.reason = ErrorText(err);
        return r;
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
        r.kind = FileRead::Kind::Unreadable;
        r.reason = "it is not a plain file";
        return r;
    }
    std::string text;
    char buf[8192];
    while (text.size() <= maxBytes) {
        DWORD n = 0;
        const size_t want = std::min(sizeof buf, maxBytes + 1 - text.size());
        if (!ReadFile(file.Get(), buf, static_cast<DWORD>(want), &n, nullptr)) {
            r.kind = FileRead::Kind::Unreadable;
            r.reason = ErrorText(GetLastError());
            return r;
        }
        if (n == 0) break;
        text.append(buf, n);
    }
    r.kind = FileRead::Kind::Text;
    r.text = std::move(text);
    return r;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text, std::string& error) {
    // A temporary file of this write's own, beside the file: a new name (CREATE_NEW never
    // opens what is there already, a link included), so two writers never share one.
    static std::atomic<unsigned> serial{0};
    fs::path temp;
    Handle file(INVALID_HANDLE_VALUE);
    for (int attempt = 0; attempt < 100 && !file.Ok(); ++attempt) {
        temp = fs::path(path) += TextPath("." + std::to_string(GetCurrentProcessId()) + "-" +
                                          std::to_string(serial++) + "-" + std::to_string(GetTickCount64()));
        file.Reset(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Ok() && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (!file.Ok()) {
        error = Why(temp, GetLastError());
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (ok && left > 0) {
        DWORD n = 0;
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        ok = WriteFile(file.Get(), p, chunk, &n, nullptr) != 0;
        p += n;
        left -= n;
    }
    // The bytes reach the disk before the name does.
    if (!ok || !FlushFileBuffers(file.Get()) || !file.Close()) {
        error = Why(temp, GetLastError());
        file.Close();
        DeleteFileW(temp.c_str());
        return false;
    }
    if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = Why(path, GetLastError());
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> MoveAside(const fs::path& path, std::string_view stem, std::string& error) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = GetLastError();
        if (err != ERROR_FILE_NOT_FOUND && err != ERROR_PATH_NOT_FOUND) error = Why(path, err);
        return std::nullopt;
    }
    const fs::path folder = path.parent_path();
    const std::string name = std::string(stem) + "-" + TimeStamp();
    fs::path target = folder / TextPath(name + ".json");
    for (int n = 2; GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES; ++n)
        target = folder / TextPath(name + "-" + std::to_string(n) + ".json");
    // No MOVEFILE_REPLACE_EXISTING: a file set aside earlier is never written over.
    if (!MoveFileExW(path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        error = Why(path, GetLastError());
        return std::nullopt;
    }
    return PathText(target);
}

}  // namespace veldane::platform
