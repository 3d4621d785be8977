#pragma once
// The warp door screen "どこでもドア": opened by using the warp door item on the status
// screen, it takes the hero to the town or to the entrance of a floor already reached
// by the stairs. Neither the field nor the status screen is shown while it is up.

#include "core/world.h"
#include "game/game.h"
#include "ui/menu.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class WarpDoorScreen : public ui::Screen {
public:
    explicit WarpDoorScreen(Game& game);
    void OnLoad() override;
    void OnKeyDown(int vk) override;

    // One row for each destination, in the order of kWarpDestinations: the town, then
    // B1F to B5F.
    const ui::Menu& Menu() const { return menu_; }

    ui::Label Label1{*this, 360, 240, 2325, 255, N_("何階に行きますか？")};
    ui::Label Label7{*this, 960, 720, 975, 255, N_("町")};
    ui::Label Label2{*this, 960, 1080, 1005, 255, N_("B1F")};
    ui::Label Label3{*this, 960, 1440, 1005, 255, N_("B2F")};
    ui::Label Label4{*this, 960, 1800, 1005, 255, N_("B3F")};
    ui::Label Label5{*this, 960, 2160, 1005, 255, N_("B4F")};
    ui::Label Label6{*this, 960, 2520, 1005, 255, N_("B5F")};
    ui::PictureBox pic1{*this, 240, 720, 480, 240};

private:
    // Space: go to the destination under the cursor, or refuse a floor not yet reached.
    void ChooseDestination();
    void PlaceCursor();  // pic1 beside the selected row

    Game& game_;
    ui::Menu menu_;
};

}  // namespace veldane
