#include "screens/ending_screen.h"

#include "core/sounds.h"

namespace veldane {

namespace {
constexpr ui::Rgb kLightCyan{128, 255, 255};
const ui::Font kThanksFont{ui::FontFace::PGothic, 14.25, true};
const ui::Font kFinFont{ui::FontFace::Serif, 36, true};
}  // namespace

EndingScreen::EndingScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Main),
      Timer1(*this, [this] {
          // The game's last full screen: the program ends with it, side windows and all.
          game_.EndProgram();
      }),
      game_(game) {
    SetCaption("Fin");
    SetBackColor(kLightCyan);
    for (ui::Label* l : {&Label4, &Label1, &Label2, &Label3}) {
        l->SetFont(kThanksFont);
        l->SetForeColor(ui::colours::kBlack);
        l->SetBackColor(kLightCyan);
    }
    Label3.SetFont(kFinFont);
}

void EndingScreen::OnLoad() {
    SetSize(6480, 3795);
    // The main window stays where the game was played: the field is centred as well.
    CentreOnDesktop();
    Timer1.SetInterval(kShowMs);
    game_.PlaySound(kTownMusic, false);
}

}  // namespace veldane
