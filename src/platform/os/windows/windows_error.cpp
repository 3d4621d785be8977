/*
 * Turns a Windows error code into English UTF-8 text by asking FormatMessageW, falling back to the
 * code's number when the system has no text; Why puts the path in front of it.
 */
#include "platform/os/windows/windows_error.h"

#include "core/utf8_path.h"

namespace veldane::platform {

std::string ErrorText(DWORD err) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, err, MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT),
                                   reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = n && buffer ? std::wstring(buffer, n) : L"error " + std::to_wstring(err);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) text.pop_back();
    return PathText(std::filesystem::path(text));
}

std::string Why(const std::filesystem::path& p, DWORD err) { return PathText(p) + ": " + ErrorText(err); }

}  // namespace veldane::platform
