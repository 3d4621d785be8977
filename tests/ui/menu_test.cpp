/*
 * Tests Menu's row logic without any screen: Move stepping over rows that are not offered and
 * wrapping, Select refusing rows out of range, Offers, and KeyToward choosing the arrow that
 * reaches a row soonest.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/keys.h"

namespace veldane::ui {
namespace {

namespace keys = ui::keys;

struct MoveCase {
    const char* what;
    int rows;
    std::vector<int> offered;  // empty: every row
    int from;
    int key;
    int to;
};

TEST(Menu, ArrowsStepOverRowsNotOfferedAndWrap) {
    const std::vector<MoveCase> cases{
        {"down", 4, {}, 0, keys::kDown, 1},
        {"down from the last row wraps", 4, {}, 3, keys::kDown, 0},
        {"up from the first row wraps", 4, {}, 0, keys::kUp, 3},
        {"a menu of one row stays", 1, {}, 0, keys::kDown, 0},
        {"down skips rows not offered", 6, {0, 1, 5}, 1, keys::kDown, 5},
        {"up skips rows not offered", 6, {0, 1, 5}, 5, keys::kUp, 1},
        {"down from a row not offered: as from the last", 6, {0, 1, 5}, 3, keys::kDown, 0},
        {"up from a row not offered: as from the last", 6, {0, 1, 5}, 2, keys::kUp, 1},
        {"another key moves nothing", 4, {}, 2, keys::kSpace, 2},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m(c.rows);
        if (!c.offered.empty()) m.Offer(c.offered);
        m.Select(c.from);
        // Move reports true for Up and Down even when the row stays, as in a one-row menu, and
        // false for other keys.
        EXPECT_EQ(m.Move(c.key), c.key == keys::kDown || c.key == keys::kUp);
        EXPECT_EQ(m.Row(), c.to);
    }
}

TEST(Menu, SelectKeepsToItsRows) {
    Menu m(3);
    m.Select(2);
    // Rows 3 and -1 lie outside a three-row menu and are ignored, leaving row 2.
    m.Select(3);
    m.Select(-1);
    EXPECT_EQ(m.Row(), 2);
    m.Offer({0, 2});
    EXPECT_TRUE(m.Offers(2));
    EXPECT_FALSE(m.Offers(1));
    EXPECT_FALSE(m.Offers(3));
}

TEST(Menu, KeyTowardTakesTheShortWayAndDownOnATie) {
    struct Case {
        int rows;
        std::vector<int> offered;
        int from, target, key;
    };
    // From 0 to 2 in four rows is two steps down or two up (0, 3, 2), and the tie gives Down; from
    // 5 to 0 in six rows, Down wraps there in one step.
    const std::vector<Case> cases{
        {4, {}, 0, 0, 0},
        {4, {}, 0, 1, keys::kDown},
        {4, {}, 0, 3, keys::kUp},
        {4, {}, 0, 2, keys::kDown},  // two either way
        {6, {}, 5, 0, keys::kDown},
        {6, {0, 1, 5}, 0, 1, keys::kDown},
        {6, {0, 1, 5}, 5, 1, keys::kUp},
        {6, {0, 1, 5}, 3, 0, keys::kDown},  // a blank row counts as the last
        {6, {0, 1, 5}, 3, 1, keys::kUp},
        {6, {0, 1, 5}, 0, 4, 0},  // not offered: no way there
    };
    for (const Case& c : cases) {
        Menu m(c.rows);
        if (!c.offered.empty()) m.Offer(c.offered);
        m.Select(c.from);
        EXPECT_EQ(m.KeyToward(c.target), c.key) << "from " << c.from << " to " << c.target;
        // Following the key reaches the target.
        for (int i = 0; i < c.rows && m.KeyToward(c.target) != 0; ++i) m.Move(m.KeyToward(c.target));
        // A key of 0 means there is no way there, so the row is not checked.
        if (c.key != 0) {
            EXPECT_EQ(m.Row(), c.target);
        }
    }
}

}  // namespace
}  // namespace veldane::ui
