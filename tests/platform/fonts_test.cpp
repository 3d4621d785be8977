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

#include "platform/gettext_translator.h"
#include "platform/sdl/sdl_platform.h"
#include "sdl_fixture.h"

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

using FontChange = testing::SdlVideoTest;

// A change of language while the game runs: the library takes the other language's faces
// and measures and draws as one made for that language, and back again.
TEST_F(FontChange, AnotherLanguageTakesItsFacesAndComesBack) {
    const ui::Font font{ui::FontFace::PGothic, 12, true};
    const char* const kSample = "Select a command: Attack, Magic, Item or Flee.";
    FontLibrary japanese(FindGameFonts("ja")), english(FindGameFonts("en"));
    FontLibrary changing(FindGameFonts("ja"));
    const int japaneseWidth = japanese.Width(font, 2, kSample), englishWidth = english.Width(font, 2, kSample);
    ASSERT_NE(japaneseWidth, englishWidth);
    EXPECT_EQ(changing.Width(font, 2, kSample), japaneseWidth);
    std::string error;
    EXPECT_TRUE(FontLibrary::CanOpen(FindGameFonts("en"), error)) << error;
    changing.Use(FindGameFonts("en"));
    EXPECT_EQ(changing.Language(), "en");
    EXPECT_TRUE(changing.IsPixelFace(ui::FontFace::PGothic));
    EXPECT_EQ(changing.Width(font, 2, kSample), englishWidth);
    EXPECT_EQ(changing.LineSkip(font, 2), english.LineSkip(font, 2));
    changing.Use(FindGameFonts("ja"));
    EXPECT_EQ(changing.Width(font, 2, kSample), japaneseWidth);
    EXPECT_EQ(changing.LineSkip(font, 2), japanese.LineSkip(font, 2));
}

// A face that cannot be opened is named before the library gives up the faces it has.
TEST_F(FontChange, AFaceThatCannotBeOpenedIsNamed) {
    GameFonts broken = FindGameFonts("en");
    broken.gothic.path = "/nonexistent/DotGothic16-Regular.ttf";
    std::string error;
    EXPECT_FALSE(FontLibrary::CanOpen(broken, error));
    EXPECT_NE(error.find("/nonexistent/DotGothic16-Regular.ttf"), std::string::npos) << error;
}

// The session asked for a language whose faces the system lacks: it refuses with the
// package to install and keeps the faces it has.
TEST_F(NoFontsSystem, ALanguageChangeWithoutItsFacesIsRefused) {
    // The session finds the Japanese faces before the system loses its fonts.
    TearDown();
    SessionOptions options;
    options.allowHeadless = true;
    options.mute = true;
    options.scale = 1;
    SdlSession sdl(options);
    SetUp();
    const std::unique_ptr<ui::Translator> english = MakeTranslator(VELDANE_BUILD_DIR "/locale", "en");
    std::string error;
    EXPECT_FALSE(sdl.LanguageChanging(*english, error));
    EXPECT_NE(error.find("fonts-dotgothic16"), std::string::npos) << error;
}

}  // namespace
}  // namespace veldane::platform
