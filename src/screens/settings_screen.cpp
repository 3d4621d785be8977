/*
 * Builds the settings window as rows of buttons whose lambdas call the change methods. Each change
 * stops any key wait, applies the value through the presentation or the game, and ends in Keep or
 * UseKeys, which remember it; Say and ShowValues then redraw from what holds. The key rows share
 * one waiting_ action: AskKeyFor sets it and starts a capture, and TakeInput or StopWaiting clears
 * it. A failure to remember is held in unsaved_ and reaches the message line with the next Say.
 */
#include "screens/settings_screen.h"

#include <algorithm>
#include <vector>

#include "screens/howto_screen.h"

namespace veldane {

namespace {
const ui::Font kTextFont{ui::FontFace::PGothic, 9, false};

// The languages offered, each named in itself: the same words in either language.
struct LanguageInfo {
    const char* code;
    const char* name;
};
constexpr LanguageInfo kLanguages[] = {{"ja", "日本語"}, {"en", "English"}};

// A code not in kLanguages shows as the code itself, so "fr" shows "fr".
std::string LanguageName(const std::string& code) {
    for (const LanguageInfo& l : kLanguages)
        if (code == l.code) return l.name;
    return code;
}

// The actions in the order of their rows, each with its name in the window.
struct ActionRow {
    GameAction action;
    const char* name;
};
// Index i here is also the index of lblAction[i] and cmdKeys[i], so this order is the order of the
// key rows on screen.
constexpr std::array<ActionRow, kGameActions> kActionRows{{
    {GameAction::Up, N_("上へ")},
    {GameAction::Down, N_("下へ")},
    {GameAction::Left, N_("左へ")},
    {GameAction::Right, N_("右へ")},
    {GameAction::Confirm, N_("決定")},
    {GameAction::Cancel, N_("キャンセル")},
    {GameAction::Status, N_("ステータス画面")},
    {GameAction::HowToPlay, N_("遊び方")},
    {GameAction::About, N_("バージョン情報")},
    {GameAction::Settings, N_("設定")},
    {GameAction::MenuBar, N_("メニュー")},
    {GameAction::FullScreen, N_("全画面")},
}};

constexpr int kButtonHeight = 300;
constexpr int kValueLeft = 1260;
constexpr int kValueWidth = 1440;
constexpr int kActionWidth = 1440;
// With kKeysLeft 2880 this is 2880 + 1440 + 60 = 4380, and kWidth below is 4380 + 3750 + 120 =
// 8250.
constexpr int kInputsLeft = SettingsScreen::kKeysLeft + kActionWidth + 60;
constexpr int kInputsWidth = 3750;
constexpr int kWidth = kInputsLeft + kInputsWidth + 120;
// One row below the heading lblKeys: 240 + 330 = 570; kHeight adds kGameActions rows of 330 and a
// margin of 210.
constexpr int kKeysTop = SettingsScreen::kRowTop + SettingsScreen::kRowStep;
constexpr int kHeight = kKeysTop + kGameActions * SettingsScreen::kRowStep + 210;

// Example: the size row is RowTop(3) = 240 + 3 * 330 = 1230.
int RowTop(int row) { return SettingsScreen::kRowTop + row * SettingsScreen::kRowStep; }
}  // namespace

SettingsScreen::SettingsScreen(Game& game)
    : ui::Screen(game.App(), ui::WindowKind::Side),
      cmdLanguage(*this, kValueLeft, RowTop(0), kValueWidth, kButtonHeight, "", [this] { SwitchLanguage(); }),
      cmdVolumeDown(*this, kValueLeft, RowTop(1), 360, kButtonHeight, "-", [this] { StepVolume(-1); }),
      cmdVolumeUp(*this, kValueLeft + kValueWidth - 360, RowTop(1), 360, kButtonHeight, "+",
                  [this] { StepVolume(1); }),
      cmdSound(*this, kValueLeft, RowTop(2), kValueWidth, kButtonHeight, "", [this] { ToggleSound(); }),
      cmdScale(*this, kValueLeft, RowTop(3), kValueWidth, kButtonHeight, "", [this] { StepScale(1, true); }),
      cmdFullScreen(*this, kValueLeft, RowTop(4), kValueWidth, kButtonHeight, "", [this] { ToggleFullScreen(); }),
      cmdRestore(*this, 120, RowTop(5) + 90, 2580, kButtonHeight, "", [this] { RestoreDefaultKeys(); }),
      cmdClose(*this, 120, RowTop(6) + 90, 2580, kButtonHeight, "", [this] { game_.App().Close(*this); }),
      game_(game) {
    SetCaption(game_.Tr("設定"));
    // A dialog: it takes the keys while it is open, so the field takes none.
    SetDialog(true);
    SetTakesAllKeys(true);
    SetBackColor(ui::colours::kLightGrey);
    // The action rows are made at run time, one label and one button per entry of kActionRows;
    // each button's lambda captures its action by value so it asks for its own row.
    for (size_t i = 0; i < kActionRows.size(); ++i) {
        const int top = kKeysTop + static_cast<int>(i) * kRowStep;
        lblAction[i] = std::make_unique<ui::Label>(*this, kKeysLeft, top + 30, kActionWidth, 255);
        const GameAction action = kActionRows[i].action;
        cmdKeys[i] = std::make_unique<ui::Button>(*this, kInputsLeft, top, kInputsWidth, kButtonHeight, "",
                                                  [this, action] { AskKeyFor(action); });
    }
    for (ui::Label* l : {&lblLanguage, &lblVolume, &lblSound, &lblScale, &lblFullScreen, &lblVolumeValue,
                         &lblMessage, &lblKeys})
        l->SetFont(kTextFont);
    for (auto& l : lblAction) l->SetFont(kTextFont);
    lblVolumeValue.SetAlignment(ui::Align::Centre);
    // Esc ("V") closes the window.
    cmdClose.SetCancel(true);
    SetFocusedButton(&cmdLanguage);
    // Called after the loop, as ShowValues writes into every lblAction and cmdKeys entry.
    ShowValues();
}

void SettingsScreen::OnLoad() {
    SetSize(kWidth, kHeight);
    PlaceBesideField(*this, game_);
}

// Closing the window ends a key wait, so the presentation's capture is stopped if a row was
// waiting.
void SettingsScreen::OnUnload() { StopWaiting(); }

// An action not listed in kActionRows falls back to ActionName's untranslated text.
std::string SettingsScreen::ActionText(GameAction action) const {
    for (const ActionRow& row : kActionRows)
        if (row.action == action) return game_.Tr(row.name);
    return std::string(ActionName(action));
}

std::string SettingsScreen::InputsText(const KeyBindings& keys, GameAction action) {
    // The keyboard's first, then the gamepad's.
    std::vector<std::string> inputs = keys.InputsOf(action);
    // stable_partition keeps the order within each group: "Pad:A, Space, Enter" becomes "Space,
    // Enter, Pad:A".
    std::stable_partition(inputs.begin(), inputs.end(), [](const std::string& i) { return !i.starts_with("Pad:"); });
    std::string text;
    for (const std::string& input : inputs) {
        if (!text.empty()) text += ", ";
        // Alt pressed and let go alone is what a player calls Alt.
        text += input == "LoneAlt" ? "Alt" : input;
    }
    return text;
}

void SettingsScreen::ShowValues() {
    // The texts declared with the widgets are the game's own; each shows in the player's
    // language from here, so a change of language shows at once.
    SetCaption(game_.Tr("設定"));
    lblLanguage.SetText(game_.Tr("言語"));
    lblVolume.SetText(game_.Tr("音量"));
    lblSound.SetText(game_.Tr("音"));
    lblScale.SetText(game_.Tr("大きさ"));
    lblFullScreen.SetText(game_.Tr("全画面"));
    lblKeys.SetText(game_.Tr("キーとボタン"));
    for (size_t i = 0; i < kActionRows.size(); ++i) lblAction[i]->SetText(game_.Tr(kActionRows[i].name));
    cmdRestore.SetCaption(game_.Tr("キーを初期設定に戻す"));
    cmdClose.SetCaption(game_.Tr("閉じる"));

    // The language button shows the language's own name from kLanguages, not a translation.
    cmdLanguage.SetCaption(LanguageName(game_.Translator().Language()));
    ui::Presentation* p = game_.Presentation();
    const Settings& remembered = game_.RememberedSettings();
    // Without a presentation the remembered settings supply volume and sound, the size shows "-"
    // and full screen shows off.
    const int volume = p ? p->Volume() : remembered.volume;
    const bool muted = p ? p->Muted() : remembered.mute;
    lblVolumeValue.SetText(std::to_string(volume));
    cmdSound.SetCaption(muted ? game_.Tr("オフ") : game_.Tr("オン"));
    cmdScale.SetCaption(p ? game_.Tr("{0}倍", p->Scale()) : ui::Translated::AsIs("-"));
    cmdFullScreen.SetCaption((p && p->FullScreen()) ? game_.Tr("オン") : game_.Tr("オフ"));
    const KeyBindings& keys = game_.Keys();
    for (size_t i = 0; i < kActionRows.size(); ++i) {
        const GameAction action = kActionRows[i].action;
        // The row being waited for shows a prompt in place of its inputs.
        if (waiting_ == action) cmdKeys[i]->SetCaption(game_.Tr("キーかボタンを押してください"));
        else cmdKeys[i]->SetCaption(InputsText(keys, action));
    }
}

void SettingsScreen::Say(const std::string& message) {
    // A change that applied but could not be remembered says both.
    std::string text = message;
    // Example: with unsaved_ "X", Say("") shows "X" and Say("A") shows "A\nX"; unsaved_ is then
    // cleared so it shows once.
    if (!unsaved_.empty()) text += (text.empty() ? "" : "\n") + unsaved_;
    unsaved_.clear();
    lblMessage.SetText(text);
}

// True means the key was used here; false leaves it unhandled by this method. The repeat flag is
// not looked at.
bool SettingsScreen::PreviewKey(int vk, bool /*repeat*/) {
    // Up and Down move between rows: the volume's "-" and "+" are one row (Tab goes from
    // one to the other). The other rows have one button each, in order.
    if ((vk == ui::keys::kUp || vk == ui::keys::kDown) &&
        (FocusedButton() == &cmdVolumeDown || FocusedButton() == &cmdVolumeUp)) {
        // From either volume button, Down goes to sound and Up to language; the cast gives both
        // branches one pointer type.
        SetFocusedButton(vk == ui::keys::kDown ? static_cast<ui::Button*>(&cmdSound) : &cmdLanguage);
        return true;
    }
    if (vk == ui::keys::kUp && FocusedButton() == &cmdSound) {
        SetFocusedButton(&cmdVolumeDown);
        return true;
    }
    // Right steps +1 and Left -1 for volume and size; language, sound and full screen toggle on
    // either arrow.
    if (vk != ui::keys::kLeft && vk != ui::keys::kRight) return false;
    const int step = vk == ui::keys::kRight ? 1 : -1;
    const ui::Button* focused = FocusedButton();
    if (focused == &cmdLanguage) SwitchLanguage();
    else if (focused == &cmdVolumeDown || focused == &cmdVolumeUp) StepVolume(step);
    else if (focused == &cmdSound) ToggleSound();
    else if (focused == &cmdScale) StepScale(step, false);
    else if (focused == &cmdFullScreen) ToggleFullScreen();
    else return false;  // the other rows: the arrows move between them
    return true;
}

void SettingsScreen::Remember(const SettingsChange& change) {
    std::string error;
    // The error text is only stored in unsaved_; it shows with the next Say.
    if (!game_.RememberSettings(change, error)) unsaved_ = game_.Tr("設定を記録できませんでした。\n{0}", error);
}

void SettingsScreen::SwitchLanguage() {
    StopWaiting();
    const std::string now = game_.Translator().Language();
    // Any language other than "ja" switches to "ja".
    const std::string next = now == "ja" ? "en" : "ja";
    std::string error;
    // When the switch fails nothing is remembered and the error is shown.
    if (!game_.ChangeLanguage(next, error)) {
        Say(game_.Tr("言語を切り替えられませんでした。\n{0}", error));
        ShowValues();
        return;
    }
    // Remember runs before Say, so a failure to remember appears in the same message.
    Remember([next](Settings& s) { s.language = next; });
    Say("");
    ShowValues();
}

template <class T>
void SettingsScreen::Keep(bool applied, const std::string& failure, T Settings::*member, T value,
                          std::optional<T> SettingsOverrides::*chosen) {
    if (applied) {
        // A value chosen here is the player's from now on, also where the command line gave
        // this run another one.
        SettingsOverrides overrides = game_.Overrides();
        (overrides.*chosen).reset();
        game_.SetOverrides(overrides);
        Remember([member, value](Settings& s) { s.*member = value; });
    }
    Say(applied ? std::string() : failure);
    ShowValues();
}

void SettingsScreen::StepVolume(int steps) {
    StopWaiting();
    ui::Presentation* p = game_.Presentation();
    if (!p) return;
    // The volume snaps to the step grid: at 35, +1 gives (3 + 1) * 10 = 40 and -1 gives 20; the
    // result is clamped to 0..kMaxVolume.
    const int volume = std::clamp((p->Volume() / kVolumeStep + steps) * kVolumeStep, 0, kMaxVolume);
    // At a limit nothing is applied, remembered or said.
    if (volume == p->Volume()) return;
    std::string error;
    const bool applied = p->SetVolume(volume, error);
    Keep(applied, game_.Tr("音を変えられませんでした。\n{0}", error), &Settings::volume, volume, &SettingsOverrides::volume);
}

void SettingsScreen::ToggleSound() {
    StopWaiting();
    ui::Presentation* p = game_.Presentation();
    if (!p) return;
    const bool mute = !p->Muted();
    std::string error;
    const bool applied = p->SetMute(mute, error);
    Keep(applied, game_.Tr("音を変えられませんでした。\n{0}", error), &Settings::mute, mute, &SettingsOverrides::mute);
}

void SettingsScreen::StepScale(int steps, bool wrap) {
    StopWaiting();
    ui::Presentation* p = game_.Presentation();
    if (!p) return;
    const std::vector<int> scales = p->FittingScales();
    // With no fitting scale the button does nothing.
    if (scales.empty()) return;
    const auto at = std::find(scales.begin(), scales.end(), p->Scale());
    const int n = static_cast<int>(scales.size());
    // A scale that no longer fits counts as the largest that does.
    int i = at == scales.end() ? n - 1 : static_cast<int>(at - scales.begin());
    int next = i + steps;
    // With wrap, 2 + 1 = 3 becomes 0, and 0 - 1 = -1 becomes ((-1 % 3) + 3) % 3 = 2; without wrap
    // the clamp holds 3 at 2, the same scale, and the method returns below.
    if (wrap) next = ((next % n) + n) % n;
    next = std::clamp(next, 0, n - 1);
    const int scale = scales[static_cast<size_t>(next)];
    if (scale == p->Scale()) return;
    std::string error;
    const bool applied = game_.ChangeScale(scale, error);
    Keep(applied, game_.Tr("この大きさは画面に入りません。"), &Settings::scale, scale, &SettingsOverrides::scale);
}

void SettingsScreen::ToggleFullScreen() {
    StopWaiting();
    ui::Presentation* p = game_.Presentation();
    if (!p) return;
    const bool on = !p->FullScreen();
    std::string error;
    const bool applied = p->SetFullScreen(on, error);
    Keep(applied, game_.Tr("全画面を切り替えられませんでした。\n{0}", error), &Settings::fullScreen, on,
         &SettingsOverrides::fullScreen);
}

void SettingsScreen::AskKeyFor(GameAction action) {
    ui::Presentation* p = game_.Presentation();
    if (!p) return;
    // Set before Say and ShowValues so the row shows the prompt.
    waiting_ = action;
    Say(game_.Tr("{0}の新しいキーかボタンを押してください。同じキーを押すと外します。", ActionText(action)));
    // The input arrives by name; TakeInput ignores it once waiting has stopped.
    p->CaptureNextInput([this](const std::string& input) { TakeInput(input); });
    ShowValues();
}

void SettingsScreen::StopWaiting() {
    // Returns early when no row waits, so StopCapture is called only after a capture was asked
    // for.
    if (!waiting_) return;
    waiting_.reset();
    if (ui::Presentation* p = game_.Presentation()) p->StopCapture();
    ShowValues();
}

void SettingsScreen::TakeInput(const std::string& input) {
    if (!waiting_) return;
    const GameAction action = *waiting_;
    // Cleared first, so the ShowValues below shows the row's inputs again.
    waiting_.reset();
    // Works on a copy: the game and platform see new bindings only through UseKeys, so a refused
    // change leaves the current bindings as they are.
    KeyBindings keys = game_.Keys();
    using Outcome = KeyBindings::Outcome;
    // Pressing a key the action already has asks to unbind it.
    if (keys.ActionOf(input) == action) {
        // A key the action has already: taken away, unless it is the action's last, or its
        // last on the keyboard where the game cannot do without it there.
        const Outcome outcome = keys.Unbind(input).outcome;
        if (outcome == Outcome::LastBinding) {
            Say(game_.Tr("{0}は{1}のただ一つのキーなので外せません。", input, ActionText(action)));
        } else if (outcome == Outcome::LastKeyboardKey) {
            Say(game_.Tr("{0}は{1}のキーボードの最後のキーなので外せません。", input, ActionText(action)));
        } else {
            UseKeys(keys);
            Say(game_.Tr("{0}を{1}から外しました。", input, ActionText(action)));
        }
        ShowValues();
        return;
    }
    // Otherwise Bind decides; for Moved and the two refusals change.from names the action that
    // holds the key.
    const KeyBindings::Change change = keys.Bind(input, action);
    switch (change.outcome) {
        case Outcome::Bound:
            UseKeys(keys);
            Say(game_.Tr("{0}を{1}にしました。", input, ActionText(action)));
            break;
        case Outcome::Moved:
            UseKeys(keys);
            Say(game_.Tr("{0}を{1}から{2}に移しました。", input, ActionText(*change.from), ActionText(action)));
            break;
        case Outcome::LastBinding:
            Say(game_.Tr("{0}は{1}のただ一つのキーなので移せません。", input, ActionText(*change.from)));
            break;
        case Outcome::LastKeyboardKey:
            Say(game_.Tr("{0}は{1}のキーボードの最後のキーなので移せません。", input, ActionText(*change.from)));
            break;
        case Outcome::DesktopKey:
            Say(game_.Tr("{0}はデスクトップが使うキーです。", input));
            break;
        case Outcome::UnknownInput:
            Say(game_.Tr("このキーは使えません。"));
            break;
    }
    ShowValues();
}

void SettingsScreen::Refresh() {
    // The request for a key goes with the waiting.
    if (waiting_) Say("");
    StopWaiting();
    ShowValues();
}

void SettingsScreen::RestoreDefaultKeys() {
    StopWaiting();
    UseKeys(KeyBindings::Defaults());
    Say(game_.Tr("キーを初期設定に戻しました。"));
    ShowValues();
}

void SettingsScreen::UseKeys(const KeyBindings& keys) {
    // Without a presentation only the game and the remembered settings get the new bindings.
    if (ui::Presentation* p = game_.Presentation()) p->SetKeyBindings(keys);
    game_.SetKeyBindings(keys);
    Remember([keys](Settings& s) { s.keys = keys; });
}

}  // namespace veldane
