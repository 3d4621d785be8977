#include "screens/howto_screen.h"

namespace veldane {

HowToScreen::HowToScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Side), game_(game) {}

void HowToScreen::OnLoad() {}

void HowToScreen::OnKeyDown(int) {}

}  // namespace veldane
