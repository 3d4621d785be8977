#include <gtest/gtest.h>

#include <fstream>

#include "game/data_dir.h"
#include "support/test_game.h"

namespace veldane {
namespace {

TEST(FindDataDir, PrefersTheProgramsFolderThenTheInstalledShareFolder) {
    testing::MapFolder root({});
    namespace fs = std::filesystem;
    fs::path bin = root.Path() / "bin", share = root.Path() / "share" / "veldane";
    fs::create_directories(bin);
    EXPECT_EQ(FindDataDir(bin), std::nullopt) << "no map anywhere";
    fs::create_directories(share);
    std::ofstream(share / "MAP.TXT") << "3\r\n";
    EXPECT_EQ(FindDataDir(bin), share.lexically_normal());
    std::ofstream(bin / "MAP.TXT") << "3\r\n";
    EXPECT_EQ(FindDataDir(bin), bin.lexically_normal());
}

// The Debian package puts the game in /usr/games and its data in /usr/share/games/veldane;
// the same relative lookup finds it wherever the package's tree is unpacked.
TEST(FindDataDir, FindsThePackagedDataBesideTheGamesFolder) {
    testing::MapFolder root({});
    namespace fs = std::filesystem;
    fs::path games = root.Path() / "usr" / "games";
    fs::path data = root.Path() / "usr" / "share" / "games" / "veldane";
    fs::create_directories(games);
    fs::create_directories(data / "pictures");
    EXPECT_EQ(FindDataDir(games), std::nullopt) << "a data folder without the map is not the data";
    std::ofstream(data / "MAP.TXT") << "3\r\n";
    EXPECT_EQ(FindDataDir(games), data.lexically_normal());
}

}  // namespace
}  // namespace veldane
