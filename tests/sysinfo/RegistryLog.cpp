/*
 * Derives summaries from the logged calls: the sub-keys asked for, the handles still open, and the
 * closes that failed.
 */
#include "tests/sysinfo/RegistryLog.h"

#include <algorithm>

std::vector<std::string> RegistryLog::keysAskedFor() const {
    std::vector<std::string> keys;
    for (const Open &open : opens)
        keys.push_back(open.subKey);
    return keys;
}

std::vector<RegKey> RegistryLog::unclosedKeys() const {
    std::vector<RegKey> open;
    for (const Open &o : opens)
        if (o.result == RegSuccess)
            open.push_back(o.key);
    // Each successful close removes one matching open, so a handle opened twice and closed once
    // stays once; a failed close removes nothing.
    for (const Close &close : closes) {
        const auto it = std::find(open.begin(), open.end(), close.key);
        if (close.result == RegSuccess && it != open.end())
            open.erase(it);
    }
    return open;
}

std::vector<RegKey> RegistryLog::strayCloses() const {
    std::vector<RegKey> stray;
    for (const Close &close : closes)
        if (close.result != RegSuccess)
            stray.push_back(close.key);
    return stray;
}
