// The operating system's program starter on Windows: CreateProcessW with the program's own
// path (UTF-8 in the game, UTF-16 here), no search and no shell.

#include <windows.h>

#include <filesystem>

#include "core/utf8_path.h"
#include "platform/os/os_services.h"

namespace veldane {

namespace {

class WindowsProgramStarter : public ProgramStarter {
public:
    bool FileExists(const std::string& path) override {
        std::error_code ec;
        return !path.empty() && std::filesystem::is_regular_file(TextPath(path), ec);
    }

    bool Start(const std::string& path) override {
        if (path.empty()) return false;
        const std::wstring program = TextPath(path).wstring();
        // The command line names the program, quoted, as its first argument.
        std::wstring commandLine = L"\"" + program + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            return false;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

}  // namespace

std::unique_ptr<ProgramStarter> MakePlatformProgramStarter() { return std::make_unique<WindowsProgramStarter>(); }

}  // namespace veldane
