#pragma once
// The system's own wording of a Windows error, for messages that name a file.

#include <windows.h>

#include <filesystem>
#include <string>

namespace veldane::platform {

// The error's text from the system, in English and UTF-8, without a closing full stop.
std::string ErrorText(DWORD err);

// "<path>: <the error's text>".
std::string Why(const std::filesystem::path& p, DWORD err);

}  // namespace veldane::platform
