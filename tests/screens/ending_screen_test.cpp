// The ending screen: what it shows, the town music for ten seconds, and the end of the
// program when it closes.

#include <gtest/gtest.h>

#include "field/field_screen.h"
#include "screens/ending_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::TestGame;
namespace keys = ui::keys;

// Expected back colour of both the screen and each of its four labels.
constexpr ui::Rgb kLightCyan{128, 255, 255};

// The final victory: the field is closed (its unload stops the music) and the ending shown.
EndingScreen& OpenEnding(TestGame& t) {
    // The field closes before the ending is shown, so any music playing afterwards comes from the
    // ending screen itself.
    t.app().Close(*t.game().Field());
    EndingScreen& ending = t.game().ShowEnding();
    // Collect runs after ShowEnding so that the field's close and the ending's opening have both
    // taken effect before a test looks at Active() or the sound.
    t.app().Collect();
    return ending;
}

TEST(EndingScreen, ThanksThePlayerToTheTownMusic) {
    TestGame t;
    EndingScreen& e = OpenEnding(t);

    EXPECT_EQ(t.Active(), &e);
    EXPECT_EQ(e.Caption(), "Fin");
    EXPECT_EQ(e.BackColor(), kLightCyan);
    EXPECT_EQ(e.Width(), 6480);
    EXPECT_EQ(e.Height(), 3795);

    struct Expected {
        const ui::Label& label;
        const char* text;
        int left, top, width, height;
        ui::Font font;
    };
    const ui::Font thanks{ui::FontFace::PGothic, 14.25, true};
    const Expected labels[] = {
        {e.Label4, "この作品はこれで終わりです。", 1200, 240, 3975, 375, thanks},
        {e.Label1, "最後まで遊んでくれてありがとう！", 960, 960, 4335, 375, thanks},
        {e.Label2, "次回作にも是非ご期待ください。", 1080, 1680, 4215, 375, thanks},
        {e.Label3, "Fin", 2640, 2520, 1215, 735, {ui::FontFace::Serif, 36, true}},
    };
    for (const Expected& x : labels) {
        // Tags each failure with the label's text, so a mismatch names the label.
        SCOPED_TRACE(x.text);
        EXPECT_EQ(x.label.Text(), x.text);
        EXPECT_EQ(x.label.Left(), x.left);
        EXPECT_EQ(x.label.Top(), x.top);
        EXPECT_EQ(x.label.Width(), x.width);
        EXPECT_EQ(x.label.Height(), x.height);
        EXPECT_EQ(x.label.GetFont(), x.font);
        EXPECT_EQ(x.label.ForeColor(), ui::colours::kBlack);
        EXPECT_EQ(x.label.BackColor(), kLightCyan);
    }

    EXPECT_EQ(t.sound().playing, "sound\\machi");
    EXPECT_TRUE(t.sound().looping);
    EXPECT_EQ(e.Timer1.Interval(), 10000);
}

TEST(EndingScreen, ClosesTenSecondsLaterWhateverIsPressedAndTheProgramEndsInSilence) {
    TestGame t;
    EndingScreen& e = OpenEnding(t);

    // Keys pressed midway must not close the screen early. 5000 + 4999 = 9999 ms is one short of
    // Timer1's 10000 ms interval.
    t.Advance(5000);
    t.Press({keys::kSpace, keys::kV, keys::kEnter, keys::kEscape, keys::kB, keys::kDown});
    t.Advance(4999);
    EXPECT_EQ(t.Active(), &e);
    EXPECT_EQ(t.sound().playing, "sound\\machi");

    // The 10000th millisecond fires the timer, which closes the ending and stops the program.
    t.Advance(1);
    EXPECT_EQ(t.game().Ending(), nullptr);
    EXPECT_FALSE(t.app().Running());
    EXPECT_EQ(t.sound().playing, "");
    // The last recorded sound call must equal a default-constructed Call.
    EXPECT_EQ(t.sound().calls.back(), ui::RecordingSound::Call{});
}

TEST(EndingScreen, ClosingTheWindowEndsTheProgramAtOnceWithTheSoundStopped) {
    TestGame t;
    EndingScreen& e = OpenEnding(t);
    t.Advance(3000);

    // RequestClose is followed by Collect so the close has taken effect before Running() is
    // checked.
    t.app().RequestClose(e);
    t.app().Collect();

    EXPECT_FALSE(t.app().Running());
    EXPECT_EQ(t.sound().playing, "");
    // Running well past the timer's interval must not bring the program back.
    t.Advance(10000);
    EXPECT_FALSE(t.app().Running());
}

}  // namespace
}  // namespace veldane
