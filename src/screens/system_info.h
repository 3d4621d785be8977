#pragma once
// The about dialog's way to the operating system's System Information program.

#include <memory>
#include <string>

namespace veldane {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
};

// The platform's implementation.
std::unique_ptr<SystemInfo> MakePlatformSystemInfo();

}  // namespace veldane
