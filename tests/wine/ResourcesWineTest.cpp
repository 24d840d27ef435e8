// The program's resource script as windres compiles it, linked into this program: the
// shell finds the frame's icon in the program file, and the version block reads the
// project's version. Run as resources_wine_test.exe ICOFILE MAJOR.MINOR.PATCH.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// From the command line.
std::string iconFile;
std::string projectVersion;

// One picture of an icon file.
struct IconPicture {
    int width;
    int height;
    int bitCount;
    std::string bytes;
};

unsigned little(const std::string &bytes, std::size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The pictures of an icon file, in its order; nothing when it is no icon file.
std::optional<std::vector<IconPicture>> readIconFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 6 || little(bytes, 0, 2) != 0 || little(bytes, 2, 2) != 1)
        return std::nullopt;
    std::vector<IconPicture> pictures;
    for (unsigned i = 0; i < little(bytes, 4, 2); ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int width = static_cast<int>(little(bytes, entry, 1));
        const int height = static_cast<int>(little(bytes, entry + 1, 1));
        pictures.push_back(
            {width == 0 ? 256 : width, height == 0 ? 256 : height,
             static_cast<int>(little(bytes, entry + 6, 2)),
             bytes.substr(little(bytes, entry + 12, 4), little(bytes, entry + 8, 4))});
    }
    return pictures;
}

// A resource of this program, or nothing.
std::optional<std::string> resource(LPCSTR type, LPCSTR name) {
    HRSRC found = FindResourceA(nullptr, name, type);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return std::nullopt;
    return std::string(static_cast<const char *>(data), SizeofResource(nullptr, found));
}

std::string ownPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

// The group icon 1 lists every picture of the icon file, and each picture resource holds
// that picture's bytes.
TEST(ProgramResources, iconGroupOneHoldsEveryPictureOfTheIconFile) {
    const auto pictures = readIconFile(iconFile);
    ASSERT_TRUE(pictures) << iconFile << " is no icon file";
    const auto group = resource(RT_GROUP_ICON, MAKEINTRESOURCEA(1));
    ASSERT_TRUE(group) << "no icon group 1";
    EXPECT_FALSE(pictures->empty()) << "the icon file holds no picture";
    EXPECT_EQ(little(*group, 2, 2), 1u) << "the group is no icon group";
    const unsigned count = little(*group, 4, 2);
    EXPECT_EQ(count, pictures->size()) << "pictures the group lists";
    for (unsigned i = 0; i < count && i < pictures->size(); ++i) {
        // GRPICONDIRENTRY: sizes, colours, planes, bits, byte count, then the resource id.
        const std::size_t entry = 6 + 14 * i;
        const IconPicture &picture = (*pictures)[i];
        SCOPED_TRACE(std::to_string(picture.width) + " px picture");
        EXPECT_EQ(little(*group, entry, 1), static_cast<unsigned>(picture.width % 256));
        EXPECT_EQ(little(*group, entry + 1, 1), static_cast<unsigned>(picture.height % 256));
        EXPECT_EQ(little(*group, entry + 6, 2), static_cast<unsigned>(picture.bitCount));
        const auto stored = resource(RT_ICON, MAKEINTRESOURCEA(little(*group, entry + 12, 2)));
        EXPECT_TRUE(stored && *stored == picture.bytes)
            << "the picture is not stored as the icon file holds it";
    }
}

// The size of an icon's colour bitmap, or 0 when there is none.
int iconWidth(HICON icon) {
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
TEST(ProgramResources, shellFindsTheIconInTheProgramFile) {
    const std::string self = ownPath();
    HICON large = nullptr;
    HICON small = nullptr;
    const UINT extracted = ExtractIconExA(self.c_str(), 0, &large, &small, 1);
    EXPECT_TRUE(extracted >= 1 && large && small) << "no icon extracted";
    EXPECT_EQ(iconWidth(large), GetSystemMetrics(SM_CXICON)) << "the large icon's width";
    EXPECT_EQ(iconWidth(small), GetSystemMetrics(SM_CXSMICON)) << "the small icon's width";
    DestroyIcon(large);
    DestroyIcon(small);
}

TEST(ProgramResources, versionBlockReadsTheProjectVersion) {
    const std::string self = ownPath();
    DWORD handle = 0;
    std::string block(GetFileVersionInfoSizeA(self.c_str(), &handle), '\0');
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        !block.empty() &&
        GetFileVersionInfoA(self.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) &&
        VerQueryValueA(block.data(), "\\", reinterpret_cast<void **>(&fixed), &length) &&
        length >= sizeof *fixed)
        << "no version block";
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, projectVersion + ".0") << "the file version";
}

} // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: resources_wine_test ICOFILE MAJOR.MINOR.PATCH\n");
        return 2;
    }
    iconFile = argv[1];
    projectVersion = argv[2];
    return RUN_ALL_TESTS();
}
