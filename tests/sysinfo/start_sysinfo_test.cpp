/*
 * Table-driven tests of StartSysInfo against an in-memory registry and a host that records what it
 * is asked to do. Each LaunchCase stores values in the two launcher keys and names the files the
 * host finds or fails to start. The test then runs the launcher once and compares the keys opened,
 * the file tests, the start attempts, the starts and the notices. ExpectTidyReads then checks the
 * registry log. Two more tests cover a system with no registry and repeated calls.
 */
#include "info/sysinfo/empty_registry.h"
#include "tests/sysinfo/expect_tidy_reads.h"
#include "tests/sysinfo/memory_registry.h"
#include "tests/sysinfo/recording_host.h"
#include "info/sysinfo/start_sysinfo.h"
#include "tests/sysinfo/value_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kNotice = "System Information Is Unavailable At This Time";
const std::string kTool = "C:\\Tools\\msinfo32.exe";
const std::string kFolder = "C:\\Info";
const std::string kFolderTool = "C:\\Info\\MSINFO32.EXE";
// With its terminating NUL this path takes 1024 bytes, and the cases around it show that this
// still reads whole. One character more makes the value count as missing.
const std::string kLongTool = "C:\\" + std::string(1014, 'a') + "\\m.exe"; // 1023 characters

// One registry value to store below HKEY_LOCAL_MACHINE: its key, its value name, its registry type
// and its raw data bytes.
struct Stored {
    std::string key;
    std::string name;
    std::uint32_t type;
    std::string data;
};

// The registry values that point to the tool, as a correct installation holds them.
Stored Path(std::uint32_t type, std::string data) {
    // The data goes in unchanged, so a case can store a wrong type or bytes without a NUL. The
    // text overload below stores kRegSz data built by Sz.
    return {kPathKey, "PATH", type, data};
}
Stored Path(const std::string &path) {
    return Path(kRegSz, Sz(path));
}
Stored Folder(std::uint32_t type, std::string data) {
    return {kFolderKey, "MSINFO", type, data};
}
Stored Folder(const std::string &folder) {
    return Folder(kRegSz, Sz(folder));
}

// A registry set-up and files on the system, then what the launcher should do with them.
struct LaunchCase {
    const char *name;
    std::vector<Stored> values;
    std::vector<std::string> files = {};       // found, and start
    std::vector<std::string> unstartable = {}; // found, but fail to start
    // By default every bit is set. Cases set it to 0 or kKeyRead to see how the launcher copes
    // with a restricted path key.
    std::uint32_t pathKeyAccess = 0xFFFFFFFFu; // what the first key lets its opener do

    std::vector<std::string> keysAskedFor;
    std::vector<std::string> fileTests = {};
    // nullopt means no start may be attempted. A value together with notice means the start was
    // attempted but failed or found nothing, so the notice follows.
    std::optional<std::string> startTried = std::nullopt;
    bool notice = false;
};

// kFirstOnly marks cases where a PATH value, once read, settles the outcome, even a failed one,
// without the folder key being opened. kBoth marks a fallback to the folder.
const std::vector<std::string> kFirstOnly = {kPathKey};
const std::vector<std::string> kBoth = {kPathKey, kFolderKey};

// The cases trace these rules. A PATH value the launcher reads is started as it is, with no file
// test and no fallback. A DWORD is tried as "&h" plus eight hex digits, so 0x1F becomes
// "&h0000001F" and matches no file. Any other type is tried as "". A missing or overlong PATH
// falls back to the folder key. The folder's tool is tested as the folder plus "\\MSINFO32.EXE",
// and a folder of another type leaves just "\\MSINFO32.EXE".
const LaunchCase kCases[] = {
    {.name = "pathNamingProgramStartsItWithoutReadingFolder",
     .values = {Path(kTool), Folder(kFolder)},
     .files = {kTool, kFolderTool},
     .keysAskedFor = kFirstOnly,
     .startTried = kTool},
    {.name = "missingPathStartsToolInFolder",
     .values = {Folder(kFolder)},
     .files = {kFolderTool},
     .keysAskedFor = kBoth,
     .fileTests = {kFolderTool},
     .startTried = kFolderTool},
    {.name = "missingPathValueInPresentKeyFallsBack",
     .values = {{kPathKey, "OTHER", kRegSz, Sz(kTool)}, Folder(kFolder)},
     .files = {kTool, kFolderTool},
     .keysAskedFor = kBoth,
     .fileTests = {kFolderTool},
     .startTried = kFolderTool},
    {.name = "folderWithoutToolShowsNotice",
     .values = {Folder(kFolder)},
     .files = {kTool},
     .keysAskedFor = kBoth,
     .fileTests = {kFolderTool},
     .notice = true},
    {.name = "noValuesShowNotice",
     .values = {},
     .files = {kTool, kFolderTool},
     .keysAskedFor = kBoth,
     .notice = true},
    {.name = "valuesBelowOtherNamesShowNotice",
     .values = {{kPathKey, "PATHS", kRegSz, Sz(kTool)},
                {kFolderKey, "MSINFO32", kRegSz, Sz(kFolder)}},
     .files = {kTool, kFolderTool},
     .keysAskedFor = kBoth,
     .notice = true},
    {.name = "pathNamingMissingProgramShowsNoticeWithoutFallback",
     .values = {Path("C:\\Gone\\msinfo32.exe"), Folder(kFolder)},
     .files = {kFolderTool},
     .keysAskedFor = kFirstOnly,
     .startTried = "C:\\Gone\\msinfo32.exe",
     .notice = true},
    {.name = "emptyPathShowsNoticeWithoutFallback",
     .values = {Path(""), Folder(kFolder)},
     .files = {kFolderTool},
     .keysAskedFor = kFirstOnly,
     .startTried = "",
     .notice = true},
    {.name = "path1023BytesLongIsStartedWhole",
     .values = {Path(kLongTool), Folder(kFolder)},
     .files = {kLongTool, kFolderTool},
     .keysAskedFor = kFirstOnly,
     .startTried = kLongTool},
    {.name = "pathTooLongForBufferCountsAsMissing",
     .values = {Path(kLongTool + "x"), Folder(kFolder)},
     .files = {kLongTool + "x", kFolderTool},
     .keysAskedFor = kBoth,
     .fileTests = {kFolderTool},
     .startTried = kFolderTool},
    {.name = "pathWithoutNulInBufferShowsNoticeWithoutFallback",
     .values = {Path(kRegSz, std::string(1024, 'C')), Folder(kFolder)},
     .files = {kFolderTool},
     .keysAskedFor = kFirstOnly,
     .notice = true},
    {.name = "pathWithInnerNulStartsTextBeforeIt",
     .values = {Path(kRegSz, kTool + "\0junk\0"s), Folder(kFolder)},
     .files = {kTool, kFolderTool},
     .keysAskedFor = kFirstOnly,
     .startTried = kTool},
    {.name = "pathAsDoubleWordIsTriedAsItsHexText",
     .values = {Path(kRegDword, Dword(0x1F)), Folder(kFolder)},
     .files = {kFolderTool},
     .keysAskedFor = kFirstOnly,
     .startTried = "&h0000001F",
     .notice = true},
    {.name = "pathOfOtherTypeTriesEmptyPath",
     .values = {Path(kRegBinary, kTool), Folder(kFolder)},
     .files = {kTool, kFolderTool},
     .keysAskedFor = kFirstOnly,
     .startTried = "",
     .notice = true},
    {.name = "folderOfOtherTypeStartsToolWithoutFolder",
     .values = {Folder(kRegBinary, kFolder)},
     .files = {kFolderTool, "\\MSINFO32.EXE"},
     .keysAskedFor = kBoth,
     .fileTests = {"\\MSINFO32.EXE"},
     .startTried = "\\MSINFO32.EXE"},
    {.name = "folderOfOtherTypeWithoutRootToolShowsNotice",
     .values = {Folder(kRegBinary, kFolder)},
     .files = {kFolderTool},
     .keysAskedFor = kBoth,
     .fileTests = {"\\MSINFO32.EXE"},
     .notice = true},
    {.name = "folderTooLongForBufferShowsNotice",
     .values = {Folder(std::string(1024, 'f'))},
     .files = {kFolderTool},
     .keysAskedFor = kBoth,
     .notice = true},
    {.name = "folderWithoutNulInBufferShowsNotice",
     .values = {Folder(kRegSz, std::string(1024, 'f'))},
     .files = {kFolderTool},
     .keysAskedFor = kBoth,
     .notice = true},
    {.name = "folderAsDoubleWordLooksBesideHexText",
     .values = {Folder(kRegDword, Dword(0x1F))},
     .files = {"&h0000001F\\MSINFO32.EXE"},
     .keysAskedFor = kBoth,
     .fileTests = {"&h0000001F\\MSINFO32.EXE"},
     .startTried = "&h0000001F\\MSINFO32.EXE"},
    {.name = "pathKeyRefusingAccessFallsBack",
     .values = {Path(kTool), Folder(kFolder)},
     .files = {kTool, kFolderTool},
     .pathKeyAccess = 0,
     .keysAskedFor = kBoth,
     .fileTests = {kFolderTool},
     .startTried = kFolderTool},
    {.name = "pathKeyGrantingOnlyReadingStartsPath",
     .values = {Path(kTool), Folder(kFolder)},
     .files = {kTool, kFolderTool},
     .pathKeyAccess = kKeyRead,
     .keysAskedFor = kFirstOnly,
     .startTried = kTool},
    {.name = "toolInFolderThatCannotStartShowsNotice",
     .values = {Folder(kFolder)},
     .unstartable = {kFolderTool},
     .keysAskedFor = kBoth,
     .fileTests = {kFolderTool},
     .startTried = kFolderTool,
     .notice = true},
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const LaunchCase &c, std::ostream *os) {
    *os << c.name;
}

class StartSysInfoCases : public testing::TestWithParam<LaunchCase> {};

TEST_P(StartSysInfoCases, startsToolOrShowsNotice) {
    const LaunchCase &c = GetParam();
    MemoryRegistry registry;
    // The path key exists in every case, so cases without a PATH value test a present key lacking
    // the value, not an absent key.
    registry.AddKey(kHkeyLocalMachine, kPathKey);
    for (const Stored &value : c.values)
        registry.SetValue(kHkeyLocalMachine, value.key, value.name, value.type, value.data);
    // The access grant comes after the values are stored, so it applies to the final state of the
    // path key.
    registry.GrantAccess(kHkeyLocalMachine, kPathKey, c.pathKeyAccess);
    RecordingHost host;
    host.files.insert(c.files.begin(), c.files.end());
    host.unstartable.insert(c.unstartable.begin(), c.unstartable.end());

    StartSysInfo(registry, host.Host());

    EXPECT_EQ(registry.log.KeysAskedFor(), c.keysAskedFor);
    EXPECT_EQ(host.fileTests, c.fileTests);
    // startsTried holds at most one path, because a single call attempts at most one start.
    EXPECT_EQ(host.startsTried,
              c.startTried ? std::vector<std::string>{*c.startTried} : std::vector<std::string>{});
    // A start counts as done only when one is expected and no notice is. For
    // toolInFolderThatCannotStartShowsNotice, started stays empty although a start was tried.
    const bool started = c.startTried && !c.notice;
    EXPECT_EQ(host.started,
              started ? std::vector<std::string>{*c.startTried} : std::vector<std::string>{});
    EXPECT_EQ(host.notices,
              c.notice ? std::vector<std::string>{kNotice} : std::vector<std::string>{});
    // The log is checked after the launcher has returned, so it covers every open, query and close
    // made during the call.
    ExpectTidyReads(registry.log);
}

// gtest takes each case's name as its test name, so names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, StartSysInfoCases, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every candidate file exists, yet without registry values the launcher tests and starts nothing
// and only shows the notice.
TEST(StartSysInfo, systemWithoutRegistryShowsNotice) {
    EmptyRegistry registry;
    RecordingHost host;
    host.files = {kTool, kFolderTool, "\\MSINFO32.EXE"};
    StartSysInfo(registry, host.Host());
    EXPECT_TRUE(host.fileTests.empty());
    EXPECT_TRUE(host.startsTried.empty());
    EXPECT_EQ(host.notices, std::vector<std::string>{kNotice});
}

TEST(StartSysInfo, everyCallStartsAFurtherCopy) {
    MemoryRegistry registry;
    registry.SetValue(kHkeyLocalMachine, kPathKey, "PATH", kRegSz, Sz(kTool));
    RecordingHost host;
    host.files = {kTool};
    // One host and its recorded lists are shared by both calls, so the vectors below gather the
    // results of both.
    const SysInfoHost seams = host.Host();
    StartSysInfo(registry, seams);
    StartSysInfo(registry, seams);
    // A second call starts a second copy, since the launcher does not check for a copy already
    // running.
    EXPECT_EQ(host.started, (std::vector<std::string>{kTool, kTool}));
    EXPECT_TRUE(host.notices.empty());
    // Both calls close every key they opened.
    EXPECT_TRUE(registry.log.UnclosedKeys().empty());
}

} // namespace
