// The save folder on disk: atomic replacement, the lock against a second copy, saves
// set aside under their own names, and a save that survives SIGKILL at any moment.

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "core/new_game.h"
#include "core/random.h"
#include "core/save_format.h"
#include "platform/os/file_save_store.h"
#include "save/save_fixture.h"

namespace veldane {
namespace {

namespace fs = std::filesystem;
using platform::FileSaveStore;
using testing::Slurp;
using testing::TempFolder;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Hands text to the store and waits until it is on disk (or has failed).
bool WriteNow(FileSaveStore& store, std::string_view text, std::string& error) {
    store.Write(std::string(text));
    return store.WaitForWrites(error);
}

TEST(FileSaveStore, WritesReadsAndReplacesTheSave) {
    TempFolder tmp;
    FileSaveStore store(tmp.Path() / "deeper" / "veldane");
    EXPECT_EQ(store.Claim().kind, SaveStore::ClaimKind::Ours);  // the folder is made
    EXPECT_EQ(store.Read().kind, SaveStore::ReadKind::None);
    std::string error;
    ASSERT_TRUE(WriteNow(store, "first", error)) << error;
    ASSERT_TRUE(WriteNow(store, "second", error)) << error;
    const SaveStore::ReadResult r = store.Read();
    EXPECT_EQ(r.kind, SaveStore::ReadKind::Text);
    EXPECT_EQ(r.text, "second");
    // The temporary file is gone; only the save and the lock remain.
    EXPECT_EQ(Names(store.Folder()), (std::vector<std::string>{"lock", "save.json"}));
    struct stat st {};
    ASSERT_EQ(::stat(store.SavePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A link planted where a temporary file might go is never followed: its target keeps its
// bytes, the link stays as it was, and the save is a plain file of its own.
TEST(FileSaveStore, APlantedLinkIsNeverFollowed) {
    TempFolder tmp;
    const fs::path folder = tmp.Path() / "veldane";
    const fs::path target = tmp.Path() / "elsewhere";
    std::ofstream(target, std::ios::binary) << "not the game's";
    FileSaveStore store(folder);
    ASSERT_EQ(store.Claim().kind, SaveStore::ClaimKind::Ours);
    fs::create_symlink(target, folder / "save.json.tmp");
    std::string error;
    ASSERT_TRUE(WriteNow(store, "the save", error)) << error;
    EXPECT_EQ(Slurp(target), "not the game's");
    ASSERT_TRUE(fs::is_symlink(folder / "save.json.tmp"));
    EXPECT_EQ(fs::read_symlink(folder / "save.json.tmp"), target);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store.SavePath())));
    EXPECT_EQ(Slurp(store.SavePath()), "the save");
}

// A save that is a link (a dotfiles set-up) is written through: the link stays a link and
// its target takes the new save, replaced atomically in the target's own folder; a link to
// a link, or to a save not made yet, as well.
TEST(FileSaveStore, ASaveThatIsALinkIsWrittenThroughToItsTarget) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& save, const fs::path& dotfiles)> link;  // the target
    };
    for (const Case& c : std::vector<Case>{
             {"a link", [](const fs::path& save, const fs::path& dotfiles) {
                  std::ofstream(dotfiles / "save.json", std::ios::binary) << "the old save";
                  fs::create_symlink(dotfiles / "save.json", save);
                  return dotfiles / "save.json";
              }},
             {"a relative link to a link", [](const fs::path& save, const fs::path& dotfiles) {
                  std::ofstream(dotfiles / "real.json", std::ios::binary) << "the old save";
                  fs::create_symlink("real.json", dotfiles / "save.json");
                  fs::create_symlink(fs::relative(dotfiles / "save.json", save.parent_path()), save);
                  return dotfiles / "real.json";
              }},
             {"a link to a save not made yet", [](const fs::path& save, const fs::path& dotfiles) {
                  fs::create_symlink(dotfiles / "save.json", save);
                  return dotfiles / "save.json";
              }},
         }) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const fs::path dotfiles = tmp.Path() / "dotfiles";
        fs::create_directories(dotfiles);
        FileSaveStore store(tmp.Path() / "veldane");
        ASSERT_EQ(store.Claim().kind, SaveStore::ClaimKind::Ours);
        const fs::path target = c.link(store.SavePath(), dotfiles);
        std::string error;
        ASSERT_TRUE(WriteNow(store, "the save", error)) << error;
        EXPECT_TRUE(fs::is_symlink(store.SavePath())) << "the link was replaced";
        EXPECT_EQ(Slurp(target), "the save");
        EXPECT_EQ(store.Read().text, "the save");
        EXPECT_EQ(Names(tmp.Path() / "veldane"), (std::vector<std::string>{"lock", "save.json"}));
        EXPECT_EQ(Names(dotfiles).size(), fs::is_symlink(dotfiles / "save.json") ? 2u : 1u) << "no temporary file left";
    }
}

// A link out into a folder the player does not own is not followed: the write is refused,
// naming the folder, and the link and its target stay as they were.
TEST(FileSaveStore, ALinkIntoAFolderOfSomeoneElseIsNotWrittenThrough) {
    TempFolder tmp;
    fs::path foreign = "/";
    if (::geteuid() == 0) {
        foreign = tmp.Path() / "someone-else";
        fs::create_directories(foreign);
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        std::ofstream(foreign / "save.json", std::ios::binary) << "not the player's";
    }
    FileSaveStore store(tmp.Path() / "veldane");
    ASSERT_EQ(store.Claim().kind, SaveStore::ClaimKind::Ours);
    fs::create_symlink(foreign / "save.json", store.SavePath());
    const std::string before = Slurp(foreign / "save.json");
    std::string error;
    EXPECT_FALSE(WriteNow(store, "the save", error));
    EXPECT_NE(error.find("not the player's own"), std::string::npos) << error;
    EXPECT_NE(error.find(foreign.string()), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(store.SavePath()));
    EXPECT_EQ(Slurp(foreign / "save.json"), before);
}

// A write that fails leaves nothing behind but what was there.
TEST(FileSaveStore, AFailedWriteLeavesNoTemporaryFile) {
    TempFolder tmp;
    FileSaveStore store(tmp.Path());
    ASSERT_EQ(store.Claim().kind, SaveStore::ClaimKind::Ours);
    // A folder that is not empty where the save goes: the last step, the rename, fails.
    fs::create_directories(fs::path(store.SavePath()) / "inside");
    std::string error;
    EXPECT_FALSE(WriteNow(store, "the save", error));
    EXPECT_NE(error.find("save.json"), std::string::npos) << error;
    EXPECT_EQ(Names(tmp.Path()), (std::vector<std::string>{"lock", "save.json"}));
}

TEST(FileSaveStore, ASecondCopyFindsTheSaveInUse) {
    TempFolder tmp;
    FileSaveStore first(tmp.Path());
    ASSERT_EQ(first.Claim().kind, SaveStore::ClaimKind::Ours);
    {
        FileSaveStore second(tmp.Path());
        EXPECT_EQ(second.Claim().kind, SaveStore::ClaimKind::InUse);
    }
}

TEST(FileSaveStore, ALockDiesWithItsProcess) {
    TempFolder tmp;
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileSaveStore store(tmp.Path());
        const char held = store.Claim().kind == SaveStore::ClaimKind::Ours ? 'y' : 'n';
        ssize_t ignored = ::write(pipeFd[1], &held, 1);
        (void)ignored;
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(pipeFd[0], &held, 1), 1);
    ::close(pipeFd[0]);
    ::close(pipeFd[1]);
    EXPECT_EQ(held, 'y');
    FileSaveStore probe(tmp.Path());
    EXPECT_EQ(probe.Claim().kind, SaveStore::ClaimKind::InUse);
    // A killed game leaves no stale lock behind.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(probe.Claim().kind, SaveStore::ClaimKind::Ours);
}

TEST(FileSaveStore, AFolderThatCannotBeMadeIsUnavailable) {
    TempFolder tmp;
    std::ofstream(tmp.Path() / "a-file") << "x";
    FileSaveStore store(tmp.Path() / "a-file" / "veldane");
    const SaveStore::ClaimResult c = store.Claim();
    EXPECT_EQ(c.kind, SaveStore::ClaimKind::Unavailable);
    EXPECT_NE(c.reason.find("a-file"), std::string::npos) << c.reason;
}

TEST(FileSaveStore, SetsSavesAsideUnderNamesOfTheirOwn) {
    TempFolder tmp;
    FileSaveStore store(tmp.Path());
    store.Claim();
    std::string error;
    EXPECT_EQ(store.SetAside("previous", error), std::nullopt);  // nothing to set aside
    EXPECT_EQ(error, "");
    // Handed over and not waited for: the store writes them before it moves the save.
    store.Write("one");
    const std::optional<std::string> a = store.SetAside("previous", error);
    store.Write("two");
    const std::optional<std::string> b = store.SetAside("previous", error);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);  // the same second: the second name still differs
    EXPECT_EQ(Slurp(*a), "one");
    EXPECT_EQ(Slurp(*b), "two");
    EXPECT_EQ(fs::path(*a).filename().string().rfind("previous-", 0), 0u);
    EXPECT_EQ(store.Read().kind, SaveStore::ReadKind::None);
}

// Something else than a file where the save belongs is refused at once (a FIFO is never
// waited on), moved aside whole, and the next save is written.
TEST(FileSaveStore, AFolderOrAFifoInPlaceOfTheSaveIsUnreadableAndMovesAside) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
        TempFolder tmp;
        if (fifo) ASSERT_EQ(::mkfifo((tmp.Path() / "save.json").c_str(), 0600), 0);
        else fs::create_directories(tmp.Path() / "save.json" / "inside");
        FileSaveStore store(tmp.Path());
        store.Claim();
        const SaveStore::ReadResult r = store.Read();
        EXPECT_EQ(r.kind, SaveStore::ReadKind::Unreadable);
        std::string error;
        const std::optional<std::string> aside = store.SetAside("unreadable", error);
        ASSERT_TRUE(aside) << error;
        if (fifo) EXPECT_TRUE(fs::is_fifo(*aside));
        else EXPECT_TRUE(fs::is_directory(fs::path(*aside) / "inside"));
        EXPECT_TRUE(WriteNow(store, "new", error)) << error;
    }
}

// What a store on a folder the game may read but not write finds: "" when the claim is
// refused with the folder's path and the save is still read.
std::string ReadOnlyFolderFindings(const fs::path& folder) {
    FileSaveStore store(folder);
    const SaveStore::ClaimResult c = store.Claim();
    if (c.kind != SaveStore::ClaimKind::Unavailable) return "the folder was claimed";
    if (c.reason.find(folder.string()) == std::string::npos) return "the reason names no path: " + c.reason;
    const SaveStore::ReadResult r = store.Read();
    if (r.kind != SaveStore::ReadKind::Text) return "the save was not read: " + r.reason;
    if (r.text != "the save") return "the save read as " + r.text;
    return {};
}

// A read-only folder cannot be claimed, and its save is still read. Permissions bind
// everyone but root: run as root, the store is tried in a child process that has given up
// root for the unprivileged user "nobody" (65534).
TEST(FileSaveStore, AReadOnlyFolderCannotBeClaimedButItsSaveIsRead) {
    TempFolder tmp;
    {
        FileSaveStore writer(tmp.Path());
        ASSERT_EQ(writer.Claim().kind, SaveStore::ClaimKind::Ours);
        std::string error;
        ASSERT_TRUE(WriteNow(writer, "the save", error)) << error;
    }
    using fs::perms;
    fs::permissions(tmp.Path() / "save.json", perms::owner_read | perms::group_read | perms::others_read);
    fs::permissions(tmp.Path(), perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                    perms::others_read | perms::others_exec);
    if (::geteuid() != 0) {
        EXPECT_EQ(ReadOnlyFolderFindings(tmp.Path()), "");
        return;
    }
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFd[0]);
        std::string found = "the child could not give up root";
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0)
            found = ::access(tmp.Path().c_str(), X_OK) != 0 ? "skip" : ReadOnlyFolderFindings(tmp.Path());
        ssize_t ignored = ::write(pipeFd[1], found.data(), found.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    std::string found;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) found.append(buf, static_cast<size_t>(n));
    ::close(pipeFd[0]);
    ::waitpid(child, nullptr, 0);
    if (found == "skip") GTEST_SKIP() << "the temporary folder is out of reach of user nobody";
    EXPECT_EQ(found, "");
}

TEST(FileSaveStore, AnUnreadableSaveSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file: no permission to take away";
    TempFolder tmp;
    FileSaveStore store(tmp.Path());
    store.Claim();
    std::string error;
    WriteNow(store, "x", error);
    fs::permissions(store.SavePath(), fs::perms::none);
    const SaveStore::ReadResult r = store.Read();
    EXPECT_EQ(r.kind, SaveStore::ReadKind::Unreadable);
    EXPECT_NE(r.reason, "");
}

// A save that says which write it was.
std::string NumberedSave(int n) {
    GameState s;
    Random r;
    NewGame(s, r, 1, testing::ShippedDataFolder() / "MAP.TXT");
    s.Gil = n;
    return WriteSave(s, {}, s.MapLines, "00000000000000ab");
}

#ifndef VELDANE_KILL_ROUNDS
#define VELDANE_KILL_ROUNDS 50
#endif

// A process that saves without pause is killed at random moments; after every kill the
// file holds a whole save, the last one written or the one before.
TEST(FileSaveStore, EveryKillLeavesAWholeSave) {
    TempFolder tmp;
    const fs::path folder = tmp.Path();
    std::mt19937 pick(2024);
    int32_t last = -1;  // Gil of the save on disk after the last kill
    constexpr int32_t kPerRound = 100'000;
    GameState fresh;
    {
        Random r;
        NewGame(fresh, r, 1, testing::ShippedDataFolder() / "MAP.TXT");
    }
    for (int round = 0; round < VELDANE_KILL_ROUNDS; ++round) {
        int pipeFd[2];
        ASSERT_EQ(::pipe(pipeFd), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFd[0]);
            FileSaveStore store(folder);
            if (store.Claim().kind != SaveStore::ClaimKind::Ours) ::_exit(3);
            ssize_t ignored = ::write(pipeFd[1], "r", 1);
            (void)ignored;
            std::string error;
            for (int32_t n = (round + 1) * kPerRound;; ++n)
                if (!WriteNow(store, NumberedSave(n), error)) ::_exit(4);
        }
        ::close(pipeFd[1]);
        char ready = 0;
        ASSERT_EQ(::read(pipeFd[0], &ready, 1), 1) << "the saving process did not start";
        ::close(pipeFd[0]);
        // Let it save for a random while: anywhere from the middle of its first write on.
        const timespec pause{0, static_cast<long>(pick() % 20'000'000)};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself: " << status;

        FileSaveStore reader(folder);
        const SaveStore::ReadResult r = reader.Read();
        if (r.kind == SaveStore::ReadKind::None) {
            ASSERT_EQ(last, -1) << "round " << round << ": the save vanished";
            continue;
        }
        ASSERT_EQ(r.kind, SaveStore::ReadKind::Text);
        GameState s = fresh;
        const SaveReadResult read = ReadSave(r.text, s);
        ASSERT_TRUE(read.ok) << "round " << round << ": " << read.error;
        // The save before this round's first write, or one this round wrote.
        if (s.Gil != last) {
            ASSERT_GE(s.Gil, (round + 1) * kPerRound) << "round " << round << ": an older save came back";
            ASSERT_LT(s.Gil, (round + 2) * kPerRound);
        }
        last = s.Gil;
    }
}

}  // namespace
}  // namespace veldane
