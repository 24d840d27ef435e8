/*
 * A Registry that holds no keys: opening any key reports file-not-found, and querying or closing
 * reports an invalid handle.
 */
#include "info/sysinfo/empty_registry.h"

long EmptyRegistry::OpenKey(RegKey, const char *, std::uint32_t, std::uint32_t, RegKey *) {
    return kRegFileNotFound;
}

long EmptyRegistry::QueryValue(RegKey, const char *, std::uint32_t *, std::uint32_t *,
                               unsigned char *, std::uint32_t *) {
    return kRegInvalidHandle;
}

long EmptyRegistry::CloseKey(RegKey) {
    return kRegInvalidHandle;
}
