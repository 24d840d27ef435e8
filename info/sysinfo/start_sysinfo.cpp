#include "info/sysinfo/start_sysinfo.h"

#include "info/sysinfo/get_key_value.h"

#include <exception>

namespace {

// Finds the tool and starts it; answers false when the registry does not lead to it.
bool FindAndStart(Registry &registry, const SysInfoHost &host) {
    std::string path;
    // A path that is found is used even when nothing can be started from it: the folder
    // look-up only stands in for a path that the registry does not hold.
    if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, path)) {
        if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, path))
            return false;
        if (host.fileExists(path + kSysInfoFileName).empty())
            return false;
        path += kSysInfoFileName;
    }
    host.startProgram(path);
    return true;
}

} // namespace

void StartSysInfo(Registry &registry, const SysInfoHost &host) {
    try {
        if (FindAndStart(registry, host))
            return;
    } catch (const std::exception &) {
        // Whatever went wrong, the user is told the same.
    }
    host.showNotice(kSysInfoUnavailable);
}
