/*
 * Keeps registry keys in memory under a root handle and a lower-cased path, so names match
 * regardless of case. Tests fill it through setValue, addKey and grantAccess. Code under test
 * calls openKey, queryValue and closeKey, which delegate to open and query and append each call,
 * with its result, to log. Open handles map to their Key in openKeys_ until they are closed.
 */
#include "tests/sysinfo/MemoryRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr long RegInvalidParameter = 87;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// HKEY_CLASSES_ROOT to HKEY_CURRENT_CONFIG.
bool isPredefinedRoot(RegKey key) {
    // Only the six predefined handles from 0x80000000 to 0x80000005 count as roots. Opening below
    // any other handle fails as an invalid handle.
    return key >= rootKey(static_cast<std::int32_t>(0x80000000u)) &&
           key <= rootKey(static_cast<std::int32_t>(0x80000005u));
}

} // namespace

MemoryRegistry::Key &MemoryRegistry::keyAt(RegKey root, const std::string &path) {
    const std::string lower = lowerCase(path);
    // Parents first, so that every key on the way can be opened on its own.
    for (auto slash = lower.find('\\'); slash != std::string::npos;
         slash = lower.find('\\', slash + 1))
        keys_[{root, lower.substr(0, slash)}];
    // For "SOFTWARE\Torvel\Test" the loop has ensured "software" and "software\torvel" exist. This
    // line then finds or creates the full path, keeping any existing key and its values.
    return keys_[{root, lower}];
}

void MemoryRegistry::setValue(std::int32_t root, const std::string &key, const std::string &name,
                              std::uint32_t type, const std::string &data) {
    keyAt(rootKey(root), key).values[lowerCase(name)] = Value{type, data};
}

void MemoryRegistry::addKey(std::int32_t root, const std::string &key) {
    keyAt(rootKey(root), key);
}

void MemoryRegistry::grantAccess(std::int32_t root, const std::string &key, std::uint32_t granted) {
    keyAt(rootKey(root), key).granted = granted;
}

long MemoryRegistry::openKey(RegKey root, const char *subKey, std::uint32_t options,
                             std::uint32_t access, RegKey *result) {
    const std::string name = subKey ? subKey : "";
    RegKey key = 0;
    // The caller's handle is written only on success; the log records 0 as the key of a failed
    // open.
    const long status = open(root, name, options, access, &key);
    if (status == RegSuccess)
        *result = key;
    log.opens.push_back({root, name, options, access, status, key});
    return status;
}

long MemoryRegistry::open(RegKey root, const std::string &subKey, std::uint32_t,
                          std::uint32_t access, RegKey *result) {
    if (!isPredefinedRoot(root))
        return RegInvalidHandle;
    // The root itself always exists, holding no values unless some were stored on it.
    const auto found = keys_.find({root, lowerCase(subKey)});
    // An empty subkey opens the root itself, creating its entry on first use.
    if (found == keys_.end() && !subKey.empty())
        return RegFileNotFound;
    const Key &key = found != keys_.end() ? found->second : keys_[{root, ""}];
    // Every requested bit must be granted: 0x20019 against a grant of 0x1 leaves 0x20018, so the
    // open is denied.
    if ((access & ~key.granted) != 0)
        return RegAccessDenied;
    *result = nextHandle_;
    // Handles step by four, so each open, even of the same key, gets a new handle.
    nextHandle_ += 4;
    openKeys_[*result] = &key;
    return RegSuccess;
}

long MemoryRegistry::queryValue(RegKey key, const char *valueName, std::uint32_t *reserved,
                                std::uint32_t *type, unsigned char *data, std::uint32_t *size) {
    const std::string name = valueName ? valueName : "";
    // Captured before query overwrites *size, so the log shows the buffer size the caller offered.
    const std::uint32_t sizeIn = size ? *size : 0;
    const long status = query(key, name, reserved, type, data, size);
    log.queries.push_back({key, name, sizeIn, status});
    return status;
}

long MemoryRegistry::query(RegKey key, const std::string &valueName, std::uint32_t *reserved,
                           std::uint32_t *type, unsigned char *data, std::uint32_t *size) const {
    const auto opened = openKeys_.find(key);
    if (opened == openKeys_.end())
        return RegInvalidHandle;
    if (reserved || (data && !size))
        return RegInvalidParameter;
    const auto found = opened->second->values.find(lowerCase(valueName));
    if (found == opened->second->values.end())
        return RegFileNotFound;
    const Value &value = found->second;
    const auto needed = static_cast<std::uint32_t>(value.data.size());
    if (type)
        *type = value.type;
    // Without a buffer the call only tells the size.
    if (data) {
        // A 1025-byte value against a 1024-byte buffer reports 1025 and copies nothing.
        if (*size < needed) {
            *size = needed;
            return RegMoreData;
        }
        // Copies the stored bytes without adding a terminating zero and leaves the rest of the
        // buffer unchanged.
        std::memcpy(data, value.data.data(), needed);
    }
    if (size)
        *size = needed;
    return RegSuccess;
}

long MemoryRegistry::closeKey(RegKey key) {
    // Closing an unknown or already closed handle fails but is still logged.
    const long status = openKeys_.erase(key) == 1 ? RegSuccess : RegInvalidHandle;
    log.closes.push_back({key, status});
    return status;
}
