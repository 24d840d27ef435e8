#pragma once

#ifdef _WIN32

#include <string>

// The launcher's file test and program start on Windows, for a SysInfoHost.

// The name of the file at path, or "" when there is none or it is hidden, a system file
// or a folder.
std::string windowsFileExists(const std::string &path);

// Starts the program at path without arguments as a normal, activated window and returns
// at once. Throws std::system_error when Windows cannot start it.
void windowsStartProgram(const std::string &path);

#endif
