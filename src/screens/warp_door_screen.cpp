#include "screens/warp_door_screen.h"

#include "core/world.h"
#include "field/field_screen.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kWarpFont{ui::FontFace::PGothic, 12, true};
// One cursor row for each destination.
static_assert(WarpDoorScreen::kFirstRow + (kWarpDestinations.size() - 1) * WarpDoorScreen::kRowStep ==
              WarpDoorScreen::kLastRow);
}  // namespace

WarpDoorScreen::WarpDoorScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {
    SetCaption("どこでもドア");
    SetBackColor(ui::colours::kBlack);
    for (ui::Label* label : {&Label1, &Label7, &Label2, &Label3, &Label4, &Label5, &Label6}) {
        label->SetFont(kWarpFont);
        label->SetForeColor(ui::colours::kWhite);
        label->SetBackColor(ui::colours::kBlack);
    }
    pic1.SetBackColor(ui::colours::kBlack);
    pic1.SetPicture(game.Pictures().cursorArrow);
}

void WarpDoorScreen::OnLoad() {
    SetSize(2790, 3000);
    pic1.SetTop(kFirstRow);
    CentreOnDesktop();
}

void WarpDoorScreen::OnKeyDown(int vk) {
    switch (vk) {
        case ui::keys::kDown:
            pic1.SetTop(pic1.Top() == kLastRow ? kFirstRow : pic1.Top() + kRowStep);
            break;
        case ui::keys::kUp:
            pic1.SetTop(pic1.Top() == kFirstRow ? kLastRow : pic1.Top() - kRowStep);
            break;
        case ui::keys::kSpace:
            ChooseDestination();
            break;
        default:
            // There is no way back: the item is already spent, and the town and B1F are
            // always open.
            break;
    }
}

void WarpDoorScreen::ChooseDestination() {
    GameState& s = game_.State();
    // The destination rows lie kRowStep apart from kFirstRow, in the order of the table.
    const int offset = pic1.Top() - kFirstRow;
    const size_t row = static_cast<size_t>(offset / kRowStep);
    if (offset < 0 || offset % kRowStep != 0 || row >= kWarpDestinations.size()) return;
    const WarpDestination& d = kWarpDestinations[row];
    if (d.floorOpen != 0 && s.FloorOpen[d.floorOpen] != 1) {
        s.Answer = static_cast<int16_t>(game_.App().MsgBox("まだその階には行けません！", "どこでもドア"));
        return;
    }
    PutHero(s, d.to);
    game_.PlaySound(d.music, false);

    s.NoEncounter = 0;
    if (FieldScreen* field = game_.Field()) {
        field->CentreView();
        field->DrawView();
    }
    game_.ShowField();
    game_.App().Close(*this);
}

}  // namespace veldane
