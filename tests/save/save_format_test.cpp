// The save format: every kept value comes back as it was; nothing else is trusted.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/map.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/save_format.h"
#include "core/world.h"
#include "save/save_fixture.h"

namespace veldane {
namespace {

using nlohmann::json;

// Builds a new game on the shipped map the same way on every call, so fresh games can be compared
// with each other and used as the base a save is read into.
GameState FreshGame() {
    GameState s;
    Random r;
    NewGame(s, r, 1, testing::ShippedDataFolder() / "MAP.TXT");
    return s;
}

// These are the unchanged map rows that WriteSave compares against to find the cells a game
// changed.
MapRows ShippedMap() { return FreshGame().MapLines; }

// Renders the values a save keeps, with the field flags taken from SavedFieldValues rather than
// from the game. Enemy defence and rewards are left out, and spell flags run together, so with
// spells 1 and 3 learned the list starts 101.
std::string Kept(const GameState& s, const SavedFieldValues& f) {
    std::ostringstream o;
    o << s.ViewX << "," << s.ViewY << " " << s.Hero().X << "," << s.Hero().Y << " " << static_cast<int>(s.ShopKind) << " " << s.HP
      << "/" << s.MaxHP << " " << s.MP << "/" << s.MaxMP << " " << s.Gil << " " << s.Level << " " << s.Exp << " "
      << s.Strength << " " << s.Stamina << " " << s.WeaponPower << " " << s.ArmorPower << " inv";
    for (int i = 1; i <= kSlots; ++i) o << " " << s.Inventory[i].Held << ":" << s.Inventory[i].ItemId;
    o << " spells";
    for (int i = 1; i <= kSpells; ++i) o << s.SpellTable[i].Learned;
    o << " enemy " << s.Enemy.Name << " " << s.Enemy.HitPoints << " " << s.Enemy.Attack << " " << s.Enemy.Kind
      << " floor " << s.Floor << " ward " << s.NoEncounter << " open " << s.FloorOpen[1] << s.FloorOpen[2]
      << s.FloorOpen[3] << s.FloorOpen[4] << " roll " << s.EncounterRoll << " answer " << s.Answer << " field "
      << f.keyHeld << f.sakeCarried << f.drunkardThanked << " " << f.monsterNo;
    for (int y = 1; y <= kMapSize; ++y) o << "\n" << s.MapLines[y];
    return o.str();
}

// Moves the hero and puts the view's origin three cells up and to the left of him, so a hero at
// (14, 47) gives a view at (11, 44).
void PutHero(GameState& s, int x, int y) {
    s.Hero().X = static_cast<int16_t>(x);
    s.Hero().Y = static_cast<int16_t>(y);
    s.ViewX = static_cast<int16_t>(x - 3);
    s.ViewY = static_cast<int16_t>(y - 3);
}

// Sets the tile at column x (counted from 1) of row y to '3', which the tests below read back as
// floor; Clear(s, 2, 33) changes MapLines[33][1].
void Clear(GameState& s, int x, int y) { OverwriteAt(s.MapLines[y], "3", x); }

// One round-trip case: a name for the trace, and a step that changes the game and the saved field
// values before the write.
struct RoundTrip {
    const char* name;
    std::function<void(GameState&, SavedFieldValues&)> play;
};

const RoundTrip kRoundTrips[] = {
    {"a new game", [](GameState&, SavedFieldValues&) {}},
    {"the hero's values and place",
     [](GameState& s, SavedFieldValues&) {
         PutHero(s, 14, 47);
         s.Level = 7, s.Exp = 300, s.MaxHP = 84, s.HP = 13, s.MaxMP = 21, s.MP = 4, s.Strength = 33;
         s.Stamina = 19, s.Gil = 1234, s.WeaponPower = 30, s.ArmorPower = 20;
     }},
    {"a view off the hero's centre, near the map's edge",
     [](GameState& s, SavedFieldValues&) {
         // Here the view is not centred on the hero, and the save must still keep it as given.
         s.Hero().X = 2, s.Hero().Y = 35, s.ViewX = 1, s.ViewY = 33;
     }},
    {"the far corner of the map, the view stopped at its edges",
     [](GameState& s, SavedFieldValues&) {
         s.Hero().X = kMapSize, s.Hero().Y = kMapSize, s.ViewX = kLastViewOrigin, s.ViewY = kLastViewOrigin;
     }},
    {"a level behind its experience (a fight gives one level at most)",
     [](GameState& s, SavedFieldValues&) { s.Level = 5, s.Exp = 500; }},
    {"just the experience a level needs", [](GameState& s, SavedFieldValues&) { s.Level = 5, s.Exp = 78; }},
    {"a full inventory and spells",
     [](GameState& s, SavedFieldValues&) {
         const int items[] = {1, 6, 7, 4, 5};
         // Slots count from 1, so slot i takes items[i - 1], and each slot is marked as held.
         for (int i = 1; i <= kSlots; ++i) s.Inventory[i] = {1, items[i - 1]};
         for (int sp : {1, 2, 4, 5, 6, 10}) s.SpellTable[sp].Learned = 1;
     }},
    {"the end game's numbers",
     [](GameState& s, SavedFieldValues&) {
         // These are values at the top of the reader's ranges; 100'000'000 Gil is refused in the
         // spoilt cases, so 99'999'999 is the largest.
         s.Level = 20, s.Exp = 99'999'999, s.Gil = 99'999'999, s.MaxHP = 999'999, s.HP = 999'999;
         s.WeaponPower = 99, s.ArmorPower = 45;
     }},
    {"floors, the ward, the roll and the last answers",
     [](GameState& s, SavedFieldValues&) {
         s.Floor = 6, s.NoEncounter = 1, s.FloorOpen = {0, 1, 1, 1, 1}, s.EncounterRoll = 13;
         s.ShopKind = ShopKind::Inn, s.Answer = 2;
     }},
    {"the quest and key flags",
     [](GameState&, SavedFieldValues& f) { f = {true, true, true, 25}; }},
    {"the monster met, wounded past zero",
     [](GameState& s, SavedFieldValues&) {
         // The enemy is copied from monster row 30, then its hit points are set below zero, and
         // the save keeps them as they are.
         s.Enemy = s.MonsterTable[30];
         s.Enemy.HitPoints = -57;
     }},
    {"opened chests, the switch, a door and a beaten guardian",
     [](GameState& s, SavedFieldValues&) {
         // Each listed cell is cleared to floor, so this save holds five map changes.
         for (auto [x, y] : {std::pair{2, 33}, {13, 68}, {4, 7}, {24, 121}, {16, 92}}) Clear(s, x, y);
     }},
};

TEST(SaveFormat, EveryKeptValueComesBack) {
    const MapRows shipped = ShippedMap();
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        GameState played = FreshGame();
        SavedFieldValues field;
        c.play(played, field);
        // With the shipped map as the base, only the cells a case cleared become changes; the last
        // argument is the adventure id.
        const std::string text = WriteSave(played, field, shipped, "0123456789abcdef");

        // Reading into a second fresh game means every compared value has to come from the text.
        GameState restored = FreshGame();
        SaveReadResult r = ReadSave(text, restored);
        ASSERT_TRUE(r.ok) << r.error << "\n" << text;
        EXPECT_EQ(Kept(restored, r.contents.field), Kept(played, field));
        EXPECT_EQ(r.contents.adventure, "0123456789abcdef");
        // Written again, it is the same text: nothing is lost or added on the way.
        EXPECT_EQ(WriteSave(restored, r.contents.field, shipped, "0123456789abcdef"), text);
    }
}

// The game puts the hero on these places with the view centred on him (the start, the
// stairs, the warp door, the return spell, waking in the town): each lies far enough inside
// the map for the reader to take the view.
TEST(SaveFormat, EveryPlaceTheHeroIsPutOnIsReadBack) {
    // Collects each cell the hero is put on: the start, the waking place, both ends of each stairs
    // link and each warp target.
    std::vector<Cell> places{kStartCell, kWakeCell};
    for (const StairsLink& link : kStairs) places.insert(places.end(), {link.down, link.up});
    for (const WarpDestination& d : kWarpDestinations) places.push_back(d.to);
    for (const Cell c : places) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        GameState s = FreshGame();
        // The call is qualified so that the Cell overload in veldane is called; unqualified, the
        // local two-int PutHero would hide it.
        veldane::PutHero(s, c);
        CentreView(s);
        GameState restored = FreshGame();
        // An empty SavedFieldValues is enough here, since only whether the reader accepts the
        // place matters.
        const SaveReadResult r = ReadSave(WriteSave(s, {}, ShippedMap(), "01"), restored);
        EXPECT_TRUE(r.ok) << r.error;
    }
}

TEST(SaveFormat, KeepsTheChangedCellsOnly) {
    GameState s = FreshGame();
    Clear(s, 2, 33);
    Clear(s, 13, 68);
    // With two chests opened, only those two cells appear in mapChanges, each going from '7' to
    // '3', row 33 before row 68.
    const json doc = json::parse(WriteSave(s, {}, ShippedMap(), "01"));
    EXPECT_EQ(doc.at("format"), "veldane-save");
    EXPECT_EQ(doc.at("version"), 1);
    EXPECT_EQ(doc.at("mapChanges"),
              json::parse(R"([{"x":2,"y":33,"from":"7","to":"3"},{"x":13,"y":68,"from":"7","to":"3"}])"));
}

TEST(SaveFormat, ALaterMapWinsWhereItChangedTheCell) {
    GameState s = FreshGame();
    Clear(s, 2, 33);
    Clear(s, 13, 68);
    const std::string text = WriteSave(s, {}, ShippedMap(), "01");
    // A later map moved the first chest away: its cell is a wall now, and stays one.
    GameState later = FreshGame();
    // Column 2 is index 1 of the row. The wall '4' replaces the chest '7' that the save's change
    // expects to find, so that change does not apply.
    later.MapLines[33][1] = '4';
    ASSERT_TRUE(ReadSave(text, later).ok);
    EXPECT_EQ(TileAt(later, 2, 33), kWall);
    EXPECT_EQ(TileAt(later, 13, 68), kFloor);
}

// A change that does not apply on this run's map is carried into the next save as it was,
// in the map's order among the changes that did apply; where this run changed that cell
// itself, its own change is written instead.
TEST(SaveFormat, ChangesThatDoNotApplyAreCarriedUntouched) {
    GameState s = FreshGame();
    Clear(s, 2, 33);
    Clear(s, 13, 68);
    Clear(s, 16, 92);
    const std::string text = WriteSave(s, {}, ShippedMap(), "01");
    // This run's map has a wall at the first chest and grass at the second.
    GameState other = FreshGame();
    // The first chest becomes a wall and the second becomes grass, so the changes at (2, 33) and
    // (13, 68) no longer find their '7', while the one at (16, 92) still does.
    other.MapLines[33][1] = '4';
    other.MapLines[68][12] = 'F';
    // The map as this run loaded it, before the save's changes, is the base the next write
    // compares with.
    const MapRows otherMap = other.MapLines;
    const SaveReadResult r = ReadSave(text, other);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.contents.unapplied, (std::vector<MapChange>{{2, 33, "7", "3"}, {13, 68, "7", "3"}}));
    EXPECT_EQ(TileAt(other, 16, 92), kFloor);
    // Writing with the unapplied changes reproduces the earlier text byte for byte.
    EXPECT_EQ(WriteSave(other, {}, otherMap, "01", r.contents.unapplied), text);
    // The run turns the grass into floor itself: its own change is kept for that cell.
    other.MapLines[68][12] = '3';
    // The carried change for (13, 68) gives way to this run's own change from 'F' to '3', and it
    // keeps its place between the other two changes.
    const json doc = json::parse(WriteSave(other, {}, otherMap, "01", r.contents.unapplied));
    EXPECT_EQ(doc.at("mapChanges"), json::parse(R"([{"x":2,"y":33,"from":"7","to":"3"},{"x":13,"y":68,"from":"F","to":"3"},
                                                     {"x":16,"y":92,"from":"7","to":"3"}])"));
}

// A map of someone else's making may hold bytes past ASCII. Where the game changed such a
// cell, the save names the old byte as the character of that number (JSON takes nothing
// else), and the change applies on that map and is carried untouched on another.
TEST(SaveFormat, ACellThatHeldAByteOutsideAsciiIsSavedAndComesBack) {
    GameState s = FreshGame();
    // The map this run loaded holds byte 0xE9 at (2, 33), and the played game then turns that cell
    // into floor.
    s.MapLines[33][1] = '\xE9';
    const MapRows odd = s.MapLines;
    s.MapLines[33][1] = '3';
    const std::string text = WriteSave(s, {}, odd, "01");
    // The old byte is written as the JSON character with that number.
    EXPECT_EQ(json::parse(text).at("mapChanges"), json::parse(R"([{"x":2,"y":33,"from":"\u00e9","to":"3"}])"));

    GameState same = FreshGame();
    same.MapLines = odd;
    // On the same odd map the change finds its byte and applies.
    ASSERT_TRUE(ReadSave(text, same).ok);
    EXPECT_EQ(TileAt(same, 2, 33), kFloor);

    GameState shipped = FreshGame();
    const SaveReadResult r = ReadSave(text, shipped);
    ASSERT_TRUE(r.ok) << r.error;
    // On the shipped map the cell does not hold that byte, so it stays as shipped, and the change
    // is carried into the next save unchanged.
    EXPECT_EQ(TileAt(shipped, 2, 33), TileAt(FreshGame(), 2, 33));
    EXPECT_EQ(WriteSave(shipped, {}, ShippedMap(), "01", r.contents.unapplied), text);
}

// The largest save the reader takes: every cell of the map changed, each from a byte that
// JSON writes at its longest, with every value at the far end of its range. The game
// writes it within the reader's limit, and it comes back whole.
TEST(SaveFormat, TheLargestSaveComesBackWithinTheLimit) {
    GameState shipped = FreshGame();
    // Every cell of the base is byte 0x01, which JSON writes as a six-character escape. Every cell
    // of the played game differs from it, so each cell becomes a change at its longest.
    for (int y = 1; y <= kMapSize; ++y) shipped.MapLines[y] = std::string(kMapSize, '\x01');
    GameState played = shipped;
    for (int y = 1; y <= kMapSize; ++y) played.MapLines[y] = std::string(kMapSize, '3');
    played.Hero().X = kMapSize, played.Hero().Y = kMapSize;
    // This is the origin whose view ends exactly on the map's last row and column: kMapSize -
    // (kViewSize - 1).
    played.ViewX = kMapSize - (kViewSize - 1), played.ViewY = kMapSize - (kViewSize - 1);
    played.Level = kMaxLevel, played.Exp = 99'999'999, played.Gil = 99'999'999;
    played.MaxHP = played.HP = 999'999, played.MaxMP = played.MP = 999'999;
    played.Strength = played.Stamina = 99'999, played.WeaponPower = 99, played.ArmorPower = 45;
    for (int i = 1; i <= kSlots; ++i) played.Inventory[i] = {1, kLastNamedItem};
    for (int i = 1; i <= kSpells; ++i) played.SpellTable[i].Learned = 1;
    played.Floor = kFinalBossFloor, played.NoEncounter = 1, played.FloorOpen = {0, 1, 1, 1, 1};
    played.EncounterRoll = kEncounterRollSpan - 1, played.ShopKind = kLastShopKind, played.Answer = 2;
    // The enemy comes from the last monster row, with hit points far below zero.
    played.Enemy = played.MonsterTable[kMonsters];
    played.Enemy.HitPoints = -99'999'999;
    const SavedFieldValues field{true, true, true, kLastWanderingMonster};
    const std::string adventure(64, 'f');

    const std::string text = WriteSave(played, field, shipped.MapLines, adventure);
    // The reader refuses text longer than kSaveMaxBytes, as the garbage test checks with one byte
    // more, so even this save must fit.
    EXPECT_LE(text.size(), kSaveMaxBytes);
    // Restoring onto the same base map means every change finds its 0x01 byte and applies.
    GameState restored = shipped;
    const SaveReadResult r = ReadSave(text, restored);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Kept(restored, r.contents.field), Kept(played, field));
    EXPECT_EQ(r.contents.adventure, adventure);
    EXPECT_EQ(WriteSave(restored, r.contents.field, shipped.MapLines, adventure), text);
}

// A good save as JSON, to spoil one value at a time.
json GoodSave() {
    // Builds a save with a placed hero, one item, one spell, an enemy and one map change, so each
    // spoilt case has a value at hand; in particular, mapChanges[0] exists for the map cases.
    GameState s = FreshGame();
    PutHero(s, 14, 47);
    s.Inventory[1] = {1, 1};
    s.SpellTable[1].Learned = 1;
    s.Enemy = s.MonsterTable[1];
    Clear(s, 2, 33);
    return json::parse(WriteSave(s, {}, ShippedMap(), "0123456789abcdef"));
}

// A cell the hero cannot enter.
std::pair<int, int> AWall() {
    // Scans rows from the top and columns from the left and returns the first wall, or {0, 0} when
    // the map has none.
    const GameState s = FreshGame();
    for (int y = 1; y <= kMapSize; ++y)
        for (int x = 1; x <= kMapSize; ++x)
            if (TileAt(s, x, y) == kWall) return {x, y};
    return {0, 0};
}

struct Spoilt {
    const char* name;
    std::function<void(json&)> spoil;
};

// Each case breaks one rule of the format while the rest of the save stays good; most swap one
// value for one just outside its range, such as level 21 or roll 14.
const Spoilt kSpoilt[] = {
    {"a list, not a save", [](json& j) { j = json::array(); }},
    {"another program's file", [](json& j) { j["format"] = "someone-else"; }},
    {"no format", [](json& j) { j.erase("format"); }},
    {"a newer version", [](json& j) { j["version"] = 2; }},
    {"version 0", [](json& j) { j["version"] = 0; }},
    {"a version in words", [](json& j) { j["version"] = "1"; }},
    {"no hero", [](json& j) { j.erase("hero"); }},
    {"an unknown entry", [](json& j) { j["cheats"] = true; }},
    {"an unknown hero value", [](json& j) { j["hero"]["luck"] = 3; }},
    {"HP above its maximum", [](json& j) { j["hero"]["hp"] = 11; }},
    {"negative Gil", [](json& j) { j["hero"]["gil"] = -1; }},
    {"Gil past any game", [](json& j) { j["hero"]["gil"] = 100'000'000; }},
    {"a number past 64 bits", [](json& j) { j["hero"]["exp"] = json::parse("99999999999999999999999"); }},
    {"a fraction", [](json& j) { j["hero"]["hp"] = 1.5; }},
    {"a number as text", [](json& j) { j["hero"]["hp"] = "10"; }},
    {"level 21", [](json& j) { j["hero"]["level"] = 21; }},
    {"level 0", [](json& j) { j["hero"]["level"] = 0; }},
    {"a weapon the game does not have", [](json& j) { j["hero"]["weaponPower"] = 11; }},
    {"an armour the game does not have", [](json& j) { j["hero"]["armorPower"] = 3; }},
    {"an unknown item", [](json& j) { j["inventory"] = {1, 8}; }},
    {"item 0", [](json& j) { j["inventory"] = {0}; }},
    {"six items", [](json& j) { j["inventory"] = {1, 1, 1, 1, 1, 1}; }},
    {"an unknown spell", [](json& j) { j["spells"] = {11}; }},
    {"a spell twice", [](json& j) { j["spells"] = {1, 1}; }},
    {"outside the map", [](json& j) { j["hero"]["x"] = 201; }},
    {"column 0", [](json& j) { j["hero"]["x"] = 0; }},
    {"in a wall",
     [](json& j) {
         auto [x, y] = AWall();
         // Hero and view move together, so the only fault is the wall under him.
         j["hero"]["x"] = x, j["hero"]["y"] = y, j["view"]["x"] = x - 3, j["view"]["y"] = y - 3;
     }},
    {"a view that does not hold the hero", [](json& j) { j["view"]["x"] = 1; }},
    {"a view past the map's top and left",
     [](json& j) { j["hero"]["x"] = 2, j["hero"]["y"] = 35, j["view"]["x"] = -4, j["view"]["y"] = 32; }},
    {"a view past the map's bottom and right",
     [](json& j) {
         j["hero"]["x"] = kMapSize, j["hero"]["y"] = kMapSize, j["view"]["x"] = kMapSize - 3,
         j["view"]["y"] = kLastViewOrigin;
     }},
    {"a level the experience never reached", [](json& j) { j["hero"]["level"] = 5, j["hero"]["exp"] = 77; }},
    {"level 2 with no experience", [](json& j) { j["hero"]["level"] = 2, j["hero"]["exp"] = 0; }},
    {"roll 14", [](json& j) { j["progress"]["encounterRoll"] = 14; }},
    {"floor 7", [](json& j) { j["progress"]["floor"] = 7; }},
    {"a ward of 1, not true", [](json& j) { j["progress"]["ward"] = 1; }},
    {"three floors", [](json& j) { j["progress"]["floorsOpen"] = {true, true, true}; }},
    {"monster 26 on a step", [](json& j) { j["field"]["monsterNo"] = 26; }},
    {"monster row 32", [](json& j) { j["enemy"]["row"] = 32; }},
    {"a monster stronger than its row", [](json& j) { j["enemy"]["hitPoints"] = 16; }},
    {"a map change to no tile", [](json& j) { j["mapChanges"][0]["to"] = "Z"; }},
    {"a map change of two cells", [](json& j) { j["mapChanges"][0]["to"] = "33"; }},
    {"a map change outside the map", [](json& j) { j["mapChanges"][0]["y"] = 201; }},
    {"a map change with more in it", [](json& j) { j["mapChanges"][0]["why"] = "x"; }},
    {"a cell changed twice", [](json& j) { j["mapChanges"].push_back(j["mapChanges"][0]); }},
    {"an adventure id that is no id", [](json& j) { j["adventure"] = "../../etc"; }},
};

TEST(SaveFormat, RefusesEverySpoiltSaveAndChangesNothing) {
    // One fresh game is copied into each case, so a reader that changed anything before refusing
    // would show up in the comparison.
    const GameState fresh = FreshGame();
    for (const Spoilt& c : kSpoilt) {
        SCOPED_TRACE(c.name);
        json doc = GoodSave();
        c.spoil(doc);
        GameState s = fresh;
        // dump() gives compact JSON, and the reader must refuse it for the spoilt value alone.
        SaveReadResult r = ReadSave(doc.dump(), s);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        // Kept with empty field values compares the game state only.
        EXPECT_EQ(Kept(s, {}), Kept(fresh, {}));
    }
}

TEST(SaveFormat, RefusesGarbageAndEveryTruncation) {
    const GameState fresh = FreshGame();
    // The inputs are empty text, NUL bytes, bytes that are not JSON, a valid-looking start with
    // bad bytes inside a string, and spaces one byte past kSaveMaxBytes.
    for (std::string text : {std::string(), std::string("\0\0\0\0", 4), std::string("\xff\xfe{garbage"),
                             std::string("{\"format\": \"veldane-save\", \"version\": 1, \"hero\": \"\xc3\x28\"}"),
                             std::string(kSaveMaxBytes + 1, ' ')}) {
        GameState s = fresh;
        EXPECT_FALSE(ReadSave(text, s).ok) << text.substr(0, 40);
    }
    // The save is pretty-printed with one tab per level, and end is the index of its closing
    // brace.
    const std::string good = GoodSave().dump(1, '\t');
    const size_t end = good.rfind('}');
    // Every prefix, from empty up to just before the closing brace, is cut short and must be
    // refused.
    for (size_t n = 0; n < end + 1; ++n) {
        GameState s = fresh;
        ASSERT_FALSE(ReadSave(good.substr(0, n), s).ok) << "cut after " << n << " bytes";
    }
    GameState s = fresh;
    // The whole text is accepted, so the refusals above come from the cuts alone.
    EXPECT_TRUE(ReadSave(good, s).ok);
}

}  // namespace
}  // namespace veldane
