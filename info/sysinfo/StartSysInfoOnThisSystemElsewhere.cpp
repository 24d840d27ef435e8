#include "info/sysinfo/StartSysInfoOnThisSystem.h"

#include "info/sysinfo/EmptyRegistry.h"
#include "info/sysinfo/StartSysInfo.h"

#include <stdexcept>

// Without a registry the launcher never gets as far as the file test or the start; should
// it ever, there is no System Information tool here to find or start.
void startSysInfoOnThisSystem(const std::function<void(const std::string &text)> &showNotice) {
    EmptyRegistry registry;
    StartSysInfo(registry, {[](const std::string &) { return std::string(); },
                            [](const std::string &path) {
                                throw std::runtime_error("There is no System Information tool "
                                                         "on this system to start at " +
                                                         path);
                            },
                            showNotice});
}
