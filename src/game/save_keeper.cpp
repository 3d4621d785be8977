#include "game/save_keeper.h"

#include <cstdio>
#include <random>

#include "core/sounds.h"
#include "core/texts.h"
#include "core/world.h"
#include "field/field_panel.h"
#include "field/field_values.h"
#include "game/game.h"
#include "game/log.h"
#include "ui/app.h"

namespace veldane {

namespace {

constexpr const char* kTitle = N_("冒険の記録");

// A new id for each adventure, from the system's entropy: the game's own random
// numbers stay untouched, so a seeded game draws what it always drew.
std::string NewAdventureId() {
    std::random_device rd;
    const uint64_t id = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(id));
    return buf;
}

}  // namespace

SaveKeeper::SaveKeeper(Game& game, SaveStore& store, bool freshStart)
    : game_(game), store_(store), freshStart_(freshStart), timer_(game.App(), [this] { Tick(); }) {}

void SaveKeeper::Log(const std::string& line) { game_.Logger().Write(line); }

void SaveKeeper::Tell(const std::string& text) { game_.App().MsgBox(text, game_.Tr(kTitle), ui::BoxButtons::OkOnly); }

void SaveKeeper::Begin() {
    GameState& s = game_.State();
    FieldPanel* field = game_.Panel();
    if (!field) return;
    shipped_ = s.MapLines;
    adventure_ = NewAdventureId();
    freshText_ = TextOfField();

    const SaveStore::ClaimResult claim = store_.Claim();
    if (claim.kind == SaveStore::ClaimKind::InUse) {
        Log("another copy of the game is running (" + claim.reason + "): this one will not save");
        Tell(game_.Tr("このゲームはすでに起動しています。こちらの冒険は記録しません。"));
        return;
    }
    // A folder the game cannot write to (read-only, say) still holds the player's save: it
    // is offered as ever, and the game plays on without saving.
    const bool writable = claim.kind == SaveStore::ClaimKind::Ours;
    if (!writable) {
        Log("cannot save: " + claim.reason);
        Tell(game_.Tr("冒険を記録する場所が使えないため、今回の冒険は記録しません。\n{0}", claim.reason));
    }
    enabled_ = writable;

    const SaveStore::ReadResult read = store_.Read();
    if (read.kind == SaveStore::ReadKind::None) {
        // No save: the game starts exactly as it always has.
    } else if (freshStart_ && read.kind == SaveStore::ReadKind::Text) {
        setAsideFirst_ = true;
    } else {
        GameState saved = s;
        SaveReadResult result;
        if (read.kind == SaveStore::ReadKind::Text) result = ReadSave(read.text, saved);
        else result.error = read.reason;
        if (!result.ok) {
            Log("the save " + store_.SavePath() + " could not be read (" + result.error + ")");
            std::string error;
            // Where nothing is written, nothing is moved either: the save stays as it is.
            std::optional<std::string> aside = writable ? store_.SetAside("unreadable", error) : std::nullopt;
            if (aside) {
                Log("it has been kept as " + *aside);
                Tell(game_.Tr("前回の冒険の記録を読み込めなかったため、新しい冒険を始めます。\n記録は次の場所に残してあります：\n{0}",
                             *aside));
            } else {
                // It cannot be moved (or this run writes nothing): never write over it.
                enabled_ = false;
                if (writable)
                    Log("it cannot be moved aside (" + error + "): this run will not save");
                Tell(game_.Tr("前回の冒険の記録を読み込めませんでした。記録を守るため、今回の冒険は記録しません。\n{0}",
                             store_.SavePath()));
            }
        } else {
            // Behind the question, the saved game as the player left it (its panel, place
            // and view), with no greeting yet; the new game waits aside for いいえ.
            GameState fresh = std::move(s);
            const FieldValues freshValues = game_.fieldValues;
            s = std::move(saved);
            FieldValues& v = game_.fieldValues;
            v.KeyHeld = result.contents.field.keyHeld;
            v.SakeCarried = result.contents.field.sakeCarried;
            v.DrunkardThanked = result.contents.field.drunkardThanked;
            v.MonsterNo = result.contents.field.monsterNo;
            field->ShowGame();
            field->ClearMessage();
            if (game_.App().MsgBox(game_.Tr("前回の冒険の続きから始めますか？"), game_.Tr(kTitle),
                                   ui::BoxButtons::YesNo) == ui::kOk) {
                adventure_ = result.contents.adventure;
                unapplied_ = result.contents.unapplied;
                field->ShowMessage(game_.Tr("今、冒険が再び始まろうとしていた ..."), kMessageMs);
                game_.PlaySound(s.Hero().Y > kLastTownRow ? kDungeonMusic : kTownMusic, false);
                lastWritten_ = read.text;
            } else {
                // The new game, as it started.
                s = std::move(fresh);
                game_.fieldValues = freshValues;
                field->ShowGame();
                field->GreetNewGame();
                setAsideFirst_ = true;
            }
        }
    }
    if (enabled_) timer_.SetInterval(kEveryMs);
}

bool SaveKeeper::FieldActive() const {
    const ui::Screen* field = game_.FieldWindow();
    return field && game_.App().MainScreen() == field;
}

std::string SaveKeeper::TextOfField() const { return TextOf(game_.State()); }

std::string SaveKeeper::TextOf(const GameState& state) const {
    const FieldValues& v = game_.fieldValues;
    const SavedFieldValues field{v.KeyHeld != 0, v.SakeCarried != 0, v.DrunkardThanked != 0, v.MonsterNo};
    return WriteSave(state, field, shipped_, adventure_, unapplied_);
}

void SaveKeeper::FixedBattleAhead(Cell from) {
    if (!enabled_ || !FieldActive()) return;
    // Called before the step moved the view or drew anything: only the hero has moved.
    GameState before = game_.State();
    PutHero(before, from);
    beforeStep_ = TextOf(before);
}

void SaveKeeper::FieldHandsOver() {
    if (enabled_ && FieldActive()) handedOver_ = beforeStep_ ? std::move(*beforeStep_) : TextOfField();
    beforeStep_.reset();
}

void SaveKeeper::FieldBack() {
    if (!enabled_) return;
    handedOver_.reset();
    beforeStep_.reset();
    timer_.SetInterval(1);
}

void SaveKeeper::Tick() {
    if (!enabled_) {
        timer_.SetInterval(0);
        return;
    }
    std::string error;
    WriteIfChanged(true, error);
    if (enabled_) timer_.SetInterval(kEveryMs);
}

bool SaveKeeper::Closing() {
    if (!enabled_) return true;
    std::string error;
    if (WriteIfChanged(false, error) && store_.WaitForWrites(error)) return true;
    Log("the game ends without its last save: " + error);
    Tell(game_.Tr("冒険を記録できないまま、ゲームを終わります。最後に記録できたところより後の進み具合は残りません。\n{0}",
                  error));
    return false;
}

void SaveKeeper::CheckWrites(bool mayAsk) {
    const std::optional<std::string> failure = store_.TakeWriteFailure();
    if (!failure) return;
    Log("could not save: " + *failure);
    lastWritten_.clear();
    if (mayAsk && !toldWriteFailure_) {
        toldWriteFailure_ = true;
        Tell(game_.Tr("冒険を記録できませんでした。\n{0}", *failure));
    }
}

void SaveKeeper::Finished() {
    if (!enabled_) return;
    enabled_ = false;
    // Another adventure's save that this one never replaced stays where it is.
    if (setAsideFirst_) return;
    std::string error;
    if (!store_.SetAside("finished", error) && !error.empty())
        Log("the finished game's save could not be set aside: " + error);
}

bool SaveKeeper::WriteIfChanged(bool mayAsk, std::string& error) {
    // A write that failed since the last look is said, and made again below.
    CheckWrites(mayAsk);
    const std::string text = (FieldActive() || !handedOver_) ? TextOfField() : *handedOver_;
    if (text == lastWritten_) return true;
    // A new game not yet played (the window closed at the question, or right after it)
    // has nothing worth the last adventure's place.
    if (setAsideFirst_ && text == freshText_) return true;
    if (setAsideFirst_) {
        // A new game must not write over a long one: the old save keeps its own name.
        std::optional<std::string> aside = store_.SetAside("previous", error);
        if (!aside && !error.empty()) {
            Log("the last save could not be kept aside (" + error + "): this run will not save");
            enabled_ = false;
            if (mayAsk) Tell(game_.Tr("冒険を記録できませんでした。\n{0}", error));
            return false;
        }
        if (aside) Log("the last adventure's save is kept as " + *aside);
        setAsideFirst_ = false;
    }
    store_.Write(text);
    lastWritten_ = text;
    // A store that writes at once has its answer now; another one at the next look.
    CheckWrites(mayAsk);
    return true;
}

}  // namespace veldane
