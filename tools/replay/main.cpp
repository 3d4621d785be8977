// veldane-replay: replays a recording of a game of VELDANE without a window, as fast as it
// goes, and tells where it ended: a summary of the game and a hash of its whole state.
// Nothing is written (no save, no settings).
//
//   veldane-replay [--data DIR] FILE
//
// Exit status: 0 when every line replayed (a recording cut short replays up to its last
// whole line, and says so; one that stops without its end line, left by a run that was
// killed or a file cut short, says that too), 1 when the replay diverged from the recorded
// run (the line is named), 2 when the file cannot be read or is refused.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "core/recording_format.h"
#include "game/state_summary.h"
#include "platform/gettext_translator.h"
#include "platform/os/recording_files.h"
#include "replay_run.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: veldane-replay [--data DIR] FILE\n"
                 "  --data DIR    folder with MAP.TXT (default: the source tree's assets)\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data = VELDANE_REPLAY_DATA;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
            file = arg;
        } else {
            Usage();
            return 2;
        }
    }
    if (file.empty()) {
        Usage();
        return 2;
    }
    if (!std::filesystem::exists(data / "MAP.TXT")) {
        std::fprintf(stderr, "veldane-replay: no MAP.TXT in %s\n", data.string().c_str());
        return 2;
    }
    // Refused by its size before anything is read; otherwise read as much as it holds.
    const veldane::platform::RecordingText contents = veldane::platform::ReadRecordingFile(file);
    if (!contents.ok) {
        std::fprintf(stderr, "veldane-replay: %s cannot be read: %s\n", file.c_str(), contents.problem.c_str());
        return 2;
    }
    const std::string& text = contents.text;
    const veldane::RecordingReadResult read = veldane::ReadRecording(text);
    if (!read.ok) {
        std::fprintf(stderr, "veldane-replay: %s: %s\n", file.c_str(), read.error.c_str());
        return 2;
    }
    const veldane::Recording& recording = read.recording;
    if (read.cutShort) std::fprintf(stderr, "veldane-replay: %s: %s\n", file.c_str(), read.cutShortNote.c_str());
    if (recording.header.game != VELDANE_REPLAY_VERSION)
        std::fprintf(stderr, "veldane-replay: %s was recorded by VELDANE %s, this is %s: it may replay otherwise\n",
                     file.c_str(), recording.header.game.c_str(), VELDANE_REPLAY_VERSION);

    std::unique_ptr<veldane::ui::Translator> translator;
    try {
        translator = veldane::platform::MakeTranslator(VELDANE_REPLAY_LOCALE, recording.header.language);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veldane-replay: %s\n", e.what());
        return 2;
    }
    veldane::replay::ReplayOutcome out;
    try {
        out = veldane::replay::ReplayHeadless(recording, data, *translator);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veldane-replay: the game threw: %s\n", e.what());
        return 1;
    }
    const bool done = out.result.kind == veldane::Replayer::Kind::Done;
    // A recording without its end line replays to its last line: as far as the run got
    // before it was killed, or as far as the file goes. The replay matched it all the same.
    if (!done) std::printf("%s: STOPPED\n  %s\n", file.c_str(), out.result.message.c_str());
    else if (recording.Ended()) std::printf("%s: replayed to the end\n", file.c_str());
    else
        std::printf("%s: replayed to its last line; %s\n", file.c_str(),
                    std::string(veldane::kRecordingUnended).c_str());
    std::printf("  seed %llu, language %s, inputs %llu of %llu\n",
                static_cast<unsigned long long>(recording.header.seed), recording.header.language.c_str(),
                static_cast<unsigned long long>(out.replayed),
                static_cast<unsigned long long>(recording.inputs.size()));
    std::fputs(out.summary.c_str(), stdout);
    std::printf("  state %s\n", veldane::HashText(out.hash).c_str());
    return done ? 0 : 1;
}
