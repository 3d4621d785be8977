// veldane-autoplay: plays a whole game of VELDANE without a window, by pressing keys
// and answering message boxes, and tells how it went. Exits 0 only when the ending
// screen was reached.
//
//   veldane-autoplay [--seed N] [--data DIR] [--trace] [--max-keys N] [--save-restore N]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "bot.h"
#include "core/rules.h"
#include "harness.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: veldane-autoplay [--seed N] [--data DIR] [--trace] [--max-keys N] [--save-restore N]\n"
                 "  --seed N      the game's random seed (default 1)\n"
                 "  --data DIR    folder with MAP.TXT (default: the source tree's assets)\n"
                 "  --trace       print every screen change and the bot's progress\n"
                 "  --max-keys N  give up after N key presses\n"
                 "  --save-restore N  save, close and continue the game in a fresh one at random\n"
                 "                moments on the field, about once in N key presses\n");
}

std::string Clock(int64_t ms) {
    const int64_t s = ms / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    std::filesystem::path data = VELDANE_AUTOPLAY_DATA;
    veldane::autoplay::Bot::Config config;
    int saveRestore = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--seed") seed = std::stoull(value());
        else if (arg == "--data") data = value();
        else if (arg == "--trace") config.trace = true;
        else if (arg == "--max-keys") config.keyBudget = std::stol(value());
        else if (arg == "--save-restore") saveRestore = std::stoi(value());
        else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            Usage();
            return 2;
        }
    }
    if (!std::filesystem::exists(data / "MAP.TXT")) {
        std::fprintf(stderr, "veldane-autoplay: no MAP.TXT in %s\n", data.string().c_str());
        return 2;
    }

    const auto started = std::chrono::steady_clock::now();
    bool ended = false;
    std::string problem;
    veldane::autoplay::Harness harness(data, seed, saveRestore > 0);
    harness.SaveAndContinueEvery(saveRestore, seed);
    veldane::autoplay::Bot bot(harness, config);
    try {
        ended = bot.Run();
        if (!ended) problem = bot.StuckReason();
    } catch (const std::exception& e) {
        problem = std::string("the game threw: ") + e.what();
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
                std::string(veldane::WeaponName(s.WeaponPower).value_or("?")).c_str(),
                std::string(veldane::ArmorName(s.ArmorPower).value_or("?")).c_str());
    std::printf("  game time %s, wall time %.2f s\n", Clock(harness.NowMs()).c_str(), wall);
    if (saveRestore > 0) std::printf("  saved, closed and continued %d times\n", harness.Restarts());
    for (const std::string& a : bot.Anomalies()) std::printf("  anomaly: %s\n", a.c_str());
    return ended ? 0 : 1;
}
