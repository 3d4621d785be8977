#pragma once
// The how-to-play screen "遊び方": the key legend (the settings window's key last) in a small window of its own beside the
// field, which stays visible and playable. Its OK button (also Enter and Esc) closes it.

#include "game/game.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class HowToScreen : public ui::Screen {
public:
    explicit HowToScreen(Game& game);
    void OnLoad() override;

    // The cross of the arrow keys.
    ui::PictureBox picUp{*this, 2280, 120, 16 * ui::kTwipsPerPixel, 32 * ui::kTwipsPerPixel};
    ui::PictureBox picLeft{*this, 1800, 600, 32 * ui::kTwipsPerPixel, 16 * ui::kTwipsPerPixel};
    ui::PictureBox picRight{*this, 2520, 600, 32 * ui::kTwipsPerPixel, 16 * ui::kTwipsPerPixel};
    ui::PictureBox picDown{*this, 2280, 840, 16 * ui::kTwipsPerPixel, 32 * ui::kTwipsPerPixel};
    // The legend.
    ui::Label Label1{*this, 240, 360, 735, 255, N_("移動")};
    ui::Label Label2{*this, 240, 1560, 855, 255, N_("決定")};
    ui::Label Label7{*this, 2040, 1560, 1575, 255, N_("スペースキー")};
    ui::Label Label3{*this, 240, 1920, 1695, 255, N_("ステータス画面")};
    ui::Label Label5{*this, 2040, 1920, 855, 255, N_("Bキー")};
    ui::Label Label4{*this, 240, 2280, 1335, 255, N_("キャンセル")};
    ui::Label Label6{*this, 2040, 2280, 855, 255, N_("Vキー")};
    ui::Label Label8{*this, 240, 2640, 1335, 255, N_("設定")};
    ui::Label Label9{*this, 2040, 2640, 855, 255, N_("F3キー")};
    ui::Button Command1;

private:
    Game& game_;
};

// Puts a side window beside the field window, to its right when the desktop has room
// there, else to its left, so that it does not cover the view. Without an open field the
// window stays where it is.
void PlaceBesideField(ui::Screen& side, Game& game);

}  // namespace veldane
