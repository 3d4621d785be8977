// The how-to-play legend and the about dialog: windows of their own beside the field,
// which stays up and takes the keys, and each closes alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "field/field_screen.h"
#include "screens/about_screen.h"
#include "screens/howto_screen.h"
#include "screens/settings_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::TestGame;
namespace keys = ui::keys;

bool Overlap(const ui::Screen& a, const ui::Screen& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
           b.Top() < a.Top() + a.Height();
}

// The field's menu entries: 0 "遊び方", 1 "バージョン情報".
ui::Screen& OpenFromMenu(TestGame& t, size_t entry) {
    // The field is dereferenced without a check, so every caller needs a TestGame that already has
    // its field open.
    FieldScreen& field = *t.game().Field();
    // Collect runs after the click, as it does after every click, close request and close in these
    // tests, before any screen is looked up.
    t.app().ClickMenu(field, entry);
    t.app().Collect();
    // Entry 0 gives the how-to screen and any other entry gives the about screen. Both pointers
    // are cast to the common base so the two branches of the conditional have one type.
    ui::Screen* side = entry == 0 ? static_cast<ui::Screen*>(t.game().HowTo())
                                  : static_cast<ui::Screen*>(t.game().About());
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros can only be used in
    // functions that return void, and this one returns a reference.
    EXPECT_NE(side, nullptr);
    return *side;
}

TEST(SideWindows, HowToShowsTheKeyLegend) {
    TestGame t;
    // The static_cast matches the lookup: entry 0 is always the how-to screen.
    auto& h = static_cast<HowToScreen&>(OpenFromMenu(t, 0));

    EXPECT_EQ(h.Kind(), ui::WindowKind::Side);
    EXPECT_EQ(h.Caption(), "遊び方");
    EXPECT_EQ(h.BackColor(), ui::colours::kBlack);
    EXPECT_EQ(h.Width(), 3900);
    EXPECT_EQ(h.Height(), 3600);

    // Each Arrow pairs one arrow picture box with the image it must show and its expected top-left
    // corner.
    struct Arrow {
        const ui::PictureBox& box;
        const ui::Image& picture;
        int left, top;
    };
    const ui::Pictures& p = t.pictures();
    // The four arrows form a cross. Up and down share left 2280, which lies between left at 1800
    // and right at 2520. Left and right share the middle row at top 600, with up above it at 120
    // and down below it at 840.
    for (const Arrow& a : {Arrow{h.picUp, p.arrowUp, 2280, 120}, Arrow{h.picLeft, p.arrowLeft, 1800, 600},
                           Arrow{h.picRight, p.arrowRight, 2520, 600}, Arrow{h.picDown, p.arrowDown, 2280, 840}}) {
        EXPECT_EQ(a.box.Left(), a.left);
        EXPECT_EQ(a.box.Top(), a.top);
        // A box's size is its image's pixel size times 15, so a 16-pixel-wide arrow gives a box
        // 240 wide.
        EXPECT_EQ(a.box.Width(), a.picture.Width() * 15);
        EXPECT_EQ(a.box.Height(), a.picture.Height() * 15);
        EXPECT_EQ(a.box.Picture().Pixels(), a.picture.Pixels());
    }

    // The labels come in reading order of the legend, not in the order of their numbers: each
    // action's name is followed by its key.
    const std::vector<std::pair<const ui::Label*, std::string>> legend = {
        {&h.Label1, "移動"}, {&h.Label2, "決定"},  {&h.Label7, "スペースキー"}, {&h.Label3, "ステータス画面"},
        {&h.Label5, "Bキー"}, {&h.Label4, "キャンセル"}, {&h.Label6, "Vキー"},
        {&h.Label8, "設定"}, {&h.Label9, "F3キー"}};
    for (const auto& [label, text] : legend) {
        EXPECT_EQ(label->Text(), text);
        // The extra parentheses keep the commas inside the braced Font from splitting the macro's
        // arguments.
        EXPECT_EQ(label->GetFont(), (ui::Font{ui::FontFace::PGothic, 12, true})) << text;
        EXPECT_EQ(label->ForeColor(), ui::colours::kWhite) << text;
        EXPECT_EQ(label->BackColor(), ui::colours::kBlack) << text;
    }
    // The one button is both the default and the cancel button. The closing test below expects
    // Enter and Esc each to close the window.
    EXPECT_EQ(h.Command1.ShownCaption(), "OK");
    EXPECT_TRUE(h.Command1.IsDefault());
    EXPECT_TRUE(h.Command1.IsCancel());
}

TEST(SideWindows, AboutNamesTheGameAndItsVersion) {
    TestGame t;
    auto& a = static_cast<AboutScreen&>(OpenFromMenu(t, 1));

    EXPECT_EQ(a.Kind(), ui::WindowKind::Side);
    // The caption is written in half-width katakana, unlike the full-width menu entry that opens
    // the dialog.
    EXPECT_EQ(a.Caption(), "ﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(a.Width(), 3135);
    EXPECT_EQ(a.Height(), 3045);
    EXPECT_EQ(a.Left(), 2340);
    EXPECT_EQ(a.Top(), 1935);
    EXPECT_EQ(a.picIcon.Picture().Pixels(), t.pictures().aboutIcon.Pixels());
    EXPECT_EQ(a.lblTitle.Text(), "VELDANE");
    EXPECT_EQ(a.lblVersion.Text(), "VERSION 1.01");
    EXPECT_FALSE(a.lblDescription.Text().empty());

    // The etched separator: grey, and a white line twice as wide just below it, across
    // the dialog above the buttons.
    EXPECT_EQ(a.Line1_0.Colour(), ui::colours::kGrey);
    // The grey line is one pixel thick and the white line two pixels thick.
    EXPECT_EQ(a.Line1_0.Pixels(), 1);
    EXPECT_EQ(a.Line1_1.Colour(), ui::colours::kWhite);
    EXPECT_EQ(a.Line1_1.Pixels(), 2);
    // The white line sits exactly one pixel, kTwipsPerPixel, below the grey one.
    EXPECT_EQ(a.Line1_1.Y1() - a.Line1_0.Y1(), ui::kTwipsPerPixel);
    // Both lines are horizontal (Y1 equals Y2), start at x = 0 and reach at least the dialog's
    // full width.
    for (const ui::Line* l : {&a.Line1_0, &a.Line1_1}) {
        EXPECT_EQ(l->Y1(), l->Y2());
        EXPECT_EQ(l->X1(), 0);
        EXPECT_GE(l->X2(), a.Width());
    }
    // The white line's two-pixel thickness and a gap of at least one more unit must all end above
    // the OK button's top.
    EXPECT_LT(a.Line1_1.Y1() + 2 * ui::kTwipsPerPixel, a.cmdOK.Top());

    EXPECT_EQ(a.cmdSysInfo.ShownCaption(), "ｼｽﾃﾑ情報(S)...");
    // The access key S matches the "(S)" shown in the caption.
    EXPECT_EQ(a.cmdSysInfo.AccessKey(), keys::kS);
    EXPECT_EQ(a.cmdOK.ShownCaption(), "OK");
    EXPECT_TRUE(a.cmdOK.IsDefault());
    EXPECT_TRUE(a.cmdOK.IsCancel());
    EXPECT_FALSE(a.cmdSysInfo.IsDefault());
}

TEST(SideWindows, OpenBesideTheFieldWithoutHidingItAndCloseAlone) {
    // Each Close has a label for the trace and an action that closes the given side window one
    // way.
    struct Close {
        const char* how;
        std::function<void(TestGame&, ui::Screen&)> act;
    };
    // The right OK button is picked by the screen's dynamic type; any screen that is not a
    // HowToScreen is taken to be an AboutScreen.
    auto okButton = [](ui::Screen& s) -> ui::Button& {
        if (auto* h = dynamic_cast<HowToScreen*>(&s)) return h->Command1;
        return static_cast<AboutScreen&>(s).cmdOK;
    };
    const std::vector<Close> closes = {
        {"click OK", [&](TestGame& t, ui::Screen& s) { t.app().ClickButton(s, okButton(s)); }},
        {"Enter", [](TestGame& t, ui::Screen& s) { t.PressOn(s, keys::kEnter); }},
        {"Esc", [](TestGame& t, ui::Screen& s) { t.PressOn(s, keys::kEscape); }},
        {"the window's close button", [](TestGame& t, ui::Screen& s) { t.app().RequestClose(s); }},
    };
    // Each of the two windows is tried with each of the four ways to close it, and every one of
    // the eight runs starts from a fresh TestGame.
    for (size_t entry : {0u, 1u}) {
        for (const Close& c : closes) {
            SCOPED_TRACE(std::string(entry == 0 ? "how-to, " : "about, ") + c.how);
            TestGame t;
            FieldScreen& field = *t.game().Field();
            // The hero's position and the current music are recorded first, so the checks below
            // can show that opening and closing a side window changes neither.
            const int16_t x = t.state().Hero().X, y = t.state().Hero().Y;
            const std::string music = t.sound().playing;

            ui::Screen& side = OpenFromMenu(t, entry);
            EXPECT_TRUE(side.Visible());
            EXPECT_TRUE(field.Visible());
            // The field stays the active screen while the side window is up, so the field keeps
            // the keys.
            EXPECT_EQ(t.Active(), &field);
            EXPECT_FALSE(Overlap(side, field));
            // The side window must lie wholly on the desktop, from (0, 0) to the desktop's width
            // and height.
            const ui::Desktop& d = t.app().GetDesktop();
            EXPECT_GE(side.Left(), 0);
            EXPECT_GE(side.Top(), 0);
            EXPECT_LE(side.Left() + side.Width(), d.width);
            EXPECT_LE(side.Top() + side.Height(), d.height);

            c.act(t, side);
            t.app().Collect();

            // Both lookups are null afterwards because only one side window was opened in each
            // run.
            EXPECT_EQ(t.game().HowTo(), nullptr);
            EXPECT_EQ(t.game().About(), nullptr);
            ASSERT_EQ(t.game().Field(), &field);
            EXPECT_TRUE(field.Visible());
            EXPECT_EQ(t.Active(), &field);
            EXPECT_EQ(t.state().Hero().X, x);
            EXPECT_EQ(t.state().Hero().Y, y);
            EXPECT_EQ(t.sound().playing, music);
            // No message box may be asked at any point, whichever way the window was closed.
            EXPECT_TRUE(t.boxes().Asked().empty());
        }
    }
}

TEST(SideWindows, HowToStandsToTheRightOfTheField) {
    TestGame t;
    FieldScreen& field = *t.game().Field();
    ui::Screen& h = OpenFromMenu(t, 0);
    // The how-to screen's left edge is exactly the field's right edge. Overlap's strict
    // comparisons count that shared edge as no overlap.
    EXPECT_EQ(h.Left(), field.Left() + field.Width());
    EXPECT_EQ(h.Top(), field.Top());
}

TEST(SideWindows, OnASmallDesktopTheAboutDialogMovesOffTheField) {
    TestGame t;
    FieldScreen& field = *t.game().Field();
    // The desktop is shrunk to 1024 by 768 pixels at 15 per pixel, and the field is centred on it.
    // The about dialog must then go to the field's right edge and still end inside the narrower
    // desktop.
    t.app().SetDesktop({1024 * 15, 768 * 15});
    field.CentreOnDesktop();

    ui::Screen& a = OpenFromMenu(t, 1);

    EXPECT_FALSE(Overlap(a, field));
    EXPECT_EQ(a.Left(), field.Left() + field.Width());
    EXPECT_LE(a.Left() + a.Width(), 1024 * 15);
}

TEST(SideWindows, BothCanBeOpenWithTheFieldAndOpenAgainAfterClosing) {
    TestGame t;
    // Both windows open at once, and the references stay usable while each is open.
    ui::Screen& h = OpenFromMenu(t, 0);
    ui::Screen& a = OpenFromMenu(t, 1);
    EXPECT_TRUE(h.Visible());
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(t.Active(), t.game().Field());

    // Esc on the how-to window closes only that window; the about dialog remains the very same
    // object.
    t.PressOn(h, keys::kEscape);
    EXPECT_EQ(t.game().HowTo(), nullptr);
    EXPECT_EQ(t.game().About(), &a);

    // After closing, the how-to entry opens a how-to window again.
    OpenFromMenu(t, 0);
    EXPECT_NE(t.game().HowTo(), nullptr);
}

// The field's menu from the keyboard: F1, F2 and F3, or F10 and the access letters H, A
// and S; while the menu bar has the keyboard the hero stands still.
TEST(SideWindows, TheFieldsMenuOpensFromTheKeyboard) {
    TestGame t;
    FieldScreen& field = *t.game().Field();
    // The loop below indexes exactly three entries, so the count is asserted first.
    ASSERT_EQ(field.Menu().size(), 3u);
    // Japanese names each entry's access key in brackets after it, nothing underlined.
    struct Shown {
        const char* caption;
        const char* withKeys;
        int key;
    };
    const Shown shown[] = {{"遊び方", "遊び方(H) F1", 'H'},
                           {"バージョン情報", "バージョン情報(A) F2", 'A'},
                           {"設定", "設定(S) F3", 'S'}};
    for (size_t i = 0; i < 3; ++i) {
        // A parsed KeyCaption shows the access letter in brackets followed by the bound key. An
        // underline of npos means no character is marked.
        const ui::AccessCaption keyed = ui::ParseAccessCaption(field.Menu()[i].KeyCaption());
        EXPECT_EQ(field.Menu()[i].caption, shown[i].caption);
        EXPECT_EQ(keyed.shown, shown[i].withKeys);
        EXPECT_EQ(keyed.underline, std::string::npos);
        EXPECT_EQ(field.Menu()[i].accessKey, shown[i].key);
    }

    // Command::About opens the dialog directly, and it is closed again so that the menu-bar part
    // starts with no side window.
    t.Give(ui::Command::About);
    EXPECT_NE(t.game().About(), nullptr);
    t.app().Close(*t.game().About());
    t.app().Collect();

    const int16_t x = t.state().Hero().X, y = t.state().Hero().Y;
    // After MenuBar gives the bar the keyboard, Left, Up and B leave the highlight on entry 2.
    // None of them moves the hero, and B, the status screen's key in the legend, opens nothing.
    t.Give(ui::Command::MenuBar);
    t.Press({keys::kLeft, keys::kUp, keys::kB});
    EXPECT_EQ(field.MenuHighlight(), 2u);
    EXPECT_EQ(t.state().Hero().X, x);
    EXPECT_EQ(t.state().Hero().Y, y);
    EXPECT_EQ(t.Active(), &field) << "B did not open the status screen";
    // The access letter H opens the how-to window and takes the keyboard away from the bar, so no
    // entry stays highlighted.
    t.Press('H');
    EXPECT_NE(t.game().HowTo(), nullptr);
    EXPECT_EQ(field.MenuHighlight(), std::nullopt);
    // The bar is given the keyboard again before each letter, because choosing an entry leaves the
    // bar.
    t.Give(ui::Command::MenuBar);
    t.Press('A');
    EXPECT_NE(t.game().About(), nullptr);
    t.Give(ui::Command::MenuBar);
    t.Press('S');
    EXPECT_NE(t.game().SettingsWindow(), nullptr);
    // Settings is closed so that F3 afterwards is seen to open it on its own, without the bar.
    t.app().Close(*t.game().SettingsWindow());
    t.app().Collect();
    t.Press(keys::kF3);
    EXPECT_NE(t.game().SettingsWindow(), nullptr);
}

// The menu bar names the key the player's bindings give each entry's command, at once
// when they change, and as the field opens.
TEST(SideWindows, TheMenuBarNamesTheKeysAsBound) {
    TestGame t;
    // Starting from the defaults, how-to moves from F1 to Alt+H and settings from F3 to F5, while
    // about keeps F2.
    KeyBindings keys = KeyBindings::Defaults();
    ASSERT_EQ(keys.Bind("Alt+H", GameAction::HowToPlay).outcome, KeyBindings::Outcome::Bound);
    ASSERT_EQ(keys.Unbind("F1").outcome, KeyBindings::Outcome::Bound);
    ASSERT_EQ(keys.Bind("F5", GameAction::Settings).outcome, KeyBindings::Outcome::Bound);
    ASSERT_EQ(keys.Unbind("F3").outcome, KeyBindings::Outcome::Bound);
    t.game().SetKeyBindings(keys);
    // The menu is checked twice: right after SetKeyBindings, and again after the field is closed
    // and shown anew, so a newly built field also takes the bindings.
    for (bool reopened : {false, true}) {
        if (reopened) {
            t.app().Close(*t.game().Field());
            t.app().Collect();
            t.game().ShowField();
        }
        // Field() is read again on each pass because the first field has been closed by then.
        const FieldScreen& field = *t.game().Field();
        ASSERT_EQ(field.Menu().size(), 3u);
        EXPECT_EQ(ui::ParseAccessCaption(field.Menu()[0].KeyCaption()).shown, "遊び方(H) Alt+H") << reopened;
        EXPECT_EQ(ui::ParseAccessCaption(field.Menu()[1].KeyCaption()).shown, "バージョン情報(A) F2") << reopened;
        EXPECT_EQ(ui::ParseAccessCaption(field.Menu()[2].KeyCaption()).shown, "設定(S) F5") << reopened;
    }
}

}  // namespace
}  // namespace veldane
