#include "core/save_format.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/map.h"
#include "core/rules.h"
#include "core/world.h"

namespace veldane {

namespace {

using nlohmann::json;

// Ranges wide enough for any game played, narrow enough that no later sum overflows.
constexpr int64_t kMaxPoints = 999'999;        // HP, MP and their maxima
constexpr int64_t kMaxBase = 99'999;           // strength, stamina
constexpr int64_t kMaxTotal = 99'999'999;      // Gil, Exp

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const std::string& why) { throw Refused(why); }

// An object holding exactly these keys: a save with more or fewer was not written by us.
const json& Object(const json& parent, const char* key, std::initializer_list<const char*> keys) {
    if (!parent.contains(key)) Refuse(std::string("\"") + key + "\" is missing");
    const json& o = parent.at(key);
    if (!o.is_object()) Refuse(std::string("\"") + key + "\" is not an object");
    for (const char* k : keys)
        if (!o.contains(k)) Refuse(std::string("\"") + key + "." + k + "\" is missing");
    if (o.size() != keys.size()) Refuse(std::string("\"") + key + "\" holds unknown entries");
    return o;
}

int64_t Int(const json& o, const char* key, int64_t lo, int64_t hi) {
    const json& v = o.at(key);
    if (!v.is_number_integer()) Refuse(std::string("\"") + key + "\" is not a whole number");
    const int64_t n = v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                          ? INT64_MAX
                          : v.get<int64_t>();
    if (n < lo || n > hi)
        Refuse(std::string("\"") + key + "\" is " + std::to_string(n) + ", outside " + std::to_string(lo) + ".." +
               std::to_string(hi));
    return n;
}

bool Bool(const json& o, const char* key) {
    const json& v = o.at(key);
    if (!v.is_boolean()) Refuse(std::string("\"") + key + "\" is not true or false");
    return v.get<bool>();
}

const json& Array(const json& o, const char* key, size_t maxSize) {
    const json& v = o.at(key);
    if (!v.is_array()) Refuse(std::string("\"") + key + "\" is not a list");
    if (v.size() > maxSize) Refuse(std::string("\"") + key + "\" is too long");
    return v;
}

// One map character as a one-character text ("" past the end of a row). A byte past ASCII
// (in a map of someone else's making) is the character of that number, U+0080 to U+00FF,
// so the save stays the valid UTF-8 that JSON must be.
std::string CellText(const std::string& row, int x) {
    if (static_cast<size_t>(x) > row.size()) return {};
    const auto b = static_cast<unsigned char>(row[x - 1]);
    if (b < 0x80) return std::string(1, static_cast<char>(b));
    return {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
}

// Whether a text is one map character as CellText writes it, or none ("").
bool IsCellText(const std::string& t) {
    if (t.size() <= 1) return true;
    const auto lead = static_cast<unsigned char>(t[0]), next = static_cast<unsigned char>(t[1]);
    return t.size() == 2 && (lead == 0xC2 || lead == 0xC3) && (next & 0xC0) == 0x80;
}

// The monster row Enemy was copied from, 0 for the empty Enemy of a new game.
int EnemyRow(const GameState& s) {
    for (int m = 1; m <= kMonsters; ++m)
        if (s.MonsterTable[m].Name == s.Enemy.Name) return m;
    return 0;
}

void ReadInto(const json& doc, GameState& s, SaveContents& out) {
    if (!doc.is_object()) Refuse("not a save");
    if (!doc.contains("format") || !doc.at("format").is_string() ||
        doc.at("format").get<std::string>() != kSaveFormatName)
        Refuse("not a save of this game");
    if (!doc.contains("version") || !doc.at("version").is_number_integer()) Refuse("no version");
    const int64_t version = Int(doc, "version", INT64_MIN, INT64_MAX);
    if (version > kSaveVersion)
        Refuse("written by a newer version of the game (save version " + std::to_string(version) + ")");
    if (version < 1) Refuse("unknown save version " + std::to_string(version));
    static const std::set<std::string> kTop{"format", "version", "adventure", "hero", "view",
                                            "inventory", "spells", "progress", "field", "enemy", "mapChanges"};
    for (const auto& [k, v] : doc.items())
        if (!kTop.count(k)) Refuse("unknown entry \"" + k + "\"");

    if (!doc.contains("adventure") || !doc.at("adventure").is_string()) Refuse("no adventure id");
    out.adventure = doc.at("adventure").get<std::string>();
    if (out.adventure.empty() || out.adventure.size() > 64 ||
        !std::all_of(out.adventure.begin(), out.adventure.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        Refuse("bad adventure id");

    // The hero's values.
    const json& hero = Object(doc, "hero",
                              {"x", "y", "level", "exp", "hp", "maxHp", "mp", "maxMp", "strength", "stamina",
                               "gil", "weaponPower", "armorPower"});
    s.Level = static_cast<int32_t>(Int(hero, "level", 1, kMaxLevel));
    s.Exp = static_cast<int32_t>(Int(hero, "exp", 0, kMaxTotal));
    s.MaxHP = static_cast<int32_t>(Int(hero, "maxHp", 1, kMaxPoints));
    s.HP = static_cast<int32_t>(Int(hero, "hp", 0, s.MaxHP));
    s.MaxMP = static_cast<int32_t>(Int(hero, "maxMp", 0, kMaxPoints));
    s.MP = static_cast<int32_t>(Int(hero, "mp", 0, s.MaxMP));
    s.Strength = static_cast<int32_t>(Int(hero, "strength", 0, kMaxBase));
    s.Stamina = static_cast<int32_t>(Int(hero, "stamina", 0, kMaxBase));
    s.Gil = static_cast<int32_t>(Int(hero, "gil", 0, kMaxTotal));
    s.WeaponPower = static_cast<int32_t>(Int(hero, "weaponPower", 0, 999));
    if (!WeaponName(s.WeaponPower)) Refuse("no weapon has power " + std::to_string(s.WeaponPower));
    s.ArmorPower = static_cast<int32_t>(Int(hero, "armorPower", 0, 999));
    if (!ArmorName(s.ArmorPower)) Refuse("no armour has power " + std::to_string(s.ArmorPower));
    const int16_t x = static_cast<int16_t>(Int(hero, "x", 1, kMapSize));
    const int16_t y = static_cast<int16_t>(Int(hero, "y", 1, kMapSize));

    // Experience is never lost, and a level is reached only with the experience the table
    // asks for: a level beyond the experience was never played. A level behind it is
    // played: a fight raises the level by one at most, however much experience it gives.
    if (s.Exp < s.ExpTable[s.Level - 1])
        Refuse("level " + std::to_string(s.Level) + " needs " + std::to_string(s.ExpTable[s.Level - 1]) +
               " experience, not " + std::to_string(s.Exp));

    const json& view = Object(doc, "view", {"x", "y"});
    // The hero is always inside his own 7 x 7 view, and the view inside the map.
    s.ViewX = static_cast<int16_t>(Int(view, "x", std::max(1, x - (kViewSize - 1)), std::min<int>(x, kLastViewOrigin)));
    s.ViewY = static_cast<int16_t>(Int(view, "y", std::max(1, y - (kViewSize - 1)), std::min<int>(y, kLastViewOrigin)));

    // Inventory: item numbers, packed from slot 1.
    const json& inventory = Array(doc, "inventory", kSlots);
    for (int slot = 1; slot <= kSlots; ++slot) s.Inventory[slot] = {};
    for (size_t i = 0; i < inventory.size(); ++i) {
        if (!inventory[i].is_number_integer()) Refuse("an inventory entry is not an item number");
        const int64_t item = inventory[i].get<int64_t>();
        if (item < 1 || item > kLastNamedItem) Refuse("unknown item " + std::to_string(item));
        s.Inventory[i + 1] = {1, static_cast<int32_t>(item)};
    }

    // Spells learned, by number.
    const json& spells = Array(doc, "spells", kSpells);
    for (int i = 1; i <= kSpells; ++i) s.SpellTable[i].Learned = 0;
    for (const json& sp : spells) {
        if (!sp.is_number_integer()) Refuse("a spell entry is not a spell number");
        const int64_t n = sp.get<int64_t>();
        if (n < 1 || n > kSpells) Refuse("unknown spell " + std::to_string(n));
        if (s.SpellTable[n].Learned) Refuse("spell " + std::to_string(n) + " is listed twice");
        s.SpellTable[n].Learned = 1;
    }

    // What the game keeps between screens.
    const json& progress =
        Object(doc, "progress", {"floor", "ward", "floorsOpen", "encounterRoll", "shopKind", "answer"});
    s.Floor = static_cast<int32_t>(Int(progress, "floor", 0, kFinalBossFloor));
    s.NoEncounter = Bool(progress, "ward") ? 1 : 0;
    const json& open = Array(progress, "floorsOpen", 4);
    if (open.size() != 4) Refuse("\"floorsOpen\" needs four entries");
    for (int i = 0; i < 4; ++i) {
        if (!open[i].is_boolean()) Refuse("a \"floorsOpen\" entry is not true or false");
        s.FloorOpen[i + 1] = open[i].get<bool>() ? 1 : 0;
    }
    s.EncounterRoll = static_cast<int32_t>(Int(progress, "encounterRoll", 0, kEncounterRollSpan - 1));
    s.ShopKind = static_cast<ShopKind>(Int(progress, "shopKind", 0, static_cast<int64_t>(kLastShopKind)));
    s.Answer = static_cast<int16_t>(Int(progress, "answer", 0, 2));

    const json& field = Object(doc, "field", {"keyHeld", "sakeCarried", "drunkardThanked", "monsterNo"});
    out.field.keyHeld = Bool(field, "keyHeld");
    out.field.sakeCarried = Bool(field, "sakeCarried");
    out.field.drunkardThanked = Bool(field, "drunkardThanked");
    out.field.monsterNo = static_cast<int16_t>(Int(field, "monsterNo", 0, kLastWanderingMonster));

    const json& enemy = Object(doc, "enemy", {"row", "hitPoints"});
    const int row = static_cast<int>(Int(enemy, "row", 0, kMonsters));
    if (row == 0) {
        Int(enemy, "hitPoints", 0, 0);
        s.Enemy = {};
    } else {
        s.Enemy = s.MonsterTable[row];
        // Damage can take a monster far below zero; never above its full strength.
        s.Enemy.HitPoints = static_cast<int32_t>(Int(enemy, "hitPoints", -kMaxTotal, s.MonsterTable[row].HitPoints));
    }

    // The cells that differ from the shipped map.
    const json& changes = Array(doc, "mapChanges", kSaveMaxMapChanges);
    std::vector<bool> named(static_cast<size_t>(kMapSize) * kMapSize, false);
    for (const json& c : changes) {
        if (!c.is_object() || c.size() != 4 || !c.contains("x") || !c.contains("y") || !c.contains("from") ||
            !c.contains("to"))
            Refuse("a map change is not {x, y, from, to}");
        const int cx = static_cast<int>(Int(c, "x", 1, kMapSize));
        const int cy = static_cast<int>(Int(c, "y", 1, kMapSize));
        // Each cell once, as the game writes them: a save written again stays within its limits.
        const size_t cell = static_cast<size_t>(cy - 1) * kMapSize + static_cast<size_t>(cx - 1);
        if (named[cell]) Refuse("a map change names a cell named before");
        named[cell] = true;
        if (!c.at("from").is_string() || !c.at("to").is_string()) Refuse("a map change's cells are not texts");
        const std::string from = c.at("from").get<std::string>();
        const std::string to = c.at("to").get<std::string>();
        if (!IsCellText(from) || to.size() != 1) Refuse("a map change's cells are not single characters");
        const int16_t code = TileCodeOf(to);
        if (code < 0 || code >= kTileKinds) Refuse("a map change names no tile");
        std::string& line = s.MapLines[cy];
        // Where the map does not hold what the cell was (a map changed since, or missing),
        // the map wins for this run, and the change is kept for the next save.
        if (CellText(line, cx) != from) {
            out.unapplied.push_back({cx, cy, from, to});
            continue;
        }
        if (from.empty()) {
            if (line.size() + 1 == static_cast<size_t>(cx)) line += to;
        } else {
            line[cx - 1] = to[0];
        }
    }

    // Last, the hero's cell on the map as it now is: never in a wall or a townsperson.
    const int16_t code = TileAt(s, x, y);
    if (code < 0 || code >= kTileKinds || BlocksMovement(code))
        Refuse("the hero stands on a cell he cannot enter (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    s.Hero().X = x;
    s.Hero().Y = y;
}

}  // namespace

std::string WriteSave(const GameState& s, const SavedFieldValues& field, const MapRows& shipped,
                      std::string_view adventure, const std::vector<MapChange>& unapplied) {
    // Keys keep the order below, so a save reads top to bottom like the status screen.
    using ojson = nlohmann::ordered_json;
    ojson doc = ojson::object();
    doc["format"] = kSaveFormatName;
    doc["version"] = kSaveVersion;
    doc["adventure"] = adventure;
    doc["hero"] = {{"x", s.Hero().X},         {"y", s.Hero().Y},
                   {"level", s.Level},        {"exp", s.Exp},
                   {"hp", s.HP},              {"maxHp", s.MaxHP},
                   {"mp", s.MP},              {"maxMp", s.MaxMP},
                   {"strength", s.Strength},  {"stamina", s.Stamina},
                   {"gil", s.Gil},            {"weaponPower", s.WeaponPower},
                   {"armorPower", s.ArmorPower}};
    doc["view"] = {{"x", s.ViewX}, {"y", s.ViewY}};
    ojson inventory = ojson::array();
    for (int slot = 1; slot <= kSlots; ++slot)
        if (s.Inventory[slot].Held) inventory.push_back(s.Inventory[slot].ItemId);
    doc["inventory"] = std::move(inventory);
    ojson spells = ojson::array();
    for (int i = 1; i <= kSpells; ++i)
        if (s.SpellTable[i].Learned) spells.push_back(i);
    doc["spells"] = std::move(spells);
    doc["progress"] = {{"floor", s.Floor},
                       {"ward", s.NoEncounter != 0},
                       {"floorsOpen", {s.FloorOpen[1] != 0, s.FloorOpen[2] != 0, s.FloorOpen[3] != 0,
                                       s.FloorOpen[4] != 0}},
                       {"encounterRoll", s.EncounterRoll},
                       {"shopKind", s.ShopKind},
                       {"answer", s.Answer}};
    doc["field"] = {{"keyHeld", field.keyHeld},
                    {"sakeCarried", field.sakeCarried},
                    {"drunkardThanked", field.drunkardThanked},
                    {"monsterNo", field.monsterNo}};
    const int row = EnemyRow(s);
    doc["enemy"] = {{"row", row}, {"hitPoints", row == 0 ? 0 : s.Enemy.HitPoints}};
    std::vector<MapChange> all;
    for (int y = 1; y <= kMapSize; ++y) {
        const std::string& now = s.MapLines[y];
        const std::string& was = shipped[y];
        if (now == was) continue;
        const int width = static_cast<int>(std::min<size_t>(now.size(), kMapSize));
        for (int x = 1; x <= width; ++x) {
            const std::string before = CellText(was, x), after = CellText(now, x);
            if (before == after) continue;
            all.push_back({x, y, before, after});
        }
    }
    // The changes that did not apply, where this run left the cell alone; all of them in
    // the map's order (rows, then cells), as a save always lists them.
    const size_t made = all.size();
    for (const MapChange& c : unapplied) {
        const auto at = [&c](const MapChange& m) { return m.x == c.x && m.y == c.y; };
        if (std::none_of(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(made), at)) all.push_back(c);
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const MapChange& a, const MapChange& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    ojson changes = ojson::array();
    for (const MapChange& c : all) changes.push_back({{"x", c.x}, {"y", c.y}, {"from", c.from}, {"to", c.to}});
    doc["mapChanges"] = std::move(changes);
    return doc.dump(1, '\t') + "\n";
}

SaveReadResult ReadSave(std::string_view text, GameState& state) {
    SaveReadResult r;
    if (text.empty()) {
        r.error = "the file is empty";
        return r;
    }
    if (text.size() > kSaveMaxBytes) {
        r.error = "the file is far too large for a save";
        return r;
    }
    try {
        const json doc = json::parse(text.begin(), text.end());
        GameState next = state;
        ReadInto(doc, next, r.contents);
        state = std::move(next);
        r.ok = true;
    } catch (const Refused& e) {
        r.error = e.what();
    } catch (const json::exception& e) {
        r.error = std::string("not readable as a save: ") + e.what();
    }
    return r;
}

}  // namespace veldane
