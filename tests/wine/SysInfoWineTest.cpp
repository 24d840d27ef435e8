// The launcher on Windows against the real registry, file system and program start. The
// registry values and files it reads are laid out by run.sh beside it.
#include "info/sysinfo/GetKeyValue.h"
#include "info/sysinfo/StartSysInfo.h"
#include "info/sysinfo/StartSysInfoOnThisSystem.h"
#include "info/sysinfo/WindowsHost.h"
#include "info/sysinfo/WindowsRegistry.h"
#include "tests/sysinfo/ExpectTidyReads.h"
#include "tests/wine/RecordingRegistry.h"
#include "tests/wine/SubtreeRegistry.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace {

// ScenariosKey ends in a backslash, so appending a scenario's name gives the subkey holding that
// scenario's set-up.
const std::string ValuesKey = "SOFTWARE\\TorvelTest\\Values";
const std::string ScenariosKey = "SOFTWARE\\TorvelTest\\Scenarios\\";
const std::string PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string Notice = "System Information Is Unavailable At This Time";
// The program at this path writes path + ".ran" when it runs, and the machine cases wait for that
// file.
const std::string Marker = "C:\\torvel\\tool\\marker.exe";
const std::string FolderTool = "C:\\torvel\\folder\\MSINFO32.EXE";

using Texts = std::vector<std::string>;

// No text, or the one text there is.
Texts textIf(const std::optional<std::string> &text) {
    return text ? Texts{*text} : Texts{};
}

// rootKey must give the very handle values that the Windows headers define, because
// WindowsRegistry passes them straight to the system.
TEST(RootKeys, areTheHandlesWindowsDefines) {
    EXPECT_EQ(rootKey(HkeyLocalMachine), reinterpret_cast<RegKey>(HKEY_LOCAL_MACHINE));
    EXPECT_EQ(rootKey(HkeyCurrentUser), reinterpret_cast<RegKey>(HKEY_CURRENT_USER));
}

// keyValIn is what keyVal holds before the read and keyValOut what it must hold after. The "kept"
// cases show that some reads report success yet leave keyVal untouched.
struct ReadCase {
    const char *value;
    std::uint32_t storedSize; // the bytes run.sh stored, 0 for a missing value
    std::string keyValIn;
    bool found;
    std::string keyValOut;
};

void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << c.value;
}

// The size of a value as the registry holds it, or 0 when there is no such value.
std::uint32_t storedSize(const std::string &key, const char *value) {
    WindowsRegistry registry;
    RegKey handle = 0;
    if (registry.openKey(rootKey(HkeyLocalMachine), key.c_str(), 0, KeyRead, &handle) != RegSuccess)
        return 0;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    const long status = registry.queryValue(handle, value, nullptr, &type, nullptr, &size);
    registry.closeKey(handle);
    return status == RegSuccess ? size : 0;
}

class GetKeyValueReads : public testing::TestWithParam<ReadCase> {};

TEST_P(GetKeyValueReads, givesTheValueAsText) {
    const ReadCase &c = GetParam();
    // The layout is checked first, so that a wrong set-up shows up as a layout failure rather than
    // as a GetKeyValue fault.
    EXPECT_EQ(storedSize(ValuesKey, c.value), c.storedSize) << "the value is not laid out as "
                                                               "the case expects";
    WindowsRegistry windows;
    RecordingRegistry registry(windows);
    std::string keyVal = c.keyValIn;
    EXPECT_EQ(GetKeyValue(registry, HkeyLocalMachine, ValuesKey, c.value, keyVal), c.found);
    EXPECT_EQ(keyVal, c.keyValOut);
    // Each call opens the key exactly once, whether or not it finds the value.
    EXPECT_EQ(registry.log.opens.size(), 1u);
    expectTidyReads(registry.log);
}

// Sizes include the NUL. "Text" is the 25 characters of Marker plus one, 26. "Long1023" is 1023
// characters plus NUL, exactly 1024, and reads whole. "Long1024" needs 1025, so it is not found
// and keyVal is emptied. "InnerNul" holds 31 bytes but gives only the text before its first NUL,
// Marker. DWORDs become "&h" plus eight uppercase hex digits.
const ReadCase ReadCases[] = {
    {"Text", 26, "old", true, Marker},
    {"Empty", 1, "old", true, ""},
    {"Dword", 4, "old", true, "&h0000001F"},
    {"DwordHigh", 4, "old", true, "&h89ABCDEF"},
    {"Long1023", 1024, "old", true, std::string(1023, 'x')},
    {"Long1024", 1025, "old", false, ""},
    {"Binary", 2, "kept", true, "kept"},
    {"Expandable", 13, "kept", true, "kept"},
    {"InnerNul", 31, "old", true, Marker},
    {"Missing", 0, "old", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueReads, testing::ValuesIn(ReadCases),
                         [](const auto &info) { return std::string(info.param.value); });

// A string whose data holds no NUL cannot be laid out here: Wine's registry tools add one.
// A binary value shows the same.
TEST(GetKeyValue, valueWithoutNulFailsAfterClosingTheKey) {
    WindowsRegistry windows;
    RecordingRegistry registry(windows);
    std::string keyVal;
    EXPECT_THROW(GetKeyValue(registry, HkeyLocalMachine, ValuesKey, "Unterminated", keyVal),
                 UnterminatedValueError);
    // The error is thrown only after the key was closed, so a failed read still leaves exactly one
    // close in the log.
    EXPECT_EQ(registry.log.closes.size(), 1u);
    expectTidyReads(registry.log);
}

// A key that fails to open leaves no handle to close, yet keyVal is still emptied, as for a
// missing value.
TEST(GetKeyValue, missingKeyEmptiesKeyValAndClosesNothing) {
    WindowsRegistry windows;
    RecordingRegistry registry(windows);
    std::string keyVal = "old";
    EXPECT_FALSE(GetKeyValue(registry, HkeyLocalMachine, ValuesKey + "\\Gone", "Text", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_TRUE(registry.log.closes.empty());
}

// A host that finds files for real but only writes down the starts: a start succeeds
// when the file exists.
struct RealFileHost {
    Texts fileTests;
    Texts startsTried;
    Texts notices;

    SysInfoHost sysInfoHost() {
        return {[this](const std::string &path) {
                    fileTests.push_back(path);
                    return windowsFileExists(path);
                },
                [this](const std::string &path) {
                    startsTried.push_back(path);
                    // windowsFileExists returns "" for anything that is not a plain file, which
                    // makes the start throw as a real failed start would.
                    if (windowsFileExists(path).empty())
                        throw std::runtime_error("no program at " + path);
                },
                [this](const std::string &text) { notices.push_back(text); }};
    }
};

// A set-up of the launcher's two keys that run.sh laid out below a key of its own, and
// what the launcher should do with it.
struct Scenario {
    const char *name;
    Texts keysAskedFor;
    Texts fileTests;
    std::optional<std::string> startTried;
    bool notice;
};

void PrintTo(const Scenario &s, std::ostream *os) {
    *os << s.name;
}

class StartSysInfoScenarios : public testing::TestWithParam<Scenario> {};

TEST_P(StartSysInfoScenarios, startsToolOrShowsNotice) {
    const Scenario &s = GetParam();
    WindowsRegistry windows;
    // Every key the launcher opens is looked for below the scenario's own key. The recorder sits
    // outside the subtree, so its log shows the unprefixed keys the launcher asked for, which can
    // be compared with PathKey and FolderKey.
    SubtreeRegistry scenario(windows, ScenariosKey + s.name);
    RecordingRegistry registry(scenario);
    RealFileHost host;
    StartSysInfo(registry, host.sysInfoHost());
    EXPECT_EQ(registry.log.keysAskedFor(), s.keysAskedFor);
    EXPECT_EQ(host.fileTests, s.fileTests);
    EXPECT_EQ(host.startsTried, textIf(s.startTried));
    EXPECT_EQ(host.notices, s.notice ? Texts{Notice} : Texts{});
    expectTidyReads(registry.log);
}

const Texts FirstOnly = {PathKey};
const Texts Both = {PathKey, FolderKey};

// In the hidden, system and nested scenarios the folder's MSINFO32.EXE is tested, but
// windowsFileExists rejects it. No start follows and the notice is shown. PathUnterminated reads
// only the path key and tries no start at all.
const Scenario Scenarios[] = {
    {"PathFound", FirstOnly, {}, Marker, false},
    {"PathInnerNul", FirstOnly, {}, Marker, false},
    {"FolderFound", Both, {FolderTool}, FolderTool, false},
    {"PathKeyWithoutValue", Both, {FolderTool}, FolderTool, false},
    {"PathTooLong", Both, {FolderTool}, FolderTool, false},
    {"FolderWithoutTool", Both, {"C:\\torvel\\tool\\MSINFO32.EXE"}, std::nullopt, true},
    {"FolderHidingTool", Both, {"C:\\torvel\\hidden\\MSINFO32.EXE"}, std::nullopt, true},
    {"FolderWithSystemTool", Both, {"C:\\torvel\\system\\MSINFO32.EXE"}, std::nullopt, true},
    {"FolderHoldingFolder", Both, {"C:\\torvel\\nested\\MSINFO32.EXE"}, std::nullopt, true},
    {"Nothing", Both, {}, std::nullopt, true},
    {"PathMissingProgram", FirstOnly, {}, "C:\\torvel\\gone.exe", true},
    {"PathDword", FirstOnly, {}, "&h0000001F", true},
    {"PathBinary", FirstOnly, {}, "", true},
    {"PathUnterminated", FirstOnly, {}, std::nullopt, true},
    {"FolderBinary", Both, {"\\MSINFO32.EXE"}, std::nullopt, true},
};

INSTANTIATE_TEST_SUITE_P(RealRegistry, StartSysInfoScenarios, testing::ValuesIn(Scenarios),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WindowsFileExists, findsOnlyPlainFiles) {
    // The hidden and the system file are there, with their attributes.
    for (const auto &[path, attribute] :
         {std::pair{"C:\\torvel\\hidden\\MSINFO32.EXE", FILE_ATTRIBUTE_HIDDEN},
          std::pair{"C:\\torvel\\system\\MSINFO32.EXE", FILE_ATTRIBUTE_SYSTEM}}) {
        const DWORD attributes = GetFileAttributesA(path);
        ASSERT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute))
            << path << " is not laid out as it should be";
    }
    // For a plain file the result is its final name component, not the whole path. The other
    // checks show "" for anything else.
    EXPECT_EQ(windowsFileExists(Marker), "marker.exe") << "a program";
    EXPECT_EQ(windowsFileExists("C:\\torvel\\tool"), "") << "a folder";
    EXPECT_EQ(windowsFileExists("C:\\torvel\\hidden\\MSINFO32.EXE"), "") << "a hidden file";
    EXPECT_EQ(windowsFileExists("C:\\torvel\\system\\MSINFO32.EXE"), "") << "a system file";
    EXPECT_EQ(windowsFileExists("C:\\torvel\\gone.exe"), "") << "a missing file";
}

struct Unstartable {
    const char *name;
    std::string path;
};

void PrintTo(const Unstartable &u, std::ostream *os) {
    *os << '"' << u.path << '"';
}

class WindowsStartProgramFailures : public testing::TestWithParam<Unstartable> {};

// Each of a missing file, an empty path and a folder must be reported by throwing
// std::system_error.
TEST_P(WindowsStartProgramFailures, throwSystemError) {
    EXPECT_THROW(windowsStartProgram(GetParam().path), std::system_error);
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowsStartProgramFailures,
                         testing::Values(Unstartable{"missingFile", "C:\\torvel\\gone.exe"},
                                         Unstartable{"emptyPath", ""},
                                         Unstartable{"folder", "C:\\torvel\\tool"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Polls up to 400 times, 25 ms apart, about ten seconds in all. Marker writes a temporary file and
// renames it, so a file that opens is already complete.
std::optional<std::string> waitForFile(const std::string &path) {
    for (int i = 0; i < 400; ++i) {
        std::ifstream file(path);
        if (file) {
            std::stringstream text;
            text << file.rdbuf();
            return text.str();
        }
        Sleep(25);
    }
    return std::nullopt;
}

// Sets the machine's own value name of key to text, or removes it when there is none.
bool setMachineValue(const std::string &key, const char *name,
                     const std::optional<std::string> &text) {
    if (!text) {
        const LSTATUS status = RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name);
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }
    return RegSetKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, text->c_str(),
                           static_cast<DWORD>(text->size() + 1)) == ERROR_SUCCESS;
}

struct MachineCase {
    const char *name;
    std::optional<std::string> path;   // the value PATH, if any
    std::optional<std::string> folder; // the value MSINFO, if any
    // nullopt means nothing must run, so the notice is expected.
    std::optional<std::string> runs;   // the program that must run
};

void PrintTo(const MachineCase &c, std::ostream *os) {
    *os << c.name;
}

// The launcher as the About box calls it: the machine's registry, file test and start.
class StartSysInfoOnThisSystem : public testing::TestWithParam<MachineCase> {};

TEST_P(StartSysInfoOnThisSystem, startsRegisteredToolOrShowsNotice) {
    const MachineCase &c = GetParam();
    // These are the machine's real keys and they keep their values between cases, so each case
    // sets or removes both values.
    ASSERT_TRUE(setMachineValue(PathKey, "PATH", c.path) &&
                setMachineValue(FolderKey, "MSINFO", c.folder))
        << "cannot set the machine's keys";
    if (c.runs)
        DeleteFileA((*c.runs + ".ran").c_str());
    Texts notices;
    startSysInfoOnThisSystem([&](const std::string &text) { notices.push_back(text); });
    // A start that Windows accepted leaves no notice, so the notice alone tells whether
    // anything was started.
    EXPECT_EQ(notices, c.runs ? Texts{} : Texts{Notice});
    if (!c.runs)
        return;
    const auto ran = waitForFile(*c.runs + ".ran");
    ASSERT_TRUE(ran.has_value()) << *c.runs << " did not run";
    // Marker writes wShowWindow and whether STARTF_USESHOWWINDOW was set. The launcher must
    // therefore pass show mode 1, SW_SHOWNORMAL, with the flag set.
    EXPECT_EQ(*ran, "show 1 used\n") << "how the tool was shown";
}

// The folder name contains a space, so the start must handle a path with a space in it.
const std::string SharedTools = "C:\\torvel\\shared tools";

// In registeredPathWithoutProgram the folder holds a startable tool, yet a PATH naming a missing
// program ends in the notice without any fallback.
const MachineCase MachineCases[] = {
    {"registeredPath", Marker, SharedTools, Marker},
    {"registeredFolder", std::nullopt, SharedTools, SharedTools + "\\MSINFO32.EXE"},
    {"systemFileInRegisteredFolder", std::nullopt, "C:\\torvel\\system", std::nullopt},
    {"hiddenFileInRegisteredFolder", std::nullopt, "C:\\torvel\\hidden", std::nullopt},
    {"folderNamedAsTheTool", std::nullopt, "C:\\torvel\\nested", std::nullopt},
    {"registeredPathWithoutProgram", "C:\\torvel\\gone.exe", SharedTools, std::nullopt},
    {"noRegisteredPathOrFolder", std::nullopt, std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Machine, StartSysInfoOnThisSystem, testing::ValuesIn(MachineCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
