// The Windows file code: a save replaced whole and byte for byte, the save folder's lock
// against a second copy of the game, a spoilt save set aside (never deleted), and folders
// named in Japanese, for the save folder and for %APPDATA%.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/utf8_path.h"
#include "platform/os/atomic_file.h"
#include "platform/os/file_save_store.h"
#include "platform/os/player_folders.h"
#include "platform/os/recording_files.h"
#include "platform/os/settings_file.h"

namespace veldane::platform {
namespace {

namespace fs = std::filesystem;

class WindowsFiles : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / TextPath(std::string("veldane-windows-") + info->name() + "-" +
                                                     std::to_string(GetCurrentProcessId()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Read(const fs::path& file) {
        const FileRead r = ReadSmallFile(file, 1 << 20);
        EXPECT_EQ(r.kind, FileRead::Kind::Text) << PathText(file) << ": " << r.reason;
        return r.text;
    }
    fs::path root_;
};

// Bytes a text-mode write would change: line ends, a lone CR, Ctrl-Z, a NUL, UTF-8.
const std::string kAwkward = std::string("{\"a\": 1}\r\nline\nCR\r") + '\x1a' + std::string(1, '\0') + "勇者\n";

TEST_F(WindowsFiles, ReplacesAFileWholeAndByteForByte) {
    const fs::path file = root_ / L"save.json";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "the old save", error)) << error;
    ASSERT_TRUE(WriteFileAtomically(file, kAwkward, error)) << error;
    EXPECT_EQ(Read(file), kAwkward);
    // Nothing is left beside it.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(root_)) entries += entry.exists();
    EXPECT_EQ(entries, 1);
}

TEST_F(WindowsFiles, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path file = root_ / L"save.json";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "kept", error)) << error;
    // A file held open by someone who shares it for reading only cannot be replaced: the
    // write fails, says where, and cleans up.
    const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteFileAtomically(file, "lost", error));
    EXPECT_NE(error.find("save.json"), std::string::npos) << error;
    CloseHandle(held);
    EXPECT_EQ(Read(file), "kept");
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(root_)) entries += entry.exists();
    EXPECT_EQ(entries, 1);
}

// The temporary file has a name of its own each time: a file already at any fixed name
// beside the save (an older version's save.json.tmp, say) is neither used nor changed.
TEST_F(WindowsFiles, AFileAtTheOldTemporaryNameIsLeftAlone) {
    const fs::path file = root_ / L"save.json";
    const fs::path old = fs::path(file) += L".tmp";
    { std::ofstream(old, std::ios::binary) << "someone else's"; }
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "new", error)) << error;
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(Read(old), "someone else's");
}

TEST_F(WindowsFiles, ReadsMissingFilesAndFoldersApart) {
    EXPECT_EQ(ReadSmallFile(root_ / L"none.json", 100).kind, FileRead::Kind::Missing);
    EXPECT_EQ(ReadSmallFile(root_ / L"no-folder" / L"none.json", 100).kind, FileRead::Kind::Missing);
    const FileRead folder = ReadSmallFile(root_, 100);
    EXPECT_EQ(folder.kind, FileRead::Kind::Unreadable);
    EXPECT_EQ(folder.reason, "it is a folder, not a file");
    // At most one byte past the limit is read.
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(root_ / L"long.json", std::string(100000, 'x'), error)) << error;
    EXPECT_EQ(ReadSmallFile(root_ / L"long.json", 10).text.size(), 11u);
}

TEST_F(WindowsFiles, ASecondCopyFindsTheSaveFolderInUse) {
    auto first = std::make_unique<FileSaveStore>(root_ / L"saves");
    ASSERT_EQ(first->Claim().kind, SaveStore::ClaimKind::Ours);
    FileSaveStore second(root_ / L"saves");
    const SaveStore::ClaimResult claim = second.Claim();
    EXPECT_EQ(claim.kind, SaveStore::ClaimKind::InUse);
    EXPECT_NE(claim.reason.find("lock"), std::string::npos) << claim.reason;
    // The first copy ends: the folder is free.
    first.reset();
    EXPECT_EQ(second.Claim().kind, SaveStore::ClaimKind::Ours);
}

TEST_F(WindowsFiles, ASpoiltSaveIsSetAsideNeverDeleted) {
    FileSaveStore store(root_);
    std::string error;
    store.Write("spoilt 1");
    ASSERT_TRUE(store.WaitForWrites(error)) << error;
    const std::optional<std::string> first = store.SetAside("unreadable-save", error);
    ASSERT_TRUE(first) << error;
    store.Write("spoilt 2");
    ASSERT_TRUE(store.WaitForWrites(error)) << error;
    const std::optional<std::string> second = store.SetAside("unreadable-save", error);
    ASSERT_TRUE(second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Read(TextPath(*first)), "spoilt 1");
    EXPECT_EQ(Read(TextPath(*second)), "spoilt 2");
    EXPECT_EQ(store.Read().kind, SaveStore::ReadKind::None);
    // Nothing to set aside: no path, no error.
    error.clear();
    EXPECT_FALSE(store.SetAside("unreadable-save", error));
    EXPECT_EQ(error, "");
}

TEST_F(WindowsFiles, FoldersNamedInJapaneseWork) {
    const fs::path folder = root_ / TextPath("ゲーム") / TextPath("セーブ");
    FileSaveStore store(folder);
    ASSERT_EQ(store.Claim().kind, SaveStore::ClaimKind::Ours);
    std::string error;
    store.Write(kAwkward);
    ASSERT_TRUE(store.WaitForWrites(error)) << error;
    EXPECT_EQ(store.Read().text, kAwkward);
    EXPECT_NE(store.SavePath().find("ゲーム\\セーブ\\save.json"), std::string::npos) << store.SavePath();
    EXPECT_TRUE(fs::is_regular_file(folder / L"save.json"));
}

TEST_F(WindowsFiles, PlayerFoldersLiveInTheApplicationDataFolders) {
    const fs::path roaming = root_ / TextPath("ユーザー") / L"AppData" / L"Roaming";
    const fs::path local = root_ / TextPath("ユーザー") / L"AppData" / L"Local";
    const SystemFolders folders([&](std::string_view name) -> std::optional<fs::path> {
        if (name == "APPDATA") return roaming;
        if (name == "LOCALAPPDATA") return local;
        return std::nullopt;
    });
    EXPECT_EQ(folders.SaveFolder(), roaming / L"veldane");
    EXPECT_EQ(folders.SettingsFolder(), roaming / L"veldane");
    EXPECT_EQ(folders.StateFolder(), local / L"veldane");
}

// Without the variables, the shell's known folders.
TEST_F(WindowsFiles, PlayerFoldersWithoutTheVariablesAreTheShells) {
    const SystemFolders folders([](std::string_view) -> std::optional<fs::path> { return std::nullopt; });
    const std::optional<fs::path> saves = folders.SaveFolder(), state = folders.StateFolder();
    ASSERT_TRUE(saves && state);
    EXPECT_TRUE(saves->is_absolute());
    EXPECT_EQ(saves->filename(), L"veldane");
    EXPECT_EQ(state->filename(), L"veldane");
    EXPECT_NE(*saves, *state) << "the state is the machine's own, the saves roam";
}

TEST_F(WindowsFiles, RecordingsAreWrittenAsTheyGoAndOnlyOursAreRemoved) {
    const fs::path folder = root_ / L"記録" / L"recordings";
    std::vector<fs::path> made;
    for (int run = 0; run < 6; ++run) {
        NewRecording r = StartRecordingIn(folder, std::chrono::system_clock::time_point(std::chrono::seconds(1797186368)));
        ASSERT_TRUE(r.file) << r.error;
        r.file->Append(kAwkward);
        // Readable while the run goes on, byte for byte.
        EXPECT_EQ(Read(r.file->Path()), kAwkward);
        made.push_back(r.file->Path());
        if (run == 0) std::ofstream(folder / L"notes.txt") << "mine";
    }
    EXPECT_FALSE(fs::exists(made[0]));
    for (size_t i = 1; i < made.size(); ++i) EXPECT_TRUE(fs::exists(made[i])) << PathText(made[i]);
    EXPECT_TRUE(fs::exists(folder / L"notes.txt"));
    // A new recording is never written over a file that is there; the player's own file is
    // emptied and written.
    std::string error;
    EXPECT_FALSE(RecordingFile::Open(made[1], RecordingFile::Mode::New, error));
    {
        std::unique_ptr<RecordingFile> mine = RecordingFile::Open(folder / L"notes.txt", RecordingFile::Mode::Replace, error);
        ASSERT_TRUE(mine) << error;
        mine->Append("line\n");
    }
    EXPECT_EQ(Read(folder / L"notes.txt"), "line\n");
}

// A recording is open without FILE_SHARE_DELETE while its run goes on: another copy's
// start sees it in use and never removes it; once closed, it may go.
TEST_F(WindowsFiles, ARecordingThatACopyWritesIsNeverRemoved) {
    const fs::path folder = root_ / L"記録" / L"in-use";
    std::vector<std::unique_ptr<RecordingFile>> running;
    for (int run = 0; run < 7; ++run) {
        NewRecording r = StartRecordingIn(folder, std::chrono::system_clock::time_point(std::chrono::seconds(1797186368)));
        ASSERT_TRUE(r.file) << r.error;
        EXPECT_TRUE(r.notRemoved.empty());
        running.push_back(std::move(r.file));
    }
    for (const auto& f : running) EXPECT_TRUE(RecordingInUse(f->Path())) << PathText(f->Path());
    std::string error;
    EXPECT_EQ(RemoveRecordingUnlessInUse(running[0]->Path(), error), OldRecording::InUse) << error;
    const fs::path first = running[0]->Path();
    running[0].reset();
    EXPECT_FALSE(RecordingInUse(first));
    EXPECT_EQ(RemoveRecordingUnlessInUse(first, error), OldRecording::Removed) << error;
    EXPECT_FALSE(fs::exists(first));
}

}  // namespace
}  // namespace veldane::platform
