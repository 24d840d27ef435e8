#include "info/sysinfo/WindowsRegistry.h"

#include <windows.h>

// Our own names for the registry's numbers are the ones Windows uses.
static_assert(RegSuccess == ERROR_SUCCESS && RegFileNotFound == ERROR_FILE_NOT_FOUND &&
              RegAccessDenied == ERROR_ACCESS_DENIED && RegInvalidHandle == ERROR_INVALID_HANDLE &&
              RegMoreData == ERROR_MORE_DATA);
static_assert(RegSz == REG_SZ && RegBinary == REG_BINARY && RegDword == REG_DWORD);
static_assert(KeyRead == KEY_READ);

namespace {

HKEY toHkey(RegKey key) {
    return reinterpret_cast<HKEY>(key);
}

} // namespace

long WindowsRegistry::openKey(RegKey root, const char *subKey, std::uint32_t options,
                              std::uint32_t access, RegKey *result) {
    HKEY key = nullptr;
    const LONG status = RegOpenKeyExA(toHkey(root), subKey, options, access, &key);
    if (status == ERROR_SUCCESS)
        *result = reinterpret_cast<RegKey>(key);
    return status;
}

long WindowsRegistry::queryValue(RegKey key, const char *valueName, std::uint32_t *reserved,
                                 std::uint32_t *type, unsigned char *data, std::uint32_t *size) {
    // DWORD is a 32-bit unsigned long here, not std::uint32_t, so the numbers pass through
    // locals of the API's own type.
    DWORD reservedWord = reserved ? *reserved : 0;
    DWORD typeCode = 0;
    DWORD dataSize = size ? *size : 0;
    const LONG status =
        RegQueryValueExA(toHkey(key), valueName, reserved ? &reservedWord : nullptr,
                         type ? &typeCode : nullptr, data, size ? &dataSize : nullptr);
    if (type)
        *type = typeCode;
    if (size)
        *size = dataSize;
    return status;
}

long WindowsRegistry::closeKey(RegKey key) {
    return RegCloseKey(toHkey(key));
}
