/*
 * Shows the warp destinations as a menu with a cursor picture. Up and Down move the selection and
 * the cursor; Space warps the hero to the chosen destination when its floor is open, starts its
 * music, shows the field and closes this window. OnLoad always starts on the first row.
 */
#include "screens/warp_door_screen.h"

#include "core/world.h"
#include "field/field_panel.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kWarpFont{ui::FontFace::PGothic, 12, true};
// pic1's Top beside the first destination, and from one row to the next.
constexpr int kCursorFirst = 720;
// Example: row 2 puts pic1's Top at 720 + 2 * 360 = 1440.
constexpr int kCursorStep = 360;
}  // namespace

WarpDoorScreen::WarpDoorScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Main), game_(game), menu_(static_cast<int>(kWarpDestinations.size())) {
    SetCaption(game_.Tr("どこでもドア"));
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
    menu_.Select(0);
    PlaceCursor();
    CentreOnDesktop();
}

void WarpDoorScreen::OnKeyDown(int vk) {
    switch (vk) {
        case ui::keys::kDown:
        case ui::keys::kUp:
            menu_.Move(vk);
            PlaceCursor();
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
    const WarpDestination& d = kWarpDestinations[static_cast<size_t>(menu_.Row())];
    // A floorOpen of 0 means no floor check; any other floor needs FloorOpen exactly 1. On refusal
    // the message box's result goes to Answer and the window stays open.
    if (d.floorOpen != 0 && s.FloorOpen[d.floorOpen] != 1) {
        s.Answer = static_cast<int16_t>(game_.App().MsgBox(game_.Tr("まだその階には行けません！"), game_.Tr("どこでもドア")));
        return;
    }
    PutHero(s, d.to);
    game_.PlaySound(d.music, false);

    // NoEncounter is set to 0 on every warp.
    s.NoEncounter = 0;
    // Without a field panel the hero is still moved, but the view is not centred; ShowField runs
    // either way.
    if (FieldPanel* field = game_.Panel()) {
        CentreView(s);
        field->ViewMoved();
    }
    game_.ShowField();
    // The window closes last, after the field has been shown.
    game_.App().Close(*this);
}

void WarpDoorScreen::PlaceCursor() { pic1.SetTop(kCursorFirst + menu_.Row() * kCursorStep); }

}  // namespace veldane
