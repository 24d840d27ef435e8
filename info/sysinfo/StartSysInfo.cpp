#include "info/sysinfo/StartSysInfo.h"

#include "info/sysinfo/GetKeyValue.h"

#include <exception>

namespace {

// Finds the tool and starts it; answers false when the registry does not lead to it.
bool findAndStart(Registry &registry, const SysInfoHost &host) {
    std::string path;
    // A path that is found is used even when nothing can be started from it: the folder
    // look-up only stands in for a path that the registry does not hold.
    if (!GetKeyValue(registry, HkeyLocalMachine, SysInfoPathKey, SysInfoPathValue, path)) {
        if (!GetKeyValue(registry, HkeyLocalMachine, SysInfoFolderKey, SysInfoFolderValue, path))
            return false;
        if (host.fileExists(path + SysInfoFileName).empty())
            return false;
        path += SysInfoFileName;
    }
    host.startProgram(path);
    return true;
}

} // namespace

void StartSysInfo(Registry &registry, const SysInfoHost &host) {
    try {
        if (findAndStart(registry, host))
            return;
    } catch (const std::exception &) {
        // Whatever went wrong, the user is told the same.
    }
    host.showNotice(SysInfoUnavailable);
}
