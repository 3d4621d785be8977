// The catalogues of other languages, read with GNU gettext from the build's locale folder
// whatever the process's locale, and a clear stop when one is missing.

#include "platform/gettext_translator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/translator.h"

namespace veldane::platform {
namespace {

const std::filesystem::path kLocale = VELDANE_BUILD_DIR "/locale";

TEST(GettextTranslator, JapaneseIsTheGamesOwnText) {
    auto japanese = MakeTranslator("/nonexistent", "ja");
    EXPECT_EQ(japanese->Language(), "ja");
    EXPECT_EQ(japanese->Text("攻撃"), "攻撃");
}

TEST(GettextTranslator, EnglishComesFromItsCatalogueWhateverTheLocale) {
    // A desktop in German with another LANGUAGE list: the game's choice wins.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("LANGUAGE", "de:fr", 1);
    auto english = MakeTranslator(kLocale, "en");
    EXPECT_EQ(english->Language(), "en");
    EXPECT_EQ(english->Text("攻撃"), "Attack");
    EXPECT_EQ(ui::Fill(english->Text("{0}が現れた！"), {english->Text("スライム")}), "Slime appears!");
    EXPECT_EQ(english->Text(""), "");
    // A text the catalogue lacks is shown as it is, never lost.
    EXPECT_EQ(english->Text("辞書にない"), "辞書にない");
}

TEST(GettextTranslator, AMissingCatalogueStopsWithTheWayOut) {
    try {
        MakeTranslator(kLocale, "xx");
        FAIL() << "no catalogue for xx, yet a translator";
    } catch (const CatalogueError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("xx/LC_MESSAGES/veldane.mo"), std::string::npos) << message;
        EXPECT_NE(message.find("--lang ja"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace veldane::platform
