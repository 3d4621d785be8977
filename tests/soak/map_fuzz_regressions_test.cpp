// Every input kept in fuzz/regressions/ (inputs the map fuzzer once broke the game with,
// and a few hand-made edge cases) replayed through the fuzz target's harness, plus the
// shipped map itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/map_harness.h"

namespace veldane::fuzzing {
namespace {

std::string Replay(const std::string& bytes) {
    return RunMapInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MapFuzzRegressions, EveryKeptInputPasses) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VELDANE_FUZZ_REGRESSIONS))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty()) << "no inputs in " << VELDANE_FUZZ_REGRESSIONS;
    for (const auto& file : files) EXPECT_EQ(Replay(ReadAll(file)), "") << file.filename();
}

TEST(MapFuzzRegressions, TheShippedMapPasses) {
    const std::string map = ReadAll(std::filesystem::path(VELDANE_ASSET_DIR) / "MAP.TXT");
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(Replay(map), "");
}

TEST(MapFuzzRegressions, EmptyAndLineEndOnlyInputsPass) {
    // The empty input and a lone line end are maps too.
    EXPECT_EQ(Replay(""), "");
    EXPECT_EQ(Replay("\r"), "");
}

}  // namespace
}  // namespace veldane::fuzzing
