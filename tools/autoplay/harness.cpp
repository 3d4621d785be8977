#include "harness.h"

namespace veldane::autoplay {

Harness::Harness(const std::filesystem::path& dataDir, uint64_t seed, const ui::Translator& translator)
    : pictures_(ui::Pictures::Plain()), app_(clock_, dialogs_) {
    app_.SetDesktop({1920 * ui::kTwipsPerPixel, 1080 * ui::kTwipsPerPixel});
    game_ = std::make_unique<Game>(app_, sound_, pictures_, dataDir, seed, translator);
    game_->Start();
    app_.Collect();
}

Harness::~Harness() { game_.reset(); }

void Harness::Press(int vk, int64_t ms) {
    app_.KeyDown(vk);
    app_.Collect();
    app_.Advance(clock_, ms);
}

void Harness::Wait(int64_t ms) { app_.Advance(clock_, ms); }

}  // namespace veldane::autoplay
