// The saves kept in fuzz/save_regressions/ (hand-made edge cases and inputs the save
// fuzzer once found) replayed through the fuzz target's harness.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/save_harness.h"

namespace veldane::fuzzing {
namespace {

TEST(SaveFuzzRegressions, EveryKeptInputPasses) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VELDANE_SAVE_REGRESSIONS))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty()) << "no inputs in " << VELDANE_SAVE_REGRESSIONS;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(RunSaveInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "") << file.filename();
    }
}

}  // namespace
}  // namespace veldane::fuzzing
