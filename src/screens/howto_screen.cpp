/*
 * Builds the key legend window from arrow pictures and labels, sizes it in OnLoad and moves it
 * beside the field with PlaceBesideField, which the settings window also uses. OK closes it
 * through the application, not by itself.
 */
#include "screens/howto_screen.h"

#include <algorithm>


namespace veldane {

namespace {
const ui::Font kLegendFont{ui::FontFace::PGothic, 12, true};
}  // namespace

HowToScreen::HowToScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Side),
      Command1(*this, 1680, 3120, 735, 375, "OK", [this] { game_.App().Close(*this); }),
      game_(game) {
    SetCaption(game_.Tr("遊び方"));
    SetBackColor(ui::colours::kBlack);
    const ui::Pictures& pics = game.Pictures();
    picUp.SetPicture(pics.arrowUp);
    picLeft.SetPicture(pics.arrowLeft);
    picRight.SetPicture(pics.arrowRight);
    picDown.SetPicture(pics.arrowDown);
    for (ui::Label* l : {&Label1, &Label2, &Label7, &Label3, &Label5, &Label4, &Label6, &Label8, &Label9}) {
        l->SetFont(kLegendFont);
        l->SetForeColor(ui::colours::kWhite);
        l->SetBackColor(ui::colours::kBlack);
    }
    // Enter and Esc both close the legend.
    Command1.SetDefault(true);
    Command1.SetCancel(true);
}

void HowToScreen::OnLoad() {
    SetSize(3900, 3600);
    PlaceBesideField(*this, game_);
}

void PlaceBesideField(ui::Screen& side, Game& game) {
    const ui::Screen* field = game.FieldWindow();
    if (!field) return;
    const ui::Desktop& desktop = game.App().GetDesktop();
    // Example: field Left 1000, Width 9000 gives right 10000; a side window 3900 wide on a desktop
    // 12000 wide would end at 13900, so it tries 1000 - 3900 = -2900 on the left, and since that
    // is negative it goes to 12000 - 3900 = 8100.
    const int right = field->Left() + field->Width();
    int left = right;
    if (right + side.Width() > desktop.width) {
        left = field->Left() - side.Width();
        // No room on either side: keep it on the desktop at its right edge.
        if (left < 0) left = std::max(0, desktop.width - side.Width());
    }
    side.SetLeft(left);
    // The top follows the field's top, clamped so the window's bottom stays on the desktop; a
    // window taller than the desktop goes to 0.
    side.SetTop(std::clamp(field->Top(), 0, std::max(0, desktop.height - side.Height())));
}

}  // namespace veldane
