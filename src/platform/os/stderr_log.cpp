#include "platform/os/stderr_log.h"

#include <cstdio>
#include <string>

namespace veldane::platform {

void StderrLog::Write(std::string_view line) {
    // One write for the whole line, so lines of two threads never mix.
    const std::string text = "veldane: " + std::string(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace veldane::platform
