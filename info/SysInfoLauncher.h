#pragma once

#include <functional>
#include <string>

// The System Information logic, in plain C++: every text is an 8-bit string
// in the system's code page.

// What the logic needs of the program around it.
struct SysInfoHost {
    std::function<bool(const std::string &path)> fileExists;
    // Throws (a std::exception) when the program cannot be started.
    std::function<void(const std::string &program)> startProgram;
    std::function<void(const std::string &text)> showNotice;
};

// Reading values of the registry: the machine's own where it has one, and
// one without keys elsewhere.
class Registry;
Registry &SystemRegistry();

// Finds the System Information tool through the registry and starts it, or
// tells the user that it is unavailable.
void StartSysInfo(Registry &registry, const SysInfoHost &host);

// The About box's way to the tool: the logic above over the run time's file
// test, program start and notice.
void StartSysInfoFromAbout();
