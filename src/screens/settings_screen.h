#pragma once
// The settings window "設定": the language, the volume and the sound, the window's size and
// full screen, and the keys and gamepad buttons of every game key and command. A side
// window of its own beside the field, which takes the keyboard while it is open (the field
// takes no keys meanwhile). Every row is a button: the arrows Up and Down (and Tab) move
// between them, Left and Right change the value of the row, Space (Enter) presses it, "V"
// (Esc) closes the window; the mouse presses the buttons too, and a gamepad is read as the
// keys it is bound to.
//
// Each change applies at once and is remembered at once. One that cannot be applied, or
// remembered, is said in the window's message line; the value stays the last good one.
//
// A key row waits for the next key or button pressed (read by its name, not as a game key)
// and gives it to the row's action by the rules of the key bindings: a key of another
// action moves (said), unless it is that action's only one; a key the desktop keeps is
// refused. A key the action has already is taken away from it, unless it is the last, or
// the last key on the keyboard of an action the game cannot be played without. Up and Down
// move between rows; the volume's "-" and "+" make one row.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/key_bindings.h"
#include "game/game.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace veldane {

class SettingsScreen : public ui::Screen {
public:
    explicit SettingsScreen(Game& game);
    void OnLoad() override;
    void OnUnload() override;
    bool PreviewKey(int vk, bool repeat) override;

    // Language: the other one of 日本語 / English.
    void SwitchLanguage();
    // Volume in steps of kVolumeStep, 0 to 100.
    void StepVolume(int steps);
    void ToggleSound();
    // The next (or previous) scale that fits the desktop; wraps when wrap is given.
    void StepScale(int steps, bool wrap);
    void ToggleFullScreen();
    // Waits for the new key or button of an action (see above).
    void AskKeyFor(GameAction action);
    // What a key or button pressed while waiting does to the action waited for.
    void TakeInput(const std::string& input);
    void RestoreDefaultKeys();
    // What the window shows changed from elsewhere (full screen by its key, the keys given
    // back to the player after a replay): a key row waits no more, every value shows anew.
    void Refresh();

    // The action a key row waits for, if any.
    const std::optional<GameAction>& Waiting() const { return waiting_; }

    static constexpr int kVolumeStep = 10;
    static constexpr int kRows = 5;  // language, volume, sound, size, full screen
    static constexpr int kRowTop = 240;
    static constexpr int kRowStep = 330;
    static constexpr int kKeysLeft = 2880;

    // The settings on the left.
    ui::Label lblLanguage{*this, 120, kRowTop + 0 * kRowStep + 30, 1080, 255, N_("言語")};
    ui::Label lblVolume{*this, 120, kRowTop + 1 * kRowStep + 30, 1080, 255, N_("音量")};
    ui::Label lblSound{*this, 120, kRowTop + 2 * kRowStep + 30, 1080, 255, N_("音")};
    ui::Label lblScale{*this, 120, kRowTop + 3 * kRowStep + 30, 1080, 255, N_("大きさ")};
    ui::Label lblFullScreen{*this, 120, kRowTop + 4 * kRowStep + 30, 1080, 255, N_("全画面")};
    ui::Label lblVolumeValue{*this, 1650, kRowTop + 1 * kRowStep + 30, 660, 255};
    // What happened last: a key moved, a value that could not be applied or remembered.
    ui::Label lblMessage{*this, 120, kRowTop + 7 * kRowStep + 90, 2580, 1560};
    // The keys on the right: one row per action.
    ui::Label lblKeys{*this, kKeysLeft, kRowTop + 30, 4800, 255, N_("キーとボタン")};
    std::array<std::unique_ptr<ui::Label>, kGameActions> lblAction;

    ui::Button cmdLanguage;
    ui::Button cmdVolumeDown;
    ui::Button cmdVolumeUp;
    ui::Button cmdSound;
    ui::Button cmdScale;
    ui::Button cmdFullScreen;
    std::array<std::unique_ptr<ui::Button>, kGameActions> cmdKeys;
    ui::Button cmdRestore;
    ui::Button cmdClose;

    // The action's name as the window shows it.
    std::string ActionText(GameAction action) const;
    // An action's inputs as its row shows them ("Up, Pad:DPadUp, Pad:StickUp").
    static std::string InputsText(const KeyBindings& keys, GameAction action);

private:
    // Every value and text from what holds now.
    void ShowValues();
    void Say(const std::string& message);
    // Remembers a value changed in this window (only that value: another copy of the game
    // may have changed others); a failure is said.
    void Remember(const SettingsChange& change);
    // The end of a change of one value: applied, it is the player's choice from now on
    // (remembered, the command line's value for this run dropped); else failure is said.
    // The window shows what holds either way.
    template <class T>
    void Keep(bool applied, const std::string& failure, T Settings::*member, T value,
              std::optional<T> SettingsOverrides::*chosen);
    // Applies new key bindings to the game and the platform and remembers them.
    void UseKeys(const KeyBindings& keys);
    void StopWaiting();

    Game& game_;
    std::optional<GameAction> waiting_;
    std::string unsaved_;  // why the last change could not be remembered
};

}  // namespace veldane
