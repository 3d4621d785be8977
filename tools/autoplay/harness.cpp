#include "harness.h"

namespace veldane::autoplay {

Harness::Harness(const std::filesystem::path& dataDir, uint64_t seed) : headless_(dataDir, seed, &dialogs_) {}

void Harness::Press(int vk, int64_t ms) {
    headless_.Press(vk);
    headless_.Advance(ms);
}

void Harness::Wait(int64_t ms) { headless_.Advance(ms); }

}  // namespace veldane::autoplay
