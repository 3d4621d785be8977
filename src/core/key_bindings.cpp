/*
 * Maps named inputs (keys, a lone Alt, gamepad buttons) to game actions and enforces the rules the
 * header states. kActions gives each action its settings-file name and the key code a screen
 * receives, and the free functions decide which names exist and which the desktop keeps. A
 * KeyBindings holds one map from input to action. Defaults builds it, Of checks a whole map read
 * from settings, and Bind and Unbind change one input at a time, refusing any change that leaves
 * an action without an input or a needed action without a keyboard key.
 */
#include "core/key_bindings.h"

#include <algorithm>
#include <utility>

namespace veldane {

namespace {

struct ActionInfo {
    GameAction action;
    std::string_view name;
    int screenKey;
};
// Rows are in GameAction order, so row i is action i. Info indexes the array by the enum's value
// and relies on that order.
constexpr std::array<ActionInfo, kGameActions> kActions{{
    {GameAction::Up, "up", 38},
    {GameAction::Down, "down", 40},
    {GameAction::Left, "left", 37},
    {GameAction::Right, "right", 39},
    {GameAction::Confirm, "confirm", 32},
    {GameAction::Cancel, "cancel", 86},
    {GameAction::Status, "status", 66},
    {GameAction::HowToPlay, "howToPlay", 0},
    {GameAction::About, "about", 0},
    {GameAction::MenuBar, "menuBar", 0},
    {GameAction::FullScreen, "fullScreen", 0},
    {GameAction::Settings, "settings", 0},
}};

const ActionInfo& Info(GameAction action) { return kActions[static_cast<size_t>(action)]; }

// IsPlainKey and KnownInputs both skip LoneAlt, and IsKnownInput accepts it only on its own, so
// "Alt+LoneAlt" is never a known input.
constexpr std::array<std::string_view, 17> kNamedKeys{
    "Up", "Down", "Left", "Right", "Space", "Return", "Escape", "Tab", "Backspace",
    "Insert", "Delete", "Home", "End", "PageUp", "PageDown", "Keypad Enter", "LoneAlt",
};
constexpr std::array<std::string_view, 19> kPadButtons{
    "Pad:A", "Pad:B", "Pad:X", "Pad:Y", "Pad:Start", "Pad:Back", "Pad:Guide",
    "Pad:LeftShoulder", "Pad:RightShoulder", "Pad:LeftStick", "Pad:RightStick",
    "Pad:DPadUp", "Pad:DPadDown", "Pad:DPadLeft", "Pad:DPadRight",
    "Pad:StickUp", "Pad:StickDown", "Pad:StickLeft", "Pad:StickRight",
};
constexpr std::array<std::string_view, 2> kDesktopKeys{"Alt+F4", "Alt+Tab"};

// A key that may follow "Alt+": one letter A..Z or digit, F1..F12, or a named key. After "F" the
// digits must make 1..12 with no leading zero, so "F12" passes while "F13" and "F01" fail, and a
// lone "F" counts as the letter.
bool IsPlainKey(std::string_view k) {
    if (k.size() == 1) return (k[0] >= 'A' && k[0] <= 'Z') || (k[0] >= '0' && k[0] <= '9');
    if (k.size() >= 2 && k.size() <= 3 && k[0] == 'F') {
        int n = 0;
        for (char c : k.substr(1)) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 12 && k[1] != '0';
    }
    return k != "LoneAlt" && std::find(kNamedKeys.begin(), kNamedKeys.end(), k) != kNamedKeys.end();
}

}  // namespace

int ScreenKeyOf(GameAction action) { return Info(action).screenKey; }

// Zero is skipped because every command's row holds key code 0, which is no key.
bool IsScreenKey(int vk) {
    return vk != 0 && std::any_of(kActions.begin(), kActions.end(), [vk](const ActionInfo& a) { return a.screenKey == vk; });
}

std::string_view ActionName(GameAction action) { return Info(action).name; }

std::optional<GameAction> ActionNamed(std::string_view name) {
    for (const ActionInfo& a : kActions)
        if (a.name == name) return a.action;
    return std::nullopt;
}

// LoneAlt is checked before the prefixes, and a "Pad:" name must match a kPadButtons entry
// exactly. "Alt+" is stripped only once, so "Alt+Alt+X" fails because "Alt+X" is no plain key.
bool IsKnownInput(std::string_view input) {
    if (input == "LoneAlt") return true;
    if (input.starts_with("Pad:")) return std::find(kPadButtons.begin(), kPadButtons.end(), input) != kPadButtons.end();
    if (input.starts_with("Alt+")) input.remove_prefix(4);
    return IsPlainKey(input);
}

bool IsDesktopKey(std::string_view input) {
    return std::find(kDesktopKeys.begin(), kDesktopKeys.end(), input) != kDesktopKeys.end();
}

// Builds 64 plain keys (26 letters, 10 digits, F1..F12, 16 named keys), then the same 64 with
// "Alt+", then LoneAlt and the 19 pad buttons: 148 names. Alt+F4 and Alt+Tab come from the "Alt+"
// run.
std::vector<std::string> KnownInputs() {
    std::vector<std::string> plain;
    for (char c = 'A'; c <= 'Z'; ++c) plain.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) plain.emplace_back(1, c);
    for (int n = 1; n <= 12; ++n) plain.push_back("F" + std::to_string(n));
    for (std::string_view k : kNamedKeys)
        if (k != "LoneAlt") plain.emplace_back(k);
    std::vector<std::string> all = plain;
    for (const std::string& k : plain) all.push_back("Alt+" + k);
    all.emplace_back("LoneAlt");
    for (std::string_view b : kPadButtons) all.emplace_back(b);
    return all;
}

bool IsKeyboardInput(std::string_view input) { return !input.starts_with("Pad:"); }

bool IsNeededFromTheKeyboard(GameAction action) {
    switch (action) {
        case GameAction::Up:
        case GameAction::Down:
        case GameAction::Left:
        case GameAction::Right:
        case GameAction::Confirm:
        case GameAction::Cancel:
        case GameAction::Settings: return true;
        default: return false;
    }
}

namespace {
// Whether taking input from action would leave it, an action the game cannot be played
// without, with no key on the keyboard (its gamepad buttons do not count).
bool IsLastKeyboardKey(const KeyBindings& b, std::string_view input, GameAction action) {
    if (!IsNeededFromTheKeyboard(action) || !IsKeyboardInput(input)) return false;
    for (const std::string& other : b.InputsOf(action))
        if (other != input && IsKeyboardInput(other)) return false;
    return true;
}
}  // namespace

// Every action gets at least one input and each needed action a keyboard key, so the result passes
// Of's checks; no input is listed twice, so no emplace is dropped.
KeyBindings KeyBindings::Defaults() {
    KeyBindings b;
    const std::pair<std::string_view, GameAction> defaults[] = {
        {"Up", GameAction::Up},
        {"Down", GameAction::Down},
        {"Left", GameAction::Left},
        {"Right", GameAction::Right},
        {"Space", GameAction::Confirm},
        {"Return", GameAction::Confirm},
        {"Keypad Enter", GameAction::Confirm},
        {"V", GameAction::Cancel},
        {"Escape", GameAction::Cancel},
        {"B", GameAction::Status},
        {"F1", GameAction::HowToPlay},
        {"F2", GameAction::About},
        {"F3", GameAction::Settings},
        {"F10", GameAction::MenuBar},
        {"LoneAlt", GameAction::MenuBar},
        {"F11", GameAction::FullScreen},
        {"Alt+Return", GameAction::FullScreen},
        {"Alt+Keypad Enter", GameAction::FullScreen},
        {"Pad:DPadUp", GameAction::Up},
        {"Pad:DPadDown", GameAction::Down},
        {"Pad:DPadLeft", GameAction::Left},
        {"Pad:DPadRight", GameAction::Right},
        {"Pad:StickUp", GameAction::Up},
        {"Pad:StickDown", GameAction::Down},
        {"Pad:StickLeft", GameAction::Left},
        {"Pad:StickRight", GameAction::Right},
        {"Pad:A", GameAction::Confirm},
        {"Pad:B", GameAction::Cancel},
        {"Pad:Y", GameAction::Status},
        {"Pad:Start", GameAction::Status},
    };
    for (const auto& [input, action] : defaults) b.byInput_.emplace(std::string(input), action);
    return b;
}

// Works in two passes. First each pair on its own: a known input, not the desktop's, and an action
// within 0..kGameActions-1, which a cast int could break. Then each action across the whole map.
// why is written only on failure, with the first problem found in the map's sorted order.
std::optional<KeyBindings> KeyBindings::Of(Map byInput, std::string& why) {
    for (const auto& [input, action] : byInput) {
        if (!IsKnownInput(input)) {
            why = "no key or button is named " + input;
            return std::nullopt;
        }
        if (IsDesktopKey(input)) {
            why = input + " belongs to the desktop";
            return std::nullopt;
        }
        if (static_cast<int>(action) < 0 || static_cast<int>(action) >= kGameActions) {
            why = "an unknown action";
            return std::nullopt;
        }
    }
    KeyBindings b;
    b.byInput_ = std::move(byInput);
    for (int i = 0; i < kGameActions; ++i) {
        const auto action = static_cast<GameAction>(i);
        const std::vector<std::string> inputs = b.InputsOf(action);
        if (inputs.empty()) {
            why = std::string(ActionName(action)) + " has no key";
            return std::nullopt;
        }
        if (IsNeededFromTheKeyboard(action) && std::none_of(inputs.begin(), inputs.end(), IsKeyboardInput)) {
            why = std::string(ActionName(action)) + " has no key on the keyboard";
            return std::nullopt;
        }
    }
    return b;
}

// The map's comparator std::less<> is transparent, so a string_view is looked up without building
// a string.
std::optional<GameAction> KeyBindings::ActionOf(std::string_view input) const {
    const auto at = byInput_.find(input);
    if (at == byInput_.end()) return std::nullopt;
    return at->second;
}

// Scans the whole map, so inputs come back in the map's sorted order, not in the order they were
// bound.
std::vector<std::string> KeyBindings::InputsOf(GameAction action) const {
    std::vector<std::string> inputs;
    for (const auto& [input, a] : byInput_)
        if (a == action) inputs.push_back(input);
    return inputs;
}

// Sorted order picks the shown key. MenuBar's "F10" and "LoneAlt" give "F10", and Confirm's
// defaults "Keypad Enter", "Return" and "Space" give "Keypad Enter".
std::string KeyBindings::ShownKeyOf(GameAction action) const {
    for (const std::string& input : InputsOf(action))
        if (input != "LoneAlt" && !input.starts_with("Pad:")) return input;
    return {};
}

// Checks run in order, the first refusal wins, and the map changes only at insert_or_assign. With
// the defaults, Bind("V", Confirm) finds V on Cancel, which keeps Escape, so the result is Moved
// from Cancel. A following Bind("Escape", Confirm) would leave Cancel only Pad:B, so it is refused
// as LastKeyboardKey.
KeyBindings::Change KeyBindings::Bind(std::string_view input, GameAction action) {
    if (!IsKnownInput(input)) return {Outcome::UnknownInput, std::nullopt};
    if (IsDesktopKey(input)) return {Outcome::DesktopKey, std::nullopt};
    const std::optional<GameAction> before = ActionOf(input);
    if (before == action) return {Outcome::Bound, std::nullopt};
    if (before && InputsOf(*before).size() == 1) return {Outcome::LastBinding, before};
    if (before && IsLastKeyboardKey(*this, input, *before)) return {Outcome::LastKeyboardKey, before};
    byInput_.insert_or_assign(std::string(input), action);
    if (before) return {Outcome::Moved, before};
    return {Outcome::Bound, std::nullopt};
}

// An unbound input is no error: it reports Bound with no from. On success, from names the action
// the input left.
KeyBindings::Change KeyBindings::Unbind(std::string_view input) {
    const std::optional<GameAction> before = ActionOf(input);
    if (!before) return {Outcome::Bound, std::nullopt};
    if (InputsOf(*before).size() == 1) return {Outcome::LastBinding, before};
    if (IsLastKeyboardKey(*this, input, *before)) return {Outcome::LastKeyboardKey, before};
    byInput_.erase(byInput_.find(input));
    return {Outcome::Bound, before};
}

}  // namespace veldane
