#pragma once
// What the next key press does on the battle screen. The numbers are the battle's own
// and stay as they are.

#include <cstdint>

namespace veldane {

enum class BattlePhase : int16_t {
    Commands = 0,        // the command menu waits: Up, Down, Space
    HeroActed = 1,       // Space: the monster falls (MonsterFell) or strikes (MonsterStruck, HeroFell)
    MonsterStruck = 2,   // the hero lives; Space: back to the command menu
    FightOver = 3,       // fled, escaped, or won and rewarded; Space: back to the field
    HeroFell = 4,        // HP reached 0; Space: the death message
    DeathTold = 5,       // Space: the hero wakes in the town
    LevelUpDue = 6,      // Space: the jingle and the level-up message
    LevelUpTold = 7,     // Space: maximum HP rises
    MaxHPTold = 8,       // Space: maximum MP rises
    MaxMPTold = 9,       // Space: strength rises
    StrengthTold = 10,   // Space: stamina rises
    ItemMenu = 11,       // Up, Down move the mark; Space uses; V cancels
    MagicMenu = 12,      // Up, Down move the mark; Space casts; V cancels
    SpellToLearn = 13,   // Space: the new spell is told
    MonsterFell = 14,    // Space: experience and gil
};

// The rows of the command menu, from the top.
enum class BattleCommand : int {
    Attack = 0,  // 攻撃
    Magic = 1,   // 魔法
    Item = 2,    // アイテム
    Flee = 3,    // 逃げる
};
inline constexpr int kBattleCommands = 4;

}  // namespace veldane
