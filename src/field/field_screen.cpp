#include "field/field_screen.h"

#include "core/map.h"
#include "core/new_game.h"
#include "core/rules.h"
#include "core/sounds.h"
#include "core/world.h"
#include "ui/keys.h"

namespace veldane {

namespace {
const ui::Font kGothic12{ui::FontFace::Gothic, 12, false};
const ui::Font kGothic14{ui::FontFace::Gothic, 14.25, false};
const ui::Font kStatusFont{ui::FontFace::PGothic, 12, true};
}  // namespace

FieldScreen::FieldScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Main),
      Tmr1(*this, [this] { ClearMessage(); }),
      game_(game) {
    SetCaption("Role Playing Game");
    SetBackColor(ui::colours::kLightGrey);
    for (ui::Label* l : {&Label2, &Label4, &Label3, &lblWeapon, &Label1, &lblArmor, &Label7, &lblMoney})
        l->SetFont(kGothic12);
    lblHP.SetFont(kGothic14);
    lblMP.SetFont(kGothic14);
    lblStatus.SetFont(kStatusFont);
    BuildMenu();
}

void FieldScreen::BuildMenu() { SetMenu(MenuEntries()); }

std::vector<ui::MenuEntry> FieldScreen::MenuEntries() {
    return {KeyedEntry(game_.Tr("遊び方(&H)"), [this] { game_.ShowHowTo(); }, ui::Command::HowToPlay,
                       GameAction::HowToPlay),
            KeyedEntry(game_.Tr("バージョン情報(&A)"), [this] { game_.ShowAbout(); }, ui::Command::About,
                       GameAction::About),
            KeyedEntry(game_.Tr("設定(&S)"), [this] { game_.ShowSettings(); }, ui::Command::Settings,
                       GameAction::Settings)};
}

// A menu entry from its caption with the access key marked, each language in its own way
// ("遊び方(&H)", "&How to Play"), and its command, which the player's key for it (F1) also
// gives. While the menu bar has the keyboard it shows both keys: "遊び方(H) F1", or
// "How to Play F1" with the H underlined.
ui::MenuEntry FieldScreen::KeyedEntry(const std::string& marked, std::function<void()> onClick, ui::Command command,
                                      GameAction action) const {
    const std::string keyName = game_.Keys().ShownKeyOf(action);
    const ui::AccessCaption caption = ui::ParseAccessCaption(marked);
    return ui::MenuEntry{caption.plain, std::move(onClick), command, caption.key,
                         keyName.empty() ? marked : marked + " " + keyName};
}

void FieldScreen::OnLoad() {
    GameState& s = game_.State();
    game_.fieldValues = {};
    SetSize(6600, 4200);
    NewGame(s, game_.Rng(), game_.Seed(), game_.DataDir() / "MAP.TXT");
    ShowWeaponName();
    ShowArmorName();
    lblHP.SetText(std::to_string(s.HP));
    lblMP.SetText(std::to_string(s.MP));
    lblMoney.SetText(std::to_string(s.Gil));
    GreetNewGame();
    game_.PlaySound(kTownMusic, false);
    DrawView();
    CentreOnDesktop();
}

void FieldScreen::GreetNewGame() { ShowMessage(game_.Tr("今、新たな冒険が始まろうとしていた ..."), kMessageMs); }

void FieldScreen::ShowGame() {
    const GameState& s = game_.State();
    ShowWeaponName();
    ShowArmorName();
    ShowHP(s.HP);
    ShowMP(s.MP);
    ShowGil(s.Gil);
    DrawView();
}

void FieldScreen::OnUnload() { game_.StopSound(); }

// Whatever changed while the field was hidden or covered shows at the next paint: the
// view is composed again from the current state, then the two raised frames are drawn.
void FieldScreen::OnPaint(ui::Painter& painter) {
    DrawView();
    ui::DrawBevel(painter, Picture1, 1, 2);
    ui::DrawBevel(painter, lblFrame, 1, 2);
}

void FieldScreen::DrawView() {
    const GameState& s = game_.State();
    const ui::Pictures& pics = game_.Pictures();
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            int code = TileAt(s, s.ViewX + i, s.ViewY + j);
            // A code without a picture shows as black.
            if (code < 0 || code >= kTileKinds) code = 0;
            const ui::Image& tile = pics.tiles[code];
            // The rising stairs are a pixel short each way; floor shows in the strip
            // they leave, rather than whatever the cell held before.
            if (tile.Width() < 32 || tile.Height() < 32)
                picMapCanvas.Blit(pics.tiles[kFloor], 0, 0, 32, 32, 32 * i, 32 * j);
            picMapCanvas.Blit(tile, 0, 0, 32, 32, 32 * i, 32 * j);
        }
    }
    for (int a = 0; a <= s.ActorLast; ++a) {
        const Actor& actor = s.Actors[a];
        if (s.ViewX <= actor.X && actor.X < s.ViewX + 7 && s.ViewY <= actor.Y && actor.Y < s.ViewY + 7) {
            int sprite = (actor.Sprite >= 0 && actor.Sprite < 2) ? actor.Sprite : 0;
            picMapCanvas.Blit(pics.actors[sprite], 0, 0, 32, 32, 32 * (actor.X - s.ViewX),
                              32 * (actor.Y - s.ViewY));
        }
    }
    // One copy of the finished view. The paint handler composes the view too, so an
    // unchanged view must not ask for another paint.
    ui::Image& box = Picture1.Canvas();
    const bool fresh = box.Width() != 224 || box.Height() != 224;
    if (fresh) box = ui::Image(224, 224);
    if (!fresh && box.Pixels() == picMapCanvas.Pixels()) return;
    box.Blit(picMapCanvas, 0, 0, 224, 224, 0, 0);
    Picture1.Repaint();
}

void FieldScreen::OnLanguageChanged() { RewordMenu(MenuEntries()); }

void FieldScreen::ShowMessage(const ui::Translated& text, int ms) {
    lblStatus.SetText(text);
    Tmr1.SetInterval(ms);
}

void FieldScreen::ClearMessage() {
    lblStatus.SetText("");
    Tmr1.SetInterval(0);
}

void FieldScreen::ShowHP(int32_t hp) { lblHP.SetText(std::to_string(hp)); }
void FieldScreen::ShowMP(int32_t mp) { lblMP.SetText(std::to_string(mp)); }
void FieldScreen::ShowGil(int32_t gil) { lblMoney.SetText(std::to_string(gil)); }
void FieldScreen::ShowWeapon(const ui::Translated& name) { lblWeapon.SetText(name); }
void FieldScreen::ShowArmor(const ui::Translated& name) { lblArmor.SetText(name); }

void FieldScreen::ShowWeaponName() {
    if (auto name = WeaponName(game_.State().WeaponPower)) lblWeapon.SetText(game_.Tr(*name));
}

void FieldScreen::ShowArmorName() {
    if (auto name = ArmorName(game_.State().ArmorPower)) lblArmor.SetText(game_.Tr(*name));
}

}  // namespace veldane
