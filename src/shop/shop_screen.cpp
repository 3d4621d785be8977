#include "shop/shop_screen.h"

namespace veldane {

ShopScreen::ShopScreen(Game& game) : ui::Screen(game.App(), ui::WindowKind::Main), game_(game) {}

void ShopScreen::OnLoad() {}

void ShopScreen::OnKeyDown(int) {}

}  // namespace veldane
