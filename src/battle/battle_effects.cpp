// The four battle effects. Each runs four steps on four 50 ms ticks of its own timer
// and then stops it:
//   tmr2  the monster picture shakes under the slash Line1 (PictureFxStep)
//   Tmr1  the window shakes (ScreenFxStep)
//   tmr3  the background flashes white (its own counter)
//   tmr4  the background flashes red (its own counter)
// Each effect counts its own steps, so two effects that overlap (a spell's flash and
// the monster's answer) each finish their four steps. A shake moves to fixed offsets
// from the place it began at, so the picture and the window always end where they
// started. Starting an effect whose timer already runs changes nothing.

#include <array>

#include "battle/battle_screen.h"

namespace veldane {

namespace {

constexpr int kTickMs = 50;
constexpr int kSteps = 4;
// Left, back, right, back: offsets in twips from the place the shake began at.
constexpr std::array<int, kSteps> kShakeOffsets{-200, 0, 200, 0};
constexpr ui::Rgb kFlashWhite{255, 255, 255};
constexpr ui::Rgb kFlashRed{255, 17, 17};

// Colour of a flash at a step: the flash colour on steps 0 and 2, black on 1 and 3.
ui::Rgb FlashColour(int step, ui::Rgb colour) { return step % 2 == 0 ? colour : ui::colours::kBlack; }

// Moves a counter on; after the last step it returns to 0 and the timer stops.
void NextStep(int16_t& step, ui::Timer& timer) {
    if (step >= kSteps - 1) {
        step = 0;
        timer.SetInterval(0);
    } else {
        ++step;
    }
}

int StepIndex(int16_t step) { return (step >= 0 && step < kSteps) ? step : 0; }

}  // namespace

void BattleScreen::StartPictureShake() {
    if (tmr2.Enabled()) return;
    Line1.SetVisible(true);
    tmr2.SetInterval(kTickMs);
}

void BattleScreen::StartWindowShake() {
    if (Tmr1.Enabled()) return;
    windowShakeOrigin_ = Left();
    Tmr1.SetInterval(kTickMs);
}

void BattleScreen::StartWhiteFlash() {
    if (tmr3.Enabled()) return;
    tmr3.SetInterval(kTickMs);
}

void BattleScreen::StartRedFlash() {
    if (tmr4.Enabled()) return;
    tmr4.SetInterval(kTickMs);
}

void BattleScreen::PictureShakeTick() {
    int16_t& step = Values().PictureFxStep;
    const int i = StepIndex(step);
    Pic2Holder.SetLeft(kPic2Left + kShakeOffsets[i]);
    if (i == 0) Line1.SetVisible(false);  // the slash shows for one interval
    step = static_cast<int16_t>(i);
    NextStep(step, tmr2);
}

void BattleScreen::WindowShakeTick() {
    int16_t& step = Values().ScreenFxStep;
    const int i = StepIndex(step);
    SetLeft(windowShakeOrigin_ + kShakeOffsets[i]);
    step = static_cast<int16_t>(i);
    NextStep(step, Tmr1);
}

void BattleScreen::WhiteFlashTick() {
    const int i = StepIndex(whiteFlashStep_);
    SetBackColor(FlashColour(i, kFlashWhite));
    whiteFlashStep_ = static_cast<int16_t>(i);
    NextStep(whiteFlashStep_, tmr3);
}

void BattleScreen::RedFlashTick() {
    const int i = StepIndex(redFlashStep_);
    SetBackColor(FlashColour(i, kFlashRed));
    redFlashStep_ = static_cast<int16_t>(i);
    NextStep(redFlashStep_, tmr4);
}

}  // namespace veldane
