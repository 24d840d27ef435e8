#include "info/sysinfo/windows_registry.h"

#include <windows.h>

// Our own names for the registry's numbers are the ones Windows uses.
static_assert(kRegSuccess == ERROR_SUCCESS && kRegFileNotFound == ERROR_FILE_NOT_FOUND &&
              kRegAccessDenied == ERROR_ACCESS_DENIED &&
              kRegInvalidHandle == ERROR_INVALID_HANDLE && kRegMoreData == ERROR_MORE_DATA);
static_assert(kRegSz == REG_SZ && kRegBinary == REG_BINARY && kRegDword == REG_DWORD);
static_assert(kKeyRead == KEY_READ);

namespace {

HKEY ToHkey(RegKey key) {
    return reinterpret_cast<HKEY>(key);
}

} // namespace

long WindowsRegistry::OpenKey(RegKey root, const char *subKey, std::uint32_t options,
                              std::uint32_t access, RegKey *result) {
    HKEY key = nullptr;
    const LONG status = RegOpenKeyExA(ToHkey(root), subKey, options, access, &key);
    if (status == ERROR_SUCCESS)
        *result = reinterpret_cast<RegKey>(key);
    return status;
}

long WindowsRegistry::QueryValue(RegKey key, const char *valueName, std::uint32_t *reserved,
                                 std::uint32_t *type, unsigned char *data, std::uint32_t *size) {
    // DWORD is a 32-bit unsigned long here, not std::uint32_t, so the numbers pass through
    // locals of the API's own type.
    DWORD reservedWord = reserved ? *reserved : 0;
    DWORD typeCode = 0;
    DWORD dataSize = size ? *size : 0;
    const LONG status =
        RegQueryValueExA(ToHkey(key), valueName, reserved ? &reservedWord : nullptr,
                         type ? &typeCode : nullptr, data, size ? &dataSize : nullptr);
    if (type)
        *type = typeCode;
    if (size)
        *size = dataSize;
    return status;
}

long WindowsRegistry::CloseKey(RegKey key) {
    return RegCloseKey(ToHkey(key));
}
