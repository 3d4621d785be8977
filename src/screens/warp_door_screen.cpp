#include "screens/warp_door_screen.h"

namespace veldane {

WarpDoorScreen::WarpDoorScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {}

void WarpDoorScreen::OnLoad() {}

void WarpDoorScreen::OnKeyDown(int) {}

}  // namespace veldane
