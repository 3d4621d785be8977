#include "screens/ending_screen.h"

namespace veldane {

EndingScreen::EndingScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {}

void EndingScreen::OnLoad() {}

void EndingScreen::OnKeyDown(int) {}

}  // namespace veldane
