// The field screen's start, its status line and its view.

#include <gtest/gtest.h>

#include "core/world.h"
#include "field/field_fixture.h"
#include "ui/painter.h"

namespace veldane::testing {
namespace {

constexpr const char* kGreeting = "今、新たな冒険が始まろうとしていた ...";
constexpr const char* kKingLine = "勇者よよくぞ来てくれた！魔王を倒してくれ！";

TEST(FieldStart, WindowPanelGreetingAndTownMusic) {
    TestGame t;  // the shipped data: nothing here depends on the map's content
    FieldScreen* f = t.game().Field();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(t.Active(), f);

    EXPECT_EQ(f->Caption(), "Role Playing Game");
    EXPECT_EQ(f->Width(), 6600);
    EXPECT_EQ(f->Height(), 4200);
    const ui::Desktop& d = t.app().GetDesktop();
    EXPECT_EQ(f->Left(), (d.width - 6600) / 2);
    EXPECT_EQ(f->Top(), (d.height - 4200) / 2);

    EXPECT_EQ(f->lblHP.Text(), "10");
    EXPECT_EQ(f->lblMP.Text(), "0");
    EXPECT_EQ(f->lblMoney.Text(), "50");
    EXPECT_EQ(f->lblWeapon.Text(), "ナイフ");
    EXPECT_EQ(f->lblArmor.Text(), "皮の服");
    EXPECT_EQ(f->lblStatus.Text(), kGreeting);
    EXPECT_EQ(f->Tmr1.Interval(), 3000);

    EXPECT_EQ(t.sound().calls, (std::vector<ui::RecordingSound::Call>{{"sound\\machi", false}}));
    EXPECT_TRUE(t.sound().looping);

    const GameState& s = t.state();
    EXPECT_EQ(s.Hero().X, 14);
    EXPECT_EQ(s.Hero().Y, 8);
    EXPECT_EQ(s.ViewX, 11);
    EXPECT_EQ(s.ViewY, 5);
}

TEST(FieldStatusLine, GreetingVanishesAfterThreeSecondsAlsoBehindAnotherScreen) {
    for (bool hidden : {false, true}) {
        TestGame t;
        FieldScreen& f = *t.game().Field();
        if (hidden) t.Press(ui::keys::kB);
        ASSERT_EQ(f.Visible(), !hidden);
        t.Advance(2999);
        EXPECT_EQ(f.lblStatus.Text(), kGreeting) << "hidden " << hidden;
        t.Advance(1);
        EXPECT_EQ(f.lblStatus.Text(), "") << "hidden " << hidden;
        EXPECT_FALSE(f.Tmr1.Enabled()) << "the clearing timer fires once";
    }
}

TEST(FieldStatusLine, EachMessageRestartsTheCountdown) {
    // The king stands right above the start cell.
    FieldGame g({{14, 7, 'A'}});
    FieldScreen& f = g.field();
    g.Advance(1000);
    g.Press(ui::keys::kUp);  // at 1000 ms, replacing the greeting
    EXPECT_EQ(f.lblStatus.Text(), kKingLine);
    g.Advance(1000);
    g.Press(ui::keys::kUp);  // at 2000 ms, the same line again
    g.Advance(2999);         // 4999 ms: the greeting's and the first line's time are long past
    EXPECT_EQ(f.lblStatus.Text(), kKingLine);
    g.Advance(1);
    EXPECT_EQ(f.lblStatus.Text(), "");
}

TEST(FieldView, StartViewShowsColumns11To17Rows5To11WithTheHeroInTheMiddle) {
    // Every cell of the start view a code of its own: all 21 pictures, and a few
    // characters that name none.
    std::vector<MapFolder::Cell> cells;
    auto codeAt = [](int i, int j) -> char {
        if (i == 6 && j == 0) return 'Z';
        if (i == 6 && j == 1) return 'L';
        if (i == 6 && j == 2) return 'a';
        return kTileCodes[(i * 7 + j) % kTileKinds];
    };
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) cells.push_back({11 + i, 5 + j, codeAt(i, j)});
    FieldGame g(cells, '0');
    const ui::Image& view = g.field().Picture1.Picture();
    ASSERT_EQ(view.Width(), 224);
    ASSERT_EQ(view.Height(), 224);
    const ui::Pictures& pics = g.t().pictures();

    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            int code = TileCodeOf(std::string(1, codeAt(i, j)));
            if (code < 0 || code >= kTileKinds) code = 0;  // no picture: drawn as black tile 0
            const ui::Image& pic = (i == 3 && j == 3) ? pics.actors[0] : pics.tiles[code];
            int mismatches = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    // The rising stairs are 31 x 31; floor shows in the strip they leave.
                    bool strip = x >= pic.Width() || y >= pic.Height();
                    uint32_t expected = strip ? pics.tiles[kFloor].At(0, 0) : pic.At(x, y);
                    if (view.At(32 * i + x, 32 * j + y) != expected) ++mismatches;
                }
            }
            EXPECT_EQ(mismatches, 0) << "view cell (" << i << ", " << j << ") code " << code;
        }
    }
}

TEST(FieldView, CentreViewPutsTheHeroInTheMiddleWithoutAnEdgeRule) {
    struct Case {
        int x, y, viewX, viewY;
    };
    for (const Case& c : {Case{4, 106, 1, 103}, {100, 50, 97, 47}, {2, 2, -1, -1}, {200, 199, 197, 196}}) {
        FieldGame g;
        GameState& s = g.state();
        s.Hero().X = static_cast<int16_t>(c.x);
        s.Hero().Y = static_cast<int16_t>(c.y);
        CentreView(s);
        EXPECT_EQ(s.ViewX, c.viewX) << c.x << ", " << c.y;
        EXPECT_EQ(s.ViewY, c.viewY) << c.x << ", " << c.y;
        g.field().DrawView();
        EXPECT_EQ(g.ViewCell(3, 3), g.HeroColour());
        // Past the map's edge there is nothing but black tile 0.
        const bool outside = c.x <= 3 || c.x >= 198;
        EXPECT_EQ(g.ViewCell(outside && c.x <= 3 ? 0 : 6, 3), g.TileColour(outside ? kBlack : kGrass))
            << c.x << ", " << c.y;
    }
}

// Counts the lines a paint handler draws straight onto the window.
class CountingPainter : public ui::Painter {
public:
    void Line(int, int, int, int, ui::Rgb) override { ++lines; }
    int lines = 0;
};

TEST(FieldView, PaintComposesTheViewFromTheCurrentMapAndDrawsBothFrames) {
    FieldGame g;
    FieldScreen& f = g.field();
    // A cell changed behind the view's back, as an opened chest does.
    OverwriteAt(g.state().MapLines[5], "K", 11);
    EXPECT_EQ(g.ViewCell(0, 0), g.TileColour(kGrass));

    CountingPainter painter;
    f.OnPaint(painter);
    EXPECT_EQ(g.ViewCell(0, 0), g.TileColour(kCastle));
    EXPECT_EQ(painter.lines, 2 * 2 * 4) << "two raised frames of two rings, four lines each";

    // Painting an unchanged view asks for no further paint.
    const uint64_t changes = f.Changes();
    f.OnPaint(painter);
    EXPECT_EQ(f.Changes(), changes);
}

TEST(FieldView, ClosingTheFieldStopsTheMusic) {
    TestGame t;
    t.app().Close(*t.game().Field());
    ASSERT_FALSE(t.sound().calls.empty());
    EXPECT_EQ(t.sound().calls.back(), ui::RecordingSound::Call{});
    EXPECT_EQ(t.sound().playing, "");
}

}  // namespace
}  // namespace veldane::testing
