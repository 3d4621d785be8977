#pragma once

#include "game/game.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class ShopScreen : public ui::Screen {
public:
    explicit ShopScreen(Game& game);
    void OnLoad() override;
    void OnKeyDown(int vk) override;

private:
    Game& game_;
};

}  // namespace veldane
