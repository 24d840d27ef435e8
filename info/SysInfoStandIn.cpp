#include "SysInfoLauncher.h"

// Stands in for the registry reader until it joins the program: with no
// registry to read, the tool is never found.
class Registry {};

Registry &SystemRegistry() {
    static Registry none;
    return none;
}

void StartSysInfo(Registry &, const SysInfoHost &host) {
    host.showNotice("System Information Is Unavailable At This Time");
}
