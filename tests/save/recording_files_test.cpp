// Recordings on disk: a run's file takes each line at once (a run killed with SIGKILL
// leaves them), is made new or replaces only a plain file, and the folder keeps the five
// last written recordings that no running copy writes, removing nothing but older ones of
// ours and never one in use.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/os/recording_files.h"
#include "save/save_fixture.h"

namespace veldane {
namespace {

namespace fs = std::filesystem;
using platform::RecordingFile;
using testing::Slurp;
using testing::TempFolder;
using Time = std::chrono::system_clock::time_point;

// 2026-12-13 18:26:08 UTC, and s seconds later.
Time At(int64_t s = 0) { return Time(std::chrono::seconds(1797186368 + s)); }

// The listing is sorted so that comparisons do not depend on the order the directory yields.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode writes the text byte for byte, with no newline translation.
void Write(const fs::path& p, std::string_view text) { std::ofstream(p, std::ios::binary) << text; }

TEST(RecordingFolder, NamesCarryTheStartTimeAndOnlyOurNamesAreOurs) {
    EXPECT_EQ(platform::RecordingFileName(At()), "recording-20261213-182608.txt");
    EXPECT_EQ(platform::RecordingFileName(At(), 3), "recording-20261213-182608-3.txt");
    EXPECT_EQ(platform::RecordingFileName(Time(std::chrono::seconds(951782400))), "recording-20000229-000000.txt");
    struct Case {
        const char* name;
        bool ours;
    } cases[] = {
        {"recording-20261213-182608.txt", true},     {"recording-20261213-182608-2.txt", true},
        {"recording-20261213-182608-1.txt", false},  {"recording-20261213-182608-02.txt", false},
        {"recording-20261213-182608.txt.bak", false}, {"recording-20261213-18260.txt", false},
        {"recording-2026121x-182608.txt", false},    {"Recording-20261213-182608.txt", false},
        {"recording-20261213_182608.txt", false},    {"recording-20261213-182608-.txt", false},
        {"notes.txt", false},                        {"recording-.txt", false},
    };
    // The cases require an exact shape. There must be eight date digits and six time digits joined
    // by a hyphen, a lowercase prefix, and nothing after ".txt". A suffix counts only from 2 up
    // and only without a leading zero, so "-1", "-02" and a bare "-" are all refused.
    for (const Case& c : cases) EXPECT_EQ(platform::RecordingNameOrder(c.name).has_value(), c.ours) << c.name;
}

TEST(RecordingFolder, SixRunsLeaveTheLastFiveAndNothingElseIsTouched) {
    TempFolder tmp;
    const fs::path folder = tmp.Path() / "state" / "recordings";
    fs::create_directories(folder);
    // Things of the player's, some named almost like ours.
    Write(folder / "notes.txt", "mine");
    Write(folder / "recording-20000101-000000.txt.bak", "mine");
    fs::create_directory(folder / "recording-19990101-000000.txt");
    Write(tmp.Path() / "target", "the link's target");
    fs::create_symlink(tmp.Path() / "target", folder / "recording-19990101-000001.txt");
    // Six runs; the fourth and fifth start in the same second.
    const int64_t starts[] = {0, 60, 120, 180, 180, 240};
    std::vector<std::string> made;
    for (int64_t s : starts) {
        platform::NewRecording r = platform::StartRecordingIn(folder, At(s));
        ASSERT_TRUE(r.file) << r.error;
        // With at most five earlier files of ours in this loop, each start removes either nothing
        // or the one it had to, so nothing is left on the "not removed" list.
        EXPECT_TRUE(r.notRemoved.empty());
        r.file->Append("run " + std::to_string(s) + "\n");
        made.push_back(r.file->Path().filename().string());
    }
    // 180 seconds moves the time part by three minutes. The second run in that second takes suffix
    // "-2", since "-1" is never used.
    EXPECT_EQ(made[3], "recording-20261213-182908.txt");
    EXPECT_EQ(made[4], "recording-20261213-182908-2.txt");
    std::vector<std::string> expected = {"notes.txt", "recording-19990101-000000.txt", "recording-19990101-000001.txt",
                                         "recording-20000101-000000.txt.bak"};
    // After six runs only the first run's file is gone, which leaves made[1] to made[5] beside the
    // player's four entries.
    expected.insert(expected.end(), made.begin() + 1, made.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
    EXPECT_EQ(Slurp(folder / made[5]), "run 240\n");
    // Removal never goes through the link, so its target keeps its bytes.
    EXPECT_EQ(Slurp(tmp.Path() / "target"), "the link's target");
}

TEST(RecordingFolder, ANewRunIsKeptEvenWhenTheClockWasSetBack) {
    TempFolder tmp;
    // Five runs are started later, then a sixth is stamped before all of them. Keeping goes by
    // what was written last, not by name, so the new file stays even though its name sorts first.
    // The file that goes is the run started at At(100), the first of the earlier five.
    for (int64_t s : {100, 200, 300, 400, 500}) ASSERT_TRUE(platform::StartRecordingIn(tmp.Path(), At(s)).file);
    platform::NewRecording r = platform::StartRecordingIn(tmp.Path(), At(0));
    ASSERT_TRUE(r.file) << r.error;
    const std::vector<std::string> names = Names(tmp.Path());
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(names.front(), "recording-20261213-182608.txt");  // the new one
    EXPECT_EQ(std::count(names.begin(), names.end(), "recording-20261213-182748.txt"), 0);  // the oldest of the others
}

TEST(RecordingFolder, CopiesStartedAtOnceKeepEveryRecordingTheyWrite) {
    TempFolder tmp;
    // Twenty copies started in the same second, all still running.
    std::vector<std::unique_ptr<RecordingFile>> running;
    // Each copy keeps its file open in `running`. Twenty recordings exceed five, yet none is
    // removed while the copies still run, and every copy gets a distinct suffixed name.
    for (int copy = 0; copy < 20; ++copy) {
        platform::NewRecording r = platform::StartRecordingIn(tmp.Path(), At());
        ASSERT_TRUE(r.file) << r.error;
        EXPECT_TRUE(r.notRemoved.empty());
        running.push_back(std::move(r.file));
    }
    EXPECT_EQ(Names(tmp.Path()).size(), 20u);
    // Each file holds only its own copy's line, so no two copies share a file.
    for (size_t copy = 0; copy < running.size(); ++copy) running[copy]->Append("copy " + std::to_string(copy) + "\n");
    for (size_t copy = 0; copy < running.size(); ++copy)
        EXPECT_EQ(Slurp(running[copy]->Path()), "copy " + std::to_string(copy) + "\n");
    // Once they have ended, the next start keeps the five last written (its own among them).
    const auto now = fs::file_time_type::clock::now();
    std::vector<fs::path> paths;
    for (size_t copy = 0; copy < running.size(); ++copy) {
        paths.push_back(running[copy]->Path());
        running[copy].reset();
        // Once each file is closed, its last write time is set to 40 − copy minutes ago. For
        // example, copy 0 reads 40 minutes ago and copy 19 reads 21 minutes ago, so copies 16 to
        // 19 are the four written last.
        fs::last_write_time(paths.back(), now - std::chrono::minutes(40 - static_cast<int>(copy)));
    }
    platform::NewRecording next = platform::StartRecordingIn(tmp.Path(), At(60));
    ASSERT_TRUE(next.file) << next.error;
    std::vector<std::string> expected = {next.file->Path().filename().string()};
    // The new run plus those four make the five kept; the sixteen older recordings are removed.
    for (size_t copy = 16; copy < 20; ++copy) expected.push_back(paths[copy].filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(tmp.Path()), expected);
}

TEST(RecordingFolder, TheFiveKeptAreTheLastWrittenAndATimeToComeHoldsNoPlace) {
    TempFolder tmp;
    // Each file's name (its start) and when it was last written, from now.
    struct Old {
        const char* name;
        std::chrono::minutes written;
        bool kept;
    } olds[] = {
        {"recording-20991231-000000.txt", std::chrono::minutes(365 * 24 * 60), false},  // dated ahead
        {"recording-20200101-000000.txt", std::chrono::minutes(-1), true},  // a long run, ended a minute ago
        {"recording-20250101-000000.txt", std::chrono::minutes(-2), true},
        {"recording-20260101-000000.txt", std::chrono::minutes(-3), true},
        {"recording-20261201-000000.txt", std::chrono::minutes(-4), true},
        {"recording-20261212-000000.txt", std::chrono::minutes(-24 * 60), false},  // the newest name, written last yesterday
    };
    const auto now = fs::file_time_type::clock::now();
    for (const Old& o : olds) {
        Write(tmp.Path() / o.name, "an old run\n");
        fs::last_write_time(tmp.Path() / o.name, now + o.written);
    }
    platform::NewRecording r = platform::StartRecordingIn(tmp.Path(), At());
    ASSERT_TRUE(r.file) << r.error;
    std::vector<std::string> names = Names(tmp.Path());
    for (const Old& o : olds)
        EXPECT_EQ(std::count(names.begin(), names.end(), o.name), o.kept ? 1 : 0) << o.name;
    // The four kept old files plus the new run make five.
    EXPECT_EQ(names.size(), 5u);
}

// The child writes two lines and then kills itself with SIGKILL, so nothing can be flushed at
// exit. The parent still finds both lines, which only holds if Append hands each line to the
// system before it returns.
TEST(RecordingFile, EachLineIsTheSystemsAtOnceSoAKilledRunLeavesIt) {
    TempFolder tmp;
    const fs::path path = tmp.Path() / "run.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        std::unique_ptr<RecordingFile> file = RecordingFile::Open(path, RecordingFile::Mode::New, error);
        if (!file) _exit(3);
        file->Append("veldane-recording 1\n");
        file->Append("0 key 39\n");
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(Slurp(path), "veldane-recording 1\n0 key 39\n");
}

TEST(RecordingFile, NeverWritesThroughALinkOrIntoAnythingButAPlainFile) {
    TempFolder tmp;
    const fs::path target = tmp.Path() / "precious";
    Write(target, "precious");
    fs::create_symlink(target, tmp.Path() / "link");
    fs::create_directory(tmp.Path() / "folder");
    ASSERT_EQ(mkfifo((tmp.Path() / "fifo").c_str(), 0600), 0);
    Write(tmp.Path() / "old", "an old recording");
    struct Case {
        const char* name;
        RecordingFile::Mode mode;
        bool opens;
    } cases[] = {
        {"link", RecordingFile::Mode::New, false},    {"link", RecordingFile::Mode::Replace, false},
        {"folder", RecordingFile::Mode::New, false},  {"folder", RecordingFile::Mode::Replace, false},
        {"fifo", RecordingFile::Mode::Replace, false}, {"old", RecordingFile::Mode::New, false},
        {"old", RecordingFile::Mode::Replace, true},  {"fresh", RecordingFile::Mode::New, true},
    };
    for (const Case& c : cases) {
        std::string error;
        std::unique_ptr<RecordingFile> file = RecordingFile::Open(tmp.Path() / c.name, c.mode, error);
        EXPECT_EQ(file != nullptr, c.opens) << c.name << ": " << error;
        if (!file) {
            EXPECT_NE(error.find(c.name), std::string::npos) << error;
        }
        if (file) file->Append("new\n");
    }
    EXPECT_EQ(Slurp(target), "precious");
    // Replace empties the old recording: it ends up holding only "new\n", not the old text with
    // the new line added.
    EXPECT_EQ(Slurp(tmp.Path() / "old"), "new\n");
    EXPECT_TRUE(fs::is_symlink(tmp.Path() / "link"));
}

TEST(RecordingFile, AWriteThatFailsEndsTheRecordingWithWhatWasWritten) {
    // A file size limit stands in for a full disk.
    TempFolder tmp;
    const fs::path path = tmp.Path() / "run.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGXFSZ would otherwise kill the child at the limit; ignored, a write past the limit
        // fails with an error that Append can report.
        signal(SIGXFSZ, SIG_IGN);
        // "0 tick\n" is exactly seven bytes, so the first line fits and the second line fails at
        // once.
        const rlimit limit{7, 7};  // the first line exactly
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        std::unique_ptr<RecordingFile> file = RecordingFile::Open(path, RecordingFile::Mode::New, error);
        if (!file) _exit(3);
        file->Append("0 tick\n");
        // Exit codes 3 to 5 tell the parent which step went wrong: no file, a failure after the
        // first line, or a failure that does not name run.txt.
        if (!file->Failure().empty()) _exit(4);
        file->Append("10 key 39\n");
        if (file->Failure().find("run.txt") == std::string::npos) _exit(5);
        // After a failure the recording has ended, so the file keeps exactly the first line.
        file->Append("20 key 40\n");  // nothing more is tried
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Slurp(path), "0 tick\n");
}

}  // namespace
}  // namespace veldane
