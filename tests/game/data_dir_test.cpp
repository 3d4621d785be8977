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

}  // namespace
}  // namespace veldane
