#pragma once

#include "info/sysinfo/StartSysInfo.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// A launcher host over a made-up set of files that writes down what the launcher asked
// of it. A file in files is found and starts; one in unstartable is found but fails to
// start; any other path is neither found nor started.
struct RecordingHost {
    std::set<std::string> files;
    std::set<std::string> unstartable;

    std::vector<std::string> fileTests;
    std::vector<std::string> startsTried;
    std::vector<std::string> started;
    std::vector<std::string> notices;

    // The host's functions; they refer to this object, which must outlive them.
    SysInfoHost sysInfoHost();
};
