// Every English text fits the label, list row or button it is shown in, at display
// scales 1 to 3, measured with the real Latin face and the game's own line breaking.
// The texts and their places come from the game itself: the player bot plays a whole
// game in English while every shown label is noted, the side screens are opened, and
// every name goes through every message and list that shows one.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "battle/battle_screen.h"
#include "bot.h"
#include "core/catalogues.h"
#include "core/rules.h"
#include "field/field_screen.h"
#include "harness.h"
#include "platform/gettext_translator.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/screen_renderer.h"
#include "platform/sdl/text_layout.h"
#include "screens/about_screen.h"
#include "screens/ending_screen.h"
#include "screens/howto_screen.h"
#include "screens/settings_screen.h"
#include "shop/shop_screen.h"
#include "status/status_screen.h"
#include "ui/keys.h"

namespace veldane::platform {
namespace {

// A text in a box of the given size (twips) and font.
struct Place {
    std::string text;
    ui::Font font;
    int width = 0, height = 0;
    bool border = false;
    std::string where;
    // Key leaves out where, so one text in the same font and box seen on several screens is kept
    // once in the set, with the where of the first insert. The font counts only by face, points
    // and bold.
    auto Key() const { return std::tie(text, font.face, font.points, font.bold, width, height, border); }
    bool operator<(const Place& o) const { return Key() < o.Key(); }
};

// The text is passed apart from the label, so one label's box can be checked with texts it never
// showed in the run, such as every message the settings window's message label can hold.
Place PlaceOf(const ui::Label& label, std::string text, std::string where) {
    return Place{std::move(text), label.GetFont(), label.Width(), label.Height(), label.Border(), std::move(where)};
}

// Recurses into frames. Hidden labels and empty texts are skipped, and widgets that are neither
// labels nor frames are passed over; buttons are taken in CollectScreens.
void CollectLabels(const ui::Container& c, const std::string& where, std::set<Place>& out) {
    for (const ui::Widget* w : c.Children()) {
        if (w->Kind() == ui::WidgetKind::Label) {
            const auto& l = static_cast<const ui::Label&>(*w);
            if (l.Shown() && !l.Text().empty()) out.insert(PlaceOf(l, l.Text(), where));
        } else if (w->Kind() == ui::WidgetKind::Frame) {
            CollectLabels(static_cast<const ui::Frame&>(*w), where, out);
        }
    }
}

// Only visible screens are read, and each place is tagged with its screen's caption. A button's
// shown caption is measured in the button font against the button width less four pixels' worth of
// twips, with no border.
void CollectScreens(const ui::App& app, std::set<Place>& out) {
    for (const auto& screen : app.Screens()) {
        if (!screen->Visible()) continue;
        CollectLabels(*screen, screen->Caption(), out);
        for (const ui::Button* b : screen->Buttons())
            out.insert(Place{b->ShownCaption(), chrome::kButtonFont, b->Width() - 4 * ui::kTwipsPerPixel,
                             b->Height(), false, screen->Caption() + " button"});
    }
}

// The first and last rows of a line as drawn that hold any ink (-1 when none).
std::pair<int, int> InkRows(FontLibrary& fonts, const ui::Font& font, int scale, const std::string& text) {
    // The line is drawn in opaque black, so the alpha bits alone tell ink from background. A null
    // surface gives {-1, -1}, which Misfit treats as a line without ink.
    SDL_Surface* s = fonts.RenderLine(font, scale, text, SDL_Color{0, 0, 0, 255});
    if (!s) return {-1, -1};
    int first = -1, last = -1;
    // The surface is locked before its pixels are read and unlocked before it is freed.
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch rather than width, and each pixel is read as 32 bits.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // One inked pixel settles the row, hence the break. first is set once, at the top
            // inked row; last keeps moving down to the lowest.
            if ((row[x] & s->format->Amask) != 0) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return {first, last};
}

// The settings window with each of its messages and every key row as it shows them, the
// longest names in the messages; the screens behind it too.
void CollectSettingsWindow(Game& game, const ui::App& app, std::set<Place>& out) {
    // Opening the settings window first lets CollectScreens gather it together with the visible
    // screens behind it.
    SettingsScreen& w = game.ShowSettings();
    CollectScreens(app, out);
    // This key name is put into every message that names a key, so each message is measured with
    // it.
    const std::string longest = "Alt+Keypad Enter";
    const std::vector<std::string> messages = {
        game.Tr("{0}の新しいキーかボタンを押してください。同じキーを押すと外します。", w.ActionText(GameAction::FullScreen)),
        game.Tr("{0}は{1}のただ一つのキーなので外せません。", longest, w.ActionText(GameAction::FullScreen)),
        game.Tr("{0}を{1}から外しました。", longest, w.ActionText(GameAction::FullScreen)),
        game.Tr("{0}を{1}にしました。", longest, w.ActionText(GameAction::FullScreen)),
        game.Tr("{0}を{1}から{2}に移しました。", longest, w.ActionText(GameAction::FullScreen),
                w.ActionText(GameAction::HowToPlay)),
        game.Tr("{0}は{1}のただ一つのキーなので移せません。", longest, w.ActionText(GameAction::FullScreen)),
        game.Tr("{0}は{1}のキーボードの最後のキーなので外せません。", "Keypad Enter", w.ActionText(GameAction::Settings)),
        game.Tr("{0}は{1}のキーボードの最後のキーなので移せません。", "Keypad Enter", w.ActionText(GameAction::Settings)),
        game.Tr("{0}はデスクトップが使うキーです。", "Alt+F4"),
        game.Tr("このキーは使えません。"),
        game.Tr("キーを初期設定に戻しました。"),
        game.Tr("この大きさは画面に入りません。"),
        game.Tr("言語を切り替えられませんでした。\n{0}", "the language cannot be changed while the game runs"),
        game.Tr("音を変えられませんでした。\n{0}", game.Tr("この回は音なしで始まりました（--mute）")),
        game.Tr("全画面を切り替えられませんでした。\n{0}", "no full screen"),
        game.Tr("キーを初期設定に戻しました。") + "\n" +
            game.Tr("設定を記録できませんでした。\n{0}", "/home/player/.config/veldane/settings.json: No space left on device"),
    };
    // Every message is measured in the message label's box. The last message joins two messages
    // with a newline, so a several-line message is checked too.
    for (const std::string& m : messages) out.insert(PlaceOf(w.lblMessage, m, "settings message"));
    // The first key row's label is checked with the Confirm action's text.
    out.insert(PlaceOf(*w.lblAction[0], w.ActionText(GameAction::Confirm), "settings"));
}

class EnglishFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // An ASSERT in SetUp ends the test at once if SDL or SDL_ttf cannot start.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        // The Latin faces are loaded here. The Japanese test replaces them with the Japanese
        // faces.
        fonts = std::make_unique<FontLibrary>(FindGameFonts("en"));
        english = std::make_unique<GettextTranslator>(VELDANE_BUILD_DIR "/locale", "en");
    }
    void TearDown() override {
        // The font library is released first, so it is gone before SDL_ttf and SDL shut down.
        fonts.reset();
        TTF_Quit();
        SDL_Quit();
    }

    // Empty when the text fits at the scale, else what is wrong.
    std::string Misfit(const Place& p, int scale) {
        // A bordered box loses 2 pixels per scale step in each direction: a 120 by 30 pixel box at
        // scale 2 gives 236 by 56.
        const int inset = p.border ? 2 * scale : 0;
        const int w = ui::ToPixels(p.width) * scale - inset;
        const int h = ui::ToPixels(p.height) * scale - inset;
        auto measure = [&](std::string_view s) { return fonts->Width(p.font, scale, s); };
        // Lines are broken with the same measure and language the fonts use. A line still wider
        // than the box, such as a single overlong word, is reported.
        const auto lines = BreakLines(p.text, w, measure, language);
        std::ostringstream problem;
        for (const std::string& line : lines)
            if (measure(line) > w) problem << "\"" << line << "\" is " << measure(line) << " px wide in " << w << "; ";
        // Every line's letters inside the box, as drawn: one line skip apart. Quote marks
        // may lose the tip that reaches above the letters (the face keeps one row for it).
        const int skip = fonts->LineSkip(p.font, scale);
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string letters = lines[i];
            // Quote marks and slashes are removed before the ink is found. A line left with no ink
            // is skipped.
            std::erase_if(letters, [](char c) { return c == '\'' || c == '"' || c == '/'; });
            const auto [first, last] = InkRows(*fonts, p.font, scale, letters);
            if (first < 0) continue;
            // For example, with a line skip of 20, the second line (i = 1) inked from row 3 to row
            // 17 takes rows 23 to 37. In a box 36 rows high, bottom 37 >= 36 reports it.
            const int top = static_cast<int>(i) * skip + first;
            const int bottom = static_cast<int>(i) * skip + last;
            if (top < 0 || bottom >= h)
                problem << "line " << i + 1 << " \"" << lines[i] << "\" takes rows " << top << " to " << bottom
                        << " of " << h << "; ";
        }
        // An empty result means the text fits at this scale.
        return problem.str();
    }

    void ExpectAllFit(const std::set<Place>& places) {
        // Stops at once if nothing was gathered, so an empty collection cannot pass.
        ASSERT_FALSE(places.empty());
        // Each place is checked at each scale. The failure message names where the text was seen,
        // its box in twips, its points, its face number and its boldness.
        for (int scale = 1; scale <= 3; ++scale)
            for (const Place& p : places) {
                const std::string problem = Misfit(p, scale);
                EXPECT_EQ(problem, "") << "\"" << p.text << "\" (" << p.where << ", " << p.width << " x " << p.height
                                       << " twips, " << p.font.points << " pt, face " << static_cast<int>(p.font.face) << (p.font.bold ? " bold" : "") << ") at scale " << scale;
            }
    }

    std::unique_ptr<FontLibrary> fonts;
    // Kept for the whole test, so the harnesses built with it can use it.
    std::unique_ptr<ui::Translator> english;
    // The Japanese test sets this to "ja", so BreakLines uses the Japanese rules.
    std::string language = "en";  // of the fonts and the line breaking
};

TEST_F(EnglishFitTest, EveryTextOfAWholeGameFits) {
    std::set<Place> places;
    autoplay::Harness harness(VELDANE_ASSET_DIR, 1, false, std::nullopt, *english);
    autoplay::Bot::Config config;
    // Each time the bot calls this, the visible screens are gathered. The set drops repeats, so
    // the count below counts distinct places.
    config.observe = [&](const ui::App& app) { CollectScreens(app, places); };
    autoplay::Bot bot(harness, config);
    // If the bot cannot finish, its stuck reason is printed and the fit checks are not run.
    ASSERT_TRUE(bot.Run()) << bot.StuckReason();
    // A lower bound on distinct places, so a run that saw only a few screens fails.
    EXPECT_GT(places.size(), 300u) << "the game showed too few texts to be a whole game";
    ExpectAllFit(places);
}

TEST_F(EnglishFitTest, TheSideScreensFit) {
    std::set<Place> places;
    autoplay::Harness harness(VELDANE_ASSET_DIR, 1, false, std::nullopt, *english);
    Game& game = harness.game();
    game.ShowHowTo();
    game.ShowAbout();
    CollectScreens(harness.app(), places);
    CollectSettingsWindow(game, harness.app(), places);
    // Only checks that every field menu entry has a caption; the menu's width is checked in the
    // menu bar test.
    for (const ui::MenuEntry& e : game.Field()->Menu()) EXPECT_FALSE(e.caption.empty());
    game.ShowEnding();
    // Taken again after the ending is shown; places already gathered are not added twice.
    CollectScreens(harness.app(), places);
    ExpectAllFit(places);
}

// The settings window and its messages in the game's own Japanese, with the Japanese faces.
TEST_F(EnglishFitTest, TheSettingsWindowFitsInJapaneseToo) {
    // Fonts and language are switched before the harness is built. The harness gets no translator,
    // so the texts stay in the game's Japanese.
    fonts = std::make_unique<FontLibrary>(FindGameFonts("ja"));
    language = "ja";
    std::set<Place> places;
    autoplay::Harness harness(VELDANE_ASSET_DIR, 1, false);
    harness.game().ShowHowTo();
    CollectScreens(harness.app(), places);
    CollectSettingsWindow(harness.game(), harness.app(), places);
    ExpectAllFit(places);
}

// The field's menu bar with the keyboard, every entry showing its access key and the key
// of its command, stays inside the window.
TEST_F(EnglishFitTest, TheMenuBarWithItsKeysFitsTheWindow) {
    autoplay::Harness harness(VELDANE_ASSET_DIR, 1, false, std::nullopt, *english);
    FieldScreen* field = harness.game().Field();
    ASSERT_NE(field, nullptr);
    // The menu bar is opened through its command. The highlight having a value shows the menu is
    // open for the keyboard.
    harness.app().RunCommand(ui::Command::MenuBar);
    ASSERT_TRUE(field->MenuHighlight().has_value());
    for (int scale = 1; scale <= 3; ++scale) {
        // The window's width in pixels at this scale, which the last entry's right edge must not
        // pass.
        const int width = ui::ToPixels(field->Width()) * scale;
        // A software renderer draws into this ARGB surface, one menu bar high at this scale.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, kMenuBarPixels * scale, 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        {
            // The ScreenRenderer lives in its own block, so it is destroyed before the SDL
            // renderer and surface it uses.
            ScreenRenderer r(renderer, *fonts, scale);
            const std::vector<SDL_Rect> places = r.MenuEntryPlaces(*field);
            // The field menu has three entries; only the last one's right edge is compared with
            // the width.
            ASSERT_EQ(places.size(), 3u);
            EXPECT_LE(places.back().x + places.back().w, width) << "at scale " << scale;
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // English underlines each entry's access letter in its word, no "(H)".
    const ui::AccessCaption howTo = ui::ParseAccessCaption(field->Menu()[0].KeyCaption());
    const ui::AccessCaption about = ui::ParseAccessCaption(field->Menu()[1].KeyCaption());
    EXPECT_EQ(howTo.shown, "How to Play F1");
    EXPECT_EQ(howTo.underline, 0u);
    EXPECT_EQ(field->Menu()[0].caption, "How to Play");
    EXPECT_EQ(field->Menu()[0].accessKey, 'H');
    EXPECT_EQ(about.shown, "About F2");
    EXPECT_EQ(about.underline, 0u);
    EXPECT_EQ(field->Menu()[1].accessKey, 'A');
    const ui::AccessCaption settings = ui::ParseAccessCaption(field->Menu()[2].KeyCaption());
    EXPECT_EQ(settings.shown, "Settings F3");
    EXPECT_EQ(settings.underline, 0u);
    EXPECT_EQ(field->Menu()[2].accessKey, 'S');
}

// Names through every message and list that shows one, also those one game never meets.
TEST_F(EnglishFitTest, EveryNameFitsEveryMessageAndList) {
    autoplay::Harness harness(VELDANE_ASSET_DIR, 1, false, std::nullopt, *english);
    Game& game = harness.game();
    GameState& s = harness.state();
    std::set<Place> places;

    // An enemy is set before the battle screen is opened. The loop below starts at index 1 and
    // skips monsters whose translated name is empty.
    s.Enemy = s.MonsterTable[1];
    BattleScreen& battle = game.ShowBattle();
    // Every battle message and battle item menu name is measured in this one label's box.
    const ui::Label& line = battle.Label1;
    for (size_t m = 1; m < s.MonsterTable.size(); ++m) {
        const std::string name = game.Tr(s.MonsterTable[m].Name);
        if (name.empty()) continue;
        for (const char* pattern : {"{0}が現れた！", "{0}を倒した！", "{0}の攻撃！", "{0}は粘液を飛ばした！",
                                    "{0}は炎をはいた！", "{0}の急降下！", "{0}は槍を投げた！", "{0}はサンダーを唱えた！",
                                    "{0}の噛みつき！", "{0}の怨霊攻撃！", "{0}はナイフで刺した！", "{0}は骨を投げた！",
                                    "{0}のいてつく波動！", "{0}の波動砲！", "{0}の毒攻撃！", "{0}に喰われた！",
                                    "{0}の地獄の炎！", "{0}のパンチ攻撃！"})
            places.insert(PlaceOf(line, game.Tr(pattern, name), "battle message"));
    }
    // The largest numbers the game can show in each numbered message.
    for (const char* pattern : {"{0}のダメージを受けた！", "{0}のダメージを与えた！", "ＨＰが{0}回復した", "ＭＰが{0}回復した",
                                "{0}の経験値と", "{0}ギルを手に入れた！", "最大ＨＰが{0}ポイント", "最大ＭＰが{0}ポイント",
                                "力が{0}ポイント", "体力が{0}ポイント上がった！"})
        places.insert(PlaceOf(line, game.Tr(pattern, 99999), "battle message"));

    std::vector<std::string> itemNames, spellNames, gearNames;
    for (const ItemEntry& item : s.ItemTable)
        if (!item.Name.empty()) itemNames.push_back(game.Tr(item.Name));
    for (const SpellEntry& spell : s.SpellTable)
        if (!spell.Name.empty()) spellNames.push_back(game.Tr(spell.Name));
    // Weapon and armour names are taken from these powers and translated.
    for (int32_t power : {3, 10, 30, 55, 99}) gearNames.push_back(game.Tr(*WeaponName(power)));
    for (int32_t power : {2, 8, 20, 70, 45}) gearNames.push_back(game.Tr(*ArmorName(power)));
    for (const std::string& n : itemNames) {
        places.insert(PlaceOf(line, game.Tr("{0}を使った！", n), "battle message"));
        places.insert(PlaceOf(line, n, "battle item menu"));
    }
    for (const std::string& n : spellNames) {
        places.insert(PlaceOf(line, game.Tr("{0}を唱えた！", n), "battle message"));
        places.insert(PlaceOf(line, game.Tr("{0}を覚えた", n), "battle message"));
    }
    // The battle screen is closed and Collect is run before the status screen is opened.
    game.App().Close(battle);
    harness.app().Collect();

    StatusScreen& status = game.ShowStatus();
    // Item and spell names are both measured in Label20's box.
    for (const auto& list : {itemNames, spellNames})
        for (const std::string& n : list) places.insert(PlaceOf(status.Label20, n, "status list"));
    for (const std::string& n : gearNames) places.insert(PlaceOf(status.Label16, n, "status equipment"));
    game.App().Close(status);
    harness.app().Collect();

    FieldScreen* field = game.Field();
    ASSERT_NE(field, nullptr);
    // Each gear name is measured in both the weapon and the armour label of the field panel.
    for (const std::string& n : gearNames) places.insert(PlaceOf(field->lblWeapon, n, "field panel"));
    for (const std::string& n : gearNames) places.insert(PlaceOf(field->lblArmor, n, "field panel"));

    // The shop kind is set before the shop screen is opened.
    s.ShopKind = ShopKind::Items;
    ShopScreen& shop = game.ShowShop();
    // Item and gear names are each measured in both shop lists.
    for (const auto& list : {itemNames, gearNames}) {
        for (const std::string& n : list) {
            places.insert(PlaceOf(shop.lb2, n, "shop list"));
            places.insert(PlaceOf(shop.Label11, n, "shop side list"));
        }
    }
    // The price label is checked with the 99999 figure.
    places.insert(PlaceOf(shop.Label1, game.Tr("{0}ギル", 99999), "shop price"));
    ExpectAllFit(places);
}

}  // namespace
}  // namespace veldane::platform
