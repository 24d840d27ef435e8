/*
 * Implements MemoryRegistry. Keys live in a map by root and lower-case path, and SetValue, AddKey
 * and GrantAccess create them through KeyAt. OpenKey, QueryValue and CloseKey call the private
 * Open and Query or erase the handle, then append the call and its status to log. A handle maps to
 * a pointer into keys_, which stays valid as further keys are added because map nodes do not move.
 */
#include "tests/sysinfo/memory_registry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr long kRegInvalidParameter = 87;

std::string Lower(std::string text) {
    // The cast keeps bytes above 0x7F from reaching std::tolower as negative values; only letters
    // the current C locale knows are lowered.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// HKEY_CLASSES_ROOT to HKEY_CURRENT_CONFIG.
bool IsPredefinedRoot(RegKey key) {
    return key >= RootKey(static_cast<std::int32_t>(0x80000000u)) &&
           key <= RootKey(static_cast<std::int32_t>(0x80000005u));
}

} // namespace

MemoryRegistry::Key &MemoryRegistry::KeyAt(RegKey root, const std::string &path) {
    // For example, SOFTWARE\Torvel\Test becomes software\torvel\test, and the loop creates
    // software and software\torvel before the full path.
    const std::string lower = Lower(path);
    // Parents first, so that every key on the way can be opened on its own.
    for (auto slash = lower.find('\\'); slash != std::string::npos;
         slash = lower.find('\\', slash + 1))
        keys_[{root, lower.substr(0, slash)}];
    return keys_[{root, lower}];
}

void MemoryRegistry::SetValue(std::int32_t root, const std::string &key, const std::string &name,
                              std::uint32_t type, const std::string &data) {
    KeyAt(RootKey(root), key).values[Lower(name)] = Value{type, data};
}

void MemoryRegistry::AddKey(std::int32_t root, const std::string &key) {
    KeyAt(RootKey(root), key);
}

void MemoryRegistry::GrantAccess(std::int32_t root, const std::string &key, std::uint32_t granted) {
    KeyAt(RootKey(root), key).granted = granted;
}

long MemoryRegistry::OpenKey(RegKey root, const char *subKey, std::uint32_t options,
                             std::uint32_t access, RegKey *result) {
    // A null sub-key is read as empty, which opens the root itself.
    const std::string name = subKey ? subKey : "";
    RegKey key = 0;
    const long status = Open(root, name, options, access, &key);
    if (status == kRegSuccess)
        *result = key;
    log.opens.push_back({root, name, options, access, status, key});
    return status;
}

long MemoryRegistry::Open(RegKey root, const std::string &subKey, std::uint32_t,
                          std::uint32_t access, RegKey *result) {
    if (!IsPredefinedRoot(root))
        return kRegInvalidHandle;
    // The root itself always exists, holding no values unless some were stored on it.
    const auto found = keys_.find({root, Lower(subKey)});
    if (found == keys_.end() && !subKey.empty())
        return kRegFileNotFound;
    const Key &key = found != keys_.end() ? found->second : keys_[{root, ""}];
    // Any requested bit outside granted refuses the open; under the default grant of all bits
    // nothing is refused, and an access of 0 always passes.
    if ((access & ~key.granted) != 0)
        return kRegAccessDenied;
    *result = nextHandle_;
    // Handles run 0x100, 0x104, 0x108 and so on and are never reused, so closing an old handle is
    // always caught as stray.
    nextHandle_ += 4;
    openKeys_[*result] = &key;
    return kRegSuccess;
}

long MemoryRegistry::QueryValue(RegKey key, const char *valueName, std::uint32_t *reserved,
                                std::uint32_t *type, unsigned char *data, std::uint32_t *size) {
    const std::string name = valueName ? valueName : "";
    const std::uint32_t sizeIn = size ? *size : 0;
    const long status = Query(key, name, reserved, type, data, size);
    log.queries.push_back({key, name, sizeIn, status});
    return status;
}

long MemoryRegistry::Query(RegKey key, const std::string &valueName, std::uint32_t *reserved,
                           std::uint32_t *type, unsigned char *data, std::uint32_t *size) const {
    const auto open = openKeys_.find(key);
    if (open == openKeys_.end())
        return kRegInvalidHandle;
    // The checks run in order: an unknown handle wins over a bad parameter, which wins over a
    // missing value.
    if (reserved || (data && !size))
        return kRegInvalidParameter;
    const auto found = open->second->values.find(Lower(valueName));
    if (found == open->second->values.end())
        return kRegFileNotFound;
    const Value &value = found->second;
    const auto needed = static_cast<std::uint32_t>(value.data.size());
    if (type)
        *type = value.type;
    // Without a buffer the call only tells the size.
    if (data) {
        // For example, seven stored bytes with *size 6 return kRegMoreData, set *size to 7 and
        // copy nothing.
        if (*size < needed) {
            *size = needed;
            return kRegMoreData;
        }
        // Copies exactly the stored bytes and appends no NUL; the rest of the buffer keeps
        // whatever the caller put there.
        std::memcpy(data, value.data.data(), needed);
    }
    if (size)
        *size = needed;
    return kRegSuccess;
}

long MemoryRegistry::CloseKey(RegKey key) {
    // erase returns 1 only for an open handle, so a second close of the same handle fails.
    const long status = openKeys_.erase(key) == 1 ? kRegSuccess : kRegInvalidHandle;
    log.closes.push_back({key, status});
    return status;
}
