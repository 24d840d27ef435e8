// The program's resource script as windres compiles it, linked into this program: the
// shell finds the frame's icon in the program file, and the version block reads the
// project's version. Run as resources_wine_test.exe ICOFILE MAJOR.MINOR.PATCH.
#include "tests/wine/case_runner.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

using Problems = CaseRunner::Problems;

// One picture of an icon file.
struct IconPicture {
    int width;
    int height;
    int bitCount;
    std::string bytes;
};

unsigned Little(const std::string &bytes, std::size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The pictures of an icon file, in its order; nothing when it is no icon file.
std::optional<std::vector<IconPicture>> ReadIconFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 6 || Little(bytes, 0, 2) != 0 || Little(bytes, 2, 2) != 1)
        return std::nullopt;
    std::vector<IconPicture> pictures;
    for (unsigned i = 0; i < Little(bytes, 4, 2); ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int width = static_cast<int>(Little(bytes, entry, 1));
        const int height = static_cast<int>(Little(bytes, entry + 1, 1));
        pictures.push_back(
            {width == 0 ? 256 : width, height == 0 ? 256 : height,
             static_cast<int>(Little(bytes, entry + 6, 2)),
             bytes.substr(Little(bytes, entry + 12, 4), Little(bytes, entry + 8, 4))});
    }
    return pictures;
}

// A resource of this program, or nothing.
std::optional<std::string> Resource(LPCSTR type, LPCSTR name) {
    HRSRC found = FindResourceA(nullptr, name, type);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return std::nullopt;
    return std::string(static_cast<const char *>(data), SizeofResource(nullptr, found));
}

std::string OwnPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

// The group icon 1 lists every picture of the icon file, and each picture resource holds
// that picture's bytes.
void IconGroup(CaseRunner &runner, const std::string &iconFile) {
    runner.Run("icon group 1 holds every picture of " + iconFile, [&](Problems &problems) {
        const auto pictures = ReadIconFile(iconFile);
        const auto group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEA(1));
        if (!pictures || !group) {
            problems.push_back(pictures ? "no icon group 1" : "no icon file");
            return;
        }
        Expect(problems, !pictures->empty(), "the icon file holds no picture");
        Expect(problems, Little(*group, 2, 2) == 1, "the group is no icon group");
        const unsigned count = Little(*group, 4, 2);
        Expect(problems, count == pictures->size(),
               "the group lists " + std::to_string(count) + " pictures");
        for (unsigned i = 0; i < count && i < pictures->size(); ++i) {
            // GRPICONDIRENTRY: sizes, colours, planes, bits, byte count, then the resource id.
            const std::size_t entry = 6 + 14 * i;
            const IconPicture &picture = (*pictures)[i];
            const std::string which = std::to_string(picture.width) + " px picture";
            Expect(problems,
                   Little(*group, entry, 1) == static_cast<unsigned>(picture.width % 256) &&
                       Little(*group, entry + 1, 1) ==
                           static_cast<unsigned>(picture.height % 256) &&
                       Little(*group, entry + 6, 2) == static_cast<unsigned>(picture.bitCount),
                   "the group lists the " + which + " with other sizes");
            const auto stored = Resource(RT_ICON, MAKEINTRESOURCEA(Little(*group, entry + 12, 2)));
            Expect(problems, stored && *stored == picture.bytes,
                   "the " + which + " is not stored as the icon file holds it");
        }
    });
}

// The size of an icon's colour bitmap, or 0 when there is none.
int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    const int width =
        info.hbmColor && GetObjectA(info.hbmColor, sizeof bitmap, &bitmap) ? bitmap.bmWidth : 0;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return width;
}

// What the shell shows for the program file: its first icon, large and small.
void ShellIcon(CaseRunner &runner) {
    runner.Run("the shell finds the icon in the program file", [](Problems &problems) {
        const std::string self = OwnPath();
        HICON large = nullptr;
        HICON small = nullptr;
        const UINT extracted = ExtractIconExA(self.c_str(), 0, &large, &small, 1);
        Expect(problems, extracted >= 1 && large && small, "no icon extracted");
        Expect(problems, IconWidth(large) == GetSystemMetrics(SM_CXICON),
               "large icon " + std::to_string(IconWidth(large)) + " px wide");
        Expect(problems, IconWidth(small) == GetSystemMetrics(SM_CXSMICON),
               "small icon " + std::to_string(IconWidth(small)) + " px wide");
        DestroyIcon(large);
        DestroyIcon(small);
    });
}

void Version(CaseRunner &runner, const std::string &expected) {
    runner.Run("the version block reads " + expected + ".0", [&](Problems &problems) {
        const std::string self = OwnPath();
        DWORD handle = 0;
        std::string block(GetFileVersionInfoSizeA(self.c_str(), &handle), '\0');
        VS_FIXEDFILEINFO *fixed = nullptr;
        UINT length = 0;
        if (block.empty() ||
            !GetFileVersionInfoA(self.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) ||
            !VerQueryValueA(block.data(), "\\", reinterpret_cast<void **>(&fixed), &length) ||
            length < sizeof *fixed) {
            problems.push_back("no version block");
            return;
        }
        const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                                    std::to_string(LOWORD(fixed->dwFileVersionLS));
        ExpectText(problems, version, expected + ".0", "file version");
    });
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: resources_wine_test ICOFILE MAJOR.MINOR.PATCH\n");
        return 2;
    }
    CaseRunner runner;
    IconGroup(runner, argv[1]);
    ShellIcon(runner);
    Version(runner, argv[2]);
    return runner.Finish();
}
