#include "info/sysinfo/WindowsHost.h"

#include <windows.h>

#include <system_error>

std::string windowsFileExists(const std::string &path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY)))
        return {};
    const auto nameStart = path.find_last_of("\\/:");
    return nameStart == std::string::npos ? path : path.substr(nameStart + 1);
}

void windowsStartProgram(const std::string &path) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // The program is named exactly; the command line only carries it as the program's own
    // name, quoted so that blanks in the path stay part of it.
    std::string commandLine = "\"" + path + "\"";
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "Cannot start " + path);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}
