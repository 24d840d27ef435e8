/*
 * Drives StartSysInfo through a table of registry set-ups and files, running each case against a
 * fresh MemoryRegistry and RecordingHost. A case stores its values, limits the access the path key
 * grants, and names the files that exist and those that fail to start. It then lists what the
 * launcher must do: which keys it opens in order, which files it tests, which single start it
 * tries, and whether it shows the notice. The cases cover a PATH value that wins without the
 * folder key being read, the fallback to MSINFO32.EXE in the folder, odd value types and lengths,
 * and refused access. Two further tests cover a registry with nothing to read and repeated
 * launches through one host.
 */
#include "info/sysinfo/StartSysInfo.h"
#include "info/sysinfo/EmptyRegistry.h"
#include "tests/sysinfo/ExpectTidyReads.h"
#include "tests/sysinfo/MemoryRegistry.h"
#include "tests/sysinfo/RecordingHost.h"
#include "tests/sysinfo/ValueBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string Notice = "System Information Is Unavailable At This Time";
const std::string Tool = "C:\\Tools\\msinfo32.exe";
const std::string ToolFolder = "C:\\Info";
const std::string FolderTool = "C:\\Info\\MSINFO32.EXE";
// Three characters of drive, 1014 letters and six characters of file name make 1023; with the NUL
// that szBytes adds, the value is 1024 bytes, which the cases treat as the largest that fits.
const std::string LongTool = "C:\\" + std::string(1014, 'a') + "\\m.exe"; // 1023 characters

struct Stored {
    std::string key;
    std::string name;
    std::uint32_t type;
    std::string data;
};

// The registry values that point to the tool, as a correct installation holds them.
Stored pathValue(std::uint32_t type, std::string data) {
    return {PathKey, "PATH", type, data};
}
Stored pathValue(const std::string &path) {
    return pathValue(RegSz, szBytes(path));
}
Stored folderValue(std::uint32_t type, std::string data) {
    return {FolderKey, "MSINFO", type, data};
}
Stored folderValue(const std::string &folder) {
    return folderValue(RegSz, szBytes(folder));
}

// A registry set-up and files on the system, then what the launcher should do with them.
struct LaunchCase {
    const char *name;
    std::vector<Stored> values;
    std::vector<std::string> files = {};       // found, and start
    std::vector<std::string> unstartable = {}; // found, but fail to start
    // The default grants every bit, so any access mask the launcher asks for passes.
    std::uint32_t pathKeyAccess = 0xFFFFFFFFu; // what the first key lets its opener do

    // Every sub-key the launcher tries to open, in order, whether or not the open succeeded.
    std::vector<std::string> keysAskedFor;
    std::vector<std::string> fileTests = {};
    // The one path whose start is expected; none means no start is tried.
    std::optional<std::string> startTried = std::nullopt;
    bool notice = false;
};

const std::vector<std::string> FirstOnly = {PathKey};
const std::vector<std::string> Both = {PathKey, FolderKey};

// The cases expect a PATH value that fits the buffer to end the search: its text is tried even
// when empty or naming a missing program. A value filling the buffer without a NUL shows the
// notice untried. The folder key is opened only when the path key or its PATH value cannot be
// read, as with refused access or a value too long. A double word reads as &h and eight hex
// digits, another type as empty text. The folder tool is looked for as the folder text followed by
// \MSINFO32.EXE.
const LaunchCase LaunchCases[] = {
    {.name = "pathNamingProgramStartsItWithoutReadingFolder",
     .values = {pathValue(Tool), folderValue(ToolFolder)},
     .files = {Tool, FolderTool},
     .keysAskedFor = FirstOnly,
     .startTried = Tool},
    {.name = "missingPathStartsToolInFolder",
     .values = {folderValue(ToolFolder)},
     .files = {FolderTool},
     .keysAskedFor = Both,
     .fileTests = {FolderTool},
     .startTried = FolderTool},
    {.name = "missingPathValueInPresentKeyFallsBack",
     .values = {{PathKey, "OTHER", RegSz, szBytes(Tool)}, folderValue(ToolFolder)},
     .files = {Tool, FolderTool},
     .keysAskedFor = Both,
     .fileTests = {FolderTool},
     .startTried = FolderTool},
    {.name = "folderWithoutToolShowsNotice",
     .values = {folderValue(ToolFolder)},
     .files = {Tool},
     .keysAskedFor = Both,
     .fileTests = {FolderTool},
     .notice = true},
    {.name = "noValuesShowNotice",
     .values = {},
     .files = {Tool, FolderTool},
     .keysAskedFor = Both,
     .notice = true},
    {.name = "valuesBelowOtherNamesShowNotice",
     .values = {{PathKey, "PATHS", RegSz, szBytes(Tool)},
                {FolderKey, "MSINFO32", RegSz, szBytes(ToolFolder)}},
     .files = {Tool, FolderTool},
     .keysAskedFor = Both,
     .notice = true},
    {.name = "pathNamingMissingProgramShowsNoticeWithoutFallback",
     .values = {pathValue("C:\\Gone\\msinfo32.exe"), folderValue(ToolFolder)},
     .files = {FolderTool},
     .keysAskedFor = FirstOnly,
     .startTried = "C:\\Gone\\msinfo32.exe",
     .notice = true},
    {.name = "emptyPathShowsNoticeWithoutFallback",
     .values = {pathValue(""), folderValue(ToolFolder)},
     .files = {FolderTool},
     .keysAskedFor = FirstOnly,
     .startTried = "",
     .notice = true},
    {.name = "path1023BytesLongIsStartedWhole",
     .values = {pathValue(LongTool), folderValue(ToolFolder)},
     .files = {LongTool, FolderTool},
     .keysAskedFor = FirstOnly,
     .startTried = LongTool},
    {.name = "pathTooLongForBufferCountsAsMissing",
     .values = {pathValue(LongTool + "x"), folderValue(ToolFolder)},
     .files = {LongTool + "x", FolderTool},
     .keysAskedFor = Both,
     .fileTests = {FolderTool},
     .startTried = FolderTool},
    {.name = "pathWithoutNulInBufferShowsNoticeWithoutFallback",
     .values = {pathValue(RegSz, std::string(1024, 'C')), folderValue(ToolFolder)},
     .files = {FolderTool},
     .keysAskedFor = FirstOnly,
     .notice = true},
    {.name = "pathWithInnerNulStartsTextBeforeIt",
     .values = {pathValue(RegSz, Tool + "\0junk\0"s), folderValue(ToolFolder)},
     .files = {Tool, FolderTool},
     .keysAskedFor = FirstOnly,
     .startTried = Tool},
    {.name = "pathAsDoubleWordIsTriedAsItsHexText",
     .values = {pathValue(RegDword, dwordBytes(0x1F)), folderValue(ToolFolder)},
     .files = {FolderTool},
     .keysAskedFor = FirstOnly,
     .startTried = "&h0000001F",
     .notice = true},
    {.name = "pathOfOtherTypeTriesEmptyPath",
     .values = {pathValue(RegBinary, Tool), folderValue(ToolFolder)},
     .files = {Tool, FolderTool},
     .keysAskedFor = FirstOnly,
     .startTried = "",
     .notice = true},
    {.name = "folderOfOtherTypeStartsToolWithoutFolder",
     .values = {folderValue(RegBinary, ToolFolder)},
     .files = {FolderTool, "\\MSINFO32.EXE"},
     .keysAskedFor = Both,
     .fileTests = {"\\MSINFO32.EXE"},
     .startTried = "\\MSINFO32.EXE"},
    {.name = "folderOfOtherTypeWithoutRootToolShowsNotice",
     .values = {folderValue(RegBinary, ToolFolder)},
     .files = {FolderTool},
     .keysAskedFor = Both,
     .fileTests = {"\\MSINFO32.EXE"},
     .notice = true},
    {.name = "folderTooLongForBufferShowsNotice",
     .values = {folderValue(std::string(1024, 'f'))},
     .files = {FolderTool},
     .keysAskedFor = Both,
     .notice = true},
    {.name = "folderWithoutNulInBufferShowsNotice",
     .values = {folderValue(RegSz, std::string(1024, 'f'))},
     .files = {FolderTool},
     .keysAskedFor = Both,
     .notice = true},
    {.name = "folderAsDoubleWordLooksBesideHexText",
     .values = {folderValue(RegDword, dwordBytes(0x1F))},
     .files = {"&h0000001F\\MSINFO32.EXE"},
     .keysAskedFor = Both,
     .fileTests = {"&h0000001F\\MSINFO32.EXE"},
     .startTried = "&h0000001F\\MSINFO32.EXE"},
    {.name = "pathKeyRefusingAccessFallsBack",
     .values = {pathValue(Tool), folderValue(ToolFolder)},
     .files = {Tool, FolderTool},
     .pathKeyAccess = 0,
     .keysAskedFor = Both,
     .fileTests = {FolderTool},
     .startTried = FolderTool},
    {.name = "pathKeyGrantingOnlyReadingStartsPath",
     .values = {pathValue(Tool), folderValue(ToolFolder)},
     .files = {Tool, FolderTool},
     .pathKeyAccess = KeyRead,
     .keysAskedFor = FirstOnly,
     .startTried = Tool},
    {.name = "toolInFolderThatCannotStartShowsNotice",
     .values = {folderValue(ToolFolder)},
     .unstartable = {FolderTool},
     .keysAskedFor = Both,
     .fileTests = {FolderTool},
     .startTried = FolderTool,
     .notice = true},
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const LaunchCase &c, std::ostream *os) {
    *os << c.name;
}

class StartSysInfoCases : public testing::TestWithParam<LaunchCase> {};

TEST_P(StartSysInfoCases, startsToolOrShowsNotice) {
    const LaunchCase &c = GetParam();
    MemoryRegistry registry;
    // Creating the path key in every case means a case without a PATH value still opens it, so the
    // fallback there comes from the missing value rather than a missing key.
    registry.addKey(HkeyLocalMachine, PathKey);
    for (const Stored &value : c.values)
        registry.setValue(HkeyLocalMachine, value.key, value.name, value.type, value.data);
    registry.grantAccess(HkeyLocalMachine, PathKey, c.pathKeyAccess);
    RecordingHost host;
    host.files.insert(c.files.begin(), c.files.end());
    host.unstartable.insert(c.unstartable.begin(), c.unstartable.end());

    // The host's functions capture host, which lives to the end of the test.
    StartSysInfo(registry, host.sysInfoHost());

    EXPECT_EQ(registry.log.keysAskedFor(), c.keysAskedFor);
    EXPECT_EQ(host.fileTests, c.fileTests);
    EXPECT_EQ(host.startsTried,
              c.startTried ? std::vector<std::string>{*c.startTried} : std::vector<std::string>{});
    // A start counts as done only when one was tried and no notice followed; a tried start that
    // ends in the notice, such as one naming a missing program, leaves started empty.
    const bool started = c.startTried && !c.notice;
    EXPECT_EQ(host.started,
              started ? std::vector<std::string>{*c.startTried} : std::vector<std::string>{});
    EXPECT_EQ(host.notices,
              c.notice ? std::vector<std::string>{Notice} : std::vector<std::string>{});
    expectTidyReads(registry.log);
}

// Each case's name becomes its test name, so names must stay unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, StartSysInfoCases, testing::ValuesIn(LaunchCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StartSysInfo, systemWithoutRegistryShowsNotice) {
    EmptyRegistry registry;
    RecordingHost host;
    host.files = {Tool, FolderTool, "\\MSINFO32.EXE"};
    // All three candidate files exist, yet with this registry the launcher must test none of them
    // and show only the notice.
    StartSysInfo(registry, host.sysInfoHost());
    EXPECT_TRUE(host.fileTests.empty());
    EXPECT_TRUE(host.startsTried.empty());
    EXPECT_EQ(host.notices, std::vector<std::string>{Notice});
}

TEST(StartSysInfo, everyCallStartsAFurtherCopy) {
    MemoryRegistry registry;
    registry.setValue(HkeyLocalMachine, PathKey, "PATH", RegSz, szBytes(Tool));
    RecordingHost host;
    host.files = {Tool};
    // One set of host functions serves both calls; each call must start a further copy and close
    // every key it opened.
    const SysInfoHost seams = host.sysInfoHost();
    StartSysInfo(registry, seams);
    StartSysInfo(registry, seams);
    EXPECT_EQ(host.started, (std::vector<std::string>{Tool, Tool}));
    EXPECT_TRUE(host.notices.empty());
    EXPECT_TRUE(registry.log.unclosedKeys().empty());
}

} // namespace
