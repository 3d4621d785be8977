// The player's folders on an XDG desktop: each from its variable when that names an
// absolute path, else under HOME, else none. The environment is the test's own.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/os/player_folders.h"

namespace veldane::platform {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::optional<fs::path> saves, settings, state;
};

// Google Test prints a parameter through a PrintTo found beside its type, so a failing row shows
// the case's description rather than a dump of its bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

// Saves follow XDG_DATA_HOME or HOME/.local/share, settings XDG_CONFIG_HOME or HOME/.config, and
// state XDG_STATE_HOME or HOME/.local/state. The third row's "data", "" and "./s" all fall back to
// HOME, and the fourth row shows that without HOME only a set variable gives a folder.
const FolderCase kCases[] = {
    {"HOME alone: the defaults under it",
     {{"HOME", "/home/p"}},
     "/home/p/.local/share/veldane",
     "/home/p/.config/veldane",
     "/home/p/.local/state/veldane"},
    {"each variable names its folder",
     {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
     "/d/veldane",
     "/c/veldane",
     "/s/veldane"},
    {"a relative or empty variable does not count",
     {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", ""}, {"XDG_STATE_HOME", "./s"}},
     "/home/p/.local/share/veldane",
     "/home/p/.config/veldane",
     "/home/p/.local/state/veldane"},
    {"the variables without HOME", {{"XDG_STATE_HOME", "/s"}}, std::nullopt, std::nullopt, "/s/veldane"},
    {"no HOME and no variable: no folder", {}, std::nullopt, std::nullopt, std::nullopt},
    {"a relative HOME is no home", {{"HOME", "home/p"}}, std::nullopt, std::nullopt, std::nullopt},
};

class PlayerFolderCases : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PlayerFolderCases, FollowTheBaseDirectories) {
    const FolderCase& c = GetParam();
    // The lookup stands in for the environment: a name missing from the map reads as unset, while
    // a name mapped to "" is set but empty.
    const SystemFolders folders([&c](std::string_view name) -> std::optional<fs::path> {
        const auto found = c.environment.find(std::string(name));
        if (found == c.environment.end()) return std::nullopt;
        return fs::path(found->second);
    });
    EXPECT_EQ(folders.SaveFolder(), c.saves);
    EXPECT_EQ(folders.SettingsFolder(), c.settings);
    EXPECT_EQ(folders.StateFolder(), c.state);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerFolderCases, ::testing::ValuesIn(kCases));

// Without an environment of its own, the process's is read.
TEST(PlayerFolders, ReadTheProcessEnvironment) {
    // The expected folder comes from the real environment in the same order the table checks: an
    // absolute XDG_DATA_HOME first, then an absolute HOME, then none. The test therefore holds on
    // any machine.
    const char* home = std::getenv("HOME");
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') EXPECT_EQ(SystemFolders().SaveFolder(), fs::path(data) / "veldane");
    else if (home && home[0] == '/') EXPECT_EQ(SystemFolders().SaveFolder(), fs::path(home) / ".local/share/veldane");
    else EXPECT_EQ(SystemFolders().SaveFolder(), std::nullopt);
}

}  // namespace
}  // namespace veldane::platform
