#include "screens/warp_door_screen.h"

#include <array>

#include "field/field_screen.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kWarpFont{ui::FontFace::PGothic, 12, true};

struct Destination {
    int top;        // cursor top beside its label
    int floorOpen;  // FloorOpen index that must be 1, or 0 for always open
    int x, y;       // where the hero lands: the cell the stairs lead to
    const char* music;
};

constexpr std::array<Destination, 6> kDestinations = {{
    {720, 0, 14, 16, "sound\\machi"},     // 町: the town's stairs down
    {1080, 0, 14, 46, "sound\\dungeon"},  // B1F
    {1440, 1, 25, 87, "sound\\dungeon"},  // B2F
    {1800, 2, 4, 106, "sound\\dungeon"},  // B3F
    {2160, 3, 14, 124, "sound\\dungeon"}, // B4F
    {2520, 4, 5, 130, "sound\\dungeon"},  // B5F
}};
}  // namespace

WarpDoorScreen::WarpDoorScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {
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
    pic1.SetTop(kFirstRow);
    JumpDone = 0;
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
    for (const Destination& d : kDestinations) {
        if (d.top != pic1.Top()) continue;
        if (d.floorOpen == 0 || s.FloorOpen[d.floorOpen] == 1) {
            s.Hero().X = static_cast<int16_t>(d.x);
            s.Hero().Y = static_cast<int16_t>(d.y);
            game_.PlaySound(d.music, false);
            JumpDone = 1;
        } else {
            s.Answer = static_cast<int16_t>(game_.App().MsgBox(game_.Tr("まだその階には行けません！"), game_.Tr("どこでもドア")));
        }
        break;
    }
    if (JumpDone != 1) return;

    JumpDone = 0;
    s.NoEncounter = 0;
    if (FieldScreen* field = game_.Field()) {
        field->CentreView();
        field->DrawView();
    }
    game_.ShowField();
    game_.App().Close(*this);
}

}  // namespace veldane
