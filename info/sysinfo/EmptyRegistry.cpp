/*
 * Answers every registry call with a failure code, so no key ever opens and no value can be read.
 */
#include "info/sysinfo/EmptyRegistry.h"

// *result is never written.
long EmptyRegistry::openKey(RegKey, const char *, std::uint32_t, std::uint32_t, RegKey *) {
    return RegFileNotFound;
}

long EmptyRegistry::queryValue(RegKey, const char *, std::uint32_t *, std::uint32_t *,
                               unsigned char *, std::uint32_t *) {
    return RegInvalidHandle;
}

long EmptyRegistry::closeKey(RegKey) {
    return RegInvalidHandle;
}
