#pragma once
// The about dialog's way to the operating system's System Information program: the
// registry values that say where it lies, a file test and the start of a program.
// Game is given one: tests put in a MemoryRegistry and a recording ProgramStarter; the
// program passes the operating system's own (platform/os/os_services.h; on a system
// without a registry the program is never found).

#include <memory>
#include <string>
#include <string_view>

#include "screens/registry.h"

namespace veldane {

// Tests for files and starts other programs.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool FileExists(const std::string& path) = 0;
    // Starts the program file at path directly (no shell in between, no arguments), in a
    // normal window with the focus. False when it does not start.
    virtual bool Start(const std::string& path) = 0;
};

class SystemInfo {
public:
    SystemInfo(std::unique_ptr<registry::Registry> registry, std::unique_ptr<ProgramStarter> programs);
    registry::Registry& Registry() { return *registry_; }
    ProgramStarter& Programs() { return *programs_; }

private:
    std::unique_ptr<registry::Registry> registry_;
    std::unique_ptr<ProgramStarter> programs_;
};

// Where the System Information program is recorded: the program's own path, or else
// the folder that holds it.
inline constexpr std::string_view kMsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kMsInfoValue = "PATH";
inline constexpr std::string_view kToolsLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kToolsLocationValue = "MSINFO";
inline constexpr std::string_view kMsInfoFile = "\\MSINFO32.EXE";

// Reads the value subKeyRef of the key keyName under keyRoot as text into keyVal: a text
// value as stored without its terminating zero, a number as its decimal text. A value of
// any other type leaves keyVal as it was and still counts as read. A missing key or value
// empties keyVal and gives false.
bool GetKeyValue(registry::Registry& reg, registry::Root keyRoot, std::string_view keyName,
                 std::string_view subKeyRef, std::string& keyVal);

}  // namespace veldane
