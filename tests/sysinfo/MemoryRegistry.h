#pragma once

#include "info/sysinfo/Registry.h"
#include "tests/sysinfo/RegistryLog.h"

#include <cstdint>
#include <map>
#include <string>

// A registry held in memory that answers as the Windows registry does: names of keys and
// values compare without regard to case, a key's parents exist with it, a value comes back
// as the bytes it was stored with. Every call is written to log.
class MemoryRegistry : public Registry {
public:
    // Stores a value, creating its key. data is taken byte for byte: a string value
    // carries its terminating NUL only when data ends with one.
    void setValue(std::int32_t root, const std::string &key, const std::string &name,
                  std::uint32_t type, const std::string &data);
    void addKey(std::int32_t root, const std::string &key);
    // Refuses opens of the key that ask for any access beyond granted.
    void grantAccess(std::int32_t root, const std::string &key, std::uint32_t granted);

    long openKey(RegKey root, const char *subKey, std::uint32_t options, std::uint32_t access,
                 RegKey *result) override;
    long queryValue(RegKey key, const char *valueName, std::uint32_t *reserved, std::uint32_t *type,
                    unsigned char *data, std::uint32_t *size) override;
    long closeKey(RegKey key) override;

    RegistryLog log;

private:
    struct Value {
        std::uint32_t type;
        std::string data;
    };
    struct Key {
        std::map<std::string, Value> values; // by lower-case name
        std::uint32_t granted = 0xFFFFFFFFu;
    };

    Key &keyAt(RegKey root, const std::string &path);
    long open(RegKey root, const std::string &subKey, std::uint32_t options, std::uint32_t access,
              RegKey *result);
    long query(RegKey key, const std::string &valueName, std::uint32_t *reserved,
               std::uint32_t *type, unsigned char *data, std::uint32_t *size) const;

    std::map<std::pair<RegKey, std::string>, Key> keys_; // by root and lower-case path
    std::map<RegKey, const Key *> openKeys_;
    RegKey nextHandle_ = 0x100;
};
