#pragma once

#include "game/game.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class WarpDoorScreen : public ui::Screen {
public:
    explicit WarpDoorScreen(Game& game);
    void OnLoad() override;
    void OnKeyDown(int vk) override;

private:
    Game& game_;
};

}  // namespace veldane
