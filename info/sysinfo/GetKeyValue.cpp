#include "info/sysinfo/GetKeyValue.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// "&h" and the four bytes of a little-endian double word, most significant first. The
// text is kept as it stands rather than turned into a decimal number: callers use the
// values as file paths, and the digits are what the registry holds.
std::string doubleWordText(const std::array<unsigned char, ValueBufferSize> &buffer) {
    char text[11];
    std::snprintf(text, sizeof text, "&h%02X%02X%02X%02X", buffer[3], buffer[2], buffer[1],
                  buffer[0]);
    return text;
}

// Closes the key when it leaves scope, whichever way the read ends.
class OpenKeyGuard {
public:
    explicit OpenKeyGuard(Registry &registry) : registry_(registry) {}
    ~OpenKeyGuard() {
        if (open_)
            registry_.closeKey(key_);
    }
    OpenKeyGuard(const OpenKeyGuard &) = delete;
    OpenKeyGuard &operator=(const OpenKeyGuard &) = delete;

    bool open(RegKey root, const std::string &keyName) {
        open_ = registry_.openKey(root, keyName.c_str(), 0, GetKeyValueAccess, &key_) == RegSuccess;
        return open_;
    }
    RegKey key() const { return key_; }

private:
    Registry &registry_;
    RegKey key_ = 0;
    bool open_ = false;
};

} // namespace

UnterminatedValueError::UnterminatedValueError(const std::string &keyName,
                                               const std::string &valueName)
    : std::runtime_error("The registry value " + keyName + "\\" + valueName +
                         " holds no NUL character in its first " + std::to_string(ValueBufferSize) +
                         " bytes") {}

bool GetKeyValue(Registry &registry, std::int32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal) {
    OpenKeyGuard key(registry);
    if (!key.open(rootKey(KeyRoot), KeyName)) {
        KeyVal.clear();
        return false;
    }

    std::array<unsigned char, ValueBufferSize> buffer{};
    std::uint32_t size = ValueBufferSize;
    std::uint32_t type = 0;
    if (registry.queryValue(key.key(), SubKeyRef.c_str(), nullptr, &type, buffer.data(), &size) !=
        RegSuccess) {
        KeyVal.clear();
        return false;
    }

    const auto nul = std::find(buffer.begin(), buffer.end(), '\0');
    if (nul == buffer.end())
        throw UnterminatedValueError(KeyName, SubKeyRef);
    const std::string text(buffer.begin(), nul);

    if (type == RegSz)
        KeyVal = text;
    else if (type == RegDword)
        KeyVal = doubleWordText(buffer);
    return true;
}
