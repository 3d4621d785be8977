#include "game/game.h"

#include "battle/battle_screen.h"
#include "field/field_screen.h"
#include "screens/about_screen.h"
#include "screens/ending_screen.h"
#include "screens/howto_screen.h"
#include "screens/system_info.h"
#include "screens/warp_door_screen.h"
#include "shop/shop_screen.h"
#include "status/status_screen.h"

namespace veldane {

Game::Game(ui::App& app, ui::Sound& sound, const ui::Pictures& pictures, std::filesystem::path dataDir,
           uint64_t seed, const ui::Translator& translator)
    : app_(app),
      sound_(sound),
      pictures_(pictures),
      dataDir_(std::move(dataDir)),
      seed_(seed),
      random_(seed),
      translator_(translator) {
    app_.SetTitle("Role Playing Game");
    app_.SetCloseHandler([this] { EndProgram(); });
}

Game::~Game() {
    app_.SetCloseHandler(nullptr);
}

const ui::Translator& Game::JapaneseTexts() {
    static const ui::NoTranslation japanese;
    return japanese;
}

SystemInfo& Game::SysInfo() {
    if (!sysInfo_) sysInfo_ = MakePlatformSystemInfo();
    return *sysInfo_;
}

void Game::SetSystemInfo(std::unique_ptr<SystemInfo> info) { sysInfo_ = std::move(info); }

void Game::PlaySound(std::string_view name, bool playOnce) { sound_.Play(name, playOnce); }
void Game::StopSound() { sound_.Stop(); }

void Game::Start() { ShowField(); }

FieldScreen* Game::Field() const { return app_.Find<FieldScreen>(); }
BattleScreen* Game::Battle() const { return app_.Find<BattleScreen>(); }
StatusScreen* Game::Status() const { return app_.Find<StatusScreen>(); }
ShopScreen* Game::Shop() const { return app_.Find<ShopScreen>(); }
WarpDoorScreen* Game::WarpDoor() const { return app_.Find<WarpDoorScreen>(); }
EndingScreen* Game::Ending() const { return app_.Find<EndingScreen>(); }
HowToScreen* Game::HowTo() const { return app_.Find<HowToScreen>(); }
AboutScreen* Game::About() const { return app_.Find<AboutScreen>(); }

namespace {
// Shows the open screen of type S, or builds, loads and shows a new one.
template <class S>
S& ShowOrOpen(Game& game, ui::App& app) {
    if (S* s = app.Find<S>()) {
        app.Show(*s);
        return *s;
    }
    auto screen = std::make_unique<S>(game);
    // The texts the screen declares with its widgets, in the player's language.
    ui::TranslateLabels(*screen, game.Translator());
    return app.Open(std::move(screen));
}
}  // namespace

FieldScreen& Game::ShowField() { return ShowOrOpen<FieldScreen>(*this, app_); }
BattleScreen& Game::ShowBattle() { return ShowOrOpen<BattleScreen>(*this, app_); }
StatusScreen& Game::ShowStatus() { return ShowOrOpen<StatusScreen>(*this, app_); }
ShopScreen& Game::ShowShop() { return ShowOrOpen<ShopScreen>(*this, app_); }
WarpDoorScreen& Game::ShowWarpDoor() { return ShowOrOpen<WarpDoorScreen>(*this, app_); }
EndingScreen& Game::ShowEnding() { return ShowOrOpen<EndingScreen>(*this, app_); }
HowToScreen& Game::ShowHowTo() { return ShowOrOpen<HowToScreen>(*this, app_); }
AboutScreen& Game::ShowAbout() { return ShowOrOpen<AboutScreen>(*this, app_); }

void Game::EndProgram() {
    app_.CloseAll();
    // The field's unload step stops the sound; stop it here too for the screens
    // that close without the field (the ending).
    StopSound();
}

}  // namespace veldane
