#pragma once

#include "info/sysinfo/Registry.h"

#include <string>

// A part of another registry seen as a whole one: every key is looked for below the key
// prefix of the same root. Lets one registry hold several complete set-ups side by side.
class SubtreeRegistry : public Registry {
public:
    SubtreeRegistry(Registry &inner, std::string prefix)
        : inner_(inner), prefix_(std::move(prefix)) {}

    long openKey(RegKey root, const char *subKey, std::uint32_t options, std::uint32_t access,
                 RegKey *result) override {
        const std::string key = prefix_ + "\\" + (subKey ? subKey : "");
        return inner_.openKey(root, key.c_str(), options, access, result);
    }
    long queryValue(RegKey key, const char *valueName, std::uint32_t *reserved, std::uint32_t *type,
                    unsigned char *data, std::uint32_t *size) override {
        return inner_.queryValue(key, valueName, reserved, type, data, size);
    }
    long closeKey(RegKey key) override { return inner_.closeKey(key); }

private:
    Registry &inner_;
    std::string prefix_;
};
