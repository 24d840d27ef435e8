/*
 * Checks that MemoryRegistry answers as the launcher's tests rely on. A query returns the stored
 * bytes, type and size, and reports the needed size when the buffer is short or absent. Keys and
 * values are found whatever their case. Opens of a missing key, of a key under another root, or
 * asking beyond the granted access fail, while the parents of a stored key open. The fixture
 * stores one value and opens its key before each test, and the last tests read the log to see
 * which handles were closed, left open or closed twice.
 */
#include "tests/sysinfo/MemoryRegistry.h"
#include "tests/sysinfo/ValueBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

// The test registry must answer as the Windows registry does, or the launcher's tests
// would prove nothing about the real thing.

namespace {

const std::string TestKey = "SOFTWARE\\Torvel\\Test";

class MemoryRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        // The stored value is seven bytes, the six letters plus the NUL that szBytes appends,
        // which is the size the queries below expect.
        registry.setValue(HkeyLocalMachine, TestKey, "Name", RegSz, szBytes("abcdef"));
        ASSERT_EQ(registry.openKey(rootKey(HkeyLocalMachine), TestKey.c_str(), 0, KeyRead, &key),
                  RegSuccess);
    }

    MemoryRegistry registry;
    RegKey key = 0;
    std::array<unsigned char, 16> buffer{};
    std::uint32_t type = 0;
};

TEST_F(MemoryRegistryTest, queryCopiesDataWithItsNulAndTellsTypeAndSize) {
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.queryValue(key, "Name", nullptr, &type, buffer.data(), &size), RegSuccess);
    EXPECT_EQ(type, RegSz);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(std::memcmp(buffer.data(), "abcdef", 7), 0);
}

TEST_F(MemoryRegistryTest, bufferTooSmallGivesMoreDataAndNeededSize) {
    // This is one byte short of the seven needed, so the call must fail with RegMoreData and still
    // write the needed size back.
    std::uint32_t size = 6;
    EXPECT_EQ(registry.queryValue(key, "Name", nullptr, &type, buffer.data(), &size), RegMoreData);
    EXPECT_EQ(size, 7u);
}

TEST_F(MemoryRegistryTest, queryWithoutBufferTellsSize) {
    std::uint32_t size = 0;
    // With no buffer the incoming size of zero is not compared against anything; the call succeeds
    // and only reports the size.
    EXPECT_EQ(registry.queryValue(key, "Name", nullptr, &type, nullptr, &size), RegSuccess);
    EXPECT_EQ(size, 7u);
}

TEST_F(MemoryRegistryTest, namesCompareWithoutCase) {
    RegKey other = 0;
    EXPECT_EQ(
        registry.openKey(rootKey(HkeyLocalMachine), "software\\TORVEL\\test", 0, KeyRead, &other),
        RegSuccess);
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.queryValue(other, "NAME", nullptr, &type, buffer.data(), &size), RegSuccess);
}

TEST_F(MemoryRegistryTest, missingValueAndKeyAreNotFound) {
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.queryValue(key, "Other", nullptr, &type, buffer.data(), &size),
              RegFileNotFound);
    RegKey other = 0;
    EXPECT_EQ(
        registry.openKey(rootKey(HkeyLocalMachine), "SOFTWARE\\Torvel\\Gone", 0, KeyRead, &other),
        RegFileNotFound);
    // The same path was never stored under this root, so each root keeps a separate tree.
    EXPECT_EQ(registry.openKey(rootKey(HkeyCurrentUser), TestKey.c_str(), 0, KeyRead, &other),
              RegFileNotFound);
}

TEST_F(MemoryRegistryTest, parentsOfAKeyExist) {
    // Only the full three-part path was stored, so its parent opens only because storing creates
    // every key on the way.
    RegKey parent = 0;
    EXPECT_EQ(registry.openKey(rootKey(HkeyLocalMachine), "SOFTWARE\\Torvel", 0, KeyRead, &parent),
              RegSuccess);
}

TEST_F(MemoryRegistryTest, accessBeyondGrantedIsDenied) {
    registry.grantAccess(HkeyLocalMachine, TestKey, KeyRead);
    RegKey other = 0;
    // The test relies on this mask having bits outside KeyRead: once the grant is KeyRead, such an
    // open is refused while a plain read open succeeds.
    EXPECT_EQ(registry.openKey(rootKey(HkeyLocalMachine), TestKey.c_str(), 0, 0x2003F, &other),
              RegAccessDenied);
    EXPECT_EQ(registry.openKey(rootKey(HkeyLocalMachine), TestKey.c_str(), 0, KeyRead, &other),
              RegSuccess);
}

TEST_F(MemoryRegistryTest, closedKeyIsNoLongerValid) {
    EXPECT_EQ(registry.closeKey(key), RegSuccess);
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.queryValue(key, "Name", nullptr, &type, buffer.data(), &size),
              RegInvalidHandle);
    EXPECT_EQ(registry.closeKey(key), RegInvalidHandle);
    EXPECT_TRUE(registry.log.unclosedKeys().empty());
    // The failed second close leaves nothing unclosed but is recorded as stray.
    EXPECT_EQ(registry.log.strayCloses(), std::vector<RegKey>{key});
}

TEST_F(MemoryRegistryTest, logTellsKeysLeftOpen) {
    RegKey second = 0;
    ASSERT_EQ(registry.openKey(rootKey(HkeyLocalMachine), TestKey.c_str(), 0, KeyRead, &second),
              RegSuccess);
    EXPECT_NE(second, key);
    registry.closeKey(key);
    EXPECT_EQ(registry.log.unclosedKeys(), std::vector<RegKey>{second});
}

} // namespace
