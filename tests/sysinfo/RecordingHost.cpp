/*
 * Builds the host functions over this object's file sets, recording every file test, start
 * attempt, start and notice in its lists.
 */
#include "tests/sysinfo/RecordingHost.h"

#include <stdexcept>

SysInfoHost RecordingHost::sysInfoHost() {
    SysInfoHost host;
    host.fileExists = [this](const std::string &path) -> std::string {
        fileTests.push_back(path);
        if (!files.contains(path) && !unstartable.contains(path))
            return "";
        // A found path answers with the text after its last backslash, or with the whole path when
        // it has none.
        return path.substr(path.find_last_of('\\') + 1);
    };
    host.startProgram = [this](const std::string &path) {
        startsTried.push_back(path);
        if (!files.contains(path))
            throw std::runtime_error("cannot start " + path);
        started.push_back(path);
    };
    host.showNotice = [this](const std::string &text) { notices.push_back(text); };
    return host;
}
