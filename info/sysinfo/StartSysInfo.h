#pragma once

#include "info/sysinfo/Registry.h"

#include <functional>
#include <string>

// What the launcher needs of the system besides the registry. A function that cannot do
// its work throws an exception derived from std::exception.
struct SysInfoHost {
    // The name of the file at path, or "" when there is none. Hidden files, system files
    // and folders are not found.
    std::function<std::string(const std::string &path)> fileExists;
    // Starts the program at path, without arguments, as a normal window that takes the
    // focus, and returns without waiting for it. Throws when the program cannot be started.
    std::function<void(const std::string &path)> startProgram;
    // Shows a modal notice with the text and waits until it is dismissed.
    std::function<void(const std::string &text)> showNotice;
};

inline constexpr char SysInfoPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char SysInfoPathValue[] = "PATH";
inline constexpr char SysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char SysInfoFolderValue[] = "MSINFO";
inline constexpr char SysInfoFileName[] = "\\MSINFO32.EXE";
inline constexpr char SysInfoUnavailable[] = "System Information Is Unavailable At This Time";

// Starts the Windows System Information tool: from the path that the registry gives for
// it, or else from the folder that the registry gives for it when that folder holds
// MSINFO32.EXE. When neither works it shows the notice SysInfoUnavailable instead.
void StartSysInfo(Registry &registry, const SysInfoHost &host);
