#include "info/sysinfo/system_sysinfo.h"

#include "info/sysinfo/empty_registry.h"
#include "info/sysinfo/start_sysinfo.h"

#include <stdexcept>

// Without a registry the launcher never gets as far as the file test or the start; should
// it ever, there is no System Information tool here to find or start.
void StartSysInfoOnThisSystem(const std::function<void(const std::string &text)> &showNotice) {
    EmptyRegistry registry;
    StartSysInfo(registry, {[](const std::string &) { return std::string(); },
                            [](const std::string &path) {
                                throw std::runtime_error("There is no System Information tool "
                                                         "on this system to start at " +
                                                         path);
                            },
                            showNotice});
}
