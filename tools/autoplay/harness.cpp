#include "harness.h"

#include "field/field_screen.h"

namespace veldane::autoplay {

SaveStore::ReadResult KeptSave::Read() {
    if (!text) return {};
    return {ReadKind::Text, *text, {}};
}

bool KeptSave::Write(std::string_view t, std::string&) {
    text = std::string(t);
    return true;
}

std::optional<std::string> KeptSave::SetAside(std::string_view, std::string&) {
    if (!text) return std::nullopt;
    text.reset();
    return "(memory, set aside)";
}

Harness::Harness(const std::filesystem::path& dataDir, uint64_t seed, bool keepSaves, std::optional<std::string> save)
    : pictures_(ui::Pictures::Plain()), app_(clock_, dialogs_), dataDir_(dataDir), seed_(seed), keepSaves_(keepSaves) {
    app_.SetDesktop({1920 * ui::kTwipsPerPixel, 1080 * ui::kTwipsPerPixel});
    save_.text = std::move(save);
    StartGame(seed);
}

Harness::~Harness() {
    app_.CloseAll();
    app_.Collect();
    game_.reset();
}

void Harness::StartGame(uint64_t seed) {
    game_ = std::make_unique<Game>(app_, sound_, pictures_, dataDir_, seed);
    if (keepSaves_) game_->UseSaves(save_, false);
    // The question whether to continue is answered yes; the player's own answers follow.
    auto player = dialogs_.answer;
    dialogs_.answer = [](const ui::BoxRequest&) { return ui::kOk; };
    game_->Start();
    dialogs_.answer = player;
    app_.Collect();
}

bool Harness::SaveAndContinue() {
    if (!keepSaves_ || !game_->Field() || app_.MainScreen() != game_->Field()) return false;
    game_->SaveProgress();
    app_.CloseAll();
    app_.Collect();
    game_.reset();
    // A new run draws new random numbers.
    StartGame(seed_ + 7919 * static_cast<uint64_t>(++restarts_));
    return true;
}

void Harness::SaveAndContinueEvery(int keys, uint64_t seed) {
    restartEvery_ = keepSaves_ ? keys : 0;
    restartDraws_.seed(seed);
}

void Harness::Press(int vk, int64_t ms) {
    if (restartEvery_ > 0 && restartDraws_() % static_cast<uint64_t>(restartEvery_) == 0) SaveAndContinue();
    if (onPress) onPress(vk, ms);
    app_.KeyDown(vk);
    app_.Collect();
    app_.Advance(clock_, ms);
}

void Harness::Wait(int64_t ms) {
    if (onWait) onWait(ms);
    app_.Advance(clock_, ms);
}

}  // namespace veldane::autoplay
