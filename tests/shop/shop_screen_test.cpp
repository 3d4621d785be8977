// The shop screen: the three shops' layouts, the cursor, every purchase and its answer,
// the inn's stay, and every way back to the field.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "field/field_screen.h"
#include "shop/shop_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using testing::TestGame;
namespace keys = ui::keys;

// These are the three answers a purchase can give in lb1.
constexpr const char* kNotEnoughGil = "ギルが足りないようですが・・・";
constexpr const char* kCannotCarry = "もう持てないようですが・・・";
constexpr const char* kThankYou = "毎度あり！";

// Fills the inventory from slot 1 with these item numbers; the other slots are emptied.
void GiveItems(GameState& s, std::initializer_list<int> items) {
    // Slots run from 1 to kSlots, so index 0 is never touched; {0, 0} marks an empty slot.
    for (int i = 1; i <= kSlots; ++i) s.Inventory[i] = {0, 0};
    int slot = 1;
    for (int item : items) s.Inventory[slot++] = {1, item};
}

std::vector<int> HeldItems(const GameState& s) {
    std::vector<int> out;
    // There is one entry per slot, with 0 for an empty slot, so the list is always kSlots long.
    for (int i = 1; i <= kSlots; ++i) out.push_back(s.Inventory[i].Held == 1 ? s.Inventory[i].ItemId : 0);
    return out;
}

// Opens a shop the way the field's shop doors do, with this much money (on the field's
// panel too, as the game always keeps it).
ShopScreen& OpenShop(TestGame& t, int kind, int gil) {
    // Kind 0 is the weapon and armour shop, 1 the item shop and 2 the inn.
    t.state().ShopKind = static_cast<ShopKind>(kind);
    t.state().Gil = gil;
    // The panel is set too, so ExpectBackOnField's check of lblMoney shows what the shop handed
    // back.
    t.game().Panel()->ShowGil(gil);
    ShopScreen& shop = t.game().ShowShop();
    t.app().Collect();
    return shop;
}

// Moves the cursor down to the row with this top (600 + 600 per row), from the first row.
void CursorTo(TestGame& t, int top) {
    // The row index comes from the top: 600 → 0, 1200 → 1, 2400 → 3. Down is pressed until the
    // menu's row reaches it, starting from the first row.
    const int row = (top - 600) / 600;
    while (t.game().Shop()->Menu().Row() < row) t.Press(keys::kDown);
}

std::vector<std::string> Goods(const ShopScreen& s) {
    // These are the four goods followed by the leave row, Label3.
    return {s.lb2.Text(), s.lb3.Text(), s.lb5.Text(), s.lb6.Text(), s.Label3.Text()};
}
std::vector<std::string> Prices(const ShopScreen& s) {
    return {s.Label1.Text(), s.Label2.Text(), s.Label4.Text(), s.Label5.Text()};
}
std::vector<std::string> RightColumn(const ShopScreen& s) {
    // The right column alternates names and values in five rows.
    return {s.Label11.Text(), s.Label6.Text(), s.Label12.Text(), s.Label8.Text(), s.Label13.Text()};
}

// The shop is closed and the field is back, holding the money in Gil and on its panel.
void ExpectBackOnField(TestGame& t, int gil) {
    EXPECT_EQ(t.Open<ShopScreen>(), nullptr);
    ASSERT_NE(t.game().Field(), nullptr);
    EXPECT_TRUE(t.game().Field()->Visible());
    EXPECT_EQ(t.Active(), t.game().Field());
    EXPECT_EQ(t.state().Gil, gil);
    EXPECT_EQ(t.game().Field()->lblMoney.Text(), std::to_string(gil));
}

TEST(ShopScreen, EachShopOpensWithItsGreetingGoodsAndRightColumnOverAHiddenField) {
    struct Case {
        int kind;
        std::string greeting;
        std::vector<std::string> goods;
        std::vector<std::string> prices;
        std::string title;
        std::vector<std::string> right;
        ui::Align valueAlign;
    };
    // The inn shows HP and MP as "current / max" values, right-aligned in place of the goods list.
    const std::vector<Case> cases = {
        {0, "いらっしゃい！ここは武器と防具の店だ｡",
         {"ブロードソード", "ミスリルソード", "ブロードアーマー", "ミスリルアーマー", "店を出る"},
         {"100ギル", "1000ギル", "150ギル", "1200ギル"}, "現在の装備",
         {"ナイフ", "皮の服", "", "", ""}, ui::Align::Left},
        {1, "ようこそ道具の店へ！安くしとくよ！",
         {"ポーション", "ハイポーション", "エーテル", "どこでもドア", "店を出る"},
         {"20ギル", "200ギル", "2000ギル", "100ギル"}, "所持アイテム",
         {"ポーション", "カギ", "", "", ""}, ui::Align::Left},
        {2, "ここは宿屋です。一晩10ギルになります。", {"泊まる", "やめとく", "", "", ""}, {"", "", "", ""}, "",
         {"ＨＰ", "7 / 10", "ＭＰ", "0 / 0", ""}, ui::Align::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TestGame t;
        GiveItems(t.state(), {kPotion, kKey});
        t.state().HP = 7;
        ShopScreen& shop = OpenShop(t, c.kind, 345);

        EXPECT_EQ(t.Active(), &shop);
        EXPECT_FALSE(t.game().Field()->Visible());
        EXPECT_EQ(shop.Caption(), "お店");
        EXPECT_EQ(shop.BackColor(), ui::colours::kBlack);
        EXPECT_EQ(shop.Width(), 6480);
        EXPECT_EQ(shop.Height(), 3795);
        // Like the warp door, the shop is centred on the 1920 by 1080 desktop: Left (28800 − 6480)
        // / 2 = 11160.
        EXPECT_EQ(shop.Left(), (1920 * 15 - 6480) / 2);
        EXPECT_EQ(shop.Top(), (1080 * 15 - 3795) / 2);

        EXPECT_EQ(shop.lb1.Text(), c.greeting);
        EXPECT_EQ(Goods(shop), c.goods);
        EXPECT_EQ(Prices(shop), c.prices);
        EXPECT_EQ(shop.lb7.Text(), c.title);
        EXPECT_EQ(RightColumn(shop), c.right);
        EXPECT_EQ(shop.Label6.Alignment(), c.valueAlign);
        EXPECT_EQ(shop.Label8.Alignment(), c.valueAlign);
        EXPECT_EQ(shop.Label7.Text(), "所持金");
        EXPECT_EQ(shop.Label9.Text(), "345");
        EXPECT_EQ(shop.Label9.Alignment(), ui::Align::Right);
        EXPECT_EQ(shop.Label10.Text(), "ギル");
        // The running money, ShopGil, starts equal to Gil, and no stay is under way.
        EXPECT_EQ(shop.ShopGil(), 345);
        EXPECT_FALSE(shop.InnResting());

        EXPECT_EQ(shop.Pic1.Top(), 600);
        EXPECT_EQ(shop.Pic1.Left(), 0);
        EXPECT_EQ(shop.Pic1.Picture().Pixels(), t.pictures().cursorFramed.Pixels());
        // The timer stays off until a night at the inn starts it.
        EXPECT_FALSE(shop.Tmr1.Enabled());

        const ui::Font font{ui::FontFace::PGothic, 12, true};
        for (ui::Widget* w : shop.Children()) {
            if (auto* label = dynamic_cast<ui::Label*>(w)) {
                EXPECT_EQ(label->GetFont(), font) << label->Text();
                EXPECT_EQ(label->ForeColor(), ui::colours::kWhite) << label->Text();
                EXPECT_EQ(label->BackColor(), ui::colours::kBlack) << label->Text();
            }
        }
    }
}

TEST(ShopScreen, CursorWrapsAtBothEndsOverTheRowsOfEachShop) {
    struct Case {
        int kind;
        std::vector<int> keys;
        std::vector<int> tops;  // Pic1's top after each key
    };
    const int D = keys::kDown, U = keys::kUp;
    // The weapon shop has five rows from 600 to 3000: four Downs reach 3000, the fifth wraps to
    // 600, and Up wraps back to 3000. The inn has two rows. Left, Right and B move nothing.
    const std::vector<Case> cases = {
        {0, {D, D, D, D, D, U, U}, {1200, 1800, 2400, 3000, 600, 3000, 2400}},
        {1, {U, D, keys::kLeft, keys::kRight, keys::kB}, {3000, 600, 600, 600, 600}},
        {2, {D, D, U, U, keys::kLeft}, {1200, 600, 1200, 600, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TestGame t;
        ShopScreen& shop = OpenShop(t, c.kind, 0);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            t.Press(c.keys[i]);
            EXPECT_EQ(shop.Pic1.Top(), c.tops[i]) << "after key " << i;
        }
        EXPECT_EQ(t.Active(), &shop);
    }
}

TEST(ShopScreen, EquipmentReplacesWhatTheHeroWearsWhenTheMoneyIsThere) {
    struct Case {
        const char* what;
        int gil, weapon, armor, row;
        int shopGil, weaponAfter, armorAfter;
        const char* message;
        const char* weaponName;  // Label11 and the field's lblWeapon
        const char* armorName;   // Label6 and the field's lblArmor
    };
    // The rows and prices are 600 broadsword 100 (power 10), 1200 mithril sword 1000 (30), 1800
    // broad armour 150 (8) and 2400 mithril armour 1200 (20). A purchase replaces the held piece
    // even when it is weaker, as 55 → 10 shows.
    const std::vector<Case> cases = {
        {"exact money", 100, 3, 2, 600, 0, 10, 2, kThankYou, "ブロードソード", "皮の服"},
        {"one short", 99, 3, 2, 600, 99, 3, 2, kNotEnoughGil, "ナイフ", "皮の服"},
        {"weaker than the one held", 500, 55, 2, 600, 400, 10, 2, kThankYou, "ブロードソード", "皮の服"},
        {"the same again", 1000, 30, 2, 1200, 0, 30, 2, kThankYou, "ミスリルソード", "皮の服"},
        {"armour", 160, 3, 2, 1800, 10, 3, 8, kThankYou, "ナイフ", "ブロードアーマー"},
        {"armour one short", 1199, 3, 70, 2400, 1199, 3, 70, kNotEnoughGil, "ナイフ", "聖騎士の鎧"},
        {"better armour", 1200, 3, 45, 2400, 0, 3, 20, kThankYou, "ナイフ", "ミスリルアーマー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        GameState& s = t.state();
        FieldScreen& field = *t.game().Field();
        s.WeaponPower = c.weapon;
        s.ArmorPower = c.armor;
        // The field's names are set from the starting powers, so the later checks show the
        // purchase updates them.
        field.ShowWeaponName();
        field.ShowArmorName();
        ShopScreen& shop = OpenShop(t, 0, c.gil);

        CursorTo(t, c.row);
        t.Press(keys::kSpace);

        EXPECT_EQ(shop.lb1.Text(), c.message);
        EXPECT_EQ(shop.ShopGil(), c.shopGil);
        EXPECT_EQ(shop.Label9.Text(), std::to_string(c.shopGil));
        EXPECT_EQ(s.WeaponPower, c.weaponAfter);
        EXPECT_EQ(s.ArmorPower, c.armorAfter);
        EXPECT_EQ(shop.Label11.Text(), c.weaponName);
        EXPECT_EQ(field.lblWeapon.Text(), c.weaponName);
        EXPECT_EQ(shop.Label6.Text(), c.armorName);
        EXPECT_EQ(field.lblArmor.Text(), c.armorName);
        // Gil itself waits until the player leaves.
        EXPECT_EQ(s.Gil, c.gil);
        EXPECT_EQ(t.Active(), &shop);
    }
}

TEST(ShopScreen, ItemsGoIntoTheFirstFreeSlotWhenTheMoneyAndTheRoomAreThere) {
    struct Case {
        const char* what;
        int gil;
        std::vector<int> held;
        int row, presses;
        const char* message;
        int shopGil;
        std::vector<int> heldAfter;
        std::vector<std::string> right;
    };
    // Two potions at 20 from 100 leave 60. An ether at 2000 exactly fills the last free slot. The
    // money check comes before the room check, and the second potion fails with only 10 left.
    const std::vector<Case> cases = {
        {"two potions into an empty bag", 100, {}, 600, 2, kThankYou, 60,
         {kPotion, kPotion, 0, 0, 0}, {"ポーション", "ポーション", "", "", ""}},
        {"exact money for the last slot", 2000, {kKey, kKey, kKey, kKey}, 1800, 1, kThankYou, 0,
         {kKey, kKey, kKey, kKey, kEther}, {"カギ", "カギ", "カギ", "カギ", "エーテル"}},
        {"a full bag", 500, {1, 2, 3, 4, 5}, 2400, 1, kCannotCarry, 500,
         {1, 2, 3, 4, 5}, {"ポーション", "ハイポーション", "エーテル", "どこでもドア", "エリクサー"}},
        {"too little money and a full bag: the money is asked first", 199, {1, 1, 1, 1, 1}, 1200, 1,
         kNotEnoughGil, 199, {1, 1, 1, 1, 1},
         {"ポーション", "ポーション", "ポーション", "ポーション", "ポーション"}},
        {"money runs out on the second", 30, {kWarpDoor}, 600, 2, kNotEnoughGil, 10,
         {kWarpDoor, kPotion, 0, 0, 0}, {"どこでもドア", "ポーション", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        GameState& s = t.state();
        // The bag is emptied and then filled from slot 1, just as GiveItems does.
        for (int i = 1; i <= kSlots; ++i) s.Inventory[i] = {0, 0};
        for (size_t i = 0; i < c.held.size(); ++i) s.Inventory[i + 1] = {1, c.held[i]};
        ShopScreen& shop = OpenShop(t, 1, c.gil);

        CursorTo(t, c.row);
        for (int i = 0; i < c.presses; ++i) t.Press(keys::kSpace);

        EXPECT_EQ(shop.lb1.Text(), c.message);
        EXPECT_EQ(shop.ShopGil(), c.shopGil);
        EXPECT_EQ(shop.Label9.Text(), std::to_string(c.shopGil));
        EXPECT_EQ(HeldItems(s), c.heldAfter);
        EXPECT_EQ(RightColumn(shop), c.right);
        // Gil stays as it was while the shop is open; only ShopGil moves.
        EXPECT_EQ(s.Gil, c.gil);
    }
}

TEST(ShopScreen, EveryWayOutHandsTheRunningMoneyToTheField) {
    struct Case {
        const char* what;
        int kind;
        std::vector<int> keys;
        int gilAfter;
        std::vector<int> heldAfter;
    };
    const int D = keys::kDown, U = keys::kUp, S = keys::kSpace, V = keys::kV;
    // From 300: two potions leave 260, and one potion leaves 280. The door on row 3 costs 100,
    // then Down reaches the leave row. In the weapon shop, Up wraps to the leave row; the
    // broadsword leaves 200 and the armour 150. At the inn, leaving without a stay keeps 300.
    const std::vector<Case> cases = {
        {"V after buying two potions", 1, {S, S, V}, 260, {kPotion, kPotion, 0, 0, 0}},
        {"Esc as V", 1, {S, keys::kEscape}, 280, {kPotion, 0, 0, 0, 0}},
        {"店を出る after a warp door", 1, {D, D, D, S, D, S}, 200, {kWarpDoor, 0, 0, 0, 0}},
        {"店を出る through the top", 0, {S, U, S}, 200, {0, 0, 0, 0, 0}},
        {"Enter as Space on 店を出る", 0, {U, keys::kEnter}, 300, {0, 0, 0, 0, 0}},
        {"V in the weapon shop", 0, {D, D, S, V}, 150, {0, 0, 0, 0, 0}},
        {"やめとく at the inn", 2, {D, S}, 300, {0, 0, 0, 0, 0}},
        {"V at the inn", 2, {V}, 300, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        GiveItems(t.state(), {});
        const int16_t x = t.state().Hero().X, y = t.state().Hero().Y;
        OpenShop(t, c.kind, 300);

        for (int k : c.keys) t.Press(k);

        ExpectBackOnField(t, c.gilAfter);
        EXPECT_EQ(HeldItems(t.state()), c.heldAfter);
        EXPECT_EQ(t.state().Hero().X, x);
        EXPECT_EQ(t.state().Hero().Y, y);
        // Leaving never asks a box, whichever way it happens.
        EXPECT_TRUE(t.boxes().Asked().empty());
    }
}

// A night costs 10, so 9 is refused with no timer, and no amount of waiting closes the shop.
TEST(ShopScreen, InnRefusesNineGil) {
    TestGame t;
    GameState& s = t.state();
    s.HP = 3;
    ShopScreen& shop = OpenShop(t, 2, 9);

    t.Press(keys::kSpace);

    EXPECT_EQ(shop.lb1.Text(), kNotEnoughGil);
    EXPECT_EQ(shop.ShopGil(), 9);
    EXPECT_EQ(s.HP, 3);
    EXPECT_FALSE(shop.InnResting());
    EXPECT_FALSE(shop.Tmr1.Enabled());
    EXPECT_EQ(shop.lb2.Text(), "泊まる");
    t.Advance(5000);
    EXPECT_EQ(t.Active(), &shop);
    t.Press(keys::kV);
    ExpectBackOnField(t, 9);
}

TEST(ShopScreen, InnWithTenGilRestoresTheHeroAndReturnsToTheFieldOneSecondLater) {
    TestGame t;
    GameState& s = t.state();
    s.MaxHP = 40, s.HP = 1, s.MaxMP = 12, s.MP = 0;
    FieldScreen& field = *t.game().Field();
    ShopScreen& shop = OpenShop(t, 2, 10);

    t.Press(keys::kSpace);

    // A stay fills HP and MP and takes 10 at once, from Gil as well as from ShopGil. The field's
    // labels are updated too.
    EXPECT_EQ(s.HP, 40);
    EXPECT_EQ(s.MP, 12);
    EXPECT_EQ(s.Gil, 0);
    EXPECT_EQ(shop.ShopGil(), 0);
    EXPECT_EQ(field.lblHP.Text(), "40");
    EXPECT_EQ(field.lblMP.Text(), "12");
    EXPECT_EQ(field.lblMoney.Text(), "0");
    EXPECT_TRUE(shop.InnResting());
    // The timer runs for 1000 ms; at 999 the shop is still open, and one more millisecond returns
    // to the field.
    EXPECT_EQ(shop.Tmr1.Interval(), 1000);
    EXPECT_EQ(shop.lb1.Text(), "ごゆっくりお休みください・・・");
    // Every label but the message is blanked during the stay.
    for (const ui::Label* l : {&shop.lb2, &shop.lb3, &shop.Label11, &shop.Label6, &shop.Label12, &shop.Label8,
                               &shop.Label9, &shop.Label7, &shop.Label10})
        EXPECT_EQ(l->Text(), "");
    EXPECT_TRUE(shop.Pic1.Visible());

    // During the night the arrow still moves, but Space does nothing, not even on "やめとく".
    t.Press(keys::kDown);
    EXPECT_EQ(shop.Pic1.Top(), 1200);
    t.Press(keys::kSpace);
    t.Press(keys::kUp);
    t.Press(keys::kSpace);
    EXPECT_EQ(s.Gil, 0);
    EXPECT_EQ(t.Active(), &shop);

    t.Advance(999);
    EXPECT_EQ(t.Active(), &shop);
    t.Advance(1);
    ExpectBackOnField(t, 0);
    EXPECT_EQ(s.HP, 40);
}

TEST(ShopScreen, VDuringTheStayLeavesAtOnceAndTheNextVisitAcceptsSpace) {
    TestGame t;
    GameState& s = t.state();
    s.HP = 2;
    // The stay is paid from 25, leaving 15, and V at 400 ms leaves before the timer fires.
    OpenShop(t, 2, 25);
    t.Press(keys::kSpace);
    t.Advance(400);
    t.Press(keys::kV);

    // Paid and rested, back at once; the stay's timer went with the screen.
    ExpectBackOnField(t, 15);
    EXPECT_EQ(s.HP, s.MaxHP);
    // Advancing past the stay's second shows that no timer is left to act once the screen is gone.
    t.Advance(2000);
    EXPECT_EQ(t.Active(), t.game().Field());

    s.HP = 1;
    // ShowShop is called directly, not OpenShop, so the 15 Gil carried from the first visit is
    // what the inn sees.
    t.state().ShopKind = ShopKind::Inn;
    ShopScreen& again = t.game().ShowShop();
    t.app().Collect();
    EXPECT_FALSE(again.InnResting());
    EXPECT_EQ(again.ShopGil(), 15);
    EXPECT_EQ(again.lb2.Text(), "泊まる");
    t.Press(keys::kSpace);
    EXPECT_TRUE(again.InnResting());
    EXPECT_EQ(s.HP, s.MaxHP);
    EXPECT_EQ(s.Gil, 5);
    t.Advance(1000);
    ExpectBackOnField(t, 5);
}

// Holding Space (or Enter) buys once: the auto-repeat's presses buy nothing more and book
// no night at the inn, while a held arrow still moves the cursor on.
TEST(ShopScreen, AHeldSpaceBuysOnceAndHeldArrowsMoveOn) {
    struct Case {
        const char* name;
        int kind;
        int confirm;  // Space, or Enter
        int boughtGil;  // ShopGil after the one purchase, from 5000
    };
    // The single purchases cost 100, 20 and 10 out of 5000.
    for (const Case& c : {Case{"sword", 0, keys::kSpace, 4900}, Case{"potion by Enter", 1, keys::kEnter, 4980},
                          Case{"inn", 2, keys::kSpace, 4990}}) {
        SCOPED_TRACE(c.name);
        TestGame t;
        GiveItems(t.state(), {});
        ShopScreen& shop = OpenShop(t, c.kind, 5000);
        t.Press(c.confirm);
        // Repeat stands for the key's auto-repeat, as opposed to a fresh Press.
        for (int i = 0; i < 20; ++i) t.Repeat(c.confirm);
        EXPECT_EQ(shop.ShopGil(), c.boughtGil);
        if (c.kind == 1) {
            // Twenty repeats still leave only the one potion, in slot 1.
            EXPECT_EQ(HeldItems(t.state()), (std::vector<int>{kPotion, 0, 0, 0, 0}));
        }
        // At the inn the stay has begun, so the second-press part is skipped and the shop closes
        // after a second.
        if (c.kind == 2) {
            EXPECT_EQ(t.state().Gil, 4990);
            t.Advance(1000);
            ExpectBackOnField(t, 4990);
            continue;
        }
        // A fresh press buys again, as always.
        t.Press(c.confirm);
        // A second fresh press pays again: 5000 − 2 × 100 = 4800 for the sword.
        EXPECT_EQ(shop.ShopGil(), 5000 - 2 * (5000 - c.boughtGil));
        // Two repeated Downs still move the cursor from row 0 to 1800.
        t.Repeat(keys::kDown);
        t.Repeat(keys::kDown);
        EXPECT_EQ(shop.Pic1.Top(), 1800);
    }
}

// A Space held from before the inn opened books nothing: the night needs a fresh press.
TEST(ShopScreen, AHeldSpaceNeverBooksTheInn) {
    TestGame t;
    ShopScreen& shop = OpenShop(t, 2, 50);
    // With no fresh press before them, repeated Space and Enter book no night.
    t.Repeat(keys::kSpace);
    t.Repeat(keys::kEnter);
    EXPECT_FALSE(shop.InnResting());
    EXPECT_EQ(shop.ShopGil(), 50);
    EXPECT_EQ(t.Active(), &shop);
}

TEST(ShopScreen, ClosingTheWindowEndsTheProgramWithTheSoundStopped) {
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        TestGame t;
        ShopScreen& shop = OpenShop(t, kind, 50);
        // In the inn case a stay is begun first, so the window is closed while its timer is
        // running.
        if (kind == 2) t.Press(keys::kSpace);  // in the middle of a stay

        t.app().RequestClose(shop);
        t.app().Collect();

        EXPECT_FALSE(t.app().Running());
        EXPECT_TRUE(t.app().Screens().empty());
        EXPECT_EQ(t.sound().playing, "");
        ASSERT_FALSE(t.sound().calls.empty());
        EXPECT_EQ(t.sound().calls.back(), ui::RecordingSound::Call{});
        // Advancing time after the close shows the stay's timer starts nothing again.
        t.Advance(2000);
        EXPECT_FALSE(t.app().Running());
    }
}

}  // namespace
}  // namespace veldane
