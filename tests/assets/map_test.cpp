// The shipped world map passes the map check, and the check catches the faults a
// careless edit of the map would bring in.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "mapcheck/map_check.h"

namespace veldane::mapcheck {
namespace {

const std::filesystem::path kShippedMap = VELDANE_ASSET_DIR "/MAP.TXT";

std::string Describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings) text += "  " + f.check + ": " + f.message + "\n";
    return text;
}

TEST(ShippedMap, IsSound) {
    std::vector<Finding> findings = CheckMapFile(kShippedMap);
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// Rows of the shipped map, 0-based, without their line ends.
std::vector<std::string> ShippedRows() {
    std::ifstream in(kShippedMap, std::ios::binary);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

void Set(std::vector<std::string>& rows, int x, int y, char code) {
    rows.at(y - 1).at(x - 1) = code;
}

struct BadMap {
    const char* name;
    std::function<void(std::vector<std::string>&)> edit;
    const char* eol;
    std::vector<std::string> expected;  // checks that must report it
};

void PrintTo(const BadMap& bad, std::ostream* out) {
    *out << bad.name;
}

class BadMapTest : public testing::TestWithParam<BadMap> {};

TEST_P(BadMapTest, IsCaught) {
    const BadMap& bad = GetParam();
    std::vector<std::string> rows = ShippedRows();
    ASSERT_EQ(rows.size(), 200u);
    bad.edit(rows);
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / (std::string("map_") + bad.name + ".txt");
    {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& row : rows) out << row << bad.eol;
    }
    std::vector<Finding> findings = CheckMapFile(file);
    std::filesystem::remove(file);
    for (const std::string& check : bad.expected)
        EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                                [&](const Finding& f) { return f.check == check; }))
            << "no '" << check << "' finding; found:\n"
            << Describe(findings);
}

INSTANTIATE_TEST_SUITE_P(
    MapCheck, BadMapTest,
    testing::Values(
        // A tunnel from B1F's stairs up to its stairs down that misses the guardian.
        BadMap{"guardian_bypass",
               [](auto& rows) {
                   for (int y = 47; y <= 57; ++y) Set(rows, 14, y, '3');
                   for (int x = 14; x <= 24; ++x) Set(rows, x, 57, '3');
               },
               "\r\n",
               {"gates"}},
        // The start cell itself turned black.
        BadMap{"black_start", [](auto& rows) { Set(rows, 14, 8, '0'); }, "\r\n", {"black"}},
        // B1F's first chest moved one cell east.
        BadMap{"chest_moved",
               [](auto& rows) {
                   Set(rows, 2, 33, '3');
                   Set(rows, 3, 33, '7');
               },
               "\r\n",
               {"places", "stray"}},
        // A passage from the weapon shop down into B1F.
        BadMap{"town_opens_into_b1f",
               [](auto& rows) {
                   for (int y = 26; y <= 33; ++y) Set(rows, 3, y, '3');
               },
               "\r\n",
               {"floors"}},
        // Unix line ends and a character that names no tile.
        BadMap{"bad_text", [](auto& rows) { Set(rows, 100, 100, 'Z'); }, "\n", {"file", "codes"}}),
    [](const testing::TestParamInfo<BadMap>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldane::mapcheck
