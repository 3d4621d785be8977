// The game's faces come from fontconfig; a system without them stops the game at start
// with a message that names the Debian package to install.

#include "platform/sdl/fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace veldane::platform {
namespace {

namespace fs = std::filesystem;

TEST(GameFonts, FoundOnThisSystemWithAKanjiFace) {
    GameFonts f = FindGameFonts();
    EXPECT_EQ(f.gothic.family, "IPAGothic");
    EXPECT_EQ(f.pgothic.family, "IPAPGothic");
    EXPECT_TRUE(fs::exists(f.serif.path)) << f.serif.path;
}

TEST(GameFonts, EnglishTakesTheLatinPixelFaceForBothGothics) {
    GameFonts f = FindGameFonts("en");
    EXPECT_EQ(f.language, "en");
    EXPECT_EQ(f.gothic.family, "DotGothic16");
    EXPECT_EQ(f.pgothic.path, f.gothic.path);
    EXPECT_TRUE(fs::exists(f.serif.path)) << f.serif.path;
}

// fontconfig reads the configuration named by FONTCONFIG_FILE: one that lists no font
// folder makes a system without fonts.
class NoFontsSystem : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("FONTCONFIG_FILE")) saved_ = old;
        dir_ = fs::temp_directory_path() / ("veldane_nofonts_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "cache");
        std::ofstream(dir_ / "fonts.conf") << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                           << "<fontconfig><cachedir>" << (dir_ / "cache").string()
                                           << "</cachedir></fontconfig>\n";
        setenv("FONTCONFIG_FILE", (dir_ / "fonts.conf").c_str(), 1);
    }
    void TearDown() override {
        if (saved_) setenv("FONTCONFIG_FILE", saved_->c_str(), 1);
        else unsetenv("FONTCONFIG_FILE");
        fs::remove_all(dir_);
    }

private:
    fs::path dir_;
    std::optional<std::string> saved_;
};

TEST_F(NoFontsSystem, StopsWithTheDebianPackageToInstall) {
    try {
        FindGameFonts();
        FAIL() << "a system without the Japanese faces must stop the game";
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-ipafont-gothic"), std::string::npos) << e.what();
    }
}

TEST_F(NoFontsSystem, EnglishStopsWithItsDebianPackageToInstall) {
    try {
        FindGameFonts("en");
        FAIL() << "a system without the Latin face must stop the English game";
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-dotgothic16"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace veldane::platform
