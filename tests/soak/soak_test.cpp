// The game played at random for a hundred thousand keys from each of a few seeds, checked
// after every key. The million-key run is the separate program veldane_soak.

#include <gtest/gtest.h>

#include "soak/soak_run.h"

#ifndef VELDANE_SOAK_KEYS
#define VELDANE_SOAK_KEYS 100000
#endif

namespace veldane::soak {
namespace {

class Soak : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Soak, RandomKeysLeaveTheGameSound) {
    SoakRun run(VELDANE_ASSET_DIR, GetParam());
    const bool ok = run.Run(VELDANE_SOAK_KEYS);
    RecordProperty("reached", run.Counts().Summary());
    std::printf("%s\n", run.Counts().Summary().c_str());
    ASSERT_TRUE(ok) << run.Failure();

    // The walk went places: fights, shops, menus and side windows, below the town.
    const SoakCounts& c = run.Counts();
    EXPECT_GT(c.battles, 0u);
    EXPECT_GT(c.victories, 0u);
    EXPECT_GT(c.shops[0] + c.shops[1] + c.shops[2], 0u);
    EXPECT_GT(c.statuses, 0u);
    EXPECT_GT(c.howTos, 0u);
    EXPECT_GT(c.boxes, 0u);
    EXPECT_GT(c.dungeonKeys, c.keys / 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 2u, 3u, 4u, 5u));

// The same seed gives the same walk.
TEST(SoakRun, ASeedReplaysExactly) {
    SoakRun a(VELDANE_ASSET_DIR, 42), b(VELDANE_ASSET_DIR, 42);
    ASSERT_TRUE(a.Run(3000)) << a.Failure();
    ASSERT_TRUE(b.Run(3000)) << b.Failure();
    EXPECT_EQ(a.Counts().Summary(), b.Counts().Summary());
}

}  // namespace
}  // namespace veldane::soak
