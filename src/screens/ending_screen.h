#pragma once
// The ending screen "Fin": thanks the player after the final boss, plays the town music
// for ten seconds and closes. The battle and field screens are closed before it opens,
// so its closing ends the program. It takes no input.

#include "game/game.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class EndingScreen : public ui::Screen {
public:
    explicit EndingScreen(Game& game);
    void OnLoad() override;

    static constexpr int kShowMs = 10000;

    ui::Label Label4{*this, 1200, 240, 3975, 375, N_("この作品はこれで終わりです。")};
    ui::Label Label1{*this, 960, 960, 4335, 375, N_("最後まで遊んでくれてありがとう！")};
    ui::Label Label2{*this, 1080, 1680, 4215, 375, N_("次回作にも是非ご期待ください。")};
    ui::Label Label3{*this, 2640, 2520, 1215, 735, N_("Fin")};
    ui::Timer Timer1;

private:
    Game& game_;
};

}  // namespace veldane
