/*
 * Implements the Registry interface on Windows by passing each call to the matching advapi32
 * function and returning its status unchanged; it exists only where _WIN32 is defined.
 */
#pragma once

#ifdef _WIN32

#include "info/sysinfo/Registry.h"

// The Windows registry itself, through advapi32.
class WindowsRegistry : public Registry {
public:
    long openKey(RegKey root, const char *subKey, std::uint32_t options, std::uint32_t access,
                 RegKey *result) override;
    long queryValue(RegKey key, const char *valueName, std::uint32_t *reserved, std::uint32_t *type,
                    unsigned char *data, std::uint32_t *size) override;
    long closeKey(RegKey key) override;
};

#endif
