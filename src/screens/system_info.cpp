#include "screens/system_info.h"

namespace veldane {

std::unique_ptr<SystemInfo> MakePlatformSystemInfo() { return std::make_unique<SystemInfo>(); }

}  // namespace veldane
