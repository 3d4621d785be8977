// libFuzzer target for recordings (core/recording_format.h): any bytes are either refused
// with a reason or read into a recording that the writer writes back to a text read the
// same; a recording read is replayed on a headless game (game/replayer.h), which must end
// or stop with a reason, never crash.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/recording_format.h"
#include "replay_run.h"

namespace {

void Broken(const char* what) {
    std::fprintf(stderr, "recording reader: %s\n", what);
    std::abort();
}

// Replays are slower than reading: only the shorter recordings are replayed.
constexpr size_t kReplayedInputs = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veldane;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecordingReadResult read = ReadRecording(bytes);
    if (!read.ok) {
        if (read.error.empty()) Broken("a recording refused without a reason");
        if (!read.recording.inputs.empty()) Broken("a recording refused with inputs");
        return 0;
    }
    if (!read.error.empty()) Broken("a recording read with an error");
    if (read.cutShort == read.cutShortNote.empty()) Broken("a cut not said, or said of a whole file");

    std::string again = RecordingHeaderText(read.recording.header);
    for (const RecordedInput& in : read.recording.inputs) again += RecordingLineText(in);
    const RecordingReadResult reread = ReadRecording(again);
    if (!reread.ok || reread.cutShort) Broken("a recording written back is not read");
    if (reread.recording.inputs.size() != read.recording.inputs.size()) Broken("a recording written back lost inputs");
    std::string third = RecordingHeaderText(reread.recording.header);
    for (const RecordedInput& in : reread.recording.inputs) third += RecordingLineText(in);
    if (third != again) Broken("a recording written back reads otherwise");

    if (read.recording.inputs.size() <= kReplayedInputs) {
        const replay::ReplayOutcome out = replay::ReplayHeadless(read.recording, VELDANE_ASSET_DIR);
        if (out.result.kind == Replayer::Kind::Continue) Broken("a replay that stopped without an end");
        if (out.result.kind == Replayer::Kind::Stopped && out.result.message.empty())
            Broken("a replay stopped without a reason");
    }
    return 0;
}
