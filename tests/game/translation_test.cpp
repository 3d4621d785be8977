// The game's texts and their translations: patterns fill as the Japanese game always
// joined its texts, every text the game shows is in the catalogue, and each translation
// keeps the places, numbers and nothing Japanese.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bot.h"
#include "game/game.h"
#include "harness.h"
#include "ui/translator.h"

namespace veldane {
namespace {

// Checks text handling at three levels: ui::Fill substituting arguments into {n} places, the
// Japanese translator filling the game's patterns, and the gettext catalogues under kPoFolder.
// ReadCatalogue turns the template and each language file into msgid-to-msgstr maps. One catalogue
// test compares each translation's places and leftover digits with its msgid. The other plays a
// whole game through a RecordingTexts translator and requires every text it asked for to be a
// msgid in the template.
const std::string kPoFolder = std::string(VELDANE_SOURCE_DIR) + "/po/";

// msgid -> msgstr of a catalogue written without line wrapping (scripts/update-pot.sh).
std::map<std::string, std::string> ReadCatalogue(const std::string& path) {
    // A file that fails to open fails the test here, but an empty map is still returned, so the
    // callers' size check or lookups report it too.
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::map<std::string, std::string> out;
    std::string line, id;
    // from is the index of the opening quote; for `msgid "ab"` (size 10) from is 6 and substr(7,
    // 2) yields ab, dropping both quotes.
    auto unquote = [](const std::string& s, size_t from) {
        std::string text = s.substr(from + 1, s.size() - from - 2);
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                ++i;
                out += text[i] == 'n' ? '\n' : text[i];
            } else {
                out += text[i];
            }
        }
        return out;
    };
    // Only single-line strings are read, which is why the catalogue must be written unwrapped; a
    // msgstr is stored only after a non-empty msgid, so the empty-msgid header entry is skipped.
    while (std::getline(in, line)) {
        if (line.rfind("msgid \"", 0) == 0) id = unquote(line, 6);
        else if (line.rfind("msgstr \"", 0) == 0 && !id.empty()) out[id] = unquote(line, 7);
    }
    return out;
}

bool HasJapanese(const std::string& text) {
    // Stopping one byte short keeps text[i + 1] in range; text shorter than two bytes is never
    // flagged.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        if ((b0 >= 0xE3 && b0 <= 0xE9) || (b0 == 0xEF && b1 >= 0xBC && b1 <= 0xBF)) return true;
    }
    return false;
}

// A multiset keeps duplicates, so "{0}{0}" and "{0}" give different results.
std::multiset<std::string> Matches(const std::string& text, const std::regex& re) {
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, PutsTheArgumentsInTheirPlaces) {
    const FillCase& c = GetParam();
    std::vector<std::string_view> views(c.args.begin(), c.args.end());
    std::string out;
    // Fill takes at most two arguments here, matching the longest args list among the cases.
    switch (views.size()) {
        case 0: out = ui::Fill(c.pattern, {}); break;
        case 1: out = ui::Fill(c.pattern, {views[0]}); break;
        default: out = ui::Fill(c.pattern, {views[0], views[1]}); break;
    }
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(FillCase{"NameFirst", "{0}が現れた！", {"スライム"}, "スライムが現れた！"},
                      FillCase{"NumberInside", "ＨＰが{0}回復した", {"25"}, "ＨＰが25回復した"},
                      FillCase{"Reordered", "{1} and {0}", {"a", "b"}, "b and a"},
                      FillCase{"Repeated", "{0}{0}", {"x"}, "xx"},
                      FillCase{"PlaceWithoutArgumentStays", "{1}!", {"x"}, "{1}!"},
                      FillCase{"OtherBracesStay", "{a} {} {0", {"x"}, "{a} {} {0"},
                      FillCase{"NoPlaces", "こんにちは！", {}, "こんにちは！"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Japanese game joins names and numbers exactly as it always did.
TEST(JapaneseTexts, PatternsShowTodaysTexts) {
    struct Case {
        const char* pattern;
        std::string arg;
        const char* shown;
    };
    const Case cases[] = {
        {"{0}が現れた！", "スライム", "スライムが現れた！"},
        {"{0}の攻撃！", "ゴブリン", "ゴブリンの攻撃！"},
        {"{0}は粘液を飛ばした！", "スライム", "スライムは粘液を飛ばした！"},
        {"{0}のダメージを受けた！", "7", "7のダメージを受けた！"},
        {"{0}のダメージを与えた！", "12", "12のダメージを与えた！"},
        {"ＨＰが{0}回復した", "30", "ＨＰが30回復した"},
        {"{0}の経験値と", "5", "5の経験値と"},
        {"{0}ギルを手に入れた！", "60000", "60000ギルを手に入れた！"},
        {"{0}ギル", "100", "100ギル"},
        {"{0}を使ってもよろしいですか？", "ポーション", "ポーションを使ってもよろしいですか？"},
    };
    const ui::Translator& japanese = Game::JapaneseTexts();
    EXPECT_EQ(japanese.Language(), "ja");
    // The pattern is first translated into Japanese and then filled, so this checks the translator
    // and Fill together.
    for (const Case& c : cases) EXPECT_EQ(ui::Fill(japanese.Text(c.pattern), {c.arg}), c.shown) << c.pattern;
}

// Every translation keeps the pattern's places and numbers, and shows no Japanese.
TEST(Catalogues, EveryTranslationKeepsPlacesAndNumbersAndIsInItsLanguage) {
    const auto pot = ReadCatalogue(kPoFolder + "veldane.pot");
    // Guards against a template read as empty or cut short, which would let the loop below pass
    // vacuously.
    ASSERT_GT(pot.size(), 150u);
    const std::regex place(R"(\{[0-9]+\})"), number(R"([0-9]+)");
    for (const char* language : {"en"}) {
        const auto po = ReadCatalogue(kPoFolder + language + ".po");
        for (const auto& [id, unused] : pot) {
            auto it = po.find(id);
            ASSERT_NE(it, po.end()) << language << " lacks " << id;
            const std::string& text = it->second;
            EXPECT_FALSE(text.empty()) << language << ": " << id;
            EXPECT_FALSE(HasJapanese(text)) << language << ": " << id << " -> " << text;
            // Compared as multisets, places may move (as in "{1} and {0}") but may not be dropped
            // or repeated.
            EXPECT_EQ(Matches(text, place), Matches(id, place)) << language << ": " << id << " -> " << text;
            // Places are removed before digits are counted, so the 0 in {0} is not a number;
            // "{0}の経験値と" has none, so a translation adding a 5 would fail.
            std::string idNoPlaces = std::regex_replace(id, place, "");
            std::string textNoPlaces = std::regex_replace(text, place, "");
            EXPECT_EQ(Matches(textNoPlaces, number), Matches(idNoPlaces, number))
                << "numbers differ: " << language << ": " << id << " -> " << text;
        }
    }
}

// Hands every text back unchanged, and remembers which it was asked for.
class RecordingTexts : public ui::Translator {
public:
    std::string Text(std::string_view japanese) const override {
        // Empty texts are not recorded, so they need no catalogue entry.
        if (!japanese.empty()) asked.insert(std::string(japanese));
        return std::string(japanese);
    }
    std::string Language() const override { return "ja"; }
    mutable std::set<std::string> asked;
};

// A whole game's texts, each looked up in the catalogue: none is missing from it.
TEST(Catalogues, EveryTextAWholeGameShowsIsInTheCatalogue) {
    const auto pot = ReadCatalogue(kPoFolder + "veldane.pot");
    RecordingTexts texts;
    autoplay::Harness harness(VELDANE_ASSET_DIR, 2, false, std::nullopt, texts);
    autoplay::Bot bot(harness, {});
    // A bot that gets stuck would leave the recorded set partial, so the run must finish.
    ASSERT_TRUE(bot.Run()) << bot.StuckReason();
    // The how-to and about screens are opened after the run so their texts are asked for too.
    harness.game().ShowHowTo();
    harness.game().ShowAbout();
    EXPECT_GT(texts.asked.size(), 120u);
    for (const std::string& text : texts.asked) EXPECT_TRUE(pot.contains(text)) << "not in the catalogue: " << text;
}

}  // namespace
}  // namespace veldane
