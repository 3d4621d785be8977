// CPU cost of the field: one step (the key handler through DrawView) and one full redraw.

#include <benchmark/benchmark.h>

#include "field/field_screen.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace {

using veldane::testing::TestGame;

// Walks left and right in the town, where no battle can start.
void FieldStep(benchmark::State& st) {
    TestGame t;
    t.Advance(3000);
    bool left = true;
    for (auto _ : st) {
        t.Press(left ? veldane::ui::keys::kLeft : veldane::ui::keys::kRight);
        left = !left;
    }
    benchmark::DoNotOptimize(t.state().Hero().X);
}
BENCHMARK(FieldStep);

void FieldRedraw(benchmark::State& st) {
    TestGame t;
    auto* field = t.game().Field();
    for (auto _ : st) field->DrawView();
    benchmark::DoNotOptimize(field->Canvas().Pixels().data());
}
BENCHMARK(FieldRedraw);

}  // namespace

BENCHMARK_MAIN();
