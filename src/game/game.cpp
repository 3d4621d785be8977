#include "game/game.h"

#include "battle/battle_screen.h"
#include "battle/battle_values.h"
#include "field/field_screen.h"
#include "field/field_values.h"
#include "game/log.h"
#include "game/save_keeper.h"
#include "game/settings_store.h"
#include "screens/about_screen.h"
#include "screens/ending_screen.h"
#include "screens/howto_screen.h"
#include "screens/settings_screen.h"
#include "screens/warp_door_screen.h"
#include "shop/shop_screen.h"
#include "status/status_screen.h"
#include "status/status_values.h"

namespace veldane {

struct Game::KeptValues {
    FieldValues field;
    BattleValues battle;
    StatusValues status;
};

Game::Game(const GameServices& services, std::filesystem::path dataDir, uint64_t seed)
    : kept_(std::make_unique<KeptValues>()),
      fieldValues(kept_->field),
      battleValues(kept_->battle),
      statusValues(kept_->status),
      app_(services.app),
      sound_(services.sound),
      pictures_(services.pictures),
      sysInfo_(services.systemInfo),
      log_(services.log),
      translations_(services.translations),
      languageListener_(services.languageListener),
      translator_(&services.translator),
      presentation_(services.presentation),
      dataDir_(std::move(dataDir)),
      seed_(seed),
      random_(seed) {
    app_.SetTitle("Role Playing Game");
    app_.SetCloseHandler([this] { EndProgram(); });
    // The settings window opens from every full screen (a battle, a shop, the status
    // screen), not only from the field's menu bar: the screen behind keeps its state.
    app_.SetCommandHandler([this](ui::Command command) {
        if (command != ui::Command::Settings) return false;
        ShowSettings();
        return true;
    });
    // Full screen by its key is the player's choice as much as by the settings window's row.
    app_.SetFullScreenHandler([this](bool on) { FullScreenChosen(on); });
}

Game::~Game() {
    app_.SetCommandHandler(nullptr);
    app_.SetFullScreenHandler(nullptr);
    app_.SetCloseHandler(nullptr);
}

void Game::PlaySound(std::string_view name, bool playOnce) { sound_.Play(name, playOnce); }
void Game::StopSound() { sound_.Stop(); }

void Game::UseSaves(SaveStore& store, bool freshStart) {
    saves_ = std::make_unique<SaveKeeper>(*this, store, freshStart);
}

bool Game::SaveProgress() {
    if (!saves_ || saves_->Closing()) return true;
    progressLost_ = true;
    return false;
}

void Game::FixedBattleAhead(Cell from) {
    if (saves_) saves_->FixedBattleAhead(from);
}

void Game::Start() {
    ShowField();
    // The notices tell of this machine's files (settings it could not read, a missing
    // folder), not of the game: a recording of the run leaves their boxes out, so that it
    // replays on a machine that has no such notice to give.
    ui::InputLog* log = app_.GetInputLog();
    app_.SetInputLog(nullptr);
    for (const auto& [title, text] : startNotices_) app_.MsgBox(text, title, ui::BoxButtons::OkOnly);
    app_.SetInputLog(log);
    startNotices_.clear();
    if (saves_) saves_->Begin();
}

FieldScreen* Game::Field() const { return app_.Find<FieldScreen>(); }
BattleScreen* Game::Battle() const { return app_.Find<BattleScreen>(); }
StatusScreen* Game::Status() const { return app_.Find<StatusScreen>(); }
ShopScreen* Game::Shop() const { return app_.Find<ShopScreen>(); }
WarpDoorScreen* Game::WarpDoor() const { return app_.Find<WarpDoorScreen>(); }
EndingScreen* Game::Ending() const { return app_.Find<EndingScreen>(); }
HowToScreen* Game::HowTo() const { return app_.Find<HowToScreen>(); }
AboutScreen* Game::About() const { return app_.Find<AboutScreen>(); }
SettingsScreen* Game::SettingsWindow() const { return app_.Find<SettingsScreen>(); }
FieldPanel* Game::Panel() const { return Field(); }
const ui::Screen* Game::FieldWindow() const { return Field(); }

void Game::HideField() {
    if (FieldScreen* field = Field()) app_.Hide(*field);
}

void Game::CloseField() {
    if (FieldScreen* field = Field()) app_.Close(*field);
}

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

FieldScreen& Game::ShowField() {
    FieldScreen* field = Field();
    const bool back = field && app_.MainScreen() != field;
    FieldScreen& shown = ShowOrOpen<FieldScreen>(*this, app_);
    if (back && saves_) saves_->FieldBack();
    return shown;
}

// The field's state as it hands over to a full screen is what a close from there saves.
BattleScreen& Game::ShowBattle() {
    if (saves_) saves_->FieldHandsOver();
    return ShowOrOpen<BattleScreen>(*this, app_);
}
StatusScreen& Game::ShowStatus() {
    if (saves_) saves_->FieldHandsOver();
    return ShowOrOpen<StatusScreen>(*this, app_);
}
ShopScreen& Game::ShowShop() {
    if (saves_) saves_->FieldHandsOver();
    return ShowOrOpen<ShopScreen>(*this, app_);
}
WarpDoorScreen& Game::ShowWarpDoor() { return ShowOrOpen<WarpDoorScreen>(*this, app_); }
EndingScreen& Game::ShowEnding() {
    if (saves_) saves_->Finished();
    return ShowOrOpen<EndingScreen>(*this, app_);
}
HowToScreen& Game::ShowHowTo() { return ShowOrOpen<HowToScreen>(*this, app_); }
AboutScreen& Game::ShowAbout() { return ShowOrOpen<AboutScreen>(*this, app_); }
SettingsScreen& Game::ShowSettings() { return ShowOrOpen<SettingsScreen>(*this, app_); }

void Game::SetKeyBindings(KeyBindings keys) {
    keys_ = std::move(keys);
    if (FieldScreen* field = Field()) field->BuildMenu();
}

void Game::FullScreenChosen(bool on) {
    // Chosen anew, it replaces a --fullscreen of this run and is remembered, as a choice
    // in the settings window is.
    overrides_.fullScreen.reset();
    if (settings_.fullScreen != on) {
        std::string error;
        if (!RememberSettings([on](Settings& s) { s.fullScreen = on; }, error))
            log_.Write("full screen cannot be remembered: " + error);
    }
    SettingsChangedOutside();
}

void Game::SettingsChangedOutside() {
    if (SettingsScreen* s = SettingsWindow()) s->Refresh();
}

bool Game::ChangeScale(int scale, std::string& error) {
    if (!presentation_) {
        error = "the window's size cannot be changed here";
        return false;
    }
    if (!presentation_->SetScale(scale, error)) return false;
    // The screens place themselves in the desktop's twips, which the scale divides: the
    // full screens are centred again, as each was when it opened. Side windows keep to
    // the desktop through the platform's placing.
    app_.SetDesktop(presentation_->UsableDesktop());
    for (const auto& screen : app_.Screens())
        if (screen->Kind() == ui::WindowKind::Main) screen->CentreOnDesktop();
    return true;
}

void Game::EndProgram() {
    SaveProgress();
    app_.CloseAll();
    // The field's unload step stops the sound; stop it here too for the screens
    // that close without the field (the ending).
    StopSound();
}

bool Game::RememberSettings(const SettingsChange& change, std::string& error) {
    change(settings_);
    if (!settingsStore_) return true;  // a run that keeps nothing: held for this run
    return settingsStore_->Change(change, error);
}

bool Game::ChangeLanguage(const std::string& code, std::string& error) {
    if (code == translator_->Language()) return true;
    if (!translations_) {
        error = "no other language is installed";
        return false;
    }
    std::unique_ptr<ui::Translator> next = translations_->Load(code, error);
    if (!next) {
        if (error.empty()) error = "the texts of the language " + code + " cannot be loaded";
        return false;
    }
    if (languageListener_ && !languageListener_->LanguageChanging(*next, error)) return false;
    loadedTranslator_ = std::move(next);
    translator_ = loadedTranslator_.get();
    for (const auto& screen : app_.Screens()) ui::RetranslateScreen(*screen, *translator_);
    return true;
}

}  // namespace veldane
