// Saves are written beside the game, not in its way: the game plays on while a slow disk
// writes, the newest state is the one kept, a failed write is said at the next look, and
// a save that fails at the close is said before the window goes and ends the program with
// a status that says so.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/save_keeper.h"
#include "platform/os/atomic_file.h"
#include "platform/os/file_save_store.h"
#include "save/save_fixture.h"
#include "ui/keys.h"

namespace veldane {
namespace {

namespace fs = std::filesystem;
namespace keys = ui::keys;
using platform::FileSaveStore;
using testing::MemoryStore;
using testing::SavingGame;
using testing::Slurp;
using testing::TempFolder;

constexpr const char* kLostAtClose =
    "冒険を記録できないまま、ゲームを終わります。最後に記録できたところより後の進み具合は残りません。\n";

// A disk the test holds: a write waits inside until the test lets it go, then goes to the
// real file (or fails with failWith). A write made on the game's own thread is never held
// (the game would hang there) but noted.
class HeldDisk {
public:
    explicit HeldDisk(std::optional<std::string> failWith = {}) : failWith_(std::move(failWith)) {}

    FileSaveStore::FileWriter Writer() {
        return [this](const fs::path& path, std::string_view text, std::string& error) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                if (std::this_thread::get_id() == game_) {
                    onGameThread_ = true;
                } else {
                    writing_ = true;
                    changed_.notify_all();
                    changed_.wait(lock, [this] { return open_; });
                    writing_ = false;
                }
            }
            if (!failWith_) return platform::WriteFileAtomically(path, text, error);
            error = *failWith_;
            return false;
        };
    }
    // Waits until a write is inside, held.
    void WaitUntilWriting() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return writing_; });
    }
    // Lets the held write and every later one through.
    void LetGo() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool WroteOnGameThread() {
        std::lock_guard<std::mutex> lock(mutex_);
        return onGameThread_;
    }

private:
    const std::thread::id game_ = std::this_thread::get_id();
    const std::optional<std::string> failWith_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool writing_ = false;
    bool open_ = false;
    bool onGameThread_ = false;
};

int SavedRow(const std::string& text) { return nlohmann::json::parse(text).at("hero").at("y").get<int>(); }

TEST(SaveWriter, TheGamePlaysOnWhileASaveIsWrittenAndTheLastStateIsKept) {
    TempFolder tmp;
    HeldDisk disk;
    FileSaveStore store(tmp.Path(), disk.Writer());
    SavingGame g(&store);
    g.Start();
    const int row = g.state().Hero().Y;
    g.Advance(SaveKeeper::kEveryMs);  // the first save is handed over
    ASSERT_FALSE(disk.WroteOnGameThread()) << "the save was written on the game's thread";
    disk.WaitUntilWriting();
    // Held on the disk: the keys still walk, the timers still run, newer saves are handed over.
    g.Press(keys::kDown);
    EXPECT_EQ(g.state().Hero().Y, row + 1);
    g.Advance(SaveKeeper::kEveryMs);
    g.Press(keys::kDown);
    EXPECT_EQ(g.state().Hero().Y, row + 2);
    g.Advance(SaveKeeper::kEveryMs);
    EXPECT_FALSE(fs::exists(store.SavePath()));
    disk.LetGo();
    g.Close();  // waits for the last write
    EXPECT_TRUE(g.boxes().Asked().empty());
    EXPECT_FALSE(g.game().ProgressLost());
    EXPECT_EQ(SavedRow(Slurp(store.SavePath())), row + 2);
    EXPECT_EQ(g.state().Hero().Y, row + 2);
}

TEST(SaveWriter, AWriteThatFailsBesideTheGameIsSaidAtTheNextLook) {
    TempFolder tmp;
    HeldDisk disk("/full/save.json: No space left on device");
    FileSaveStore store(tmp.Path(), disk.Writer());
    SavingGame g(&store);
    g.Start();
    g.Advance(SaveKeeper::kEveryMs);
    disk.WaitUntilWriting();
    disk.LetGo();
    std::string error;
    EXPECT_FALSE(store.WaitForWrites(error));  // the write has failed, beside the game
    EXPECT_TRUE(g.boxes().Asked().empty());
    g.boxes().Answer(ui::kOk, "冒険を記録できませんでした。\n/full/save.json: No space left on device");
    g.Advance(SaveKeeper::kEveryMs);
    EXPECT_EQ(g.boxes().Asked().size(), 1u);
    // Still failing at the close: said again, as the progress is lost this time.
    g.Press(keys::kDown);
    g.boxes().Answer(ui::kOk, std::string(kLostAtClose) + "/full/save.json: No space left on device");
    g.Close();
    EXPECT_TRUE(g.game().ProgressLost());
    EXPECT_FALSE(fs::exists(store.SavePath()));
}

// At the close the last save is written and waited for: when it fails the box says so
// before the window goes, the game ends all the same, and the program's status tells it.
TEST(SaveWriter, ASaveThatFailsAtTheCloseIsSaidAndEndsWithAStatus) {
    const std::string full = "/memory/save.json: No space left on device";
    const struct {
        const char* name;
        bool failDuringPlay, failAtClose, stepBeforeClose;
        bool lost;
    } cases[] = {
        {"a save that fails at the close", false, true, true, true},
        {"the last save of play failed, and fails again at the close", true, true, false, true},
        {"the last save of play failed, and is written at the close", true, false, false, false},
        {"every save written", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStore store;
        SavingGame g(&store);
        g.Start();
        if (c.failDuringPlay) {
            store.writeFailure = full;
            g.boxes().Answer(ui::kOk, "冒険を記録できませんでした。\n" + full);
        }
        g.Press(keys::kDown);
        g.Advance(SaveKeeper::kEveryMs);
        if (c.stepBeforeClose) g.Press(keys::kDown);
        if (c.failAtClose) {
            store.writeFailure = full;
            g.boxes().Answer(ui::kOk, kLostAtClose + full);
        } else {
            store.writeFailure.reset();
        }
        const int row = g.state().Hero().Y;
        g.Close();
        EXPECT_EQ(g.game().ProgressLost(), c.lost);
        EXPECT_EQ(g.app().Running(), false) << "the game ends all the same";
        if (!c.lost) {
            EXPECT_EQ(SavedRow(*store.text), row);
        }
        EXPECT_EQ(g.boxes().Asked().size(), (c.failDuringPlay ? 1u : 0u) + (c.lost ? 1u : 0u));
    }
}

// The last save of play may still be on its way, held by a slow disk, when the window is
// closed; whether it fails before the close looks at it, while the close waits for it, or
// after, the close says the progress is lost and the program's status tells it.
TEST(SaveWriter, ASaveOfPlayStillOnItsWayAtTheCloseThatFailsEndsWithAStatus) {
    const std::string full = "/full/save.json: No space left on device";
    for (const bool letGoBeforeClose : {true, false}) {
        SCOPED_TRACE(letGoBeforeClose ? "it failed before the close" : "it fails while the close waits");
        TempFolder tmp;
        HeldDisk disk(full);
        FileSaveStore store(tmp.Path(), disk.Writer());
        SavingGame g(&store);
        g.Start();
        g.Press(keys::kDown);
        g.Advance(SaveKeeper::kEveryMs);  // handed over with the step, then held
        disk.WaitUntilWriting();
        std::thread disk_thread;
        if (letGoBeforeClose) {
            disk.LetGo();
            std::string error;
            EXPECT_FALSE(store.WaitForWrites(error));
        } else {
            disk_thread = std::thread([&disk] { disk.LetGo(); });
        }
        g.boxes().Answer(ui::kOk, kLostAtClose + full);
        g.Close();
        if (disk_thread.joinable()) disk_thread.join();
        EXPECT_TRUE(g.game().ProgressLost());
        EXPECT_EQ(g.boxes().Asked().size(), 1u);
        EXPECT_FALSE(fs::exists(store.SavePath()));
    }
}

}  // namespace
}  // namespace veldane
