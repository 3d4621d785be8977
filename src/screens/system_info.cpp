#include "screens/system_info.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace veldane {

SystemInfo::SystemInfo(std::unique_ptr<registry::Registry> registry, std::unique_ptr<ProgramStarter> programs)
    : registry_(std::move(registry)), programs_(std::move(programs)) {}

bool GetKeyValue(registry::Registry& reg, registry::Root keyRoot, std::string_view keyName,
                 std::string_view subKeyRef, std::string& keyVal) {
    std::optional<registry::Registry::Key> key = reg.OpenKey(keyRoot, keyName);
    if (!key) {
        keyVal.clear();
        return false;
    }
    std::array<uint8_t, 1024> buffer{};
    std::optional<registry::Registry::Queried> got = reg.QueryValue(*key, subKeyRef, buffer);
    if (!got) {
        keyVal.clear();
        reg.CloseKey(*key);
        return false;
    }
    // Keep the bytes the registry counted, less a terminating zero.
    size_t count = std::min<size_t>(got->count, buffer.size());
    if (count > 0 && buffer[count - 1] == 0) --count;

    if (got->type == registry::kText) {
        keyVal.assign(reinterpret_cast<const char*>(buffer.data()), count);
    } else if (got->type == registry::kNumber) {
        // Least significant byte first; a zero top byte may have gone with the trimming.
        uint32_t value = 0;
        for (size_t i = 0; i < std::min<size_t>(count, 4); ++i) value |= uint32_t(buffer[i]) << (8 * i);
        keyVal = std::to_string(value);
    }
    reg.CloseKey(*key);
    return true;
}

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

#ifdef _WIN32

class WindowsProgramStarter : public ProgramStarter {
public:
    bool FileExists(const std::string& path) override { return IsFile(path); }

    bool Start(const std::string& path) override {
        if (path.empty()) return false;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process))
            return false;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

#else

class PosixProgramStarter : public ProgramStarter {
public:
    ~PosixProgramStarter() override { Reap(); }

    bool FileExists(const std::string& path) override { return IsFile(path); }

    bool Start(const std::string& path) override {
        Reap();
        if (path.empty()) return false;
        std::string arg0 = path;
        char* argv[] = {arg0.data(), nullptr};
        pid_t pid = 0;
        // posix_spawn runs the file itself (no search, no shell) and reports a failed exec.
        if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
        children_.push_back(pid);
        return true;
    }

private:
    // Collects started programs that have ended, without waiting for the others.
    void Reap() {
        std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    }
    std::vector<pid_t> children_;
};

#endif

}  // namespace

std::unique_ptr<ProgramStarter> MakePlatformProgramStarter() {
#ifdef _WIN32
    return std::make_unique<WindowsProgramStarter>();
#else
    return std::make_unique<PosixProgramStarter>();
#endif
}

std::unique_ptr<SystemInfo> MakePlatformSystemInfo() {
    return std::make_unique<SystemInfo>(registry::MakePlatformRegistry(), MakePlatformProgramStarter());
}

}  // namespace veldane
