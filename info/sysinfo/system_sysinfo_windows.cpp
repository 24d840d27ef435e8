/*
 * Launches System Information on Windows, through the machine's registry and the Windows file test
 * and program start.
 */
#include "info/sysinfo/system_sysinfo.h"

#include "info/sysinfo/start_sysinfo.h"
#include "info/sysinfo/windows_host.h"
#include "info/sysinfo/windows_registry.h"

void StartSysInfoOnThisSystem(const std::function<void(const std::string &text)> &showNotice) {
    WindowsRegistry registry;
    StartSysInfo(registry, {WindowsFileExists, WindowsStartProgram, showNotice});
}
