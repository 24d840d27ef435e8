#pragma once

#include "info/sysinfo/Registry.h"

#include <cstdint>
#include <string>
#include <vector>

// Every registry call a test registry answered, in order.
struct RegistryLog {
    struct Open {
        RegKey root;
        std::string subKey;
        std::uint32_t options;
        std::uint32_t access;
        long result;
        RegKey key; // valid when result is RegSuccess
    };
    struct Query {
        RegKey key;
        std::string valueName;
        std::uint32_t bufferSize; // the size handed in
        long result;
    };
    struct Close {
        RegKey key;
        long result;
    };

    std::vector<Open> opens;
    std::vector<Query> queries;
    std::vector<Close> closes;

    // The sub-key of every open asked for, whether it succeeded or not.
    std::vector<std::string> keysAskedFor() const;
    // Keys opened and not closed since; a key opened twice and closed once stays once.
    std::vector<RegKey> unclosedKeys() const;
    // Closes of handles that were not open.
    std::vector<RegKey> strayCloses() const;
};
