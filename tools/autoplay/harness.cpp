/*
 * Runs the headless game for the bot with its save kept in memory. Each key press may first save
 * and continue, then goes through the recording hook to the game and advances its clock. The start
 * dialogs answer OK only while their flag is raised, so the continue question of a starting game
 * always gets OK. SaveAndContinue raises that flag around Restart and lowers it afterwards, and
 * seeds each new run from the base seed and the restart count.
 */
#include "harness.h"

#include "field/field_screen.h"

namespace veldane::autoplay {

SaveStore::ReadResult KeptSave::Read() {
    // An empty store answers with a default ReadResult; a held text is handed back whole as text.
    if (!text) return {};
    return {ReadKind::Text, *text, {}};
}

std::optional<std::string> KeptSave::SetAside(std::string_view, std::string&) {
    // With nothing held there is nothing to set aside. Otherwise the text is dropped, so the next
    // Read finds no save. The prefix and error arguments are not used.
    if (!text) return std::nullopt;
    text.reset();
    return "(memory, set aside)";
}

// Members are built in declaration order, so save_ and recordedSave_ exist before headless_. The
// comma expression puts the save text in place before the game reads it. There is no store without
// kept saves; with a recorder, the game gets the recording wrapper around save_; otherwise it gets
// save_ itself.
Harness::Harness(const std::filesystem::path& dataDir, uint64_t seed, bool keepSaves, std::optional<std::string> save,
                 const ui::Translator& translator, Recorder* recorder)
    : seed_(seed),
      keepSaves_(keepSaves),
      // The save is in place before the game starts and asks about it; a recorder hears
      // the store's answers through a store of its own around it.
      headless_((save_.text = std::move(save), dataDir), seed, &startDialogs_,
                !keepSaves ? nullptr
                : recorder ? &recordedSave_.emplace(save_, *recorder)
                           : static_cast<SaveStore*>(&save_),
                false, translator, nullptr, nullptr, [recorder](headless::HeadlessGame& game) {
                    if (recorder) recorder->Record(game.app());
                }) {
    // From here on, message boxes go to the player's answer function.
    startDialogs_.starting = false;
}

bool Harness::SaveAndContinue() {
    if (!keepSaves_ || !game().Field() || app().MainScreen() != game().Field()) return false;
    game().SaveProgress();
    // A new run draws new random numbers.
    startDialogs_.starting = true;
    // For example, with base seed 1 the first restart uses 1 + 7919 × 1 = 7920 and the second uses
    // 15839.
    headless_.Restart(seed_ + 7919 * static_cast<uint64_t>(++restarts_));
    startDialogs_.starting = false;
    return true;
}

void Harness::SaveAndContinueEvery(int keys, uint64_t seed) {
    // Without kept saves the period is forced to 0, which turns the random restarts off.
    restartEvery_ = keepSaves_ ? keys : 0;
    restartDraws_.seed(seed);
}

void Harness::Press(int vk, int64_t ms) {
    // A uniform 64-bit draw is 0 modulo keys about once in keys presses; with keys 50 that is
    // about 2%. The draw is spent even when SaveAndContinue refuses because the hero is not on the
    // field.
    if (restartEvery_ > 0 && restartDraws_() % static_cast<uint64_t>(restartEvery_) == 0) SaveAndContinue();
    if (onPress) onPress(vk, ms);
    headless_.Press(vk);
    headless_.Advance(ms);
}

void Harness::Wait(int64_t ms) {
    // Unlike Press, a wait never triggers a random save and continue.
    if (onWait) onWait(ms);
    headless_.Advance(ms);
}

}  // namespace veldane::autoplay
