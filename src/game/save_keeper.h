#pragma once
// Keeps the player's progress in the save store: offers to continue at start, writes
// the game as it stood when the field was last the active screen (on every close, when
// the field comes back from another screen, and every few seconds on a timer of its own),
// and retires the save after the ending. The store writes while the game plays on; a write
// that fails is said at the next look, and one that fails at the close before the window
// goes.

#include <optional>
#include <string>

#include "core/save_format.h"
#include "core/world.h"
#include "game/save_store.h"
#include "ui/screen.h"

namespace veldane {

class Game;

class SaveKeeper {
public:
    // How often the field writes while it is up (only when something changed).
    static constexpr int kEveryMs = 3000;

    // freshStart: start a new game without asking (the last save is kept aside at the
    // first write).
    SaveKeeper(Game& game, SaveStore& store, bool freshStart);

    // After the field's load step: claims the store, reads the save, asks whether to
    // continue it and restores it, or says why it cannot.
    void Begin();
    // The field hands over to the battle, status or shop screen: its state is what a
    // close from that screen saves (for a fixed battle, the field before the step).
    void FieldHandsOver();
    // The step under way on the field ends in a fixed battle: the field as it was before
    // the step, with the hero on from, is what the hand-over that follows keeps.
    void FixedBattleAhead(Cell from);
    // The field is the active screen again: a write follows once the event is done.
    void FieldBack();
    // The save timer: every kEveryMs while saves are kept.
    void Tick();
    // The program is asked to end: writes now and waits for the write. A save that fails
    // here is said in a box (the game ends all the same); false then.
    bool Closing();
    // The ending is reached: the save is set aside, the next start is a new game.
    void Finished();

    bool Saving() const { return enabled_; }

private:
    bool FieldActive() const;
    std::string TextOfField() const;
    std::string TextOf(const GameState& state) const;
    // Hands the field's state over to be written when it changed. False with a reason
    // when it could not be handed over (mayAsk: said in a box).
    bool WriteIfChanged(bool mayAsk, std::string& error);
    // A write that failed since the last look: logged, said once (mayAsk), and the game
    // is written again at the next chance.
    void CheckWrites(bool mayAsk);
    void Tell(const std::string& text);
    // A line for the program's log (stderr).
    void Log(const std::string& line);

    Game& game_;
    SaveStore& store_;
    bool freshStart_;
    bool enabled_ = false;
    bool setAsideFirst_ = false;   // a save of another adventure goes aside at the first write
    bool toldWriteFailure_ = false;
    MapRows shipped_;
    // The continued save's map changes that this run's map did not let apply: every save
    // of this run carries them on.
    std::vector<MapChange> unapplied_;
    std::string adventure_;
    std::string freshText_;  // the new game as it starts, before any step
    std::optional<std::string> handedOver_;  // the field's state when it handed over
    std::optional<std::string> beforeStep_;  // the field before a step into a fixed battle
    std::string lastWritten_;  // the last text handed over, unless its write failed
    ui::Timer timer_;  // calls Tick
};

}  // namespace veldane
