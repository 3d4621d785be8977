// The long soak: a million random keys (or as many as asked) on the headless game,
// checked after every key. Not part of the test suite; run it by hand:
//
//     veldane_soak [--keys N] [--seed S] [--seeds K]
//
// Prints what the walk reached and the keys per second; exits 1 at the first broken rule.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/soak_run.h"

int main(int argc, char** argv) {
    uint64_t keys = 1000000, seed = 1, seeds = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> uint64_t {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "veldane_soak: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return std::strtoull(argv[++i], nullptr, 10);
        };
        if (arg == "--keys") keys = value();
        else if (arg == "--seed") seed = value();
        else if (arg == "--seeds") seeds = value();
        else {
            std::fprintf(stderr, "usage: veldane_soak [--keys N] [--seed S] [--seeds K]\n");
            return 2;
        }
    }
    for (uint64_t k = 0; k < seeds; ++k) {
        const auto start = std::chrono::steady_clock::now();
        veldane::soak::SoakRun run(VELDANE_ASSET_DIR, seed + k);
        const bool ok = run.Run(keys);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("seed %llu: %s\n  %.1f s, %.0f keys/s\n", static_cast<unsigned long long>(seed + k),
                    run.Counts().Summary().c_str(), s, static_cast<double>(run.Counts().keys) / s);
        if (!ok) {
            std::printf("FAILED: %s\n", run.Failure().c_str());
            return 1;
        }
    }
    return 0;
}
