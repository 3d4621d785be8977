#pragma once
// Values the battle screen keeps from one battle to the next. Game holds them, so that
// they outlive the screen.

#include <cstdint>

#include "battle/battle_phase.h"

namespace veldane {

struct BattleValues {
    BattlePhase Phase = BattlePhase::Commands;
    int16_t MenuPage = 0;
    int16_t Damage = 0;
    int16_t ScreenFxStep = 0;
    int16_t PictureFxStep = 0;
    int16_t FleeRoll = 0;
    int32_t HPGain = 0;
    int32_t MPGain = 0;
    int32_t StrengthGain = 0;
    int16_t StaminaGain = 0;
    int16_t AttackStyle = 0;
};

}  // namespace veldane
