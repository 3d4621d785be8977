#include "battle/battle_screen.h"

namespace veldane {

BattleScreen::BattleScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {}

void BattleScreen::OnLoad() {}

void BattleScreen::OnKeyDown(int) {}

}  // namespace veldane
