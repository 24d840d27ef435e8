/*
 * Derives three checks from the recorded opens and closes: the subkeys asked for, in call order;
 * the handles opened successfully that no successful close matched; and the handles whose close
 * failed.
 */
#include "tests/sysinfo/registry_log.h"

#include <algorithm>

std::vector<std::string> RegistryLog::KeysAskedFor() const {
    std::vector<std::string> keys;
    for (const Open &open : opens)
        keys.push_back(open.subKey);
    return keys;
}

std::vector<RegKey> RegistryLog::UnclosedKeys() const {
    std::vector<RegKey> open;
    for (const Open &o : opens)
        if (o.result == kRegSuccess)
            open.push_back(o.key);
    for (const Close &close : closes) {
        // A successful close removes one matching open handle, so a handle opened twice needs two
        // closes. A close of a handle never opened successfully changes nothing.
        const auto it = std::find(open.begin(), open.end(), close.key);
        if (close.result == kRegSuccess && it != open.end())
            open.erase(it);
    }
    return open;
}

std::vector<RegKey> RegistryLog::StrayCloses() const {
    std::vector<RegKey> stray;
    for (const Close &close : closes)
        if (close.result != kRegSuccess)
            stray.push_back(close.key);
    return stray;
}
