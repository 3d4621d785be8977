// The game keeps the player's progress: it offers to continue, restores the field as
// it was, writes at the right moments, and never trusts or destroys a save it cannot read.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/map.h"
#include "game/save_keeper.h"
#include "core/save_format.h"
#include "core/world.h"
#include "field/field_screen.h"
#include "field/field_values.h"
#include "platform/os/file_save_store.h"
#include "save/save_fixture.h"
#include "status/status_screen.h"
#include "ui/keys.h"

namespace veldane {
namespace {

namespace fs = std::filesystem;
namespace keys = ui::keys;
using testing::Describe;
using testing::MemoryStore;
using testing::SavingGame;
using testing::Slurp;

constexpr const char* kContinue = "前回の冒険の続きから始めますか？";

// A game with something to lose: the hero in B1F with gear, gold, flags and an open chest.
void PlaySome(SavingGame& g) {
    GameState& s = g.state();
    s.Hero().X = 14, s.Hero().Y = 46;
    CentreView(s);
    s.Level = 5, s.Exp = 130, s.MaxHP = 60, s.HP = 41, s.MaxMP = 12, s.MP = 7, s.Gil = 777;
    s.WeaponPower = 30, s.ArmorPower = 20, s.Inventory[1] = {1, 1}, s.Inventory[2] = {1, 6};
    s.SpellTable[1].Learned = 1, s.FloorOpen[1] = 1, s.NoEncounter = 1;
    OverwriteAt(s.MapLines[33], "3", 2);
    g.game().fieldValues.KeyHeld = 1;
    g.game().fieldValues.SakeCarried = 1;
}

// The save an earlier run left in store: a game played some, then closed.
std::string SaveOfAnEarlierRun(MemoryStore& store) {
    SavingGame first(&store);
    first.Start();
    PlaySome(first);
    first.Close();
    return *store.text;
}

// The field's side panel shows these values.
void ExpectPanel(const FieldScreen& f, const std::string& hp, const std::string& mp, const std::string& gil,
                 const std::string& weapon, const std::string& armour) {
    EXPECT_EQ(f.lblHP.Text(), hp);
    EXPECT_EQ(f.lblMP.Text(), mp);
    EXPECT_EQ(f.lblMoney.Text(), gil);
    EXPECT_EQ(f.lblWeapon.Text(), weapon);
    EXPECT_EQ(f.lblArmor.Text(), armour);
}
// The panel of PlaySome's game.
void ExpectPanelOfPlaySome(const FieldScreen& f, int32_t hp) {
    ExpectPanel(f, std::to_string(hp), "7", "777", "ミスリルソード", "ミスリルアーマー");
}

std::string FreshDescription() {
    SavingGame plain(nullptr);
    plain.Start();
    return Describe(plain.game());
}

TEST(SaveGame, WithNoSaveTheGameStartsAsItAlwaysHas) {
    MemoryStore store;
    SavingGame saving(&store);
    saving.Start();  // no box: the scripted boxes would fail on one
    SavingGame plain(nullptr);
    plain.Start();
    EXPECT_EQ(Describe(saving.game()), Describe(plain.game()));
    EXPECT_EQ(saving.sound().calls.size(), plain.sound().calls.size());
    EXPECT_EQ(saving.game().Field()->lblStatus.Text(), plain.game().Field()->lblStatus.Text());
    EXPECT_EQ(store.writes, 0);
}

TEST(SaveGame, AClosedGameContinuesWhereItWas) {
    MemoryStore store;
    std::string before;
    {
        SavingGame first(&store);
        first.Start();
        PlaySome(first);
        first.Press(keys::kDown);  // a step into the dungeon
        before = Describe(first.game());
        first.Close();
    }
    ASSERT_TRUE(store.text);
    SavingGame second(&store);
    second.boxes().Answer(ui::kOk, kContinue);
    second.Start();
    EXPECT_EQ(Describe(second.game()), before);
    FieldScreen& f = *second.game().Field();
    const GameState& s = second.state();
    ExpectPanelOfPlaySome(f, s.HP);
    EXPECT_EQ(f.lblStatus.Text(), "今、冒険が再び始まろうとしていた ...");
    EXPECT_EQ(second.sound().playing, "sound\\dungeon");
    EXPECT_TRUE(second.boxes().Asked().size() == 1 && second.boxes().Asked()[0].title == "冒険の記録");
    // The view shows the place he stands in, as the field draws it.
    SavingGame plain(nullptr);
    plain.Start();
    plain.state() = s;
    plain.game().Field()->DrawView();
    EXPECT_EQ(f.Canvas().Pixels(), plain.game().Field()->Canvas().Pixels());
}

// Behind the question the saved game shows as the player left it: its panel, its place
// and view, and no greeting yet. はい greets the continued game; いいえ shows the new game
// with its own greeting.
TEST(SaveGame, BehindTheQuestionTheSavedGameShowsAsItWasLeft) {
    // The view as the field draws it for a game state.
    auto viewOf = [](const GameState& state) {
        SavingGame plain(nullptr);
        plain.Start();
        plain.state() = state;
        plain.game().Field()->DrawView();
        return plain.game().Field()->Canvas().Pixels();
    };
    for (int answer : {ui::kOk, ui::kCancel}) {
        SCOPED_TRACE(answer == ui::kOk ? "はい" : "いいえ");
        MemoryStore store;
        std::string before;
        GameState left;
        {
            SavingGame first(&store);
            first.Start();
            PlaySome(first);
            first.Press(keys::kDown);
            before = Describe(first.game());
            left = first.state();
            first.Close();
        }
        SavingGame second(&store);
        bool asked = false;
        // The box is asked while the game starts: the field is the box's owner.
        second.boxes().Answer(answer, kContinue, [&](const ui::BoxRequest& box) {
            asked = true;
            const auto* f = dynamic_cast<const FieldScreen*>(box.owner);
            ASSERT_NE(f, nullptr);
            ExpectPanelOfPlaySome(*f, left.HP);
            EXPECT_EQ(f->lblStatus.Text(), "") << "no greeting before the answer";
            EXPECT_EQ(f->Canvas().Pixels(), viewOf(left)) << "his place and view as he left them";
        });
        second.Start();
        ASSERT_TRUE(asked);
        const FieldScreen& f = *second.game().Field();
        if (answer == ui::kOk) {
            EXPECT_EQ(Describe(second.game()), before);
            EXPECT_EQ(f.lblStatus.Text(), "今、冒険が再び始まろうとしていた ...");
        } else {
            EXPECT_EQ(Describe(second.game()), FreshDescription());
            EXPECT_EQ(f.lblStatus.Text(), "今、新たな冒険が始まろうとしていた ...");
            ExpectPanel(f, "10", "0", "50", "ナイフ", "皮の服");
            EXPECT_EQ(second.sound().playing, "sound\\machi");
        }
        EXPECT_EQ(f.Canvas().Pixels(), viewOf(second.state()));
        // The greeting goes after its three seconds, as a new game's does.
        second.Advance(3000);
        EXPECT_EQ(f.lblStatus.Text(), "");
    }
}

// A run on a missing, empty or different map cannot apply the save's map changes: they
// stay in its saves untouched, and back on the shipped map the opened chest is still open.
TEST(SaveGame, MapChangesSurviveARunOnAMissingEmptyOrDifferentMap) {
    testing::TempFolder folder;
    // The shipped map with grass where the opened chest of PlaySome stands, at (2, 33).
    std::istringstream rows(Slurp(testing::ShippedDataFolder() / "MAP.TXT"));
    std::string different, row;
    for (int y = 1; std::getline(rows, row); ++y) {
        if (y == 33) {
            ASSERT_EQ(row[1], '7') << "no chest at (2, 33) on the shipped map";
            row[1] = 'F';
        }
        different += row + "\n";
    }
    const struct {
        const char* what;
        std::optional<std::string> map;
    } cases[] = {{"missing", std::nullopt}, {"empty", ""}, {"different", different}};
    for (const auto& c : cases) {
        MemoryStore store;
        const std::string earlier = SaveOfAnEarlierRun(store);
        const fs::path data = folder.Path() / c.what;
        fs::create_directories(data);
        if (c.map) std::ofstream(data / "MAP.TXT", std::ios::binary) << *c.map;
        {
            SavingGame elsewhere(&store, false, 12345, data);
            elsewhere.boxes().Answer(ui::kOk, kContinue);
            elsewhere.Start();
            ASSERT_NE(TileAt(elsewhere.state(), 2, 33), kFloor) << c.what;
            elsewhere.state().Gil += 1;  // this run's own progress, kept too
            const int writes = store.writes;
            elsewhere.Close();
            ASSERT_GT(store.writes, writes) << c.what << ": the run wrote no save";
        }
        // Its save lists the changes as the earlier one did, untouched.
        EXPECT_EQ(nlohmann::json::parse(*store.text)["mapChanges"], nlohmann::json::parse(earlier)["mapChanges"])
            << c.what;
        SavingGame home(&store);
        home.boxes().Answer(ui::kOk, kContinue);
        home.Start();
        EXPECT_EQ(TileAt(home.state(), 2, 33), kFloor) << c.what << ": the opened chest is closed again";
        EXPECT_EQ(home.state().Gil, 778) << c.what;
    }
}

TEST(SaveGame, InTheTownTheTownMusicPlays) {
    MemoryStore store;
    {
        SavingGame first(&store);
        first.Start();
        first.Press(keys::kDown);
        first.Close();
    }
    SavingGame second(&store);
    second.boxes().Answer(ui::kOk, kContinue);
    second.Start();
    EXPECT_EQ(second.sound().playing, "sound\\machi");
    EXPECT_EQ(second.state().Hero().Y, 9);
}

TEST(SaveGame, ANewGameKeepsTheOldSaveAside) {
    for (bool askedNo : {true, false}) {
        SCOPED_TRACE(askedNo ? "いいえ" : "--new-game");
        MemoryStore store;
        const std::string old = SaveOfAnEarlierRun(store);
        SavingGame second(&store, /*freshStart=*/!askedNo);
        if (askedNo) second.boxes().Answer(ui::kCancel, kContinue);
        second.Start();
        EXPECT_EQ(Describe(second.game()), FreshDescription());
        EXPECT_EQ(*store.text, old);  // untouched until the first write
        second.Press(keys::kDown);
        second.Advance(SaveKeeper::kEveryMs);
        ASSERT_EQ(store.asideNames, std::vector<std::string>{"previous"});
        EXPECT_EQ(store.asideTexts[0], old);
        EXPECT_NE(*store.text, old);
    }
}

TEST(SaveGame, AWindowClosedAtTheQuestionKeepsTheSaveAsItWas) {
    MemoryStore store;
    const std::string old = SaveOfAnEarlierRun(store);
    SavingGame second(&store);
    second.boxes().Answer(ui::kCancel, kContinue);  // a close answers the box with Cancel
    second.Start();
    second.Advance(SaveKeeper::kEveryMs);
    second.Close();
    EXPECT_EQ(*store.text, old);
    EXPECT_TRUE(store.asideNames.empty());
}

TEST(SaveGame, ACloseFromAnotherScreenSavesTheFieldAsItWasBeforeIt) {
    MemoryStore store;
    SavingGame g(&store);
    g.Start();
    PlaySome(g);
    const std::string field = Describe(g.game());
    g.Press(keys::kB);
    ASSERT_NE(g.game().Status(), nullptr);
    g.state().Gil = 1;  // as if the status screen were half-way through something
    g.Close();
    SavingGame again(&store);
    again.boxes().Answer(ui::kOk, kContinue);
    again.Start();
    EXPECT_EQ(Describe(again.game()), field);
}

TEST(SaveGame, WritesWhenTheFieldComesBackAndEveryFewSecondsOnIt) {
    MemoryStore store;
    SavingGame g(&store);
    g.Start();
    g.Advance(SaveKeeper::kEveryMs);
    EXPECT_EQ(store.writes, 1);
    g.Advance(SaveKeeper::kEveryMs);
    EXPECT_EQ(store.writes, 1);  // nothing changed, nothing written
    g.Press(keys::kB);
    g.state().HP = 3;
    g.Press(keys::kV);  // back to the field
    ASSERT_EQ(g.app().MainScreen(), g.game().Field());
    g.Advance(1);
    EXPECT_EQ(store.writes, 2);
    EXPECT_NE(store.text->find("\"hp\": 3"), std::string::npos);
    g.Press(keys::kDown);
    g.Advance(SaveKeeper::kEveryMs - 1);
    EXPECT_EQ(store.writes, 2);
    g.Advance(1);
    EXPECT_EQ(store.writes, 3);
}

TEST(SaveGame, TheEndingRetiresTheSave) {
    MemoryStore store;
    SavingGame g(&store);
    g.Start();
    g.Close();
    ASSERT_TRUE(store.text);
    SavingGame again(&store);
    again.boxes().Answer(ui::kOk, kContinue);
    again.Start();
    again.game().ShowEnding();
    EXPECT_EQ(store.asideNames, std::vector<std::string>{"finished"});
    EXPECT_FALSE(store.text);
    again.Close();
    EXPECT_FALSE(store.text);
}

TEST(SaveGame, ASecondCopySaysOnceThatItWillNotSave) {
    MemoryStore store;
    store.claim = {SaveStore::ClaimKind::InUse, "/memory/lock"};
    store.text = "whatever the first copy wrote";
    SavingGame g(&store);
    g.boxes().Answer(ui::kOk, "このゲームはすでに起動しています。こちらの冒険は記録しません。");
    g.Start();
    EXPECT_EQ(Describe(g.game()), FreshDescription());
    g.Press(keys::kDown);
    g.Advance(10 * SaveKeeper::kEveryMs);
    g.Close();
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(*store.text, "whatever the first copy wrote");
}

TEST(SaveGame, AFolderThatCannotBeUsedIsSaidOnce) {
    MemoryStore store;
    store.claim = {SaveStore::ClaimKind::Unavailable, "/nowhere/veldane: Permission denied"};
    SavingGame g(&store);
    g.boxes().Answer(ui::kOk);
    g.Start();
    ASSERT_EQ(g.boxes().Asked().size(), 1u);
    EXPECT_NE(g.boxes().Asked()[0].text.find("/nowhere/veldane: Permission denied"), std::string::npos);
    g.Advance(10 * SaveKeeper::kEveryMs);
    g.Close();
    EXPECT_EQ(store.writes, 0);
}

// A folder the game may read but not write (read-only): its save is still offered, after
// the box that says this run will not save, and stays as it was whatever the answer.
TEST(SaveGame, AFolderThatCannotBeWrittenStillOffersItsSave) {
    for (int answer : {ui::kOk, ui::kCancel}) {
        SCOPED_TRACE(answer == ui::kOk ? "はい" : "いいえ");
        MemoryStore store;
        const std::string old = SaveOfAnEarlierRun(store);
        std::string earlier;  // the saved game, continued where it can be written
        {
            MemoryStore copy = store;
            SavingGame first(&copy);
            first.boxes().Answer(ui::kOk, kContinue);
            first.Start();
            earlier = Describe(first.game());
        }
        store.claim = {SaveStore::ClaimKind::Unavailable, "/memory: Read-only file system"};
        const int writes = store.writes;
        SavingGame g(&store);
        g.boxes().Answer(ui::kOk, "冒険を記録する場所が使えないため、今回の冒険は記録しません。\n/memory: Read-only file system");
        g.boxes().Answer(answer, kContinue);
        g.Start();
        ASSERT_EQ(g.boxes().Asked().size(), 2u);
        EXPECT_EQ(Describe(g.game()), answer == ui::kOk ? earlier : FreshDescription());
        g.Press(keys::kDown);
        g.Advance(10 * SaveKeeper::kEveryMs);
        g.Close();
        EXPECT_EQ(store.writes, writes);
        EXPECT_EQ(*store.text, old);
        EXPECT_TRUE(store.asideNames.empty());
    }
}

// A save that cannot be read in such a folder is said, and stays where it is.
TEST(SaveGame, AnUnreadableSaveInAFolderThatCannotBeWrittenStaysAsItIs) {
    MemoryStore store;
    store.claim = {SaveStore::ClaimKind::Unavailable, "/memory: Read-only file system"};
    store.text = "{ spoilt";
    SavingGame g(&store);
    g.boxes().Answer(ui::kOk, "冒険を記録する場所が使えないため、今回の冒険は記録しません。\n/memory: Read-only file system");
    g.boxes().Answer(ui::kOk, "前回の冒険の記録を読み込めませんでした。記録を守るため、今回の冒険は記録しません。\n/memory/save.json");
    g.Start();
    EXPECT_EQ(g.boxes().Asked().size(), 2u);
    EXPECT_EQ(Describe(g.game()), FreshDescription());
    g.Close();
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(*store.text, "{ spoilt");
    EXPECT_TRUE(store.asideNames.empty());
}

TEST(SaveGame, AFailedWriteIsSaidOnceAndTheGamePlaysOn) {
    MemoryStore store;
    store.writeFailure = "/memory/save.json: No space left on device";
    SavingGame g(&store);
    g.Start();
    g.boxes().Answer(ui::kOk, "冒険を記録できませんでした。\n/memory/save.json: No space left on device");
    g.Advance(SaveKeeper::kEveryMs);
    g.Press(keys::kDown);
    g.Advance(SaveKeeper::kEveryMs);  // fails again, silently
    store.writeFailure.reset();
    g.Press(keys::kUp);
    g.Advance(SaveKeeper::kEveryMs);
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(g.boxes().Asked().size(), 1u);
}

TEST(SaveGame, ASaveThatCannotBeMovedAsideIsNeverWrittenOver) {
    MemoryStore store;
    store.unreadable = "Input/output error";
    struct Stuck : MemoryStore {
        std::optional<std::string> SetAside(std::string_view, std::string& error) override {
            error = "Read-only file system";
            return std::nullopt;
        }
    } stuck;
    stuck.unreadable = "Input/output error";
    SavingGame g(&stuck);
    g.boxes().Answer(ui::kOk);
    g.Start();
    g.Advance(10 * SaveKeeper::kEveryMs);
    g.Close();
    EXPECT_EQ(stuck.writes, 0);
    EXPECT_NE(g.boxes().Asked().at(0).text.find("記録を守るため"), std::string::npos);
}

// Saves that must not be trusted, written into a real save folder.
struct BadSave {
    const char* name;
    std::function<void(const fs::path& save, const std::string& good)> make;
};

std::string GoodSaveText() {
    MemoryStore store;
    SavingGame g(&store);
    g.Start();
    PlaySome(g);
    g.Close();
    return *store.text;
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SaveGame, ASaveThatCannotBeReadIsKeptAsideAndANewGameStarts) {
    const std::string good = GoodSaveText();
    std::vector<BadSave> cases = {
        {"empty", [](const fs::path& p, const std::string&) { Put(p, ""); }},
        {"garbage bytes", [](const fs::path& p, const std::string&) { Put(p, std::string("\x89PNG\r\n\x1a\n\0\0", 10)); }},
        {"a newer version",
         [](const fs::path& p, const std::string& g) { Put(p, Replace(g, "\"version\": 1", "\"version\": 2")); }},
        {"HP out of range",
         [](const fs::path& p, const std::string& g) { Put(p, Replace(g, "\"hp\": 41", "\"hp\": 99999999")); }},
        {"an unknown item",
         [](const fs::path& p, const std::string& g) { Put(p, Replace(g, "\"inventory\": [\n\t\t1", "\"inventory\": [\n\t\t9")); }},
        {"a folder in place of the file",
         [](const fs::path& p, const std::string&) { fs::create_directories(p / "something"); }},
    };
    // Every truncation of a real save.
    const size_t end = good.rfind('}');
    for (size_t n = 0; n <= end; n += 1)
        cases.push_back({"truncated", [n](const fs::path& p, const std::string& g) { Put(p, g.substr(0, n)); }});

    for (size_t i = 0; i < cases.size(); ++i) {
        const BadSave& c = cases[i];
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(i));
        testing::TempFolder tmp;
        const fs::path save = tmp.Path() / "save.json";
        c.make(save, good);
        const bool folder = fs::is_directory(save);
        const std::string bytes = folder ? std::string() : Slurp(save);
        platform::FileSaveStore store(tmp.Path());
        SavingGame g(&store);
        g.boxes().Answer(ui::kOk);
        g.Start();
        ASSERT_EQ(g.boxes().Asked().size(), 1u);
        const std::string& said = g.boxes().Asked()[0].text;
        EXPECT_EQ(said.rfind("前回の冒険の記録を読み込めなかったため、新しい冒険を始めます。", 0), 0u) << said;
        // The box names the file it was kept as, with the same contents.
        const std::string aside = said.substr(said.rfind('\n') + 1);
        EXPECT_EQ(fs::path(aside).parent_path(), tmp.Path());
        EXPECT_EQ(fs::path(aside).filename().string().rfind("unreadable-", 0), 0u) << aside;
        if (folder) {
            EXPECT_TRUE(fs::is_directory(fs::path(aside) / "something"));
        } else {
            EXPECT_EQ(Slurp(aside), bytes);
        }
        EXPECT_FALSE(fs::exists(save));
        // A new game, which saves as usual.
        if (i == 0) {
            EXPECT_EQ(Describe(g.game()), FreshDescription());
        }
        EXPECT_EQ(g.state().Hero().X, 14);
        EXPECT_EQ(g.state().Level, 1);
        g.Close();
        EXPECT_TRUE(fs::is_regular_file(save));
    }
}

TEST(SaveGame, AnUnreadableFileFromTheStoreIsKeptAsideToo) {
    MemoryStore store;
    store.unreadable = "Permission denied";
    SavingGame g(&store);
    g.boxes().Answer(ui::kOk);
    g.Start();
    EXPECT_EQ(store.asideNames, std::vector<std::string>{"unreadable"});
    EXPECT_NE(g.boxes().Asked().at(0).text.find("/memory/unreadable.json"), std::string::npos);
    EXPECT_EQ(Describe(g.game()), FreshDescription());
}

}  // namespace
}  // namespace veldane
