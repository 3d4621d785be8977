// The language changed while the game runs: every text of every open window, shown or
// hidden, is afterwards exactly what a game started in that language shows in the same
// state (so nothing stays in the old language), and no screen's state moves. A language
// whose texts cannot be loaded, or that the platform cannot show, changes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/battle_screen.h"
#include "core/catalogues.h"
#include "field/field_screen.h"
#include "platform/gettext_translator.h"
#include "screens/about_screen.h"
#include "screens/ending_screen.h"
#include "screens/howto_screen.h"
#include "screens/warp_door_screen.h"
#include "shop/shop_screen.h"
#include "status/status_helpers.h"
#include "status/status_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

namespace keys = ui::keys;
using headless::HeadlessGame;

// Every catalogue source and English translator in this file reads from this folder, which the
// build supplies as VELDANE_LOCALE_DIR.
const std::filesystem::path kLocale = VELDANE_LOCALE_DIR;

// The platform as the game sees it: remembers what it was told, and refuses a language
// when told to.
class RecordingListener : public ui::LanguageListener {
public:
    // Each language asked about is recorded, even one that is refused. A refusal fills error with
    // a reason naming the language and returns false; the failure test looks for "fonts of en" in
    // that reason.
    bool LanguageChanging(const ui::Translator& next, std::string& error) override {
        told.push_back(next.Language());
        if (refuse) error = "the fonts of " + next.Language() + " are missing";
        return !refuse;
    }
    // The languages asked about, in order. The parameterised test expects exactly the target
    // language here, and the same-language test expects nothing.
    std::vector<std::string> told;
    bool refuse = false;
};

// Looks at every pair of adjacent bytes and returns true on the first pair that falls in either
// range. An empty or one-byte text forms no pair and gives false, and the loop bound cannot wrap
// below zero.
bool HasJapanese(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        if ((b0 >= 0xE3 && b0 <= 0xE9) || (b0 == 0xEF && b1 >= 0xBC && b1 <= 0xBF)) return true;
    }
    return false;
}

// One text of a window, and where it is shown.
struct Shown {
    std::string where, text;
    // Defaulted equality means two lists match only when every place and text agree in the same
    // order.
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) { return os << s.where << ": \"" << s.text << "\""; }

// Names each widget by its index path below the container, so "S/2/0" is the first child of S's
// third child. The counter moves on for every child, shown or not, so later widgets keep their
// paths. Labels give their text and buttons their caption, frames are searched inside, and other
// kinds add nothing.
void CollectWidgets(const ui::Container& c, const std::string& where, std::vector<Shown>& out) {
    int n = 0;
    for (const ui::Widget* w : c.Children()) {
        const std::string here = where + "/" + std::to_string(n++);
        if (w->Kind() == ui::WidgetKind::Label) out.push_back({here, static_cast<const ui::Label*>(w)->Text()});
        if (w->Kind() == ui::WidgetKind::Button) out.push_back({here, static_cast<const ui::Button*>(w)->Caption()});
        if (w->Kind() == ui::WidgetKind::Frame) CollectWidgets(*static_cast<const ui::Frame*>(w), here, out);
    }
}

// Every text of every open screen: caption, menu bar (both ways it shows), labels, buttons.
std::vector<Shown> Texts(const ui::App& app) {
    // Screens are keyed by their typeid name. That name differs between compilers but is the same
    // for both games within one run, which is all the comparison needs.
    std::vector<Shown> out;
    for (const auto& screen : app.Screens()) {
        const std::string name = typeid(*screen).name();
        out.push_back({name + " caption", screen->Caption()});
        for (const ui::MenuEntry& e : screen->Menu()) {
            out.push_back({name + " menu", e.caption});
            // Each menu entry is listed twice, once by its caption and once by the caption of its
            // key.
            out.push_back({name + " menu keys", e.KeyCaption()});
        }
        CollectWidgets(*screen, name, out);
    }
    return out;
}

// What the screens hold besides their texts: which are open and shown, every widget's
// place and visibility (the cursors), the focused button, the hero's values and the
// kept values of the battle and the status screen.
std::string State(HeadlessGame& t) {
    // Builds a text snapshot that leaves out everything translated, so the snapshot must come out
    // identical before and after a change of language and in a game started in either language.
    std::ostringstream os;
    std::function<void(const ui::Container&)> widgets = [&](const ui::Container& c) {
        for (const ui::Widget* w : c.Children()) {
            os << ' ' << w->Left() << ',' << w->Top() << ',' << w->Width() << ',' << w->Height() << ','
               << w->Visible();
            // A label's border is part of the state, so a cursor drawn as a bordered label counts
            // as moved if its border changes.
            if (w->Kind() == ui::WidgetKind::Label) os << ',' << static_cast<const ui::Label*>(w)->Border();
            if (w->Kind() == ui::WidgetKind::Frame) widgets(*static_cast<const ui::Frame*>(w));
        }
    };
    for (const auto& screen : t.app().Screens()) {
        // A screen with no highlighted menu entry prints 99, which keeps it apart from every real
        // entry index.
        os << typeid(*screen).name() << (screen->Visible() ? " shown" : " hidden")
           << (screen.get() == t.app().MainScreen() ? " main" : "") << " at " << screen->Left() << ','
           << screen->Top() << " size " << screen->Width() << ',' << screen->Height() << " menu "
           << screen->MenuHighlight().value_or(99);
        widgets(*screen);
        const std::vector<ui::Button*> buttons = screen->Buttons();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == screen->FocusedButton()) os << " focus " << i;
        os << '\n';
    }
    const GameState& s = t.state();
    os << "hero " << s.Hero().X << ',' << s.Hero().Y << " HP " << s.HP << '/' << s.MaxHP << " MP " << s.MP << '/'
       << s.MaxMP << " gil " << s.Gil << " weapon " << s.WeaponPower << " armour " << s.ArmorPower << '\n';
    // Inventory slots are read from 1 up to and including kSlots.
    for (int slot = 1; slot <= kSlots; ++slot) os << s.Inventory[slot].Held << ':' << s.Inventory[slot].ItemId << ' ';
    const BattleValues& b = t.game().battleValues;
    os << "\nbattle phase " << static_cast<int>(b.Phase) << " page " << b.MenuPage << " damage " << b.Damage;
    if (const BattleScreen* battle = t.game().Battle()) os << " command " << static_cast<int>(battle->Command());
    os << "\nstatus list " << static_cast<int>(t.game().statusValues.ListMode);
    if (const ShopScreen* shop = t.game().Shop()) os << "\nshop row " << shop->Menu().Row();
    // The clock goes into the snapshot, so the language change must not advance time or restart
    // timers.
    os << "\ntimers at " << t.NowMs();
    return os.str();
}

// Passes a brace list of keys on to the game's own Press, which keeps the scene steps short.
void Press(HeadlessGame& t, std::initializer_list<int> keys) { t.Press(keys); }

// The states the language is changed in, each reached by the same steps in every game.
struct Scene {
    const char* name;
    // Each reach must lead to the same state in every game it runs on, because its result in one
    // language is compared with its result in another.
    std::function<void(HeadlessGame&)> reach;
};
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// The failure test reaches the mid-fight scene by its index 2, so a new scene must not be inserted
// ahead of it.
const Scene kScenes[] = {
    {"FieldWithItsPanelAndStatusLine",
     [](HeadlessGame& t) {
         // The greeting stands on the status line; the panel names the equipment.
         t.state().WeaponPower = 10;
         t.state().ArmorPower = 8;
         t.game().Field()->ShowGame();
         t.game().Field()->ShowWeaponName();
         t.game().Field()->ShowArmorName();
     }},
    {"FieldMessageWithAChestText",
     [](HeadlessGame& t) {
         // The message is passed through Tr, so its text follows the game's language like the
         // others.
         t.game().Panel()->ShowMessage(t.game().Tr("宝箱は空っぽだった。"), 5000);
     }},
    {"BattleMidFightWithMessages",
     [](HeadlessGame& t) {
         GameState& s = t.state();
         s.HP = s.MaxHP = 999;
         s.Enemy = s.MonsterTable[5];
         s.Enemy.HitPoints = 30000;  // lives through the blow
         t.game().Field()->StartBattle();
         t.app().Collect();
         // Scripting the random draws makes both games deal the same blow, so their battle lines
         // and values can be compared.
         t.game().Rng().Script({0.5});
         t.Press(keys::kSpace);  // attack: the hero's two lines
         // The monster's turn uses two draws, so two values are scripted for it.
         t.game().Rng().Script({0.5, 0.9});
         t.Press(keys::kSpace);  // the monster's turn: its two lines below
     }},
    {"BattleMagicMenu",
     [](HeadlessGame& t) {
         GameState& s = t.state();
         // With spells 1 and 4 learned, the magic menu has more than one line for the cursor to
         // move across.
         testing::LearnSpells(s, {1, 4});
         s.Enemy = s.MonsterTable[2];
         t.game().Field()->StartBattle();
         t.app().Collect();
         Press(t, {keys::kDown, keys::kSpace, keys::kDown});  // magic, second line marked
     }},
    {"BattleItemMenu",
     [](HeadlessGame& t) {
         GameState& s = t.state();
         // Holding two items gives the item menu lines to translate.
         testing::GiveItems(s, {kPotion, kEther});
         s.Enemy = s.MonsterTable[2];
         t.game().Field()->StartBattle();
         t.app().Collect();
         // Two steps down and then Space pick the same command in both games.
         Press(t, {keys::kDown, keys::kDown, keys::kSpace});
     }},
    {"WeaponShopAfterAPurchase",
     [](HeadlessGame& t) {
         t.state().ShopKind = ShopKind::Weapons;
         t.state().Gil = 5000;
         // The panel gets the same sum as the state, so the shown money starts the same in every
         // game.
         t.game().Panel()->ShowGil(5000);
         t.game().ShowShop();
         t.app().Collect();
         Press(t, {keys::kDown, keys::kSpace, keys::kDown});  // bought the second piece; cursor on the third
     }},
    {"WeaponShopShortOfMoney",
     [](HeadlessGame& t) {
         t.state().ShopKind = ShopKind::Weapons;
         t.state().Gil = 0;
         t.game().Panel()->ShowGil(0);
         t.game().ShowShop();
         t.app().Collect();
         // Space with no money tries a purchase that the shop must refuse.
         Press(t, {keys::kSpace});
     }},
    {"ItemShopAfterAPurchase",
     [](HeadlessGame& t) {
         testing::GiveItems(t.state(), {kEther});
         t.state().ShopKind = ShopKind::Items;
         t.state().Gil = 5000;
         t.game().ShowShop();
         t.app().Collect();
         // With one item already held, Space and Down leave the cursor one row past the row bought
         // from.
         Press(t, {keys::kSpace, keys::kDown});
     }},
    {"Inn",
     [](HeadlessGame& t) {
         t.state().ShopKind = ShopKind::Inn;
         t.game().ShowShop();
         t.app().Collect();
         Press(t, {keys::kDown});
     }},
    {"StatusMainMenu",
     [](HeadlessGame& t) {
         t.game().ShowStatus();
         // Hiding the field leaves the status screen shown on its own; State records each screen
         // as shown or hidden.
         t.app().Hide(*t.game().Field());
         t.app().Collect();
     }},
    {"StatusItemList",
     [](HeadlessGame& t) {
         testing::GiveItems(t.state(), {kPotion, kHiPotion, kWarpDoor});
         t.game().ShowStatus();
         t.app().Hide(*t.game().Field());
         t.app().Collect();
         Press(t, {keys::kSpace, keys::kDown});
     }},
    {"StatusSpellList",
     [](HeadlessGame& t) {
         testing::LearnSpells(t.state(), {0, 1, 3});
         t.game().ShowStatus();
         t.app().Hide(*t.game().Field());
         t.app().Collect();
         Press(t, {keys::kDown, keys::kSpace});
     }},
    {"HowToAndAboutBesideTheField",
     [](HeadlessGame& t) {
         // The field's first two menu entries open the how-to and about windows, so both sit open
         // beside the field.
         t.app().ClickMenu(*t.game().Field(), 0);
         t.app().ClickMenu(*t.game().Field(), 1);
         t.app().Collect();
     }},
    {"MenuBarWithTheKeyboard", [](HeadlessGame& t) { t.Give(ui::Command::MenuBar); }},
    {"WarpDoor",
     [](HeadlessGame& t) {
         t.game().ShowWarpDoor();
         t.app().Collect();
         Press(t, {keys::kDown});
     }},
    {"Ending",
     [](HeadlessGame& t) {
         t.game().ShowEnding();
         t.app().Collect();
     }},
};

struct Direction {
    const char* from;
    const char* to;
};
void PrintTo(const Direction& d, std::ostream* os) { *os << d.from << " to " << d.to; }

// Each test gets its own translations, English translator and listener, which every game it starts
// shares.
class LanguageChange : public ::testing::TestWithParam<std::tuple<Scene, Direction>> {
protected:
    // A game started in language, on the shipped data with a fixed seed.
    std::unique_ptr<HeadlessGame> Start(const ui::Translator& language) {
        // Both games use the same shipped data and seed 12345, so only the language they start in
        // differs.
        return std::make_unique<HeadlessGame>(testing::ShippedData(), 12345, nullptr, nullptr, false, language,
                                              &translations_, &listener_);
    }
    // Any code but "ja" gives English, and the directions use only these two codes.
    const ui::Translator& Language(const std::string& code) { return code == "ja" ? ui::JapaneseTexts() : *english_; }

    platform::CatalogueTranslations translations_{kLocale};
    std::unique_ptr<ui::Translator> english_ = platform::MakeTranslator(kLocale, "en");
    RecordingListener listener_;
};

TEST_P(LanguageChange, EveryOpenWindowShowsTheNewLanguageAndKeepsItsState) {
    // The game is started in the source language and taken to the scene, its texts and state are
    // noted, and then its language is changed. A game started afresh in the target language and
    // taken to the same scene must show the same texts and hold the same state.
    const auto& [scene, direction] = GetParam();
    auto changed = Start(Language(direction.from));
    scene.reach(*changed);
    const std::string before = State(*changed);
    const std::vector<Shown> old = Texts(changed->app());

    std::string error;
    ASSERT_TRUE(changed->game().ChangeLanguage(direction.to, error)) << error;
    EXPECT_EQ(changed->game().Translator().Language(), direction.to);
    // This is checked before the fresh game starts, because that game shares the same listener.
    EXPECT_EQ(listener_.told, std::vector<std::string>{direction.to});

    auto fresh = Start(Language(direction.to));
    scene.reach(*fresh);
    // Texts are read from the changed game after the fresh one has been taken to its scene, so
    // both are read at the same point.
    const std::vector<Shown> now = Texts(changed->app());
    EXPECT_EQ(now, Texts(fresh->app()));
    EXPECT_EQ(State(*changed), before);
    // This shows the scene reaches the same state whatever the starting language, so the other
    // comparisons line up.
    EXPECT_EQ(State(*fresh), before);
    // Something was there to change.
    EXPECT_NE(now, old);
    // Only the English side is searched for Japanese; an English text may rightly stay inside a
    // Japanese window.
    if (std::string(direction.to) == "en") {
        for (const Shown& s : now) EXPECT_FALSE(HasJapanese(s.text)) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LanguageChange,
                         ::testing::Combine(::testing::ValuesIn(kScenes),
                                            ::testing::Values(Direction{"ja", "en"}, Direction{"en", "ja"})),
                         [](const auto& info) {
                             // Tests are named after the scene and direction, for example
                             // "Inn_ja_to_en".
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).from +
                                    "_to_" + std::get<1>(info.param).to;
                         });

// A battle changed to English and back shows its lines as they were, and goes on in the
// language it has now.
TEST(LanguageChangeBattle, TheFightGoesOnInTheNewLanguage) {
    // The reference game starts in English and has no other language. The second game starts in
    // Japanese with the installed catalogues, so it can change language in the middle of the
    // fight.
    platform::CatalogueTranslations translations(kLocale);
    const std::unique_ptr<ui::Translator> englishTexts = platform::MakeTranslator(kLocale, "en");
    HeadlessGame english(testing::ShippedData(), 12345, nullptr, nullptr, false, *englishTexts);
    HeadlessGame game(testing::ShippedData(), 12345, nullptr, nullptr, false, ui::JapaneseTexts(), &translations);
    // Both games make the first attack with the same draw, so the second game has Japanese battle
    // lines on screen when its language changes.
    for (HeadlessGame* g : {&english, &game}) {
        GameState& s = g->state();
        s.HP = s.MaxHP = 999;
        s.Enemy = s.MonsterTable[5];
        s.Enemy.HitPoints = 30000;
        g->game().Field()->StartBattle();
        g->app().Collect();
        g->game().Rng().Script({0.5});
        g->Press(keys::kSpace);
    }
    std::string error;
    ASSERT_TRUE(game.game().ChangeLanguage("en", error)) << error;
    // The monster's turn and the return to the commands are played after the change, so this part
    // of the fight happens in English.
    for (HeadlessGame* g : {&english, &game}) {
        g->game().Rng().Script({0.5, 0.9});
        g->Press(keys::kSpace);
        g->Press(keys::kSpace);  // back to the commands
    }
    // Equal texts show that the lines written before the change are now in English as well.
    EXPECT_EQ(Texts(game.app()), Texts(english.app()));
    EXPECT_EQ(game.game().battleValues.Phase, BattlePhase::Commands);
}

// What cannot be changed to leaves every text, and the language, as they were.
TEST(LanguageChangeFailure, LeavesTheOldLanguage) {
    // This folder holds an English catalogue that is not a valid catalogue file, so loading it
    // must fail.
    const std::filesystem::path spoilt = std::filesystem::path(::testing::TempDir()) / "language-change-spoilt";
    std::filesystem::create_directories(spoilt / "en/LC_MESSAGES");
    std::ofstream(spoilt / "en/LC_MESSAGES/veldane.mo", std::ios::binary) << "not a catalogue";
    platform::CatalogueTranslations installed(kLocale), broken(spoilt);
    RecordingListener refusing;
    refusing.refuse = true;
    struct Case {
        const char* name;
        const ui::TranslationSource* source;
        ui::LanguageListener* listener;
        const char* code;
        const char* reason;  // a piece of the reason given
    };
    // The four cases are an unknown code, a catalogue that cannot be read, a platform that refuses
    // the language, and a game with no source of other languages at all. Each reason must contain
    // the piece given here.
    const Case cases[] = {
        {"NotInstalled", &installed, nullptr, "xx", "xx"},
        {"SpoiltCatalogue", &broken, nullptr, "en", "veldane.mo"},
        {"PlatformCannotShowIt", &installed, &refusing, "en", "fonts of en"},
        {"NoOtherLanguages", nullptr, nullptr, "en", "no other language"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame t(testing::ShippedData(), 12345, nullptr, nullptr, false, ui::JapaneseTexts(), c.source,
                       c.listener);
        // Failing in the middle of a fight shows that battle state survives the failed attempt
        // too.
        kScenes[2].reach(t);  // mid-fight
        const std::vector<Shown> texts = Texts(t.app());
        const std::string state = State(t);
        std::string error;
        EXPECT_FALSE(t.game().ChangeLanguage(c.code, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(t.game().Translator().Language(), "ja");
        EXPECT_EQ(Texts(t.app()), texts);
        EXPECT_EQ(State(t), state);
        // Tr still hands back the Japanese text unchanged, so no half-loaded catalogue was
        // installed.
        EXPECT_EQ(t.game().Tr("逃げる"), "逃げる");
    }
    // The loop has no fatal assertions, so the temporary folder is always removed here.
    std::filesystem::remove_all(spoilt);
}

// The language in use already: nothing to load, no one to tell.
TEST(LanguageChangeSame, IsDoneAtOnce) {
    // The listener is only watched here; asking for "ja" in a Japanese game must tell it nothing.
    RecordingListener listener;
    HeadlessGame t(testing::ShippedData(), 12345, nullptr, nullptr, false, ui::JapaneseTexts(), nullptr, &listener);
    std::string error;
    EXPECT_TRUE(t.game().ChangeLanguage("ja", error));
    EXPECT_TRUE(listener.told.empty());
}

}  // namespace
}  // namespace veldane
