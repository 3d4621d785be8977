// The operating system's program starter: posix_spawn here, CreateProcess on Windows.

#include "platform/os/os_services.h"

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
