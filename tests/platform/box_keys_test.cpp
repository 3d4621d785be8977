// The message box's keys: only a fresh press answers, focus moves between the buttons,
// the cancel key cancels. (Enter and Esc arrive as the confirm and cancel keys: the input
// reader's tests.)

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
                BoxCase{"SpacePressesTheFocusedButton", OkCancel, {}, {{kSpace}}, kOk, kOk},
        BoxCase{"RightMovesToCancel", OkCancel, {}, {{kRight}, {kSpace}}, kCancel, kCancel},
        BoxCase{"LeftWrapsToCancel", OkCancel, {}, {{kLeft}, {kSpace}}, kCancel, kCancel},
        BoxCase{"TabTwiceComesBack", OkCancel, {}, {{kTab}, {kTab}, {kSpace}}, kOk, kOk},
        BoxCase{"TheCancelKeyCancels", OkCancel, {}, {{kV}}, kCancel, kOk},
        BoxCase{"CancelOnAnOkOnlyBoxIsOk", OkOnly, {}, {{kV}}, kOk, kOk},
        BoxCase{"OkOnlyFocusStaysOnOk", OkOnly, {}, {{kRight}, {kSpace}}, kOk, kOk},
        BoxCase{"OtherKeysDoNothing", OkCancel, {}, {{kB}, {kEnter}, {kEscape}, {kF1}, {'X'}}, 0, kOk},
        BoxCase{"KeyHeldAtOpeningIsIgnored", OkCancel, {kSpace}, {{kSpace, true, true}, {kSpace}}, 0, kOk},
        BoxCase{"HeldKeyCountsAfterRelease", OkCancel, {kSpace}, {{kSpace}, {kSpace, false}, {kSpace}}, kOk, kOk},
        BoxCase{"AutoRepeatNeverAnswers", OkCancel, {}, {{kSpace, true, true}, {kV, true, true}}, 0, kOk},
        BoxCase{"AnotherKeyIsFreshWhileOneIsHeld", OkCancel, {kSpace}, {{kV}}, kCancel, kOk},
        BoxCase{"HeldArrowDoesNotMoveFocus", OkCancel, {kRight}, {{kRight}, {kSpace}}, kOk, kOk},
        BoxCase{"YesIsFocusedAtFirst", YesNo, {}, {{kSpace}}, kOk, kOk},
        BoxCase{"RightMovesToNo", YesNo, {}, {{kRight}, {kSpace}}, kCancel, kCancel},
        BoxCase{"CancelAnswersNo", YesNo, {}, {{kV}}, kCancel, kOk}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldane::ui
