/*
 * Runs a recording through a headless game until the replayer stops returning Continue, then
 * reports how many inputs were replayed, with a summary and hash of the final state.
 */
#include "replay_run.h"

#include "game/state_summary.h"
#include "support/headless_game.h"

namespace veldane::replay {

ReplayOutcome ReplayHeadless(const Recording& recording, const std::filesystem::path& dataDir,
                             const ui::Translator& translator) {
    Replayer replay(recording);
    // The last argument calls Begin with the game's clock.
    headless::HeadlessGame game(dataDir, recording.header.seed, &replay.Dialogs(), replay.Saves(),
                                recording.header.newGame, translator, nullptr, nullptr,
                                [&replay](headless::HeadlessGame& g) { replay.Begin(g.clock()); });
    ReplayOutcome out;
    // Steps at least once; any kind but Continue ends the loop.
    do {
        out.result = replay.Step(game.app());
    } while (out.result.kind == Replayer::Kind::Continue);
    out.replayed = replay.Replayed();
    out.summary = StateSummary(game.game());
    out.hash = StateHash(game.game());
    return out;
}

}  // namespace veldane::replay
