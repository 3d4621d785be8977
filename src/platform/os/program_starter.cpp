// The operating system's program starter on POSIX systems: posix_spawn (Windows has its
// own in windows/program_starter_windows.cpp).

#include "platform/os/os_services.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <filesystem>
#include <vector>

extern char** environ;

namespace veldane {

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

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

}  // namespace

std::unique_ptr<ProgramStarter> MakePlatformProgramStarter() { return std::make_unique<PosixProgramStarter>(); }

}  // namespace veldane
