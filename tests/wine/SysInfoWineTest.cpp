// The launcher on Windows against the real registry, file system and program start. The
// registry values and files it reads are laid out by run.sh beside it.
#include "info/sysinfo/GetKeyValue.h"
#include "info/sysinfo/StartSysInfo.h"
#include "info/sysinfo/StartSysInfoOnThisSystem.h"
#include "info/sysinfo/WindowsHost.h"
#include "info/sysinfo/WindowsRegistry.h"
#include "tests/wine/RecordingRegistry.h"
#include "tests/wine/SubtreeRegistry.h"
#include "tests/wine/case_runner.h"

#include <windows.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace {

using Problems = CaseRunner::Problems;

const std::string kValuesKey = "SOFTWARE\\TorvelTest\\Values";
const std::string kScenariosKey = "SOFTWARE\\TorvelTest\\Scenarios\\";
const std::string kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kNotice = "System Information Is Unavailable At This Time";
const std::string kMarker = "C:\\torvel\\tool\\marker.exe";
const std::string kFolderTool = "C:\\torvel\\folder\\MSINFO32.EXE";

std::string Joined(const std::vector<std::string> &items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : " | ") + items[i];
    return text;
}

// Every open asked for read access only, and every key opened was closed once.
void ExpectTidy(Problems &problems, const RegistryLog &log) {
    for (const RegistryLog::Open &open : log.opens)
        Expect(problems, open.access == 0x20019 && open.options == 0,
               "key " + open.subKey + " opened for more than reading");
    Expect(problems, log.unclosedKeys().empty(), "a key was left open");
    Expect(problems, log.strayCloses().empty(), "a close failed");
}

struct ReadCase {
    const char *value;
    std::uint32_t storedSize; // the bytes run.sh stored, 0 for a missing value
    std::string keyValIn;
    bool found;
    std::string keyValOut;
};

// The size of a value as the registry holds it, or 0 when there is no such value.
std::uint32_t StoredSize(const std::string &key, const char *value) {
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

void ReadValues(CaseRunner &runner) {
    const ReadCase cases[] = {
        {"Text", 26, "old", true, kMarker},
        {"Empty", 1, "old", true, ""},
        {"Dword", 4, "old", true, "&h0000001F"},
        {"DwordHigh", 4, "old", true, "&h89ABCDEF"},
        {"Long1023", 1024, "old", true, std::string(1023, 'x')},
        {"Long1024", 1025, "old", false, ""},
        {"Binary", 2, "kept", true, "kept"},
        {"Expandable", 13, "kept", true, "kept"},
        {"InnerNul", 31, "old", true, kMarker},
        {"Missing", 0, "old", false, ""},
    };
    for (const ReadCase &c : cases)
        runner.Run(std::string("GetKeyValue reads value ") + c.value, [&](Problems &problems) {
            const std::uint32_t stored = StoredSize(kValuesKey, c.value);
            Expect(problems, stored == c.storedSize,
                   "the registry holds " + std::to_string(stored) + " bytes");
            WindowsRegistry windows;
            RecordingRegistry registry(windows);
            std::string keyVal = c.keyValIn;
            const bool found = GetKeyValue(registry, HkeyLocalMachine, kValuesKey, c.value, keyVal);
            Expect(problems, found == c.found, "result " + std::to_string(found));
            ExpectText(problems, keyVal, c.keyValOut, "KeyVal");
            Expect(problems, registry.log.opens.size() == 1, "one open");
            ExpectTidy(problems, registry.log);
        });

    // A string whose data holds no NUL cannot be laid out here: Wine's registry tools add
    // one. A binary value shows the same.
    for (const char *value : {"Unterminated"})
        runner.Run(std::string("GetKeyValue fails on value ") + value + " after closing its key",
                   [&](Problems &problems) {
                       WindowsRegistry windows;
                       RecordingRegistry registry(windows);
                       std::string keyVal;
                       try {
                           const bool found =
                               GetKeyValue(registry, HkeyLocalMachine, kValuesKey, value, keyVal);
                           problems.push_back("no UnterminatedValueError: result " +
                                              std::to_string(found) + ", KeyVal of " +
                                              std::to_string(keyVal.size()) + " characters");
                       } catch (const UnterminatedValueError &) {
                       }
                       Expect(problems, registry.log.closes.size() == 1, "key closed once");
                       ExpectTidy(problems, registry.log);
                   });

    runner.Run("GetKeyValue of a missing key", [](Problems &problems) {
        WindowsRegistry windows;
        RecordingRegistry registry(windows);
        std::string keyVal = "old";
        Expect(problems,
               !GetKeyValue(registry, HkeyLocalMachine, kValuesKey + "\\Gone", "Text", keyVal),
               "found");
        ExpectText(problems, keyVal, "", "KeyVal");
        Expect(problems, registry.log.closes.empty(), "closed a key never opened");
    });
}

// A host that finds files for real but only writes down the starts: a start succeeds
// when the file exists.
struct TestHost {
    std::vector<std::string> fileTests;
    std::vector<std::string> startsTried;
    std::vector<std::string> notices;

    SysInfoHost sysInfoHost() {
        return {[this](const std::string &path) {
                    fileTests.push_back(path);
                    return windowsFileExists(path);
                },
                [this](const std::string &path) {
                    startsTried.push_back(path);
                    if (windowsFileExists(path).empty())
                        throw std::runtime_error("no program at " + path);
                },
                [this](const std::string &text) { notices.push_back(text); }};
    }
};

struct Scenario {
    const char *name;
    std::vector<std::string> keysAskedFor;
    std::vector<std::string> fileTests;
    std::optional<std::string> startTried;
    bool notice;
};

void LaunchScenarios(CaseRunner &runner) {
    const std::vector<std::string> firstOnly = {kPathKey};
    const std::vector<std::string> both = {kPathKey, kFolderKey};
    const Scenario scenarios[] = {
        {"PathFound", firstOnly, {}, kMarker, false},
        {"PathInnerNul", firstOnly, {}, kMarker, false},
        {"FolderFound", both, {kFolderTool}, kFolderTool, false},
        {"PathKeyWithoutValue", both, {kFolderTool}, kFolderTool, false},
        {"PathTooLong", both, {kFolderTool}, kFolderTool, false},
        {"FolderWithoutTool", both, {"C:\\torvel\\tool\\MSINFO32.EXE"}, std::nullopt, true},
        {"FolderHidingTool", both, {"C:\\torvel\\hidden\\MSINFO32.EXE"}, std::nullopt, true},
        {"FolderWithSystemTool", both, {"C:\\torvel\\system\\MSINFO32.EXE"}, std::nullopt, true},
        {"FolderHoldingFolder", both, {"C:\\torvel\\nested\\MSINFO32.EXE"}, std::nullopt, true},
        {"Nothing", both, {}, std::nullopt, true},
        {"PathMissingProgram", firstOnly, {}, "C:\\torvel\\gone.exe", true},
        {"PathDword", firstOnly, {}, "&h0000001F", true},
        {"PathBinary", firstOnly, {}, "", true},
        {"PathUnterminated", firstOnly, {}, std::nullopt, true},
        {"FolderBinary", both, {"\\MSINFO32.EXE"}, std::nullopt, true},
    };
    for (const Scenario &s : scenarios)
        runner.Run(std::string("StartSysInfo scenario ") + s.name, [&](Problems &problems) {
            WindowsRegistry windows;
            SubtreeRegistry scenario(windows, kScenariosKey + s.name);
            RecordingRegistry registry(scenario);
            TestHost host;
            StartSysInfo(registry, host.sysInfoHost());
            ExpectText(problems, Joined(registry.log.keysAskedFor()), Joined(s.keysAskedFor),
                       "keys asked for");
            ExpectText(problems, Joined(host.fileTests), Joined(s.fileTests), "file tests");
            ExpectText(problems, Joined(host.startsTried),
                       s.startTried ? *s.startTried : std::string(), "starts tried");
            Expect(problems, host.startsTried.size() == (s.startTried ? 1u : 0u),
                   "number of starts tried");
            ExpectText(problems, Joined(host.notices), s.notice ? kNotice : "", "notices");
            ExpectTidy(problems, registry.log);
        });
}

void RootKeys(CaseRunner &runner) {
    runner.Run("root keys are the handles Windows defines", [](Problems &problems) {
        Expect(problems, rootKey(HkeyLocalMachine) == reinterpret_cast<RegKey>(HKEY_LOCAL_MACHINE),
               "HKEY_LOCAL_MACHINE");
        Expect(problems, rootKey(HkeyCurrentUser) == reinterpret_cast<RegKey>(HKEY_CURRENT_USER),
               "HKEY_CURRENT_USER");
    });
}

void HostFunctions(CaseRunner &runner) {
    runner.Run("windowsFileExists finds only plain files", [](Problems &problems) {
        // The hidden and the system file are there, with their attributes.
        for (const auto &[path, attribute] :
             {std::pair{"C:\\torvel\\hidden\\MSINFO32.EXE", FILE_ATTRIBUTE_HIDDEN},
              std::pair{"C:\\torvel\\system\\MSINFO32.EXE", FILE_ATTRIBUTE_SYSTEM}}) {
            const DWORD attributes = GetFileAttributesA(path);
            Expect(problems, attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute),
                   std::string(path) + " is not laid out as it should be");
        }
        ExpectText(problems, windowsFileExists(kMarker), "marker.exe", "a program");
        ExpectText(problems, windowsFileExists("C:\\torvel\\tool"), "", "a folder");
        ExpectText(problems, windowsFileExists("C:\\torvel\\hidden\\MSINFO32.EXE"), "",
                   "a hidden file");
        ExpectText(problems, windowsFileExists("C:\\torvel\\system\\MSINFO32.EXE"), "",
                   "a system file");
        ExpectText(problems, windowsFileExists("C:\\torvel\\gone.exe"), "", "a missing file");
    });
    for (const std::string path : {"C:\\torvel\\gone.exe", "", "C:\\torvel\\tool"})
        runner.Run("windowsStartProgram fails for \"" + path + "\"", [&](Problems &problems) {
            bool thrown = false;
            try {
                windowsStartProgram(path);
            } catch (const std::system_error &) {
                thrown = true;
            }
            Expect(problems, thrown, "no std::system_error");
        });
}

std::optional<std::string> WaitForFile(const std::string &path) {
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
bool SetMachineValue(const std::string &key, const char *name,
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
    std::optional<std::string> runs;   // the program that must run
};

// The launcher as the About box calls it: the machine's registry, file test and start.
void MachineLaunch(CaseRunner &runner) {
    const std::string sharedTools = "C:\\torvel\\shared tools";
    const MachineCase cases[] = {
        {"the registered path", kMarker, sharedTools, kMarker},
        {"the registered folder", std::nullopt, sharedTools, sharedTools + "\\MSINFO32.EXE"},
        {"a system file in the registered folder", std::nullopt, "C:\\torvel\\system",
         std::nullopt},
        {"a hidden file in the registered folder", std::nullopt, "C:\\torvel\\hidden",
         std::nullopt},
        {"a folder named as the tool", std::nullopt, "C:\\torvel\\nested", std::nullopt},
        {"a registered path without a program", "C:\\torvel\\gone.exe", sharedTools, std::nullopt},
        {"no registered path or folder", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const MachineCase &c : cases)
        runner.Run(std::string("startSysInfoOnThisSystem with ") + c.name, [&](Problems &problems) {
            if (!SetMachineValue(kPathKey, "PATH", c.path) ||
                !SetMachineValue(kFolderKey, "MSINFO", c.folder)) {
                problems.push_back("cannot set the machine's keys");
                return;
            }
            if (c.runs)
                DeleteFileA((*c.runs + ".ran").c_str());
            std::vector<std::string> notices;
            startSysInfoOnThisSystem([&](const std::string &text) { notices.push_back(text); });
            // A start that Windows accepted leaves no notice, so the notice alone tells
            // whether anything was started.
            ExpectText(problems, Joined(notices), c.runs ? "" : kNotice, "notices");
            if (!c.runs)
                return;
            const auto ran = WaitForFile(*c.runs + ".ran");
            Expect(problems, ran.has_value(), *c.runs + " did not run");
            if (ran)
                ExpectText(problems, *ran, "show 1 used\n", "how the tool was shown");
        });
}

} // namespace

int main() {
    CaseRunner runner;
    RootKeys(runner);
    ReadValues(runner);
    LaunchScenarios(runner);
    HostFunctions(runner);
    MachineLaunch(runner);
    return runner.Finish();
}
