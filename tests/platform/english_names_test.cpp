// One English name for one thing: no two different Japanese names the player picks from a
// list or meets in a question (spells, items, weapons, armours, monsters, menu rows) share
// an English text, as the game's own translator reads them from the built catalogue.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogues.h"
#include "platform/gettext_translator.h"

namespace veldane::platform {
namespace {

struct Name {
    std::string_view japanese;
    const char* kind;
};

std::vector<Name> EveryName() {
    std::vector<Name> names;
    for (const SpellDef& spell : kSpellTable)
        if (!spell.name.empty()) names.push_back({spell.name, "spell"});
    for (const ItemDef& item : kItemTable)
        if (!item.name.empty()) names.push_back({item.name, "item"});
    for (const EquipmentDef& weapon : kWeapons) names.push_back({weapon.name, "weapon"});
    for (const EquipmentDef& armour : kArmours) names.push_back({armour.name, "armour"});
    for (const MonsterDef& monster : kMonsterTable)
        if (!monster.name.empty()) names.push_back({monster.name, "monster"});
    // The rows of the game's menus: the battle's commands, the status screen's, the shops'
    // and the inn's, the warp door's first row, the menu bar and the boxes' buttons.
    for (const char* row : {"攻撃", "魔法", "アイテム", "逃げる", "やめる", "店を出る", "泊まる", "やめとく", "町",
                            "遊び方(&H)", "バージョン情報(&A)", "はい", "いいえ", "キャンセル"})
        names.push_back({row, "menu row"});
    return names;
}

TEST(EnglishNames, NoTwoThingsShareAnEnglishName) {
    GettextTranslator english(VELDANE_BUILD_DIR "/locale", "en");
    const std::vector<Name> names = EveryName();
    ASSERT_GT(names.size(), 70u);
    std::map<std::string, Name> seen;
    for (const Name& n : names) {
        const std::string text = english.Text(n.japanese);
        ASSERT_NE(text, std::string(n.japanese)) << "no English for the " << n.kind << " " << n.japanese;
        auto [it, fresh] = seen.emplace(text, n);
        if (!fresh && it->second.japanese != n.japanese)
            ADD_FAILURE() << "\"" << text << "\" names both the " << it->second.kind << " " << it->second.japanese
                          << " and the " << n.kind << " " << n.japanese;
    }
}

}  // namespace
}  // namespace veldane::platform
