// A stand-in for the System Information tool: it writes, beside itself, a file named as
// itself with ".ran" added, holding how it was asked to show its window.
#include <windows.h>

#include <cstdio>

int main() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length + 4 >= MAX_PATH)
        return 1;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    // Written under another name first, so that a reader never sees half a file.
    char partial[MAX_PATH + 8];
    char done[MAX_PATH + 8];
    std::snprintf(partial, sizeof partial, "%s.tmp", path);
    std::snprintf(done, sizeof done, "%s.ran", path);
    FILE *file = std::fopen(partial, "w");
    if (!file)
        return 1;
    std::fprintf(file, "show %d %s\n", startup.wShowWindow,
                 (startup.dwFlags & STARTF_USESHOWWINDOW) ? "used" : "unused");
    std::fclose(file);
    return MoveFileA(partial, done) ? 0 : 1;
}
