#include "harness.h"

namespace veldane::autoplay {

Harness::Harness(const std::filesystem::path& dataDir, uint64_t seed, const ui::Translator& translator)
    : headless_(dataDir, seed, &dialogs_, translator) {}

void Harness::Press(int vk, int64_t ms) {
    headless_.Press(vk);
    headless_.Advance(ms);
}

void Harness::Wait(int64_t ms) { headless_.Advance(ms); }

}  // namespace veldane::autoplay
