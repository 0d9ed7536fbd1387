// Golden bytes of the database file as a terminal reads them, stated as
// literals rather than recomputed by the engine's own helpers: the password
// verifier of the security block, the stored form of every fixed-width field
// type written through the table component, and the prefixed zlib form of
// compressed blobs beside the raw forms of small and exempt ones.
#include "storage_test_support.h"

#include "storage/database.h"
#include "storage/keel_db_file_io.h"
#include "storage/keel_table.h"

#include <cstring>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace storage;
using namespace storagetest;

namespace {

// Writes the high half of each byte first, in file order, so little-endian numbers appear with
// their lowest byte in front. Reading through at() turns a position past the end into an exception
// instead of a stray read.
std::string Hex(const std::vector<std::uint8_t> &bytes, std::size_t position, std::size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = position; i < position + count; ++i) {
        text += digits[bytes.at(i) >> 4];
        text += digits[bytes.at(i) & 15];
    }
    return text;
}

// Record 0 of the first table of a file whose table was created right after
// the fixed header: its record-tab block follows the table header.
std::size_t FirstRecordData(const std::vector<std::uint8_t> &bytes)
{
    // Two hops lead to the record: the 32-bit number at 3821 + 33 = 3854 is the position of the
    // record-tab block, and the one 4 bytes into that block is the position of the record's data.
    const std::size_t tab = static_cast<std::size_t>(Int32At(bytes, 3821 + 33));
    return static_cast<std::size_t>(Int32At(bytes, tab + 4));
}

struct TVerifierCase {
    const char *password;
    const char *verifier;
};

class SecurityBlockVerifier : public ::testing::TestWithParam<TVerifierCase> {};

}  // namespace

TEST_P(SecurityBlockVerifier, IsTheShaZeroTextOfThePasswordZeroPadded)
{
    TScratchFolder folder;
    const std::string file = folder.File("verifier.kdb");
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, true, 0, "ZLIB", false, "Gost",
                                                  GetParam().password, false));
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    // A database without tables is the fixed header and nothing else, which is why the first table
    // header can be expected at 3821.
    ASSERT_EQ(bytes.size(), 3821u);
    std::vector<std::uint8_t> expected(129, 0);
    std::memcpy(expected.data(), GetParam().verifier, std::strlen(GetParam().verifier));
    // Compares all 129 bytes of the verifier area at 2644, so the 28 characters must be followed
    // by 101 zeros; leftover bytes behind the text would fail too.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 2644, bytes.begin() + 2644 + 129), expected);
}

INSTANTIATE_TEST_SUITE_P(Passwords, SecurityBlockVerifier,
                         ::testing::Values(TVerifierCase{"", "+WzqGYrR3VYXrAhKPZLGEHcIwO8="},
                                           TVerifierCase{"secret", "f72qWouzjoc6vqk8vf5NBIVHFXs="}));

// Writes one record through the table component and compares its raw bytes. Values are chosen so
// that cutting, sign, byte order and rounding each leave a visible trace, for example 0x01020304
// for the order of the bytes.
TEST(FormatReview, EveryFixedWidthTypeIsStoredInItsNativeForm)
{
    TScratchFolder folder;
    const std::string file = folder.File("types.kdb");
    {
        TKeelDatabase database;
        database.SetDatabaseName(file);
        ASSERT_TRUE(database.CreateDatabase(file, false, 0, "ZLIB", false, "Gost", "", false));
        ASSERT_TRUE(database.CreateTable(
            "Types", {FillFieldDefRecord("S", ftString, 10, 0), FillFieldDefRecord("SI", ftSmallint, 0, 0),
                      FillFieldDefRecord("N", ftInteger, 0, 0), FillFieldDefRecord("W", ftWord, 0, 0),
                      FillFieldDefRecord("F", ftFloat, 0, 0), FillFieldDefRecord("C", ftCurrency, 0, 0),
                      FillFieldDefRecord("D", ftDate, 0, 0), FillFieldDefRecord("TM", ftTime, 0, 0),
                      FillFieldDefRecord("DT", ftDateTime, 0, 0), FillFieldDefRecord("A", ftAutoInc, 0, 0),
                      FillFieldDefRecord("FC", ftFixedChar, 5, 0), FillFieldDefRecord("L", ftLargeint, 0, 0)}));
    }
    TKeelTable table;
    table.SetDatabaseName(file);
    table.SetTableName("Types");
    table.Open();
    table.Append();
    // Sixteen characters go into a field of ten, so only abcdefghij and the closing zero may reach
    // the file.
    table.FieldByName("S").SetAsString("abcdefghijklmnop");
    table.FieldByName("SI").SetAsInteger(-2);
    table.FieldByName("N").SetAsInteger(0x01020304);
    table.FieldByName("W").SetAsInteger(65535);
    table.FieldByName("F").SetAsFloat(1.5);
    table.FieldByName("C").SetAsFloat(2.25);
    table.FieldByName("D").SetAsDateTime(1.75);  // 31 December 1899, the time of day dropped
    table.FieldByName("TM").SetAsDateTime(0.5);
    // A quarter of a day is 21600000 ms. Field A is left unset on purpose: posting the record has
    // to supply the 1 expected below.
    table.FieldByName("DT").SetAsDateTime(1.25);
    table.FieldByName("FC").SetAsString("fixed!!");
    table.FieldByName("L").SetAsLargeInt(0x0102030405060708LL);
    table.Post();
    table.Close();

    // The file is read only after Close, once the table component has finished with it.
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    const std::size_t data = FirstRecordData(bytes);
    // String 10 -> 11 bytes, cut and zero-padded; int16 -2; int32; uint16;
    // doubles 1.5 and 2.25; Date day 693595 (1 = 1 January 0001); Time
    // 43200000 ms; DateTime (693595 * 86400000 + 21600000) as a double;
    // AutoInc 1; FixedChar 5 -> 6 bytes; int64.
    EXPECT_EQ(Hex(bytes, data, 11 + 2 + 4 + 2 + 8 + 8 + 4 + 4 + 8 + 4 + 6 + 8),
              "6162636465666768696a00"
              "feff"
              "04030201"
              "ffff"
              "000000000000f83f"
              "0000000000000240"
              "5b950a00"
              "002e9302"
              "008025bc6040cb42"
              "01000000"
              "666978656400"
              "0807060504030201");
}

// Stores the same 200 characters in a compressed and in an exempt memo or blob field, with a short
// memo between them, and follows each descriptor to the bytes it points at.
TEST(FormatReview, CompressedBlobsArePrefixedZlibAndSmallOrExemptOnesRaw)
{
    TScratchFolder folder;
    const std::string file = folder.File("blobs.kdb");
    {
        TKeelDatabase database;
        database.SetDatabaseName(file);
        // Level code 2 is recorded only: blobs deflate at the module's default level.
        ASSERT_TRUE(database.CreateDatabase(file, true, 2, "ZLIB", false, "Gost", "", false));
        ASSERT_TRUE(database.CreateTable("T", {FillFieldDefRecord("Big", ftMemo, 0, 0),
                                               FillFieldDefRecord("Small", ftMemo, 0, 0),
                                               FillFieldDefRecord("Exempt", ftBlob, 0, 1)}));
    }
    TKeelTable table;
    table.SetDatabaseName(file);
    table.SetTableName("T");
    table.Open();
    table.Append();
    table.FieldByName("Big").SetAsString(std::string(200, 'x'));
    table.FieldByName("Small").SetAsString("memo text");
    table.FieldByName("Exempt").SetAsString(std::string(200, 'x'));
    table.Post();
    table.Close();

    const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
    const std::size_t data = FirstRecordData(bytes);
    // Each blob field takes 20 bytes in the record. Word 0 is the position of the blob in the
    // file, word 1 its stored length and word 2 the space allocated for it.
    const auto descriptor = [&](int field, int word) {
        return Int32At(bytes, data + 20 * static_cast<std::size_t>(field) + 4 * static_cast<std::size_t>(word));
    };

    const std::size_t big = static_cast<std::size_t>(descriptor(0, 0));
    const std::int32_t bigLength = descriptor(0, 1);
    // Three descriptors of 20 bytes make up the whole record, so the first blob starts directly
    // behind them.
    EXPECT_EQ(big, data + 60);
    // Allocation goes to the next multiple of 64 strictly above the length: 13 gives 64, 200 gives
    // 256, and an exact 64 would give 128.
    EXPECT_EQ(descriptor(0, 2), bigLength / 64 * 64 + 64);
    // The prefix holds the uncompressed length as a positive number; the zlib stream follows it,
    // and 789c is the usual zlib header for the default level.
    EXPECT_EQ(Int32At(bytes, big), 200);
    EXPECT_EQ(Hex(bytes, big + 4, 2), "789c");
    std::vector<std::uint8_t> inflated(200);
    uLongf inflatedLength = 200;
    // The stored length includes the 4-byte prefix, so the compressed stream is 4 bytes shorter
    // than the descriptor says.
    ASSERT_EQ(uncompress(inflated.data(), &inflatedLength, bytes.data() + big + 4,
                         static_cast<uLong>(bigLength - 4)),
              Z_OK);
    EXPECT_EQ(std::string(inflated.begin(), inflated.end()), std::string(200, 'x'));

    const std::size_t small = static_cast<std::size_t>(descriptor(1, 0));
    EXPECT_EQ(small, big + static_cast<std::size_t>(descriptor(0, 2)));
    // Nine characters of text plus the 4-byte prefix. The prefix is negative for text kept
    // uncompressed, which is how a reader tells the two forms apart.
    EXPECT_EQ(descriptor(1, 1), 13);
    std::vector<std::uint8_t> expectedSmall(64, 0);  // raw: prefix -9, the text, zero padding
    PutInt32At(expectedSmall, 0, -9);
    std::memcpy(expectedSmall.data() + 4, "memo text", 9);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(small),
                                        bytes.begin() + static_cast<std::ptrdiff_t>(small + 64)),
              expectedSmall);

    const std::size_t exempt = static_cast<std::size_t>(descriptor(2, 0));
    // The exempt field has no prefix at all: the stored length is the plain 200, not 204, and the
    // text starts at the first byte of the blob.
    EXPECT_EQ(descriptor(2, 1), 200);
    EXPECT_EQ(descriptor(2, 2), 256);
    EXPECT_EQ(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(exempt),
                          bytes.begin() + static_cast<std::ptrdiff_t>(exempt + 200)),
              std::string(200, 'x'));
}
