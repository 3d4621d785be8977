#pragma once
// The lock that keeps a second copy of the game from writing into the same save folder:
// a lock file held for the whole run (flock on Linux, LockFileEx on Windows). The lock goes
// with the handle: closing it, or the program ending in any way, releases it.

#include <filesystem>
#include <string>

namespace veldane::platform {

enum class LockOutcome { Locked, InUse, Failed };

// Opens (creating it when needed) and locks file without waiting. Locked: handle holds it
// until ReleaseLock. InUse: another process holds it. Failed: error says why.
LockOutcome TakeLock(const std::filesystem::path& file, int& handle, std::string& error);
void ReleaseLock(int& handle);

// Whether this process may create files in folder; error says why not.
bool FolderWritable(const std::filesystem::path& folder, std::string& error);

}  // namespace veldane::platform
