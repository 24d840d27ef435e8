/*
 * Tests GetKeyValue against a MemoryRegistry that logs every registry call. A table of cases fixes
 * the stored value's type and bytes, the text passed in, and the expected result and text. One
 * parameterised test runs each case and checks for one open, one query and expectTidyReads.
 * Separate tests cover values that fill the 1024-byte buffer with no zero byte, missing keys,
 * access-refusing keys and the choice of root.
 */
#include "info/sysinfo/GetKeyValue.h"
#include "tests/sysinfo/ExpectTidyReads.h"
#include "tests/sysinfo/MemoryRegistry.h"
#include "tests/sysinfo/ValueBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

const std::string TestKey = "SOFTWARE\\Torvel\\Test";
const std::string TestValue = "Item";

struct StoredValue {
    std::uint32_t type;
    std::string data;
};

// An empty value means the key exists without that value. keyValIn is what keyVal holds before the
// call; found and keyValOut are what the call must return and leave behind.
struct ReadCase {
    const char *name;
    std::optional<StoredValue> value; // none: the key holds no such value
    std::string keyValIn;
    bool found;
    std::string keyValOut;
};

// Gives each parameter a short readable name in gtest output instead of its raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << c.name;
}
void PrintTo(const StoredValue &v, std::ostream *os) {
    *os << "type " << v.type << ", " << v.data.size() << " bytes";
}

class GetKeyValueReads : public testing::TestWithParam<ReadCase> {};

TEST_P(GetKeyValueReads, givesTheValueAsText) {
    const ReadCase &c = GetParam();
    MemoryRegistry registry;
    // The key is added on its own, so the missing-value case still opens successfully and reaches
    // the query.
    registry.addKey(HkeyLocalMachine, TestKey);
    if (c.value)
        registry.setValue(HkeyLocalMachine, TestKey, TestValue, c.value->type, c.value->data);

    std::string keyVal = c.keyValIn;
    EXPECT_EQ(GetKeyValue(registry, HkeyLocalMachine, TestKey, TestValue, keyVal), c.found);
    EXPECT_EQ(keyVal, c.keyValOut);
    ASSERT_EQ(registry.log.opens.size(), 1u);
    EXPECT_EQ(registry.log.opens[0].subKey, TestKey);
    ASSERT_EQ(registry.log.queries.size(), 1u);
    EXPECT_EQ(registry.log.queries[0].valueName, TestValue);
    expectTidyReads(registry.log);
}

// Strings end at their first zero byte. A doubleword becomes "&h" and eight upper-case hex digits,
// so 0x1F gives &h0000001F. Binary and type 2 values are found but leave keyVal untouched. 1023
// characters plus the terminating zero fill the 1024-byte buffer exactly and are read; 1024
// characters plus the zero need 1025 bytes and fail with empty text.
const ReadCase ReadCases[] = {
    {"stringGivesItsText", StoredValue{RegSz, szBytes("C:\\Tools\\msinfo32.exe")}, "old", true,
     "C:\\Tools\\msinfo32.exe"},
    {"emptyStringGivesEmptyText", StoredValue{RegSz, szBytes("")}, "old", true, ""},
    {"stringWithInnerNulGivesTextBeforeIt", StoredValue{RegSz, "C:\\a.exe\0C:\\b.exe\0"s}, "old",
     true, "C:\\a.exe"},
    {"stringStoredWithoutNulEndsAtBufferZeros", StoredValue{RegSz, "C:\\a.exe"}, "old", true,
     "C:\\a.exe"},
    {"string1023BytesLongIsReadWhole", StoredValue{RegSz, szBytes(std::string(1023, 'x'))}, "old",
     true, std::string(1023, 'x')},
    {"string1024BytesLongDoesNotFit", StoredValue{RegSz, szBytes(std::string(1024, 'x'))}, "old",
     false, ""},
    {"doubleWordGivesHexDigitsMostSignificantFirst", StoredValue{RegDword, dwordBytes(0x1F)}, "old",
     true, "&h0000001F"},
    {"doubleWordDigitsAreUpperCase", StoredValue{RegDword, dwordBytes(0x89ABCDEF)}, "old", true,
     "&h89ABCDEF"},
    {"doubleWordWithNoNulByteIsRead", StoredValue{RegDword, dwordBytes(0x01020304)}, "old", true,
     "&h01020304"},
    {"binaryLeavesKeyValAsItWas", StoredValue{RegBinary, "\x01\x02"s}, "kept", true, "kept"},
    {"expandableStringLeavesKeyValAsItWas", StoredValue{2, szBytes("%SystemRoot%")}, "kept", true,
     "kept"},
    {"emptyBinaryLeavesKeyValAsItWas", StoredValue{RegBinary, ""}, "kept", true, "kept"},
    {"missingValueEmptiesKeyVal", std::nullopt, "old", false, ""},
};

// Each row's name becomes the test name suffix, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueReads, testing::ValuesIn(ReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

class GetKeyValueUnterminated : public testing::TestWithParam<StoredValue> {};

TEST_P(GetKeyValueUnterminated, failsAfterClosingTheKey) {
    MemoryRegistry registry;
    registry.setValue(HkeyLocalMachine, TestKey, TestValue, GetParam().type, GetParam().data);

    std::string keyVal = "old";
    // Exactly 1024 bytes with no zero byte fill the buffer, which must throw for string and binary
    // data alike, and only after the key is closed.
    EXPECT_THROW(GetKeyValue(registry, HkeyLocalMachine, TestKey, TestValue, keyVal),
                 UnterminatedValueError);
    EXPECT_EQ(registry.log.closes.size(), 1u);
    expectTidyReads(registry.log);
}

INSTANTIATE_TEST_SUITE_P(ValuesFillingTheBuffer, GetKeyValueUnterminated,
                         testing::Values(StoredValue{RegSz, std::string(1024, 'x')},
                                         StoredValue{RegBinary, std::string(1024, '\xFF')}));

TEST(GetKeyValue, missingKeyEmptiesKeyValAndClosesNothing) {
    MemoryRegistry registry;
    // Only the parent exists, so the open fails, with no query made and nothing to close.
    registry.addKey(HkeyLocalMachine, "SOFTWARE\\Torvel");
    std::string keyVal = "old";
    EXPECT_FALSE(GetKeyValue(registry, HkeyLocalMachine, TestKey, TestValue, keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_TRUE(registry.log.queries.empty());
    EXPECT_TRUE(registry.log.closes.empty());
    expectTidyReads(registry.log);
}

TEST(GetKeyValue, keyRefusingReadAccessEmptiesKeyVal) {
    MemoryRegistry registry;
    registry.setValue(HkeyLocalMachine, TestKey, TestValue, RegSz, szBytes("text"));
    // The read asks for 0x20019 while only 0x1 is granted, so the open is refused and there is no
    // key to close.
    registry.grantAccess(HkeyLocalMachine, TestKey, 0x1); // query only
    std::string keyVal = "old";
    EXPECT_FALSE(GetKeyValue(registry, HkeyLocalMachine, TestKey, TestValue, keyVal));
    EXPECT_EQ(keyVal, "");
    ASSERT_EQ(registry.log.opens.size(), 1u);
    EXPECT_EQ(registry.log.opens[0].result, RegAccessDenied);
    EXPECT_TRUE(registry.log.closes.empty());
}

// A standard user may read below HKEY_LOCAL_MACHINE but not write there.
TEST(GetKeyValue, keyGrantingOnlyReadAccessIsRead) {
    MemoryRegistry registry;
    registry.setValue(HkeyLocalMachine, TestKey, TestValue, RegSz, szBytes("text"));
    registry.grantAccess(HkeyLocalMachine, TestKey, KeyRead);
    std::string keyVal;
    EXPECT_TRUE(GetKeyValue(registry, HkeyLocalMachine, TestKey, TestValue, keyVal));
    EXPECT_EQ(keyVal, "text");
    expectTidyReads(registry.log);
}

TEST(GetKeyValue, readsBelowTheRootItIsGiven) {
    MemoryRegistry registry;
    registry.setValue(HkeyCurrentUser, TestKey, TestValue, RegSz, szBytes("user"));
    std::string keyVal = "old";
    // Fails because only the HKEY_CURRENT_USER key holds the value. expectTidyReads is not used
    // here, since it demands HKEY_LOCAL_MACHINE for every open.
    EXPECT_FALSE(GetKeyValue(registry, HkeyLocalMachine, TestKey, TestValue, keyVal));
    EXPECT_TRUE(GetKeyValue(registry, HkeyCurrentUser, TestKey, TestValue, keyVal));
    EXPECT_EQ(keyVal, "user");
    ASSERT_EQ(registry.log.opens.size(), 2u);
    EXPECT_EQ(registry.log.opens[1].root, rootKey(HkeyCurrentUser));
}

} // namespace
