#pragma once
// The about dialog frmAbout "ﾊﾞｰｼﾞｮﾝ情報": names the game and its version, and can start
// the operating system's System Information program. It is a window of its own; the
// field behind it stays usable. OK (also Enter and Esc) closes it.

#include "game/game.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class AboutScreen : public ui::Screen {
public:
    explicit AboutScreen(Game& game);
    void OnLoad() override;

    // Starts the System Information program found through the registry, or says that it
    // is not available.
    void StartSysInfo();

    static constexpr int kLeft = 2340;
    static constexpr int kTop = 1935;

    ui::PictureBox picIcon{*this, 240, 240, 540, 540};
    ui::Label lblTitle{*this, 1050, 240, 1605, 480, N_("VELDANE")};
    ui::Label lblVersion{*this, 1050, 780, 1605, 225, N_("VERSION 1.01")};
    ui::Label lblDescription{*this, 1050, 1200, 1845, 930,
                             N_("町の地下に広がる五層の迷宮を、剣と魔法で踏破するロールプレイングゲームです。")};
    // The etched separator above the buttons: grey, with a white line twice as wide below.
    ui::Line Line1_0{*this, 0, 2520, 3135, 2520, ui::colours::kGrey, 1};
    ui::Line Line1_1{*this, 0, 2535, 3135, 2535, ui::colours::kWhite, 2};
    ui::Button cmdSysInfo;
    ui::Button cmdOK;

private:
    Game& game_;
};

}  // namespace veldane
