/*
 * Describes a running game for a replay's end. StateSummary renders the screens, the hero's values
 * and the clock as indented lines. StateHash folds the save text, the generator state, the clock
 * and the screen list into one FNV-1a value, which HashText prints. ScreensText feeds both, so a
 * screen's visibility or front position changes the summary and the hash alike.
 */
#include "game/state_summary.h"

#include <cstdio>

#include "core/map.h"
#include "core/rules.h"
#include "core/save_format.h"
#include "field/field_values.h"
#include "game/game.h"
#include "game/screen_names.h"

namespace veldane {

namespace {

// The screens as "name" for the main screen shown, "name (hidden)" and so on, in the
// app's order.
std::string ScreensText(Game& game) {
    ui::App& app = game.App();
    std::string text;
    for (const auto& s : app.Screens()) {
        if (!text.empty()) text += ", ";
        const std::string_view name = RecordedScreenName(*s);
        // A screen with no recorded name still takes its place in the list, as "?".
        text += name.empty() ? std::string_view("?") : name;
        if (!s->Visible()) text += " (hidden)";
        if (s.get() == app.MainScreen()) text += " (in front)";
    }
    return text.empty() ? "none" : text;
}

}  // namespace

std::string StateSummary(Game& game) {
    const GameState& s = game.State();
    char buf[512];
    std::string text = "  screens: " + ScreensText(game) + "\n";
    std::snprintf(buf, sizeof buf, "  level %d, exp %d, gil %d, weapon %s, armour %s\n", s.Level, s.Exp, s.Gil,
                  game.Tr(WeaponName(s.WeaponPower).value_or("?")).c_str(),
                  game.Tr(ArmorName(s.ArmorPower).value_or("?")).c_str());
    text += buf;
    std::snprintf(buf, sizeof buf, "  HP %d/%d, MP %d/%d, at (%d, %d)\n", s.HP, s.MaxHP, s.MP, s.MaxMP,
                  s.Hero().X, s.Hero().Y);
    text += buf;
    text += "  game time " + ClockText(game.App().GetClock().NowMs()) + "\n";
    return text;
}

uint64_t StateHash(Game& game) {
    // The FNV-1a 64-bit offset basis. Each byte is XORed in before multiplying by the FNV prime,
    // so the order of the bytes changes the result.
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](std::string_view bytes) {
        for (const char c : bytes) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    };
    // The map as shipped, for the save's list of changed cells.
    GameState shipped;
    ReadMapFile(shipped, game.DataDir() / "MAP.TXT");
    const FieldValues& v = game.fieldValues;
    const SavedFieldValues field{v.KeyHeld != 0, v.SakeCarried != 0, v.DrunkardThanked != 0, v.MonsterNo};
    add(WriteSave(game.State(), field, shipped.MapLines, "replay"));
    // Each part starts with a newline and a label, so a value cannot run into the text added
    // before it.
    add("\nrandom " + std::to_string(game.Rng().State()));
    add("\nclock " + std::to_string(game.App().GetClock().NowMs()));
    add("\nscreens " + ScreensText(game));
    return h;
}

std::string HashText(uint64_t hash) {
    // Sixteen hex digits plus the terminating null.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
    return buf;
}

std::string ClockText(int64_t ms) {
    // Integer division truncates: 3723999 ms gives s = 3723, printed "1:02:03". Hours do not wrap
    // at 24.
    const int64_t s = ms / 1000;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return buf;
}

}  // namespace veldane
