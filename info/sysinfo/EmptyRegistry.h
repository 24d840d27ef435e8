#pragma once

#include "info/sysinfo/Registry.h"

// The registry of a system that has none: no key exists, so every open fails and no
// handle is ever valid.
class EmptyRegistry : public Registry {
public:
    long openKey(RegKey root, const char *subKey, std::uint32_t options, std::uint32_t access,
                 RegKey *result) override;
    long queryValue(RegKey key, const char *valueName, std::uint32_t *reserved, std::uint32_t *type,
                    unsigned char *data, std::uint32_t *size) override;
    long closeKey(RegKey key) override;
};
