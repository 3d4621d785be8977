// Reading registry values as text, and the about dialog's way to the System Information
// program through them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "field/field_screen.h"
#include "platform/os/os_services.h"
#include "screens/about_screen.h"
#include "screens/registry.h"
#include "screens/system_info.h"
#include "support/memory_registry.h"
#include "support/test_game.h"
#include "ui/keys.h"

namespace veldane {
namespace {

using registry::MemoryRegistry;
using registry::Root;
using testing::TestGame;

// This is the box text expected whenever System Information cannot be started.
constexpr const char* kUnavailable = "現時点ではｼｽﾃﾑ情報を使用できません";
constexpr const char* kKey = "SOFTWARE\\Test";

// The bytes are the string's characters only, with no terminating zero added.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(GetKeyValue, ReadsTextAndNumbersAndFailsOnWhatIsMissing) {
    struct Case {
        const char* what;
        bool keyThere, valueThere;
        uint32_t type;
        std::vector<uint8_t> bytes;
        bool result;
        std::string keyVal;  // keyVal holds "before" when the call starts
    };
    // Twenty characters plus an appended zero are stored as 21 bytes, and only the 20 characters
    // come back.
    const std::string twenty = "C:\\Tools\\msinfo32.ex";
    ASSERT_EQ(twenty.size(), 20u);
    std::vector<uint8_t> twentyWithZero = Bytes(twenty);
    twentyWithZero.push_back(0);
    // For text, a single trailing zero is dropped when present, so {'A','B',0,0} gives "AB\0" of
    // length 3. Four number bytes are read little-endian: 0x87,0xD6,0x12,0x00 is 0x0012D687 =
    // 1234567, and 0,0,1,0 is 65536. Any other type returns true but leaves keyVal untouched.
    // Failures, including 1025 bytes, a missing value and a missing key, empty keyVal.
    const std::vector<Case> cases = {
        {"text of 20 with its zero (count 21)", true, true, registry::kText, twentyWithZero, true, twenty},
        {"text without a zero keeps every character", true, true, registry::kText, Bytes("ABCDE"), true, "ABCDE"},
        {"only one zero goes", true, true, registry::kText, {'A', 'B', 0, 0}, true, std::string("AB\0", 3)},
        {"empty text", true, true, registry::kText, {0}, true, ""},
        {"no bytes at all", true, true, registry::kText, {}, true, ""},
        {"a number", true, true, registry::kNumber, {0x87, 0xD6, 0x12, 0x00}, true, "1234567"},
        {"a number with zero low bytes", true, true, registry::kNumber, {0x00, 0x00, 0x01, 0x00}, true, "65536"},
        {"the largest number", true, true, registry::kNumber, {0xFF, 0xFF, 0xFF, 0xFF}, true, "4294967295"},
        {"zero", true, true, registry::kNumber, {0, 0, 0, 0}, true, "0"},
        {"another type is read but not converted", true, true, 3, {1, 2, 3}, true, "before"},
        {"too long for the buffer", true, true, registry::kText, std::vector<uint8_t>(1025, 'x'), false, ""},
        {"a missing value", true, false, registry::kText, {}, false, ""},
        {"a missing key", false, false, registry::kText, {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh registry, so keys and open handles never carry over between
        // cases.
        MemoryRegistry reg;
        if (c.keyThere) reg.AddKey(Root::LocalMachine, kKey);
        if (c.valueThere) reg.SetValue(Root::LocalMachine, kKey, "PATH", c.type, c.bytes);
        std::string keyVal = "before";

        EXPECT_EQ(GetKeyValue(reg, Root::LocalMachine, kKey, "PATH", keyVal), c.result);

        EXPECT_EQ(keyVal, c.keyVal);
        // Every key handle the read opens is closed again, on success and on every failure.
        EXPECT_EQ(reg.OpenHandles(), 0u);
    }
}

// Only the given root is searched, and names match regardless of case: "software\\test" and "path"
// find the values stored as "SOFTWARE\\Test" and "PATH".
TEST(GetKeyValue, LooksUnderTheGivenRootOnly) {
    MemoryRegistry reg;
    reg.SetText(Root::CurrentUser, kKey, "PATH", "user");
    std::string keyVal;
    EXPECT_FALSE(GetKeyValue(reg, Root::LocalMachine, kKey, "PATH", keyVal));
    EXPECT_TRUE(GetKeyValue(reg, Root::CurrentUser, "software\\test", "path", keyVal));
    EXPECT_EQ(keyVal, "user");
}

// Records the files asked about and the programs started.
class FakeStarter : public ProgramStarter {
public:
    // The log is held by reference, so each entry lands in the test's own vector, in call order.
    explicit FakeStarter(std::vector<std::string>& log) : log_(log) {}
    // FileExists answers from files and Start answers from startable. Both log before they answer,
    // so the log shows which checks ran and in what order.
    bool FileExists(const std::string& path) override {
        log_.push_back("exists " + path);
        return std::find(files.begin(), files.end(), path) != files.end();
    }
    bool Start(const std::string& path) override {
        log_.push_back("start " + path);
        return std::find(startable.begin(), startable.end(), path) != startable.end();
    }
    std::vector<std::string> files, startable;

private:
    std::vector<std::string>& log_;
};

// The path read from the first key is started directly, with no existence check, and when it fails
// to start the second key is not tried. Only when the first value cannot be read is the second
// key's folder used: the file inside it is checked for existence before it is started. With
// neither key, nothing is checked or started.
TEST(StartSysInfo, TriesTheSecondKeyOnlyWhenTheFirstCannotBeRead) {
    const std::string first = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    const std::string folder = "C:\\Windows\\System32";
    // The second program's path is the folder read from the tools key plus a fixed file name.
    const std::string second = folder + "\\MSINFO32.EXE";
    struct Case {
        const char* what;
        bool firstKey, firstValue, secondValue;
        std::vector<std::string> files, startable;
        std::vector<std::string> keysOpened;
        std::vector<std::string> log;
        bool unavailable;
    };
    // k1 and k2 are the key names as Opened() records them.
    const std::string k1(kMsInfoKey), k2(kToolsLocationKey);
    const std::vector<Case> cases = {
        {"first key starts", true, true, true, {}, {first}, {k1}, {"start " + first}, false},
        {"first key present, the program does not start", true, true, true, {second}, {second}, {k1},
         {"start " + first}, true},
        {"first key without its value", true, false, true, {second}, {second}, {k1, k2},
         {"exists " + second, "start " + second}, false},
        {"second key starts", false, false, true, {second}, {second}, {k1, k2},
         {"exists " + second, "start " + second}, false},
        {"second key, no such file", false, false, true, {}, {second}, {k1, k2}, {"exists " + second}, true},
        {"second key, the file does not start", false, false, true, {second}, {}, {k1, k2},
         {"exists " + second, "start " + second}, true},
        {"neither key", false, false, false, {second}, {second}, {k1, k2}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        auto reg = std::make_unique<MemoryRegistry>();
        if (c.firstKey) reg->AddKey(Root::LocalMachine, kMsInfoKey);
        if (c.firstValue) reg->SetText(Root::LocalMachine, kMsInfoKey, kMsInfoValue, first);
        if (c.secondValue) reg->SetText(Root::LocalMachine, kToolsLocationKey, kToolsLocationValue, folder);
        // Keys of the same names elsewhere are not looked at.
        reg->SetText(Root::CurrentUser, kMsInfoKey, kMsInfoValue, "C:\\elsewhere.exe");
        // A reference is kept before the registry is moved into SystemInfo, so Opened() can still
        // be read afterwards.
        MemoryRegistry& regRef = *reg;
        std::vector<std::string> log;
        auto starter = std::make_unique<FakeStarter>(log);
        starter->files = c.files;
        starter->startable = c.startable;
        // SystemInfo takes ownership of both the registry and the starter.
        t.SetSystemInfo(std::make_unique<SystemInfo>(std::move(reg), std::move(starter)));
        AboutScreen& about = t.game().ShowAbout();
        t.app().Collect();
        // The answer to the expected box is set up before the click that shows it. The check that
        // no answers are left then proves the box appeared.
        if (c.unavailable) t.Answer(ui::kOk, kUnavailable);

        t.app().ClickButton(about, about.cmdSysInfo);
        t.app().Collect();

        // Opened() lists the keys in the order they were opened; the second key appears only when
        // the first cannot be read.
        EXPECT_EQ(regRef.Opened(), c.keysOpened);
        EXPECT_EQ(regRef.OpenHandles(), 0u);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(t.boxes().Left(), 0u);
        if (c.unavailable) {
            ASSERT_EQ(t.boxes().Asked().size(), 1u);
            EXPECT_EQ(t.boxes().Asked()[0].buttons, ui::BoxButtons::OkOnly);
            EXPECT_EQ(t.boxes().Asked()[0].title, t.app().Title());
            // The box belongs to the about dialog and carries the application's title.
            EXPECT_EQ(t.boxes().Asked()[0].owner, &about) << "the box sits on the about dialog";
        } else {
            EXPECT_TRUE(t.boxes().Asked().empty());
        }
        // The dialog stays open either way, and the game is untouched.
        EXPECT_EQ(t.game().About(), &about);
        // The player's stored answer stays 0, so the box never reaches the game state.
        EXPECT_EQ(t.state().Answer, 0);
    }
}

TEST(StartSysInfo, OnThisSystemThereIsNoRegistrySoTheButtonSaysItIsUnavailable) {
    TestGame t;
    // The platform's own SystemInfo is used here; on this system its registry has no values.
    t.SetSystemInfo(MakePlatformSystemInfo());  // the program's own, as main passes it
    AboutScreen& about = t.game().ShowAbout();
    t.app().Collect();
    // Two answers are queued, one for the click and one for the access key S. The check below that
    // none are left shows each way showed the box.
    t.Answer(ui::kOk, kUnavailable);
    t.Answer(ui::kOk, kUnavailable);

    t.app().ClickButton(about, about.cmdSysInfo);
    t.app().KeyDownOn(about, ui::keys::kS);  // the access key
    t.app().Collect();

    EXPECT_EQ(t.boxes().Left(), 0u);
    EXPECT_EQ(t.game().About(), &about);
    std::string keyVal = "x";
    // A read from the platform registry fails and empties keyVal, just as a missing key does.
    EXPECT_FALSE(GetKeyValue(t.game().SysInfo().Registry(), Root::LocalMachine, kMsInfoKey, kMsInfoValue, keyVal));
    EXPECT_EQ(keyVal, "");
}

TEST(PlatformProgramStarter, StartsAProgramFileDirectlyAndNothingElse) {
    std::unique_ptr<ProgramStarter> starter = MakePlatformProgramStarter();
    // The path under the temporary folder is removed first, so it does not exist.
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "veldane-no-such-program";
    std::filesystem::remove(missing);

    // An empty path, a missing file and a command line all fail to start.
    EXPECT_FALSE(starter->Start(""));
    EXPECT_FALSE(starter->Start(missing.string()));
    // A command line is not a program: nothing runs it through a shell.
    EXPECT_FALSE(starter->Start("true && true"));
    EXPECT_FALSE(starter->FileExists(missing.string()));
    // A directory is not a program file, so FileExists reports false for the temporary folder.
    EXPECT_FALSE(starter->FileExists(std::filesystem::temp_directory_path().string()));
    EXPECT_FALSE(starter->FileExists(""));
    // This part runs only where /bin/true exists; there it must be found and must start.
    if (std::filesystem::exists("/bin/true")) {
        EXPECT_TRUE(starter->FileExists("/bin/true"));
        EXPECT_TRUE(starter->Start("/bin/true"));
    }
}

}  // namespace
}  // namespace veldane
