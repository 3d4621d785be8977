// Access keys the way each language marks them: English underlines a letter of the word,
// Japanese names the key in brackets after it.

#include <gtest/gtest.h>

#include <string>

#include "ui/widgets.h"

namespace veldane::ui {
namespace {

TEST(AccessCaption, EachLanguageMarksItsKeyInItsOwnWay) {
    constexpr size_t kNone = std::string::npos;
    struct Case {
        const char* marked;
        const char* shown;
        const char* plain;
        int key;
        size_t underline;
    };
    const Case cases[] = {
        {"&How to Play F1", "How to Play F1", "How to Play F1", 'H', 0},
        {"E&xit", "Exit", "Exit", 'X', 1},
        {"&system Info...", "system Info...", "system Info...", 'S', 0},
        {"遊び方(&H) F1", "遊び方(H) F1", "遊び方 F1", 'H', kNone},
        {"ｼｽﾃﾑ情報(&S)...", "ｼｽﾃﾑ情報(S)...", "ｼｽﾃﾑ情報...", 'S', kNone},
        {"遊び方", "遊び方", "遊び方", 0, kNone},
        {"Salt && Pepper", "Salt & Pepper", "Salt & Pepper", 0, kNone},
        {"&A&B", "AB", "AB", 'A', 0},  // one key only: the first mark
        {"Half &", "Half &", "Half &", 0, kNone},
        {"&!", "!", "!", 0, kNone},
    };
    for (const Case& c : cases) {
        const AccessCaption a = ParseAccessCaption(c.marked);
        EXPECT_EQ(a.shown, c.shown) << c.marked;
        EXPECT_EQ(a.plain, c.plain) << c.marked;
        EXPECT_EQ(a.key, c.key) << c.marked;
        EXPECT_EQ(a.underline, c.underline) << c.marked;
    }
}

}  // namespace
}  // namespace veldane::ui
