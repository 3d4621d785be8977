// The cost of a save: the text of a game well under way, reading it back, and the whole
// atomic write to disk (temporary file, flush, rename, folder flush).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "core/map.h"
#include "core/new_game.h"
#include "core/random.h"
#include "core/save_format.h"
#include "platform/os/file_save_store.h"

namespace {

using namespace veldane;

struct MidGame {
    GameState state;
    MapRows shipped;
    MidGame() {
        Random r;
        NewGame(state, r, 1, std::filesystem::path(VELDANE_ASSET_DIR) / "MAP.TXT");
        shipped = state.MapLines;
        state.Hero().X = 14, state.Hero().Y = 110, state.ViewX = 11, state.ViewY = 107;
        state.Level = 14, state.Exp = 4000, state.Gil = 23456;
        for (int i = 1; i <= 4; ++i) state.Inventory[i] = {1, i};
        for (int sp = 1; sp <= 8; ++sp) state.SpellTable[sp].Learned = 1;
        // Some twenty opened chests, doors and beaten guardians.
        for (int i = 0; i < 20; ++i) OverwriteAt(state.MapLines[33 + 7 * i % 160], "3", 2 + i);
    }
};

void SaveText(benchmark::State& st) {
    MidGame g;
    for (auto _ : st) benchmark::DoNotOptimize(WriteSave(g.state, {}, g.shipped, "0123456789abcdef"));
}
BENCHMARK(SaveText);

void SaveRead(benchmark::State& st) {
    MidGame g;
    const std::string text = WriteSave(g.state, {}, g.shipped, "0123456789abcdef");
    GameState fresh;
    Random r;
    NewGame(fresh, r, 1, std::filesystem::path(VELDANE_ASSET_DIR) / "MAP.TXT");
    for (auto _ : st) {
        GameState s = fresh;
        benchmark::DoNotOptimize(ReadSave(text, s).ok);
    }
}
BENCHMARK(SaveRead);

void SaveToDisk(benchmark::State& st) {
    MidGame g;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veldane-bench-" + std::to_string(::getpid()));
    {
        platform::FileSaveStore store(folder);
        store.Claim();
        std::string error;
        for (auto _ : st) {
            const std::string text = WriteSave(g.state, {}, g.shipped, "0123456789abcdef");
            // Handed over and waited for: the whole write, as a close makes it.
            store.Write(text);
            if (!store.WaitForWrites(error)) st.SkipWithError(error.c_str());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond);

}  // namespace
