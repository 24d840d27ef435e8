/*
 * Tests GetKeyValue, which opens one key, queries one value and hands it back as text through
 * keyVal. A table pairs stored types and sizes with the return value and the keyVal expected
 * afterwards, and each read must make exactly one open and one query. Separate tests cover values
 * that fill the buffer with no NUL, which must throw only after the key is closed. Others cover a
 * missing key, refused or read-only access, and the root the read starts from.
 */
#include "tests/sysinfo/expect_tidy_reads.h"
#include "info/sysinfo/get_key_value.h"
#include "tests/sysinfo/memory_registry.h"
#include "tests/sysinfo/value_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

const std::string kKey = "SOFTWARE\\Torvel\\Test";
const std::string kValue = "Item";

struct StoredValue {
    std::uint32_t type;
    std::string data;
};

struct ReadCase {
    const char *name;
    std::optional<StoredValue> value; // none: the key holds no such value
    // The text keyVal holds before the call, so a case can tell an overwrite apart from a value
    // left alone or emptied.
    std::string keyValIn;
    bool found;
    std::string keyValOut;
};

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
    registry.AddKey(kHkeyLocalMachine, kKey);
    if (c.value)
        registry.SetValue(kHkeyLocalMachine, kKey, kValue, c.value->type, c.value->data);

    std::string keyVal = c.keyValIn;
    EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal), c.found);
    EXPECT_EQ(keyVal, c.keyValOut);
    // A read that first asked for the size, or opened the key twice, would fail these counts.
    ASSERT_EQ(registry.log.opens.size(), 1u);
    EXPECT_EQ(registry.log.opens[0].subKey, kKey);
    ASSERT_EQ(registry.log.queries.size(), 1u);
    EXPECT_EQ(registry.log.queries[0].valueName, kValue);
    ExpectTidyReads(registry.log);
}

// Per the cases, 1023 letters plus the NUL is 1024 bytes and reads whole, while 1024 letters plus
// the NUL does not fit and gives false with empty text. A double word stored as bytes 1F 00 00 00
// reads as &h0000001F, eight upper-case digits with the most significant first. Binary and
// expandable string values return true yet keep keyVal, and a missing value returns false and
// empties it.
const ReadCase kReadCases[] = {
    {"stringGivesItsText", StoredValue{kRegSz, Sz("C:\\Tools\\msinfo32.exe")}, "old", true,
     "C:\\Tools\\msinfo32.exe"},
    {"emptyStringGivesEmptyText", StoredValue{kRegSz, Sz("")}, "old", true, ""},
    {"stringWithInnerNulGivesTextBeforeIt", StoredValue{kRegSz, "C:\\a.exe\0C:\\b.exe\0"s}, "old",
     true, "C:\\a.exe"},
    {"stringStoredWithoutNulEndsAtBufferZeros", StoredValue{kRegSz, "C:\\a.exe"}, "old", true,
     "C:\\a.exe"},
    {"string1023BytesLongIsReadWhole", StoredValue{kRegSz, Sz(std::string(1023, 'x'))}, "old", true,
     std::string(1023, 'x')},
    {"string1024BytesLongDoesNotFit", StoredValue{kRegSz, Sz(std::string(1024, 'x'))}, "old", false,
     ""},
    {"doubleWordGivesHexDigitsMostSignificantFirst", StoredValue{kRegDword, Dword(0x1F)}, "old",
     true, "&h0000001F"},
    {"doubleWordDigitsAreUpperCase", StoredValue{kRegDword, Dword(0x89ABCDEF)}, "old", true,
     "&h89ABCDEF"},
    {"doubleWordWithNoNulByteIsRead", StoredValue{kRegDword, Dword(0x01020304)}, "old", true,
     "&h01020304"},
    {"binaryLeavesKeyValAsItWas", StoredValue{kRegBinary, "\x01\x02"s}, "kept", true, "kept"},
    {"expandableStringLeavesKeyValAsItWas", StoredValue{2, Sz("%SystemRoot%")}, "kept", true,
     "kept"},
    {"emptyBinaryLeavesKeyValAsItWas", StoredValue{kRegBinary, ""}, "kept", true, "kept"},
    {"missingValueEmptiesKeyVal", std::nullopt, "old", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueReads, testing::ValuesIn(kReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

class GetKeyValueUnterminated : public testing::TestWithParam<StoredValue> {};

// Both parameters are 1024 bytes with no zero byte, so binary data also throws when it fills the
// buffer; the single logged close shows the key is closed before the throw.
TEST_P(GetKeyValueUnterminated, failsAfterClosingTheKey) {
    MemoryRegistry registry;
    registry.SetValue(kHkeyLocalMachine, kKey, kValue, GetParam().type, GetParam().data);

    std::string keyVal = "old";
    EXPECT_THROW(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal),
                 UnterminatedValueError);
    EXPECT_EQ(registry.log.closes.size(), 1u);
    ExpectTidyReads(registry.log);
}

INSTANTIATE_TEST_SUITE_P(ValuesFillingTheBuffer, GetKeyValueUnterminated,
                         testing::Values(StoredValue{kRegSz, std::string(1024, 'x')},
                                         StoredValue{kRegBinary, std::string(1024, '\xFF')}));

TEST(GetKeyValue, missingKeyEmptiesKeyValAndClosesNothing) {
    MemoryRegistry registry;
    registry.AddKey(kHkeyLocalMachine, "SOFTWARE\\Torvel");
    std::string keyVal = "old";
    // The open fails on a missing key, so no query follows and there is no handle to close.
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_TRUE(registry.log.queries.empty());
    EXPECT_TRUE(registry.log.closes.empty());
    ExpectTidyReads(registry.log);
}

TEST(GetKeyValue, keyRefusingReadAccessEmptiesKeyVal) {
    MemoryRegistry registry;
    registry.SetValue(kHkeyLocalMachine, kKey, kValue, kRegSz, Sz("text"));
    registry.GrantAccess(kHkeyLocalMachine, kKey, 0x1); // query only
    std::string keyVal = "old";
    // The open is refused, so keyVal is emptied and no close is logged for a handle that was never
    // handed out.
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal));
    EXPECT_EQ(keyVal, "");
    ASSERT_EQ(registry.log.opens.size(), 1u);
    EXPECT_EQ(registry.log.opens[0].result, kRegAccessDenied);
    EXPECT_TRUE(registry.log.closes.empty());
}

// A standard user may read below HKEY_LOCAL_MACHINE but not write there.
TEST(GetKeyValue, keyGrantingOnlyReadAccessIsRead) {
    MemoryRegistry registry;
    registry.SetValue(kHkeyLocalMachine, kKey, kValue, kRegSz, Sz("text"));
    // Granting exactly kKeyRead must still let the open succeed, so GetKeyValue must ask for no
    // access beyond it.
    registry.GrantAccess(kHkeyLocalMachine, kKey, kKeyRead);
    std::string keyVal;
    EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal));
    EXPECT_EQ(keyVal, "text");
    ExpectTidyReads(registry.log);
}

TEST(GetKeyValue, readsBelowTheRootItIsGiven) {
    MemoryRegistry registry;
    registry.SetValue(kHkeyCurrentUser, kKey, kValue, kRegSz, Sz("user"));
    std::string keyVal = "old";
    // The value lives only under the current user, so the same path under local machine is not
    // found.
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kKey, kValue, keyVal));
    EXPECT_TRUE(GetKeyValue(registry, kHkeyCurrentUser, kKey, kValue, keyVal));
    EXPECT_EQ(keyVal, "user");
    ASSERT_EQ(registry.log.opens.size(), 2u);
    EXPECT_EQ(registry.log.opens[1].root, RootKey(kHkeyCurrentUser));
}

} // namespace
