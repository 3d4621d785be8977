/*
 * Builds the platform's SystemInfo from its registry and program starter.
 */
#include "platform/os/os_services.h"

namespace veldane {

std::unique_ptr<SystemInfo> MakePlatformSystemInfo() {
    return std::make_unique<SystemInfo>(registry::MakePlatformRegistry(), MakePlatformProgramStarter());
}

}  // namespace veldane
