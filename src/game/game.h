#pragma once
// Game: owns the one GameState, the random generator and every screen; screens reach
// each other through it. Nothing here knows the platform: the window toolkit, sound,
// pictures and the way to the operating system come in from outside (GameServices), so
// tests build as many independent games as they like.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/key_bindings.h"
#include "core/random.h"
#include "core/settings_format.h"
#include "core/texts.h"
#include "ui/app.h"
#include "ui/pictures.h"
#include "ui/presentation.h"
#include "ui/sound.h"
#include "ui/translator.h"

namespace veldane {

class FieldScreen;
class BattleScreen;
class StatusScreen;
class ShopScreen;
class WarpDoorScreen;
class EndingScreen;
class HowToScreen;
class AboutScreen;
class SettingsScreen;
class SystemInfo;
class FieldPanel;
struct FieldValues;
struct BattleValues;
struct StatusValues;
class SaveStore;
class SettingsStore;
class Log;
class SaveKeeper;
struct Cell;

// What the game uses and does not own: the program passes the platform's, the headless
// game its own stand-ins. Each must outlive the Game.
struct GameServices {
    ui::App& app;
    ui::Sound& sound;
    const ui::Pictures& pictures;
    SystemInfo& systemInfo;  // the about dialog's registry and program starter
    Log& log;                // messages for whoever started the program (stderr)
    // The player's language; by default the game's own Japanese.
    const ui::Translator& translator = ui::JapaneseTexts();
    // The other languages' texts, for a change of language while the game runs (none: the
    // language cannot be changed).
    const ui::TranslationSource* translations = nullptr;
    // The platform, told of a change of language before any screen shows it (none: no one).
    ui::LanguageListener* languageListener = nullptr;
    // The volume, the window's scale and full screen, and the keys as the settings window
    // changes them while the game runs; none: the window says they cannot be changed.
    ui::Presentation* presentation = nullptr;
};

class Game {
public:
    // dataDir holds MAP.TXT and the sound folder.
    Game(const GameServices& services, std::filesystem::path dataDir, uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& State() { return state_; }
    Random& Rng() { return random_; }
    ui::App& App() { return app_; }
    const ui::Pictures& Pictures() const { return pictures_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    uint64_t Seed() const { return seed_; }
    SystemInfo& SysInfo() { return sysInfo_; }
    Log& Logger() { return log_; }

    // The game's own language: every text as written.
    static const ui::Translator& JapaneseTexts() { return ui::JapaneseTexts(); }
    const ui::Translator& Translator() const { return *translator_; }
    // A text of the game in the player's language. With arguments the text is a pattern:
    // "{0}", "{1}" ... take the arguments (texts of the game in the player's language,
    // other names as they are, numbers in plain decimal). The text keeps its Japanese and
    // its arguments: a label, caption or button given it follows a change of language.
    ui::Translated Tr(std::string_view japanese) const {
        return ui::Translated(*translator_, ui::TextSource::Of(std::string(japanese)));
    }
    template <class... Args>
    ui::Translated Tr(std::string_view pattern, const Args&... args) const {
        return ui::Translated(*translator_, ui::TextSource{std::string(pattern), true, {Piece(args)...}});
    }

private:
    struct KeptValues;
    std::unique_ptr<KeptValues> kept_;  // declared before the references into it

public:
    // Values each screen keeps across its closings; each type is declared beside its
    // screen (field/field_values.h, battle/battle_values.h, status/status_values.h).
    FieldValues& fieldValues;
    BattleValues& battleValues;
    StatusValues& statusValues;

    // Music and jingles, one channel.
    void PlaySound(std::string_view name, bool playOnce);
    void StopSound();

    // Keeps the player's progress in store from the next Start on: the game offers to
    // continue the last save (freshStart: starts anew and keeps that save aside). The
    // store must outlive the Game.
    void UseSaves(SaveStore& store, bool freshStart);
    // Writes the save now, as a close request does (nothing when saves are not kept), and
    // waits for the write; one that fails is said in a box. False then.
    bool SaveProgress();
    // The last save, at the close, could not be written: the program ends with status 1.
    bool ProgressLost() const { return progressLost_; }
    // The field's step that is under way ends in a fixed battle, which cannot be fled: a
    // close during that fight saves the field as it was before the step (the hero back
    // on from), so the continued game meets the same fight with the next step.
    void FixedBattleAhead(Cell from);

    // A message for the player in a box as the game starts, over the field, before any
    // question about the save (e.g. that a file of the player's could not be read).
    void TellAtStart(std::string title, std::string text) {
        startNotices_.push_back({std::move(title), std::move(text)});
    }

    // The player's keys (the defaults until set), for the texts that name a key: the menu
    // bar shows the key of each entry's command (at once, when it is up).
    void SetKeyBindings(KeyBindings keys);
    const KeyBindings& Keys() const { return keys_; }
    // The keys or full screen changed from outside the settings window (a replay handing
    // the game over, the full-screen key): the window, when open, shows what holds now.
    void SettingsChangedOutside();

    // How the game is presented (sound, scale, full screen, keys); null when nobody can
    // change it.
    ui::Presentation* Presentation() const { return presentation_; }
    // Every window takes its size at the display scale given, and each full screen is
    // centred on the desktop at that scale again; every screen keeps its state. False with
    // the reason when the scale cannot be used (it does not fit): nothing changed.
    bool ChangeScale(int scale, std::string& error);

    // The player's settings: those remembered (the defaults when none are), the store
    // that keeps changes (none in a seeded run or a replay: nothing is written), and the
    // values the command line gave for this run only. Set before Start.
    void UseSettings(SettingsStore* store, Settings remembered, SettingsOverrides overrides = {}) {
        settingsStore_ = store;
        settings_ = std::move(remembered);
        overrides_ = overrides;
    }
    // The player's own choices, as remembered: never the command line's run-only values.
    const Settings& RememberedSettings() const { return settings_; }
    // The command line's values for this run only (--scale, --volume, --mute,
    // --fullscreen), and the settings this run uses: the remembered ones with those over
    // them. A value the player then chooses anew replaces the command line's: the chooser
    // remembers it and drops it from the overrides (SetOverrides).
    const SettingsOverrides& Overrides() const { return overrides_; }
    void SetOverrides(SettingsOverrides overrides) { overrides_ = overrides; }
    Settings RunSettings() const { return overrides_.AppliedTo(settings_); }
    // Remembers a change of settings at once: made to this run's remembered settings and to
    // those the store keeps (only the values the change sets: another copy of the game may
    // have changed others meanwhile, and those stay). False with the reason when it could
    // not be written; it holds for this run all the same.
    bool RememberSettings(const SettingsChange& change, std::string& error);
    // The player turned full screen on or off by its key (F11, Alt+Enter): remembered as
    // a choice in the settings window is (the command line's --fullscreen for this run
    // gives way to it), and the settings window, when open, shows it. One that cannot be
    // written is said on the log; it holds for this run all the same.
    void FullScreenChosen(bool on);

    // Every text on every open window changes to the language code ("ja", "en") at once,
    // each screen keeping its state: the texts loaded from the translation source, the
    // platform told (fonts, line breaking, its own texts), then every open screen, shown
    // or hidden, shows its texts anew. The language in use already: nothing to do, true.
    // False with the reason when that language's texts cannot be loaded or shown: the
    // game stays in the language it had, every text as it was.
    bool ChangeLanguage(const std::string& code, std::string& error);

    // Opens the field screen, the program's main window; its load step starts the game.
    void Start();

    // The open screens (null when closed).
    FieldScreen* Field() const;
    BattleScreen* Battle() const;
    StatusScreen* Status() const;
    ShopScreen* Shop() const;
    WarpDoorScreen* WarpDoor() const;
    EndingScreen* Ending() const;
    HowToScreen* HowTo() const;
    AboutScreen* About() const;
    SettingsScreen* SettingsWindow() const;
    // The field's side panel, while the field is open (null when it is closed).
    FieldPanel* Panel() const;
    // The field as a window on the desktop (null when closed), and its hiding and closing.
    const ui::Screen* FieldWindow() const;
    void HideField();
    void CloseField();

    // Show a screen: a closed one is built afresh and loaded first.
    FieldScreen& ShowField();
    BattleScreen& ShowBattle();
    StatusScreen& ShowStatus();
    ShopScreen& ShowShop();
    WarpDoorScreen& ShowWarpDoor();
    EndingScreen& ShowEnding();
    HowToScreen& ShowHowTo();
    AboutScreen& ShowAbout();
    SettingsScreen& ShowSettings();

    // A close request on the main window: every screen closes (the field's unload step
    // stops the sound) and the program ends.
    void EndProgram();

private:
    template <class T>
    static ui::TextSource Piece(const T& value) {
        if constexpr (std::is_base_of_v<ui::Translated, T>) return value.Source();
        else if constexpr (std::is_arithmetic_v<T>) return ui::TextSource::AsIs(std::to_string(value));
        else return ui::TextSource::AsIs(std::string(value));
    }

    ui::App& app_;
    ui::Sound& sound_;
    const ui::Pictures& pictures_;
    SystemInfo& sysInfo_;
    Log& log_;
    const ui::TranslationSource* translations_;
    ui::LanguageListener* languageListener_;
    std::unique_ptr<ui::Translator> loadedTranslator_;  // a language changed to while running
    const ui::Translator* translator_;                  // the language in use
    ui::Presentation* presentation_;
    std::filesystem::path dataDir_;
    uint64_t seed_;
    GameState state_;
    Random random_;
    std::unique_ptr<SaveKeeper> saves_;
    bool progressLost_ = false;
    std::vector<std::pair<std::string, std::string>> startNotices_;  // title, text
    KeyBindings keys_ = KeyBindings::Defaults();
    SettingsStore* settingsStore_ = nullptr;
    Settings settings_;
    SettingsOverrides overrides_;
};

}  // namespace veldane
