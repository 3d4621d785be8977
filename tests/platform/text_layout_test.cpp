// Japanese line breaking: punctuation and the ellipsis stay with the word before them,
// lines wrap at the width, and line feeds always break.

#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl_fixture.h"

namespace veldane::platform {
namespace {

// Ten pixels a character, whatever its width in bytes.
int TenPerCharacter(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return 10 * n;
}

struct BreakCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// Test names come from the case names; this keeps CTest from listing raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class BreakLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, BreaksWhereJapaneseAllows) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(BreakLines(c.text, c.width, TenPerCharacter), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesTest,
    ::testing::Values(
        BreakCase{"CommaStaysWithTheWordBefore", "あいうえお、かきくけこ", 50, {"あいうえ", "お、かきく", "けこ"}},
        BreakCase{"EllipsisStaysWithTheWordBefore", "それは・・・ドラゴンだ", 40, {"それ", "は・・・", "ドラゴン", "だ"}},
        BreakCase{"FullStopNeverStartsALine", "はい。いいえ。", 30, {"はい。", "いい", "え。"}},
        BreakCase{"LatinWrapsAtSpaces", "HP 10 MP 5", 50, {"HP 10", "MP 5"}},
        BreakCase{"AWordWiderThanTheLineStaysWhole", "AB CDEFGHIJ KL", 30, {"AB", "CDEFGHIJ", "KL"}},
        BreakCase{"LineFeedsAlwaysBreak", "一行目\r\n二行目", 0, {"一行目", "二行目"}},
        BreakCase{"EmptyLinesKept", "上\n\n下", 100, {"上", "", "下"}},
        BreakCase{"FitsOnOneLine", "ナイフ", 100, {"ナイフ"}},
        BreakCase{"NothingToBreak", "", 100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BreakLinesEnglish, LatinTextBreaksAtSpacesOnly) {
    EXPECT_EQ(BreakLines("You found the Paladin Armor!", 120, TenPerCharacter, "en"),
              (std::vector<std::string>{"You found", "the Paladin", "Armor!"}));
    // A hyphenated word may break after its hyphen, never inside a word.
    EXPECT_EQ(BreakLines("A sword-and-magic RPG", 100, TenPerCharacter, "en"),
              (std::vector<std::string>{"A sword-", "and-magic", "RPG"}));
}

using RealFontBreakTest = testing::SdlVideoTest;

TEST_F(RealFontBreakTest, StatusLineWrapsInsideTheLabelWithTheCommaKept) {
    // The field's status line: 161 pixels wide, 12-point bold proportional Gothic.
    TTF_Font* font = fonts->Get(ui::FontFace::PGothic, 16, true);
    auto measure = [font](std::string_view s) { return FontLibrary::Width(font, s); };
    const std::string text = "今、新たな冒険が始まろうとしていた ...";
    const auto lines = BreakLines(text, 161, measure);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(measure(line), 161) << line;
        EXPECT_NE(line.rfind("、", 0), 0u) << line;
        EXPECT_NE(line.rfind(".", 0), 0u) << line;
        joined += line;
    }
    // Nothing lost but the space a line may end at.
    std::erase(joined, ' ');
    EXPECT_EQ(joined, "今、新たな冒険が始まろうとしていた...");
}

}  // namespace
}  // namespace veldane::platform
