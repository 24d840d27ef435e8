#pragma once

#include <cstdint>
#include <string>

// The bytes of registry values as Windows stores them.

// A string value: its text and the terminating NUL.
inline std::string szBytes(std::string text) {
    text.push_back('\0');
    return text;
}

// A double word: four bytes, least significant first.
inline std::string dwordBytes(std::uint32_t number) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
    return bytes;
}
