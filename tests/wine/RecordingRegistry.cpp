/*
 * Wraps another registry, forwards each call to it, and appends a log entry once the call returns.
 * Each entry carries the returned status, so failed calls are logged as well as successful ones.
 */
#include "tests/wine/RecordingRegistry.h"

long RecordingRegistry::openKey(RegKey root, const char *subKey, std::uint32_t options,
                                std::uint32_t access, RegKey *result) {
    // The caller's *result is written only on success and is left as it was otherwise. The log
    // then records key as 0.
    RegKey key = 0;
    const long status = inner_.openKey(root, subKey, options, access, &key);
    if (status == RegSuccess)
        *result = key;
    // A null subKey or valueName is logged as "", because the log holds strings.
    log.opens.push_back({root, subKey ? subKey : "", options, access, status, key});
    return status;
}

long RecordingRegistry::queryValue(RegKey key, const char *valueName, std::uint32_t *reserved,
                                   std::uint32_t *type, unsigned char *data, std::uint32_t *size) {
    // The buffer size is taken before forwarding, because the inner query may overwrite *size with
    // the stored size.
    const std::uint32_t sizeIn = size ? *size : 0;
    const long status = inner_.queryValue(key, valueName, reserved, type, data, size);
    log.queries.push_back({key, valueName ? valueName : "", sizeIn, status});
    return status;
}

long RecordingRegistry::closeKey(RegKey key) {
    const long status = inner_.closeKey(key);
    log.closes.push_back({key, status});
    return status;
}
