// The catalogues of other languages: read by our own .mo reader from the build's locale
// folder whatever the process's locale, a clear stop when one is missing, and a spoilt one
// refused with its reason, never read past its end.

#include "platform/gettext_translator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/mo_catalogue.h"
#include "ui/translator.h"

namespace veldane::platform {
namespace {

const std::filesystem::path kLocale = VELDANE_BUILD_DIR "/locale";

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
        EXPECT_TRUE(e.Missing());
        EXPECT_NE(message.find("xx/LC_MESSAGES/veldane.mo"), std::string::npos) << message;
        EXPECT_NE(message.find("--lang ja"), std::string::npos) << message;
    }
}

// The shipped English catalogue, read whole: every text msgfmt wrote is there.
TEST(MoCatalogue, TheEnglishCatalogueReadsWhole) {
    const std::string bytes = Slurp(kLocale / "en/LC_MESSAGES/veldane.mo");
    std::string problem;
    const std::optional<MoCatalogue> catalogue = ReadMoCatalogue(bytes, problem);
    ASSERT_TRUE(catalogue) << problem;
    EXPECT_NE(catalogue->header.find("charset=UTF-8"), std::string::npos) << catalogue->header;
    // The count in the file, less the header.
    const uint32_t count = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8 |
                           static_cast<unsigned char>(bytes[10]) << 16 | static_cast<uint32_t>(bytes[11]) << 24;
    EXPECT_GT(count, 100u);
    EXPECT_EQ(catalogue->texts.size(), count - 1);
    EXPECT_EQ(catalogue->texts.at("攻撃"), "Attack");
    for (const auto& [japanese, english] : catalogue->texts) EXPECT_FALSE(english.empty()) << japanese;
}

// A catalogue as msgfmt lays it out (header, the two tables, the strings), in either byte
// order, for the spoilt copies below.
struct MoBuilder {
    std::vector<std::pair<std::string, std::string>> texts = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"攻撃", "Attack"}, {"逃げる", "Run"}};
    bool bigEndian = false;

    std::string Bytes() const {
        const uint32_t n = static_cast<uint32_t>(texts.size());
        const uint32_t originals = 28, translations = originals + 8 * n;
        std::string strings;
        std::vector<uint32_t> words = {0x950412de, 0, n, originals, translations, 0, translations + 8 * n};
        std::vector<uint32_t> table(4 * n);
        const uint32_t start = translations + 8 * n;
        for (int side = 0; side < 2; ++side)
            for (uint32_t i = 0; i < n; ++i) {
                const std::string& s = side == 0 ? texts[i].first : texts[i].second;
                table[side * 2 * n + 2 * i] = static_cast<uint32_t>(s.size());
                table[side * 2 * n + 2 * i + 1] = start + static_cast<uint32_t>(strings.size());
                strings += s;
                strings += '\0';
            }
        words.insert(words.end(), table.begin(), table.end());
        std::string bytes;
        for (uint32_t w : words)
            for (int k = 0; k < 4; ++k) bytes += static_cast<char>(w >> (bigEndian ? 24 - 8 * k : 8 * k));
        return bytes + strings;
    }
};

// The 32-bit word at offset in the little-endian built catalogue, replaced.
std::string WithWord(std::string bytes, size_t offset, uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[offset + k] = static_cast<char>(value >> (8 * k));
    return bytes;
}

TEST(MoCatalogue, BothByteOrdersRead) {
    for (bool big : {false, true}) {
        MoBuilder mo;
        mo.bigEndian = big;
        std::string problem;
        const std::optional<MoCatalogue> catalogue = ReadMoCatalogue(mo.Bytes(), problem);
        ASSERT_TRUE(catalogue) << (big ? "big-endian: " : "little-endian: ") << problem;
        EXPECT_EQ(catalogue->texts.size(), 2u);
        EXPECT_EQ(catalogue->texts.at("逃げる"), "Run");
    }
}

// The fuzzer's kept catalogues: msgfmt's output in both byte orders reads alike, with a
// text in a context and one with plural forms; the cut ones are refused.
TEST(MoCatalogue, TheKeptCataloguesOfTheFuzzer) {
    const std::filesystem::path kept = VELDANE_MO_REGRESSIONS;
    std::string problem;
    const auto little = ReadMoCatalogue(Slurp(kept / "little_endian.mo"), problem);
    ASSERT_TRUE(little) << problem;
    const auto big = ReadMoCatalogue(Slurp(kept / "big_endian.mo"), problem);
    ASSERT_TRUE(big) << problem;
    EXPECT_EQ(little->texts, big->texts);
    EXPECT_EQ(little->header, big->header);
    EXPECT_EQ(little->texts.at("攻撃"), "Attack");
    EXPECT_EQ(little->texts.at("薬草"), "Herb");
    EXPECT_EQ(little->texts.at("menu\x04逃げる"), "Run");
    for (const char* cut : {"empty.mo", "header_cut_short.mo"})
        EXPECT_FALSE(ReadMoCatalogue(Slurp(kept / cut), problem)) << cut;
}

TEST(MoCatalogue, SpoiltCataloguesAreRefusedWithTheirReason) {
    const std::string good = MoBuilder().Bytes();
    const uint32_t size = static_cast<uint32_t>(good.size());
    // Where the tables are: 28 (originals), 28 + 3 * 8 (translations); entry i: length, offset.
    const size_t originals = 28, translations = 28 + 24;
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", "", "too short"},
        {"a header cut short", good.substr(0, 27), "too short"},
        {"wrong magic", WithWord(good, 0, 0x12345678), "no message catalogue"},
        {"an unknown revision", WithWord(good, 4, 0x00020000), "unknown revision"},
        {"the original table past the end", WithWord(good, 12, size - 8), "table"},
        {"the translation table far past the end", WithWord(good, 16, 0xfffffff0), "table"},
        {"a count that overruns the tables", WithWord(good, 8, 0x40000000), "table"},
        {"the file cut inside the tables", good.substr(0, translations + 4), "table"},
        {"an original's offset past the end", WithWord(good, originals + 8 + 4, size + 100), "past the end"},
        {"a translation's offset far past the end", WithWord(good, translations + 8 + 4, 0xffffffff),
         "past the end"},
        {"a length past the end", WithWord(good, translations + 8, size), "past the end"},
        {"a length up to the last byte, leaving no room for the NUL",
         WithWord(good, translations + 16, 4), "past the end"},
        {"a string not ended by a NUL", WithWord(good, originals + 8, 2), "not ended"},
        {"the file cut inside the last string", good.substr(0, size - 2), "past the end"},
        {"no header", [] {
             MoBuilder mo;
             mo.texts.erase(mo.texts.begin());
             return mo.Bytes();
         }(), "no header"},
        {"another encoding", [] {
             MoBuilder mo;
             mo.texts[0].second = "Content-Type: text/plain; charset=ISO-8859-1\n";
             return mo.Bytes();
         }(), "UTF-8"},
        {"a translation that is not UTF-8", [] {
             MoBuilder mo;
             mo.texts[1].second = "Att\xff\xfe";
             return mo.Bytes();
         }(), "UTF-8"},
        {"far too large", std::string(kMaxCatalogueBytes + 1, '\0'), "too large"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(ReadMoCatalogue(c.bytes, problem)) << c.what;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
    }
}

// A spoilt catalogue in the locale folder: refused with the file and the reason, not a
// missing language (the game then starts in Japanese and says so).
TEST(GettextTranslator, ASpoiltCatalogueIsNamedNotMissing) {
    const std::filesystem::path locale = std::filesystem::path(testing::TempDir()) / "spoilt-locale";
    std::filesystem::create_directories(locale / "en/LC_MESSAGES");
    std::string bytes = Slurp(kLocale / "en/LC_MESSAGES/veldane.mo");
    ASSERT_GT(bytes.size(), 40u);
    bytes = WithWord(bytes, 16, 0x7ffffff0);  // the translation table far past the end
    std::ofstream(locale / "en/LC_MESSAGES/veldane.mo", std::ios::binary) << bytes;
    try {
        MakeTranslator(locale, "en");
        FAIL() << "a spoilt catalogue was used";
    } catch (const CatalogueError& e) {
        EXPECT_FALSE(e.Missing());
        EXPECT_NE(e.File().find("en/LC_MESSAGES/veldane.mo"), std::string::npos) << e.File();
        EXPECT_NE(e.Reason().find("table"), std::string::npos) << e.Reason();
    }
    std::filesystem::remove_all(locale);
}

}  // namespace
}  // namespace veldane::platform
