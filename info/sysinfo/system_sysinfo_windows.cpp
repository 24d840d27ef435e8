#include "system_sysinfo.h"

#include "start_sysinfo.h"
#include "windows_host.h"
#include "windows_registry.h"

void StartSysInfoOnThisSystem(const std::function<void(const std::string &text)> &showNotice) {
    WindowsRegistry registry;
    StartSysInfo(registry, {WindowsFileExists, WindowsStartProgram, showNotice});
}
