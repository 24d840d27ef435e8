#pragma once

#include "info/sysinfo/Registry.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// The access GetKeyValue asks for when it opens a key. Read-only: a standard user may
// not open keys below HKEY_LOCAL_MACHINE for writing, and the value is only read.
inline constexpr std::uint32_t GetKeyValueAccess = KeyRead;

// The size of the buffer a value is read into; a longer value cannot be read.
inline constexpr std::uint32_t ValueBufferSize = 1024;

// Thrown when a value read fills the whole buffer without a NUL character, so that no
// text can be cut from it. The key is closed by then.
class UnterminatedValueError : public std::runtime_error {
public:
    UnterminatedValueError(const std::string &keyName, const std::string &valueName);
};

// Reads the value SubKeyRef of the key KeyName below the root KeyRoot into KeyVal: a
// string as its text before the first NUL, a double word as "&h" and eight upper-case
// hexadecimal digits. A value of any other type leaves KeyVal as it was. Answers true when
// the key opened and the value was read; otherwise KeyVal becomes "" and the answer is
// false. Every key opened is closed again before the call ends.
bool GetKeyValue(Registry &registry, std::int32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal);
