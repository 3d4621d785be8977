// The cost of recording: the recorder's work for one key press (the line made and handed to
// its sink), a field step with and without a recorder, and the size of a recording per
// minute of play, from the player bot's whole game.

#include <benchmark/benchmark.h>

#include "bot.h"
#include "game/recorder.h"
#include "harness.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace {

using veldane::testing::TestGame;

// Keeps only the count, as a file would keep the bytes.
class CountingSink : public veldane::RecordingSink {
public:
    void Append(std::string_view lines) override { bytes += lines.size(); }
    size_t bytes = 0;
};

void RecordKey(benchmark::State& st) {
    TestGame t;
    CountingSink sink;
    veldane::Recorder recorder(sink, {"1.01", "ja", 1, false});
    recorder.Record(t.app());
    for (auto _ : st) recorder.Key(veldane::ui::keys::kLeft, false);
    benchmark::DoNotOptimize(sink.bytes);
}
BENCHMARK(RecordKey);

// Walks left and right in the town, recorded.
void FieldStepRecorded(benchmark::State& st) {
    TestGame t;
    t.Advance(3000);
    CountingSink sink;
    veldane::Recorder recorder(sink, {"1.01", "ja", 1, false});
    recorder.Record(t.app());
    bool left = true;
    for (auto _ : st) {
        t.Press(left ? veldane::ui::keys::kLeft : veldane::ui::keys::kRight);
        left = !left;
    }
    benchmark::DoNotOptimize(t.state().Hero().X);
}
BENCHMARK(FieldStepRecorded);

// The bot's whole game on seed 1, recorded: bytes per minute of the game's clock.
void RecordedBotGame(benchmark::State& st) {
    for (auto _ : st) {
        CountingSink sink;
        veldane::Recorder recorder(sink, {"1.01", "ja", 1, false});
        veldane::autoplay::Harness harness(VELDANE_ASSET_DIR, 1, false, std::nullopt, veldane::ui::JapaneseTexts(),
                                           &recorder);
        veldane::autoplay::Bot bot(harness, {});
        bot.Run();
        recorder.End();
        const double minutes = static_cast<double>(harness.NowMs()) / 60000.0;
        st.counters["bytes_per_minute"] = static_cast<double>(sink.bytes) / minutes;
        st.counters["lines_per_minute"] = static_cast<double>(recorder.Lines()) / minutes;
    }
}
BENCHMARK(RecordedBotGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
