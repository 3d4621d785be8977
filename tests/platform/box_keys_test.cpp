// The message box's keys: only a fresh press answers, focus moves between the buttons,
// Esc cancels.

#include "ui/box_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/keys.h"

namespace veldane::ui {
namespace {

struct Event {
    int vk;
    bool down = true;
    bool repeat = false;
};

struct BoxCase {
    const char* name;
    BoxButtons buttons;
    std::vector<int> heldAtOpening;
    std::vector<Event> events;
    int answer;   // what the last event answers (0: still open)
    int focused;  // the focused button afterwards
};

// Test names come from the case names; this keeps CTest from listing raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxKeysTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxKeysTest, AnswersOnlyAFreshPress) {
    const BoxCase& c = GetParam();
    BoxKeys box(c.buttons, c.heldAtOpening);
    int answer = 0;
    for (size_t i = 0; i < c.events.size(); ++i) {
        ASSERT_EQ(answer, 0) << "answered before event " << i;
        const Event& e = c.events[i];
        if (e.down) answer = box.KeyDown(e.vk, e.repeat);
        else box.KeyUp(e.vk);
    }
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(box.Focused(), c.focused);
}

using namespace keys;
constexpr auto OkCancel = BoxButtons::OkCancel;
constexpr auto OkOnly = BoxButtons::OkOnly;
constexpr auto YesNo = BoxButtons::YesNo;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxKeysTest,
    ::testing::Values(
        BoxCase{"EnterPressesOkFocusedAtFirst", OkCancel, {}, {{kEnter}}, kOk, kOk},
        BoxCase{"SpacePressesTheFocusedButton", OkCancel, {}, {{kSpace}}, kOk, kOk},
        BoxCase{"RightMovesToCancel", OkCancel, {}, {{kRight}, {kSpace}}, kCancel, kCancel},
        BoxCase{"LeftWrapsToCancel", OkCancel, {}, {{kLeft}, {kEnter}}, kCancel, kCancel},
        BoxCase{"TabTwiceComesBack", OkCancel, {}, {{kTab}, {kTab}, {kEnter}}, kOk, kOk},
        BoxCase{"EscapeCancels", OkCancel, {}, {{kEscape}}, kCancel, kOk},
        BoxCase{"VCancelsLikeEscape", OkCancel, {}, {{kV}}, kCancel, kOk},
        BoxCase{"EscapeOnAnOkOnlyBoxIsOk", OkOnly, {}, {{kEscape}}, kOk, kOk},
        BoxCase{"OkOnlyFocusStaysOnOk", OkOnly, {}, {{kRight}, {kEnter}}, kOk, kOk},
        BoxCase{"OtherKeysDoNothing", OkCancel, {}, {{kB}, {kF1}, {'X'}}, 0, kOk},
        BoxCase{"KeyHeldAtOpeningIsIgnored", OkCancel, {kSpace}, {{kSpace, true, true}, {kSpace}}, 0, kOk},
        BoxCase{"HeldKeyCountsAfterRelease", OkCancel, {kSpace}, {{kSpace}, {kSpace, false}, {kSpace}}, kOk, kOk},
        BoxCase{"AutoRepeatNeverAnswers", OkCancel, {}, {{kEnter, true, true}, {kEnter, true, true}}, 0, kOk},
        BoxCase{"AnotherKeyIsFreshWhileOneIsHeld", OkCancel, {kSpace}, {{kEnter}}, kOk, kOk},
        BoxCase{"HeldArrowDoesNotMoveFocus", OkCancel, {kRight}, {{kRight}, {kEnter}}, kOk, kOk},
        BoxCase{"YesIsFocusedAtFirst", YesNo, {}, {{kEnter}}, kOk, kOk},
        BoxCase{"RightMovesToNo", YesNo, {}, {{kRight}, {kSpace}}, kCancel, kCancel},
        BoxCase{"EscapeAnswersNo", YesNo, {}, {{kEscape}}, kCancel, kOk}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldane::ui
