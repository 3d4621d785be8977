// veldane-autoplay: plays a whole game of VELDANE without a window, by pressing keys
// and answering message boxes, and tells how it went. Exits 0 only when the ending
// screen was reached.
//
//   veldane-autoplay [--seed N] [--data DIR] [--lang L] [--trace] [--max-keys N] [--save-restore N]
//                    [--record FILE]
//
// In another language than Japanese it also fails when any text shown is still Japanese.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bot.h"
#include "core/recording_format.h"
#include "core/rules.h"
#include "game/recorder.h"
#include "game/state_summary.h"
#include "harness.h"
#include "platform/gettext_translator.h"

namespace {

// Printed for -h, for an unknown option and for an option that lacks its value.
void Usage() {
    std::fprintf(stderr,
                 "usage: veldane-autoplay [--seed N] [--data DIR] [--lang L] [--trace] [--max-keys N]\n"
                 "                        [--print-keys] [--save-restore N] [--record FILE]\n"
                 "  --seed N      the game's random seed (default 1)\n"
                 "  --data DIR    folder with MAP.TXT (default: the source tree's assets)\n"
                 "  --lang L      the game's language, as veldane --lang (default ja)\n"
                 "  --trace       print every screen change and the bot's progress\n"
                 "  --print-keys  print the keys pressed, as xdotool key names, one a line\n"
                 "                (sleep N: a pause of N ms), to replay the game in veldane\n"
                 "  --max-keys N  give up after N key presses\n"
                 "  --save-restore N  save, close and continue the game in a fresh one at random\n"
                 "                moments on the field, about once in N key presses\n"
                 "  --record FILE write a recording of the game, as the game writes one, for\n"
                 "                veldane-replay\n");
}

// A recording's lines into a file.
class FileSink : public veldane::RecordingSink {
public:
    // The file is truncated and opened in binary, so the recorded lines keep their own line ends.
    explicit FileSink(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
    bool Good() const { return static_cast<bool>(out_); }
    void Append(std::string_view lines) override { out_.write(lines.data(), static_cast<std::streamsize>(lines.size())); }
    void Flush() override { out_.flush(); }

private:
    std::ofstream out_;
};

}  // namespace

// Exit codes: 0 when the ending was reached and no text stayed untranslated, 1 for any other
// finished run, 2 for bad arguments or files and when the translator cannot be made.
int main(int argc, char** argv) {
    uint64_t seed = 1;
    std::filesystem::path data = VELDANE_AUTOPLAY_DATA;
    std::string lang = "ja";
    bool printKeys = false;
    veldane::autoplay::Bot::Config config;
    int saveRestore = 0;
    std::string recordFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the argument after the option. When there is none, it prints usage and leaves
        // the process with 2 at once.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--seed") seed = std::stoull(value());
        else if (arg == "--data") data = value();
        else if (arg == "--lang") lang = value();
        else if (arg == "--trace") config.trace = true;
        else if (arg == "--print-keys") printKeys = true;
        else if (arg == "--max-keys") config.keyBudget = std::stol(value());
        else if (arg == "--save-restore") saveRestore = std::stoi(value());
        else if (arg == "--record") recordFile = value();
        else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            Usage();
            return 2;
        }
    }
    // The data folder is accepted only when it holds MAP.TXT; this is checked before anything else
    // is built.
    if (!std::filesystem::exists(data / "MAP.TXT")) {
        std::fprintf(stderr, "veldane-autoplay: no MAP.TXT in %s\n", data.string().c_str());
        return 2;
    }

    // A recording is of one run: a game saved and continued is a run of its own each time.
    if (!recordFile.empty() && saveRestore > 0) {
        std::fprintf(stderr, "veldane-autoplay: --record and --save-restore go apart\n");
        return 2;
    }
    // sink is declared before recorder, so it is destroyed after it, and the recorder's reference
    // to the sink stays valid to the end.
    std::optional<FileSink> sink;
    std::optional<veldane::Recorder> recorder;
    if (!recordFile.empty()) {
        sink.emplace(recordFile);
        if (!sink->Good()) {
            std::fprintf(stderr, "veldane-autoplay: %s cannot be written\n", recordFile.c_str());
            return 2;
        }
        // The header carries the build's version, the chosen language and the game seed. A
        // recording is only ever made without save-restore.
        recorder.emplace(*sink, veldane::RecordingHeader{VELDANE_AUTOPLAY_VERSION, lang, seed, false});
    }

    // The wall clock starts before the translator and harness are built, so the reported wall time
    // includes setup.
    const auto started = std::chrono::steady_clock::now();
    bool ended = false;
    std::string problem;
    std::unique_ptr<veldane::ui::Translator> translator;
    try {
        translator = veldane::platform::MakeTranslator(VELDANE_AUTOPLAY_LOCALE, lang);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veldane-autoplay: %s\n", e.what());
        return 2;
    }
    // Saves are kept only when --save-restore asked for restarts. No save is given, so every run
    // starts a fresh game.
    veldane::autoplay::Harness harness(data, seed, saveRestore > 0, std::nullopt, *translator,
                                       recorder ? &*recorder : nullptr);
    // A count of 0 disables restarts. The restart draws reuse the game's seed, so a run with the
    // same options repeats them.
    harness.SaveAndContinueEvery(saveRestore, seed);
    if (printKeys) {
        // Key 0 stands for a pause of ms milliseconds. Keys -1 and -2 are Return and Escape, 32 to
        // 40 are space and the arrows by their Windows virtual-key numbers, and any other key is
        // taken as an upper-case letter and printed lower case, for example 65 as a.
        config.observeKey = [](int key, int64_t ms) {
            switch (key) {
                case 0: std::printf("sleep %lld\n", static_cast<long long>(ms)); break;
                case -1: std::puts("Return"); break;
                case -2: std::puts("Escape"); break;
                case 37: std::puts("Left"); break;
                case 38: std::puts("Up"); break;
                case 39: std::puts("Right"); break;
                case 40: std::puts("Down"); break;
                case 32: std::puts("space"); break;
                default: std::printf("%c\n", static_cast<char>(key + 'a' - 'A')); break;
            }
        };
    }
    veldane::autoplay::Bot bot(harness, config);
    try {
        // Run reports whether the ending screen was reached; the stuck reason is asked for only
        // when it was not.
        ended = bot.Run();
        if (!ended) problem = bot.StuckReason();
    } catch (const std::exception& e) {
        // An exception from the game still lets the summary and stats below be printed, with the
        // message as the problem.
        problem = std::string("the game threw: ") + e.what();
    }
    // End is called before the stream is checked, so that write failures during the final lines
    // are also seen. A recording that is not whole fails the run with 2 even when the ending was
    // reached.
    if (recorder) {
        recorder->End();
        if (!sink->Good()) {
            std::fprintf(stderr, "veldane-autoplay: %s could not be written whole\n", recordFile.c_str());
            return 2;
        }
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const auto& st = bot.Stats();
    const veldane::GameState& s = harness.state();
    std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed),
                ended ? "the ending screen was reached" : "STUCK");
    if (!problem.empty()) std::printf("  %s\n", problem.c_str());
    std::printf("  key presses %ld, steps %ld, battles %ld (won %ld, fled %ld), defeats %ld\n", st.keys, st.steps,
                st.battles, st.won, st.fled, st.defeats);
    std::printf("  inn stays %ld, warp door jumps %ld, message boxes %ld\n", st.rests, st.warps, st.boxes);
    std::printf("  level %d, exp %d, gil %d, weapon %s, armour %s\n", s.Level, s.Exp, s.Gil,
                harness.game().Tr(veldane::WeaponName(s.WeaponPower).value_or("?")).c_str(),
                harness.game().Tr(veldane::ArmorName(s.ArmorPower).value_or("?")).c_str());
    std::printf("  game time %s, wall time %.2f s\n", veldane::ClockText(harness.NowMs()).c_str(), wall);
    if (saveRestore > 0) std::printf("  saved, closed and continued %d times\n", harness.Restarts());
    for (const std::string& a : bot.Anomalies()) std::printf("  anomaly: %s\n", a.c_str());
    if (bot.Untranslated() > 0) std::printf("  texts shown untranslated: %ld\n", bot.Untranslated());
    // Untranslated texts fail the run even when the ending was reached; with Japanese, that count
    // is expected to stay 0.
    return ended && bot.Untranslated() == 0 ? 0 : 1;
}
