#pragma once

#include "info/sysinfo/Registry.h"
#include "tests/sysinfo/RegistryLog.h"

// Passes every call on to another registry and writes it to log.
class RecordingRegistry : public Registry {
public:
    explicit RecordingRegistry(Registry &inner) : inner_(inner) {}

    long openKey(RegKey root, const char *subKey, std::uint32_t options, std::uint32_t access,
                 RegKey *result) override;
    long queryValue(RegKey key, const char *valueName, std::uint32_t *reserved, std::uint32_t *type,
                    unsigned char *data, std::uint32_t *size) override;
    long closeKey(RegKey key) override;

    RegistryLog log;

private:
    Registry &inner_;
};
