#pragma once
// A recording replayed without a window, as fast as it goes: the headless game on the
// recording's seed, language and save, its boxes and save store answered from the
// recording. Nothing is written: no save, no settings.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/recording_format.h"
#include "game/replayer.h"
#include "ui/translator.h"

namespace veldane::replay {

struct ReplayOutcome {
    Replayer::Result result;  // Done, or Stopped with the line and why
    size_t replayed = 0;      // inputs replayed
    std::string summary;      // StateSummary of the game where the replay ended
    uint64_t hash = 0;        // StateHash of it
};

// Replays recording on the map in dataDir, its texts in translator's language (which
// should be the recording's).
ReplayOutcome ReplayHeadless(const Recording& recording, const std::filesystem::path& dataDir,
                             const ui::Translator& translator = ui::JapaneseTexts());

}  // namespace veldane::replay
