/*
 * Tests the map layer. TileCodeOf turns one character into a tile code, OverwriteAt writes into a
 * row, ReadMapFile fills MapLines from a file, and TileAt reads the tile at a 1-based x and y.
 * Rows run from 1 to 200 and keep at most 200 characters each. A missing, short or outside place
 * reads as tile 0, while a character that has no code reads as -1. MapFileTest writes each file
 * into its own folder before reading it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "core/map.h"
#include "support/test_game.h"

namespace veldane {
namespace {

TEST(TileCodeOf, NamesEveryClassOfCharacter) {
    struct Case {
        std::string_view c;
        int16_t code;
    };
    // Digits give 0 to 9 and capitals give 10 to 35, so A is 10 and Z is 35. Lower case, space,
    // high bytes and NUL give -1, and the empty string gives 0, the same as a missing tile.
    for (Case k : {Case{"0", 0}, {"9", 9}, {"A", 10}, {"K", 20}, {"L", 21}, {"Z", 35}, {"a", -1},
                   {"", 0}, {" ", -1}, {"\xff", -1}, {std::string_view("\0", 1), -1}}) {
        EXPECT_EQ(TileCodeOf(k.c), k.code) << "character \"" << k.c << "\"";
    }
}

TEST(OverwriteAt, ReplacesAppendsAndNeverReadsOutsideTheRow) {
    struct Case {
        std::string row;
        int p;
        std::string expected;
    };
    // Position p is 1-based and replaces the character inside the row. Any p past the end appends
    // without padding, so "44" at 5 becomes "443".
    for (const Case& k : {Case{"44444", 1, "34444"}, {"44444", 2, "43444"}, {"44444", 5, "44443"},
                          {"44444", 6, "444443"}, {"4", 1, "3"}, {"44", 5, "443"}, {"", 1, "3"}}) {
        std::string row = k.row;
        OverwriteAt(row, "3", k.p);
        EXPECT_EQ(row, k.expected) << "row " << k.row << " at " << k.p;
    }
}

class MapFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& bytes) {
        auto p = folder_.Path() / "MAP.TXT";
        // Written in binary so the bytes reach the file as given, and the "\r" cases keep their
        // "\r".
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    testing::MapFolder folder_{{}};
    GameState state_;
};

TEST_F(MapFileTest, AcceptsAllThreeLineEnds) {
    // Each of "\r\n", "\n" and a lone "\r" is read as one line end, never as an empty line between
    // two rows.
    for (std::string end : {"\r\n", "\n", "\r"}) {
        GameState s;
        ReadMapFile(s, Write("123" + end + "45" + end + "6"));
        EXPECT_EQ(s.MapLines[1], "123");
        EXPECT_EQ(s.MapLines[2], "45");
        EXPECT_EQ(s.MapLines[3], "6") << "a last line without a line end";
        EXPECT_EQ(s.MapLines[4], "");
        // TileAt takes the column first: x 3 of row 1 is the 3 of "123".
        EXPECT_EQ(TileAt(s, 3, 1), 3);
        EXPECT_EQ(TileAt(s, 3, 2), 0) << "past the end of a short row";
    }
}

TEST_F(MapFileTest, KeepsOnlyTheMapOfALongLineAndBinaryBytes) {
    std::string longLine(100000, '4');
    std::string binary = "\x01\xff" + std::string(1, '\0') + "A";
    // Row 1 keeps its first 200 characters. Row 2 keeps its binary bytes, the NUL included, so its
    // size is 4: the bytes before the A read as -1, and the A at x 4 reads as 10.
    ReadMapFile(state_, Write(longLine + "\r\n" + binary + "\r\n"));
    EXPECT_EQ(state_.MapLines[1].size(), 200u);
    EXPECT_EQ(TileAt(state_, 200, 1), 4);
    EXPECT_EQ(state_.MapLines[2].size(), 4u);
    EXPECT_EQ(TileAt(state_, 1, 2), -1);
    EXPECT_EQ(TileAt(state_, 3, 2), -1);
    EXPECT_EQ(TileAt(state_, 4, 2), 10);
}

TEST_F(MapFileTest, AShortFileLeavesTheRestEmptyAndExtraLinesAreIgnored) {
    std::string text;
    // 150 full rows leave rows 151 to 200 empty; with 300 lines, only the first 200 are kept.
    for (int i = 0; i < 150; ++i) text += std::string(200, '3') + "\r\n";
    ReadMapFile(state_, Write(text));
    EXPECT_EQ(TileAt(state_, 1, 150), 3);
    EXPECT_EQ(TileAt(state_, 1, 151), 0);

    GameState s;
    std::string many;
    for (int i = 0; i < 300; ++i) many += "5\n";
    ReadMapFile(s, Write(many));
    EXPECT_EQ(s.MapLines[200], "5");
}

TEST_F(MapFileTest, AMissingFileLeavesAnEmptyBlackMap) {
    ReadMapFile(state_, folder_.Path() / "nothing-here.txt");
    for (int y = 1; y <= 200; ++y) EXPECT_TRUE(state_.MapLines[y].empty());
    // Here 14, 8 is the hero's start place in a new game, and it reads as black.
    EXPECT_EQ(TileAt(state_, 14, 8), 0);
}

TEST_F(MapFileTest, ReadingStopsAtTheLimitWhateverTheFileHolds) {
    // One line far longer than the limit, then a row that lies past it: it is never reached.
    std::string huge(kMapReadLimit + 4096, '4');
    ReadMapFile(state_, Write(huge + "\n3\n"));
    // Row 1 still keeps 200 characters, and row 2 stays empty because reading stopped within the
    // first line.
    EXPECT_EQ(state_.MapLines[1], std::string(200, '4'));
    EXPECT_EQ(state_.MapLines[2], "");
}

TEST_F(MapFileTest, WhatIsNotARegularFileCountsAsMissing) {
    // A folder, a FIFO with no writer (opening it would block for good) and an endless device.
    const auto fifo = folder_.Path() / "map.fifo";
    // mkfifo is POSIX, so this test needs such a system.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& p : {folder_.Path(), fifo, std::filesystem::path("/dev/zero")}) {
        GameState s;
        ReadMapFile(s, p);
        for (int y = 1; y <= 200; ++y) ASSERT_TRUE(s.MapLines[y].empty()) << p << " row " << y;
    }
}

TEST(TileAt, OutsideTheMapIsBlack) {
    GameState s;
    s.MapLines[1] = std::string(200, '4');
    // Row 1 is full, yet an x or y of 0, past 200, or negative still gives 0.
    for (auto [x, y] : {std::pair{0, 1}, {201, 1}, {1, 0}, {1, 201}, {-5, -5}}) EXPECT_EQ(TileAt(s, x, y), 0);
}

}  // namespace
}  // namespace veldane
