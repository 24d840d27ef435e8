#pragma once

#include <cstdint>

// A handle to a registry key: a predefined root such as HKEY_LOCAL_MACHINE or a key that
// openKey opened. Wide enough to hold a Windows HKEY.
using RegKey = std::intptr_t;

// Result codes of the registry calls, with the values Windows gives them.
inline constexpr long RegSuccess = 0;
inline constexpr long RegFileNotFound = 2;
inline constexpr long RegAccessDenied = 5;
inline constexpr long RegInvalidHandle = 6;
inline constexpr long RegMoreData = 234;

// Value type codes.
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;

// Predefined root keys, as the 32-bit handle values that Windows defines for them.
inline constexpr std::int32_t HkeyCurrentUser = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t HkeyLocalMachine = static_cast<std::int32_t>(0x80000002u);

// The access mask KEY_READ: query values, enumerate sub-keys, notify and read control.
inline constexpr std::uint32_t KeyRead = 0x20019;

// A root given as a 32-bit number becomes a handle the way Windows widens its predefined
// keys on 64-bit systems: sign-extended, so HKEY_LOCAL_MACHINE is 0xFFFFFFFF80000002 there.
constexpr RegKey rootKey(std::int32_t root) {
    return static_cast<RegKey>(root);
}

// The three registry calls the launcher makes, with the contract of RegOpenKeyExA,
// RegQueryValueExA and RegCloseKey: texts are 8-bit strings in the system code page, and
// every call answers with a result code (RegSuccess or a Windows error code).
class Registry {
public:
    virtual ~Registry() = default;

    // Opens the key subKey below root and writes its handle to *result on success.
    virtual long openKey(RegKey root, const char *subKey, std::uint32_t options,
                         std::uint32_t access, RegKey *result) = 0;

    // Reads the value valueName of an open key. On success *type is the value's type code,
    // data holds the value's bytes (a string with its terminating NUL) and *size their
    // number. When *size is smaller than the data the answer is RegMoreData, with the
    // needed size in *size. reserved must be null.
    virtual long queryValue(RegKey key, const char *valueName, std::uint32_t *reserved,
                            std::uint32_t *type, unsigned char *data, std::uint32_t *size) = 0;

    virtual long closeKey(RegKey key) = 0;
};
