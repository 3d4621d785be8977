#include "screens/about_screen.h"

namespace veldane {

AboutScreen::AboutScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Side), game_(game) {}

void AboutScreen::OnLoad() {}

void AboutScreen::OnKeyDown(int) {}

}  // namespace veldane
