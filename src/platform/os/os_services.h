#pragma once
// The operating system's side of the about dialog's System Information button: its
// registry (none outside Windows) and its way to start a program. The program passes
// these into Game; tests and the headless game pass stand-ins.

#include <memory>

#include "screens/registry.h"
#include "screens/system_info.h"

namespace veldane {

namespace registry {
// The registry of the system the game runs on (on a system without one every open fails).
std::unique_ptr<Registry> MakePlatformRegistry();
}  // namespace registry

// The platform's program starter: posix_spawn here, CreateProcess on Windows.
std::unique_ptr<ProgramStarter> MakePlatformProgramStarter();

// The platform's registry and program starter together.
std::unique_ptr<SystemInfo> MakePlatformSystemInfo();

}  // namespace veldane
