/*
 * Checks that MemoryRegistry behaves as the launcher's tests assume. Before each test the fixture
 * stores the seven-byte string abcdef with its NUL and opens its key for reading. The tests then
 * query it with full, short and absent buffers, open it under other spellings, paths and roots,
 * and restrict its access. They also close it once or twice to see what the log reports as left
 * open or stray.
 */
#include "tests/sysinfo/memory_registry.h"
#include "tests/sysinfo/value_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

// The test registry must answer as the Windows registry does, or the launcher's tests
// would prove nothing about the real thing.

namespace {

const std::string kKey = "SOFTWARE\\Torvel\\Test";

class MemoryRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        registry.SetValue(kHkeyLocalMachine, kKey, "Name", kRegSz, Sz("abcdef"));
        ASSERT_EQ(registry.OpenKey(RootKey(kHkeyLocalMachine), kKey.c_str(), 0, kKeyRead, &key),
                  kRegSuccess);
    }

    MemoryRegistry registry;
    RegKey key = 0;
    std::array<unsigned char, 16> buffer{};
    std::uint32_t type = 0;
};

TEST_F(MemoryRegistryTest, queryCopiesDataWithItsNulAndTellsTypeAndSize) {
    // Sixteen bytes leave room for the seven stored, so the query copies them all and reports 7.
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.QueryValue(key, "Name", nullptr, &type, buffer.data(), &size), kRegSuccess);
    EXPECT_EQ(type, kRegSz);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(std::memcmp(buffer.data(), "abcdef", 7), 0);
}

TEST_F(MemoryRegistryTest, bufferTooSmallGivesMoreDataAndNeededSize) {
    // One byte short gives kRegMoreData, with the needed 7 written back into size.
    std::uint32_t size = 6;
    EXPECT_EQ(registry.QueryValue(key, "Name", nullptr, &type, buffer.data(), &size), kRegMoreData);
    EXPECT_EQ(size, 7u);
}

TEST_F(MemoryRegistryTest, queryWithoutBufferTellsSize) {
    std::uint32_t size = 0;
    // A null buffer makes the call report the size alone, whatever size held before.
    EXPECT_EQ(registry.QueryValue(key, "Name", nullptr, &type, nullptr, &size), kRegSuccess);
    EXPECT_EQ(size, 7u);
}

TEST_F(MemoryRegistryTest, namesCompareWithoutCase) {
    RegKey other = 0;
    // Every part of this path is spelled in a case other than the stored one.
    EXPECT_EQ(
        registry.OpenKey(RootKey(kHkeyLocalMachine), "software\\TORVEL\\test", 0, kKeyRead, &other),
        kRegSuccess);
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.QueryValue(other, "NAME", nullptr, &type, buffer.data(), &size),
              kRegSuccess);
}

TEST_F(MemoryRegistryTest, missingValueAndKeyAreNotFound) {
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.QueryValue(key, "Other", nullptr, &type, buffer.data(), &size),
              kRegFileNotFound);
    RegKey other = 0;
    EXPECT_EQ(
        registry.OpenKey(RootKey(kHkeyLocalMachine), "SOFTWARE\\Torvel\\Gone", 0, kKeyRead, &other),
        kRegFileNotFound);
    // kKey exists only under local machine, so the current-user tree lacks it.
    EXPECT_EQ(registry.OpenKey(RootKey(kHkeyCurrentUser), kKey.c_str(), 0, kKeyRead, &other),
              kRegFileNotFound);
}

TEST_F(MemoryRegistryTest, parentsOfAKeyExist) {
    RegKey parent = 0;
    // Only kKey was stored, yet its parent opens because storing creates every key on the way
    // down.
    EXPECT_EQ(
        registry.OpenKey(RootKey(kHkeyLocalMachine), "SOFTWARE\\Torvel", 0, kKeyRead, &parent),
        kRegSuccess);
}

TEST_F(MemoryRegistryTest, accessBeyondGrantedIsDenied) {
    registry.GrantAccess(kHkeyLocalMachine, kKey, kKeyRead);
    RegKey other = 0;
    // With access cut to kKeyRead, this wider mask is expected to be refused while a plain read
    // open succeeds.
    EXPECT_EQ(registry.OpenKey(RootKey(kHkeyLocalMachine), kKey.c_str(), 0, 0x2003F, &other),
              kRegAccessDenied);
    EXPECT_EQ(registry.OpenKey(RootKey(kHkeyLocalMachine), kKey.c_str(), 0, kKeyRead, &other),
              kRegSuccess);
}

TEST_F(MemoryRegistryTest, closedKeyIsNoLongerValid) {
    EXPECT_EQ(registry.CloseKey(key), kRegSuccess);
    std::uint32_t size = buffer.size();
    EXPECT_EQ(registry.QueryValue(key, "Name", nullptr, &type, buffer.data(), &size),
              kRegInvalidHandle);
    EXPECT_EQ(registry.CloseKey(key), kRegInvalidHandle);
    EXPECT_TRUE(registry.log.UnclosedKeys().empty());
    EXPECT_EQ(registry.log.StrayCloses(), std::vector<RegKey>{key});
}

TEST_F(MemoryRegistryTest, logTellsKeysLeftOpen) {
    RegKey second = 0;
    ASSERT_EQ(registry.OpenKey(RootKey(kHkeyLocalMachine), kKey.c_str(), 0, kKeyRead, &second),
              kRegSuccess);
    // Each open gets its own handle, even for the same key, so closing the first leaves only the
    // second open.
    EXPECT_NE(second, key);
    registry.CloseKey(key);
    EXPECT_EQ(registry.log.UnclosedKeys(), std::vector<RegKey>{second});
}

} // namespace
