// The field screen's key handler: one key press is at most one step of the hero, and
// every step runs the same ten steps in the same order.

#include "core/map.h"
#include "core/world.h"
#include "field/field_screen.h"
#include "ui/keys.h"

namespace veldane {

void FieldScreen::OnKeyDown(int vk) {
    GameState& s = game_.State();
    Actor& hero = s.Hero();

    // 1. Where the hero stood before the key.
    const int16_t savedX = hero.X;
    const int16_t savedY = hero.Y;

    // 2. The key itself ("B" opens the status screen here and the steps go on).
    MoveHero(vk);

    // 3.-4. A blocking cell puts the hero back; the king also speaks.
    const int16_t code = TileAt(s, hero.X, hero.Y);
    if (BlocksMovement(code)) {
        hero.X = savedX;
        hero.Y = savedY;
        if (code == kKing) ShowMessage(game_.Tr("勇者よよくぞ来てくれた！魔王を倒してくれ！"), kMessageMs);
    }

    // 5. No step, nothing more: no roll, no redraw, no event.
    if (hero.X == savedX && hero.Y == savedY) return;

    // A guardian's or the demon's cell starts a fight that cannot be fled: a game closed
    // during it keeps the field as it was before this step, so the next step meets it again.
    if (code == kGuardian || code == kFinalBoss) game_.FixedBattleAhead({savedX, savedY});

    // 6. The battle roll and this step's monster, in the dungeon only.
    if (hero.Y > kLastTownRow) DungeonStep();

    // 7.-8. The view follows and is drawn before the event runs.
    FollowView();
    DrawView();

    // 9. The event of the cell entered.
    RunTileEvent(code);

    // 10. A roll of 7 starts a random battle, whatever the event did.
    RandomBattleTest();
}

void FieldScreen::MoveHero(int vk) {
    Actor& hero = game_.State().Hero();
    switch (vk) {
        case ui::keys::kLeft:
            if (hero.X > 1) --hero.X;
            break;
        case ui::keys::kUp:
            if (hero.Y > 1) --hero.Y;
            break;
        case ui::keys::kRight:
            if (hero.X < kMapSize) ++hero.X;
            break;
        case ui::keys::kDown:
            if (hero.Y < kMapSize) ++hero.Y;
            break;
        case ui::keys::kB:
            game_.ShowStatus();
            game_.App().Hide(*this);
            break;
        default:
            break;
    }
}

// The hero keeps to the middle cell of the view, except within three cells of an edge
// of the map, where the view stops and he walks away from the middle.
void FieldScreen::FollowView() {
    GameState& s = game_.State();
    auto follow = [](int16_t hero, int16_t& origin) {
        if (hero - origin < 3 && hero > 3)
            origin = static_cast<int16_t>(hero - 3);
        else if (hero - origin > 3 && hero < kMapSize - 2)
            origin = static_cast<int16_t>(hero - 3);
    };
    follow(s.Hero().X, s.ViewX);
    follow(s.Hero().Y, s.ViewY);
}

void FieldScreen::RunTileEvent(int16_t code) {
    switch (code) {
        case kChest:
            ChestEvent();
            break;
        case kStairsDown:
        case kStairsUp:
            StairsEvent();
            break;
        case kGuardian:
            GuardianEvent();
            break;
        case kFinalBoss:
            FinalBossEvent();
            break;
        default:
            PositionEvent();
            break;
    }
}

}  // namespace veldane
