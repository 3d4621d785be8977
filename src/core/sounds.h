#pragma once
// The game's sound names: paths relative to the game's data folder, without ".wav", with
// "\" as the separator. The player (ui::Sound) turns a name into its file.

#include <string_view>

namespace veldane {

inline constexpr std::string_view kTownMusic = "sound\\machi";
inline constexpr std::string_view kDungeonMusic = "sound\\dungeon";
inline constexpr std::string_view kBattleMusic = "sound\\battle";
inline constexpr std::string_view kLevelUpJingle = "sound\\LevelUp";

}  // namespace veldane
