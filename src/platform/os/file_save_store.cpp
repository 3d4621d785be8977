#include "platform/os/file_save_store.h"

#include "core/save_format.h"
#include "core/utf8_path.h"
#include "platform/os/atomic_file.h"
#include "platform/os/folder_lock.h"

namespace veldane::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveName = "save.json";
constexpr const char* kLockName = "lock";

}  // namespace

FileSaveStore::FileSaveStore(fs::path folder, FileWriter writeFile)
    : folder_(std::move(folder)),
      writer_([path = folder_ / kSaveName, writeFile = writeFile ? std::move(writeFile) : FileWriter(WriteFileAtomically)](
                  std::string_view text, std::string& error) { return writeFile(path, text, error); }) {}

FileSaveStore::~FileSaveStore() {
    std::string ignored;  // a failure here was the game's to tell at its close
    writer_.Wait(ignored);
    ReleaseLock(lockFd_);  // closing releases the lock
}

std::string FileSaveStore::SavePath() const { return PathText(folder_ / kSaveName); }

SaveStore::ClaimResult FileSaveStore::Claim() {
    if (lockFd_ >= 0) return {ClaimKind::Ours, {}};
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return {ClaimKind::Unavailable, PathText(folder_) + ": " + ec.message()};
    const fs::path lock = folder_ / kLockName;
    std::string error;
    int handle = -1;
    switch (TakeLock(lock, handle, error)) {
        case LockOutcome::Locked: break;
        case LockOutcome::InUse: return {ClaimKind::InUse, PathText(lock)};
        case LockOutcome::Failed: return {ClaimKind::Unavailable, error};
    }
    // A folder we may lock but not write to would fail every save: find out now.
    if (!FolderWritable(folder_, error)) {
        ReleaseLock(handle);
        return {ClaimKind::Unavailable, error};
    }
    lockFd_ = handle;
    return {ClaimKind::Ours, {}};
}

SaveStore::ReadResult FileSaveStore::Read() {
    // One byte past the largest save is read: a longer file is refused by the reader.
    FileRead file = ReadSmallFile(folder_ / kSaveName, kSaveMaxBytes);
    ReadResult r;
    switch (file.kind) {
        case FileRead::Kind::Missing: break;
        case FileRead::Kind::Text:
            r.kind = ReadKind::Text;
            r.text = std::move(file.text);
            break;
        case FileRead::Kind::Unreadable:
            r.kind = ReadKind::Unreadable;
            r.reason = std::move(file.reason);
            break;
    }
    return r;
}

void FileSaveStore::Write(std::string text) { writer_.Post(std::move(text)); }

std::optional<std::string> FileSaveStore::TakeWriteFailure() { return writer_.TakeFailure(); }

bool FileSaveStore::WaitForWrites(std::string& error) { return writer_.Wait(error); }

std::optional<std::string> FileSaveStore::SetAside(std::string_view prefix, std::string& error) {
    // A write still on its way would put the save back after it was moved.
    std::string ignored;  // a failed write stays to be taken by the game
    writer_.Wait(ignored);
    return MoveAside(folder_ / kSaveName, prefix, error);
}

}  // namespace veldane::platform
