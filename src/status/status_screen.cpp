#include "status/status_screen.h"

namespace veldane {

StatusScreen::StatusScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {}

void StatusScreen::OnLoad() {}

void StatusScreen::OnKeyDown(int) {}

}  // namespace veldane
