/*
 * Starts a run. NewGame seeds the generator first, reads the map, places the hero at the start
 * view and cell, and sets his opening values. It then copies the fixed catalogues into the state;
 * only the fields it names are set.
 */
#include "core/new_game.h"

#include "core/catalogues.h"
#include "core/map.h"
#include "core/world.h"

namespace veldane {

void FillCatalogues(GameState& s) {
    // Only levels 1..19 are copied; the other entries keep what they held.
    for (int l = 1; l <= 19; ++l) s.ExpTable[l] = kExpTable[l];
    for (int i = 1; i <= kItems; ++i) s.ItemTable[i] = {std::string(kItemTable[i].name), kItemTable[i].price};
    for (int m = 1; m <= kMonsters; ++m) {
        const MonsterDef& d = kMonsterTable[m];
        s.MonsterTable[m] = {std::string(d.name), d.hitPoints, d.attack, d.defense,
                             d.expReward, d.gilReward, d.kind};
    }
    // Learned is left as it is.
    for (int i = 1; i <= kSpells; ++i) {
        s.SpellTable[i].Name = std::string(kSpellTable[i].name);
        s.SpellTable[i].MPCost = kSpellTable[i].mpCost;
    }
}

void NewGame(GameState& s, Random& random, uint64_t seed, const std::filesystem::path& mapFile) {
    random.Seed(seed);
    ReadMapFile(s, mapFile);
    s.ViewX = kStartViewX;
    s.ViewY = kStartViewY;
    PutHero(s, kStartCell);
    s.WeaponPower = 3;
    s.ArmorPower = 2;
    s.Level = 1;
    s.HP = 10;
    s.MP = 0;
    s.MaxHP = 10;
    s.MaxMP = 0;
    s.Strength = 5;
    s.Stamina = 2;
    s.Exp = 0;
    s.Gil = 50;
    FillCatalogues(s);
}

}  // namespace veldane
