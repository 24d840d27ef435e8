/*
 * Launches System Information on Windows, through the machine's registry and the Windows file test
 * and program start.
 */
#include "info/sysinfo/StartSysInfoOnThisSystem.h"

#include "info/sysinfo/StartSysInfo.h"
#include "info/sysinfo/WindowsHost.h"
#include "info/sysinfo/WindowsRegistry.h"

void startSysInfoOnThisSystem(const std::function<void(const std::string &text)> &showNotice) {
    WindowsRegistry registry;
    StartSysInfo(registry, {windowsFileExists, windowsStartProgram, showNotice});
}
