// The table layer: AutoInc, unique keys, updates that move keys and blobs,
// deletes, emptying, every field type through compression and cipher, and
// two handles appending to one table.
#include "storage_test_support.h"

#include "storage/algo/database_error.h"
#include "storage/algo/memory_stream.h"
#include "storage/keel_field_types.h"
#include "storage/memory_database_names.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace storage;
using namespace storagetest;

namespace {

// A scratch database file with one open table "T". The members' order matters: the file name needs
// the folder, io takes a pointer to the owner, and the table holds on to io. Destruction runs in
// reverse, so the table goes first and the folder last.
struct TTableFixture {
    TScratchFolder folder;
    std::string file = folder.File("t.kdb");
    TTestOwner owner;
    TKeelDBFileIO io{&owner};
    std::unique_ptr<TKeelTableIO> table;

    // The cipher name and the password are passed whether or not the file is enciphered, and
    // CheckPassword is expected to accept "pw" in both cases, so tests need no branch for plain
    // files.
    explicit TTableFixture(std::vector<TFieldDefRecord> fields, bool compress = false, bool encrypt = false,
                           bool crc = false)
    {
        EXPECT_TRUE(TKeelDBFileIO::CreateDatabaseFile(file, mtDisk, compress, 0, "ZLIB", encrypt, "Blowfish", "pw", crc));
        io.OpenDatabaseFile(file, mtDisk, false);
        EXPECT_TRUE(io.CheckPassword("pw"));
        EXPECT_TRUE(io.CreateTable("T", fields));
        table = std::make_unique<TKeelTableIO>(io, "T");
        table->Open();
    }

    // Drops the table before closing the file it works through, then builds a new one. What a test
    // checks after this call comes from the file and not from lists the old table kept in memory.
    void Reopen()
    {
        table.reset();
        io.CloseDatabaseFile();
        io.OpenDatabaseFile(file, mtDisk, false);
        EXPECT_TRUE(io.CheckPassword("pw"));
        table = std::make_unique<TKeelTableIO>(io, "T");
        table->Open();
    }

    // Reads one field of each record in the order of the given list. The loop index is a position
    // in that list, not a record number, so the result shows the order of the index as well as the
    // values.
    std::vector<std::int32_t> Column(std::int32_t list, std::int32_t field)
    {
        std::vector<std::int32_t> values;
        TTestRecord record(*table);
        for (std::size_t i = 0; i < table->List(list).size(); ++i) {
            table->ReadRecordData(record.Buffers, table->List(list), static_cast<std::int32_t>(i));
            values.push_back(record.Int32(field));
        }
        return values;
    }
};

// Tests address these fields by position: ID is 0, Code 1, Name 2 and Memo 3. The AutoInc field
// brings its own unique index, so list 0 is the natural order, list 1 goes by ID and an index that
// a test creates becomes list 2.
std::vector<TFieldDefRecord> KeyedFields()
{
    return {FillFieldDefRecord("ID", ftAutoInc, 0, 0), FillFieldDefRecord("Code", ftInteger, 0, 0),
            FillFieldDefRecord("Name", ftString, 10, 0), FillFieldDefRecord("Memo", ftMemo, 0, 0)};
}

}  // namespace

// A zero ID asks for the next number, while a given ID is kept and raises the counter when it is
// higher. So 7 is kept, 0 becomes 8, 20 is kept and 0 becomes 21.
TEST(KeelTableIO, AutoIncTakesTheCounterOrRaisesIt)
{
    TTableFixture fx(KeyedFields());
    TTestRecord record(*fx.table);
    for (std::int32_t value : {7, 0, 20, 0}) {
        record.SetInt32(0, value);
        fx.table->AppendRecordData(record.Buffers, nullptr);
    }
    EXPECT_EQ(fx.Column(0, 0), (std::vector<std::int32_t>{7, 8, 20, 21}));
    EXPECT_EQ(fx.table->AutoIncCounter(), 21);
    // Emptying also sets the counter back, which is why the next zero ID becomes 1 and not 22.
    fx.table->EmptyTableData();
    record.SetInt32(0, 0);
    fx.table->AppendRecordData(record.Buffers, nullptr);
    EXPECT_EQ(fx.Column(0, 0), std::vector<std::int32_t>{1});
    fx.Reopen();
    EXPECT_EQ(fx.Column(0, 0), std::vector<std::int32_t>{1});
}

// A refused append must leave the file byte for byte as it was, so both unique indexes have to be
// checked before the first write.
TEST(KeelTableIO, UniqueConflictNamesTheKeyAndWritesNothing)
{
    TTableFixture fx(KeyedFields());
    ASSERT_TRUE(fx.io.CreateIndex("T", "ByCodeName", {"Code", "Name"}, tiUnique));
    // The table was opened before the index was created, so it has to load its definition again to
    // maintain the new list.
    fx.table->Refresh();
    TTestRecord record(*fx.table);
    record.SetInt32(1, 5);
    record.SetText(2, "five");
    fx.table->AppendRecordData(record.Buffers, nullptr);
    const std::vector<std::uint8_t> before = ReadFileBytes(fx.file);
    // A zero ID draws a fresh number, so the primary key cannot collide and the pair (5, five) is
    // the one conflict left. The message joins the values of a key of several fields with a comma.
    record.SetInt32(0, 0);
    EXPECT_EQ(ErrorOf([&] { fx.table->AppendRecordData(record.Buffers, nullptr); }),
              "Invalid unique field value '5,five'");
    // Now the pair (6, five) is free and ID 1 is taken, so the conflict comes from the primary
    // index.
    record.SetInt32(0, 1);
    record.SetInt32(1, 6);
    EXPECT_EQ(ErrorOf([&] { fx.table->AppendRecordData(record.Buffers, nullptr); }),
              "Invalid unique field value '1'");
    EXPECT_EQ(ReadFileBytes(fx.file), before);
}

// An update has to look up its new keys among records that include the one being changed. A match
// with itself must pass, and a match with another record must be refused before anything is
// written.
TEST(KeelTableIO, UpdateMeetsOnlyOtherRecordsUniqueKeys)
{
    TTableFixture fx(KeyedFields());
    ASSERT_TRUE(fx.io.CreateIndex("T", "ByCodeName", {"Code", "Name"}, tiUnique));
    fx.table->Refresh();
    TTestRecord record(*fx.table);
    for (const auto &[code, name] : {std::pair{5, "five"}, std::pair{6, "six"}}) {
        record.SetInt32(0, 0);
        record.SetInt32(1, code);
        record.SetText(2, name);
        fx.table->AppendRecordData(record.Buffers, nullptr);
    }
    // Keys the update keeps (the ID and the pair) are the record's own.
    fx.table->ReadRecordData(record.Buffers, fx.table->List(0), 1);
    // Position 1 holds ID 2 with (6, six). Just the memo changes, so both unique searches find
    // this same record and the update has to succeed.
    record.SetBlob(3, "memo");
    fx.table->UpdateRecordData(record.Buffers, 1, nullptr);
    // Taken after the update that succeeds, so the comparison below covers the two refused ones
    // alone.
    const std::vector<std::uint8_t> before = ReadFileBytes(fx.file);
    record.SetInt32(1, 5);
    record.SetText(2, "five");
    EXPECT_EQ(ErrorOf([&] { fx.table->UpdateRecordData(record.Buffers, 1, nullptr); }),
              "Invalid unique field value '5,five'");
    // The pair (7, five) is free, which leaves ID 1 of the first record as the conflict.
    record.SetInt32(0, 1);
    record.SetInt32(1, 7);
    EXPECT_EQ(ErrorOf([&] { fx.table->UpdateRecordData(record.Buffers, 1, nullptr); }),
              "Invalid unique field value '1'");
    EXPECT_EQ(ReadFileBytes(fx.file), before);
    fx.Reopen();
    EXPECT_EQ(fx.Column(0, 1), (std::vector<std::int32_t>{5, 6}));
}

// The index is descending, so codes 30, 10 and 20 are listed as 30, 20, 10. Raising the 10 to 40
// takes its record from the tail of the list to the head, and the order must be the same after
// reopening.
TEST(KeelTableIO, UpdateMovesTheRecordInIndexOrderAndOnDisk)
{
    TTableFixture fx(KeyedFields());
    ASSERT_TRUE(fx.io.CreateIndex("T", "ByCode", {"Code"}, tiDescending));
    fx.table->Refresh();
    TTestRecord record(*fx.table);
    for (std::int32_t code : {30, 10, 20}) {
        record.SetInt32(0, 0);
        record.SetInt32(1, code);
        fx.table->AppendRecordData(record.Buffers, nullptr);
    }
    EXPECT_EQ(fx.Column(2, 1), (std::vector<std::int32_t>{30, 20, 10}));
    // Unchanged key: the search finds the record itself, which is no conflict.
    fx.table->ReadRecordData(record.Buffers, fx.table->List(0), 1);
    fx.table->UpdateRecordData(record.Buffers, 1, nullptr);
    record.SetInt32(1, 40);
    fx.table->UpdateRecordData(record.Buffers, 1, nullptr);
    EXPECT_EQ(fx.Column(2, 1), (std::vector<std::int32_t>{40, 30, 20}));
    fx.Reopen();
    EXPECT_EQ(fx.Column(2, 1), (std::vector<std::int32_t>{40, 30, 20}));
    // The move in ByCode must not disturb the primary index, whose keys did not change.
    EXPECT_EQ(fx.Column(1, 0), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(KeelTableIO, DeletedRecordsStayOutOfEveryListAfterReopening)
{
    TTableFixture fx(KeyedFields());
    TTestRecord record(*fx.table);
    for (int i = 0; i < 3; ++i) {
        record.SetInt32(0, 0);
        fx.table->AppendRecordData(record.Buffers, nullptr);
    }
    // The argument is a zero-based position, so this deletes the record with ID 2.
    fx.table->DeleteRecordData(1);
    fx.Reopen();
    EXPECT_EQ(fx.Column(0, 0), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(fx.Column(1, 0), (std::vector<std::int32_t>{1, 3}));
    // RecordCount still includes the deleted record, while the lists hold two. It must not be used
    // as the length of a list.
    EXPECT_EQ(fx.table->RecordCount(), 3);
}

// Follows one memo through three updates, reading its position and allocation straight from the
// file's bytes. The fixture is neither compressed nor enciphered here, so the length of the text
// decides whether the blob fits.
TEST(KeelTableIO, BlobUpdateStaysInPlaceGrowsAtTheEndOrMoves)
{
    TTableFixture fx(KeyedFields());
    TTestRecord record(*fx.table);
    record.SetBlob(3, std::string(10, 'a'));
    fx.table->AppendRecordData(record.Buffers, nullptr);
    // The last three terms step over ID, Code and Name, the last taking 11 bytes for a length of
    // 10. The sum depends on this exact layout: a change to KeyedFields or to the creation steps
    // moves it. The blob's position comes first, and its allocation 8 bytes later.
    const std::size_t descriptor = 3821 + 4821 + 5124 + 4 + 4 + 11;
    auto blobAt = [&] { return Int32At(ReadFileBytes(fx.file), descriptor); };
    auto allocation = [&] { return Int32At(ReadFileBytes(fx.file), descriptor + 8); };
    const std::int32_t first = blobAt();

    record.SetBlob(3, std::string(63, 'b'));  // below the allocation of 64: in place
    fx.table->UpdateRecordData(record.Buffers, 0, nullptr);
    EXPECT_EQ(blobAt(), first);
    EXPECT_EQ(allocation(), 64);

    // The record's blob is followed by the index tab, so a grown blob moves to the end.
    const auto length = static_cast<std::int32_t>(ReadFileBytes(fx.file).size());
    // The allocation has to exceed the length: 63 bytes fitted in 64, but 64 bytes do not and take
    // 128.
    record.SetBlob(3, std::string(64, 'c'));
    fx.table->UpdateRecordData(record.Buffers, 0, nullptr);
    // The length was measured before the update, so equality means that the moved blob starts
    // exactly where the file used to end.
    EXPECT_EQ(blobAt(), length);
    EXPECT_EQ(allocation(), 128);

    // Now it ends the file: growing again rewrites it where it is.
    record.SetBlob(3, std::string(200, 'd'));
    fx.table->UpdateRecordData(record.Buffers, 0, nullptr);
    EXPECT_EQ(blobAt(), length);
    // 200 bytes do not fit in 128, so the allocation grows to 256 while the position stays the
    // same.
    EXPECT_EQ(allocation(), 256);

    // A second set of buffers is used because the first already holds the text that was just set
    // and would prove nothing about the file.
    TTestRecord read(*fx.table);
    fx.table->ReadRecordData(read.Buffers, fx.table->List(0), 0);
    EXPECT_EQ(read.Blob(3), std::string(200, 'd'));
}

// Buffers that have loaded a blob keep that copy even when the record is updated through other
// buffers. ReadRecordData discards it, so code that needs the current blob has to read the record
// again.
TEST(KeelTableIO, BlobLoadsOncePerRecordRead)
{
    TTableFixture fx(KeyedFields());
    TTestRecord record(*fx.table);
    record.SetBlob(3, "first");
    fx.table->AppendRecordData(record.Buffers, nullptr);
    TTestRecord read(*fx.table);
    fx.table->ReadRecordData(read.Buffers, fx.table->List(0), 0);
    EXPECT_EQ(read.Blob(3), "first");
    record.SetBlob(3, "other");
    fx.table->UpdateRecordData(record.Buffers, 0, nullptr);
    EXPECT_EQ(read.Blob(3), "first");  // already loaded
    fx.table->ReadRecordData(read.Buffers, fx.table->List(0), 0);
    EXPECT_EQ(read.Blob(3), "other");
}

// The three flags go to TTableFixture as they are, and the name becomes the suffix of the test's
// name.
struct TPipelineCase {
    const char *name;
    bool compress;
    bool encrypt;
    bool crc;
};

class EveryFieldType : public ::testing::TestWithParam<TPipelineCase> {};

// Writes one record holding each of the listed field types, reopens the file and compares every
// value, then searches the raw bytes to see which data the compression and the cipher really
// covered.
TEST_P(EveryFieldType, RoundTripsThroughCompressionAndCipher)
{
    // The positions in this list are the field numbers used below. Field 10, the AutoInc, is left
    // unset on purpose and has to come back as 1.
    const std::vector<TFieldDefRecord> fields = {
        FillFieldDefRecord("S", ftString, 20, 0),   FillFieldDefRecord("SI", ftSmallint, 0, 0),
        FillFieldDefRecord("I", ftInteger, 0, 0),   FillFieldDefRecord("W", ftWord, 0, 0),
        FillFieldDefRecord("B", ftBoolean, 0, 0),   FillFieldDefRecord("F", ftFloat, 0, 0),
        FillFieldDefRecord("C", ftCurrency, 0, 0),  FillFieldDefRecord("D", ftDate, 0, 0),
        FillFieldDefRecord("T", ftTime, 0, 0),      FillFieldDefRecord("DT", ftDateTime, 0, 0),
        FillFieldDefRecord("A", ftAutoInc, 0, 0),   FillFieldDefRecord("BL", ftBlob, 0, 0),
        FillFieldDefRecord("M", ftMemo, 0, 0),      FillFieldDefRecord("G", ftGraphic, 0, 0),
        FillFieldDefRecord("FM", ftFmtMemo, 0, 0),  FillFieldDefRecord("FC", ftFixedChar, 4, 0),
        FillFieldDefRecord("L", ftLargeint, 0, 0),  FillFieldDefRecord("Plain", ftMemo, 0, 1)};
    TTableFixture fx(fields, GetParam().compress, GetParam().encrypt, GetParam().crc);
    TTestRecord record(*fx.table);
    const std::string memo(500, 'm');
    // Longer than the field, so it is cut to 20 characters and comes back as "a string value
    // longe".
    record.SetText(0, "a string value longer than twenty");
    record.SetInt16(1, -12);
    record.SetInt32(2, 123456);
    // 65000 does not fit a signed 16-bit value, so the same bits are stored as -536. The check
    // casts them back to unsigned.
    record.SetInt16(3, 65000 - 65536);
    record.SetInt16(4, 1);
    record.SetDouble(5, 3.25);
    record.SetDouble(6, 12.5);
    record.SetInt32(7, 693594);
    record.SetInt32(8, 3600000);
    // Dates are day numbers, and this value is the day times 86400000 milliseconds plus one
    // second. The sum is a whole number far below 2^53, so a double holds it exactly and can be
    // compared with ==.
    record.SetDouble(9, 693594.0 * 86400000 + 1000);
    // The explicit length of 9 is needed because the data starts with a zero byte, at which a
    // plain C string would end.
    record.SetBlob(11, std::string("\0\1\2binary", 9));
    record.SetBlob(12, memo);
    record.SetBlob(13, "");
    record.SetBlob(14, "{\\rtf1}");
    record.SetText(15, "four");
    // Minus 2^40 does not fit in 32 bits, so a path that cuts the value to an Int32 would fail
    // here.
    record.SetInt64(16, -(std::int64_t(1) << 40));
    record.SetBlob(17, "plain text");
    fx.table->AppendRecordData(record.Buffers, nullptr);
    fx.Reopen();

    TTestRecord read(*fx.table);
    fx.table->ReadRecordData(read.Buffers, fx.table->List(0), 0);
    EXPECT_EQ(read.Text(0), "a string value longe");
    EXPECT_EQ(read.Int16(1), -12);
    EXPECT_EQ(read.Int32(2), 123456);
    EXPECT_EQ(static_cast<std::uint16_t>(read.Int16(3)), 65000);
    EXPECT_EQ(read.Int16(4), 1);
    EXPECT_EQ(read.Double(5), 3.25);
    EXPECT_EQ(read.Double(6), 12.5);
    EXPECT_EQ(read.Int32(7), 693594);
    EXPECT_EQ(read.Int32(8), 3600000);
    EXPECT_EQ(read.Double(9), 693594.0 * 86400000 + 1000);
    EXPECT_EQ(read.Int32(10), 1);
    EXPECT_EQ(read.Blob(11), std::string("\0\1\2binary", 9));
    EXPECT_EQ(read.Blob(12), memo);
    EXPECT_EQ(read.Blob(13), "");
    EXPECT_EQ(read.Blob(14), "{\\rtf1}");
    EXPECT_EQ(read.Text(15), "four");
    EXPECT_EQ(read.Int64(16), -(std::int64_t(1) << 40));
    EXPECT_EQ(read.Blob(17), "plain text");

    const std::vector<std::uint8_t> bytes = ReadFileBytes(fx.file);
    const std::string content(bytes.begin(), bytes.end());
    // A run of 500 equal letters disappears from the file under compression as well as under the
    // cipher, so either flag is enough to hide it.
    EXPECT_EQ(content.find(memo) == std::string::npos, GetParam().compress || GetParam().encrypt);
    // The fields of fixed width are enciphered but not compressed: in the "Compressed" case this
    // text can still be found in the file.
    EXPECT_EQ(content.find("a string value") == std::string::npos, GetParam().encrypt);
    EXPECT_NE(content.find("plain text"), std::string::npos);  // exempt from processing
}

// The last argument names each case after its name field. GoogleTest needs these names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Pipelines, EveryFieldType,
                         ::testing::Values(TPipelineCase{"Plain", false, false, false},
                                           TPipelineCase{"Compressed", true, false, false},
                                           TPipelineCase{"Encrypted", false, true, false},
                                           TPipelineCase{"Both", true, true, false},
                                           TPipelineCase{"BothVerified", true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Both handles open the table while it is empty. Each append must first take in what the other
// handle wrote: otherwise the second would give out ID 1 again and link its record over the first.
TEST(KeelTableIO, SecondHandleReloadsBeforeAppending)
{
    TTableFixture fx(KeyedFields());
    TTestOwner otherOwner;
    TKeelDBFileIO other(&otherOwner);
    other.OpenDatabaseFile(fx.file, mtDisk, false);
    TKeelTableIO otherTable(other, "T");
    otherTable.Open();

    TTestRecord record(*fx.table);
    fx.table->AppendRecordData(record.Buffers, nullptr);
    TTestRecord otherRecord(otherTable);
    otherTable.AppendRecordData(otherRecord.Buffers, nullptr);
    EXPECT_EQ(otherTable.List(0).size(), 2u);
    // Asks for a new number, since the buffers are used again and may still hold the ID of the
    // earlier append.
    record.SetInt32(0, 0);
    fx.table->AppendRecordData(record.Buffers, nullptr);
    fx.Reopen();
    EXPECT_EQ(fx.Column(0, 0), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(fx.Column(1, 0), (std::vector<std::int32_t>{1, 2, 3}));
}

// The same exchange between two handles as on disk, with a stream as the file. The stream is
// declared first because it has to outlive the handles that reach it by name.
TEST(KeelTableIO, ASharedMemoryDatabaseSeesAnotherHandlesAppend)
{
    TMemoryStream stream;
    const std::string name = MemoryDatabaseName(&stream);
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(name, mtMemory, false, 0, "ZLIB", false, "Gost", "", false));
    {
        TKeelDBFileIO io;
        io.OpenDatabaseFile(name, mtMemory, false);
        ASSERT_TRUE(io.CreateTable("T", KeyedFields()));
        TKeelTableIO table(io, "T");
        table.Open();
        TKeelDBFileIO other;
        other.OpenDatabaseFile(name, mtMemory, false);
        TKeelTableIO otherTable(other, "T");
        otherTable.Open();

        TTestRecord record(table);
        table.AppendRecordData(record.Buffers, nullptr);
        TTestRecord otherRecord(otherTable);
        otherTable.AppendRecordData(otherRecord.Buffers, nullptr);
        EXPECT_EQ(otherTable.List(0).size(), 2u);
        record.SetInt32(0, 0);
        table.AppendRecordData(record.Buffers, nullptr);
        EXPECT_EQ(table.List(0).size(), 3u);
    }
    // Both writers are gone by now, so this handle sees nothing but what reached the stream.
    TKeelDBFileIO io;
    io.OpenDatabaseFile(name, mtMemory, false);
    TKeelTableIO table(io, "T");
    table.Open();
    TTestRecord read(table);
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(table.List(0).size()); ++i) {
        table.ReadRecordData(read.Buffers, table.List(0), i);
        ids.push_back(read.Int32(0));
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
    ReleaseMemoryDatabaseName(&stream);
}

// A handle that holds a memory database alone skips re-reading the table's
// header before each write; what it writes must not change by that.
TEST(KeelTableIO, AnExclusiveMemoryDatabaseWritesTheBytesASharedOneWrites)
{
    // Both runs start from a copy of this one image, so a difference in the results can come only
    // from the way the file was opened.
    TMemoryStream made;
    {
        const std::string name = MemoryDatabaseName(&made);
        ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(name, mtMemory, true, 0, "ZLIB", false, "Gost", "", false));
        TKeelDBFileIO io;
        io.OpenDatabaseFile(name, mtMemory, false);
        ASSERT_TRUE(io.CreateTable("T", KeyedFields()));
        ASSERT_TRUE(io.CreateIndex("T", "ByName", {"Name"}, tiCaseInsensitive));
        ReleaseMemoryDatabaseName(&made);
    }
    std::vector<std::string> images;
    for (const bool exclusive : {false, true}) {
        TMemoryStream stream;
        stream.WriteBuffer(made.Memory(), made.GetSize());
        const std::string name = MemoryDatabaseName(&stream);
        {
            TKeelDBFileIO io;
            io.OpenDatabaseFile(name, mtMemory, exclusive);
            // Makes sure that the second run really takes the exclusive path. Without this the two
            // images could match simply because both runs were shared.
            EXPECT_EQ(io.HoldsFileAlone(), exclusive);
            TKeelTableIO table(io, "T");
            table.Open();
            TTestRecord record(table);
            for (const char *text : {"delta", "Alpha", "charlie", "bravo", "echo"}) {
                record.SetInt32(0, 0);
                record.SetInt32(1, static_cast<std::int32_t>(std::strlen(text)));
                record.SetText(2, text);
                record.SetBlob(3, std::string(text) + std::string(300, text[0]));
                table.AppendRecordData(record.Buffers, nullptr);
            }
            // Position 1 is "Alpha". Renaming it "zulu" takes it from the front of the name index
            // to its end, and the longer memo changes the blob too, so the update touches index
            // links, record data and blob.
            table.ReadRecordData(record.Buffers, table.List(0), 1);
            record.SetText(2, "zulu");
            record.SetBlob(3, std::string(900, 'z'));
            table.UpdateRecordData(record.Buffers, 1, nullptr);
            table.DeleteRecordData(3);
            record.SetInt32(0, 0);
            record.SetText(2, "foxtrot");
            table.AppendRecordData(record.Buffers, nullptr);
            // Five appended, one deleted and one appended again leaves five.
            EXPECT_EQ(table.List(0).size(), 5u);
            EXPECT_EQ(table.List(1).size(), 5u);
        }
        ReleaseMemoryDatabaseName(&stream);
        images.emplace_back(reinterpret_cast<const char *>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
    }
    // Shows that the records reached the stream, since two untouched copies would also be equal.
    EXPECT_GT(images[0].size(), static_cast<std::size_t>(made.GetSize()));
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole binary images.
    EXPECT_TRUE(images[0] == images[1]);
}

// A write re-reads the directory and its table's header; another handle's
// deletion of the table, or of the table before it, must show at once.
struct TDeletedTableCase {
    const char *deleted;
    const char *written;
};

class WriteAfterAnotherHandleDeletes : public ::testing::TestWithParam<TDeletedTableCase> {};

TEST_P(WriteAfterAnotherHandleDeletes, FindsNoTable)
{
    TTableFixture fx(KeyedFields());
    ASSERT_TRUE(fx.io.CreateTable("U", KeyedFields()));
    TKeelTableIO second(fx.io, "U");
    second.Open();
    // T is the fixture's own table and U was created after it. Both work through the same io, so
    // one handle's view of the directory serves them both.
    TKeelTableIO &written = std::string(GetParam().written) == "T" ? *fx.table : second;
    TTestRecord record(written);
    // This write has to succeed first, so the failure below can be put down to the deletion by the
    // other handle.
    written.AppendRecordData(record.Buffers, nullptr);

    TTestOwner otherOwner;
    TKeelDBFileIO other(&otherOwner);
    other.OpenDatabaseFile(fx.file, mtDisk, false);
    other.DeleteTable(GetParam().deleted);

    record.SetInt32(0, 0);
    EXPECT_EQ(ErrorOf([&] { written.AppendRecordData(record.Buffers, nullptr); }),
              std::string("Table '") + GetParam().written + "' not found");
}

// In the middle case the table written is not the one deleted, and its write is refused all the
// same, with the written table's name in the message.
INSTANTIATE_TEST_SUITE_P(Tables, WriteAfterAnotherHandleDeletes,
                         ::testing::Values(TDeletedTableCase{"T", "T"}, TDeletedTableCase{"T", "U"},
                                           TDeletedTableCase{"U", "U"}));

TEST(KeelTableIO, UpdateSeesAnotherHandlesAppendToTheTableBehindTheDirectory)
{
    TTableFixture fx(KeyedFields());
    ASSERT_TRUE(fx.io.CreateIndex("T", "ByName", {"Name"}, {}));
    fx.table->Refresh();
    TTestRecord record(*fx.table);
    record.SetText(2, "b");
    fx.table->AppendRecordData(record.Buffers, nullptr);

    TTestOwner otherOwner;
    TKeelDBFileIO other(&otherOwner);
    other.OpenDatabaseFile(fx.file, mtDisk, false);
    TKeelTableIO otherTable(other, "T");
    otherTable.Open();
    TTestRecord otherRecord(otherTable);
    otherRecord.SetText(2, "c");
    otherTable.AppendRecordData(otherRecord.Buffers, nullptr);

    // The first handle still lists one record; its update reloads first and
    // moves its record behind the other handle's in the key order.
    ASSERT_EQ(fx.table->List(0).size(), 1u);
    // A zero ID in an update draws no new number: the record still has ID 1 after reopening.
    record.SetInt32(0, 0);
    record.SetText(2, "d");
    fx.table->UpdateRecordData(record.Buffers, 0, nullptr);
    EXPECT_EQ(fx.table->List(0).size(), 2u);
    fx.Reopen();
    EXPECT_EQ(fx.Column(0, 0), (std::vector<std::int32_t>{1, 2}));
    // The names are now "c" for ID 2 and "d" for ID 1. Had the update worked from its old list of
    // one record, the other handle's entry would be missing from this order.
    EXPECT_EQ(fx.Column(2, 0), (std::vector<std::int32_t>{2, 1}));
}

// Without regard to case the index runs Alpha, alpine, bravo, charlie, delta. The table has no
// AutoInc field, so ByName is list 1 here.
TEST(KeelTableIO, PartialSearchMatchesTheKeyPrefix)
{
    TTableFixture fx({FillFieldDefRecord("Name", ftString, 20, 0)});
    ASSERT_TRUE(fx.io.CreateIndex("T", "ByName", {"Name"}, tiCaseInsensitive));
    fx.table->Refresh();
    TTestRecord record(*fx.table);
    for (const char *name : {"delta", "Alpha", "charlie", "bravo", "alpine"}) {
        record.SetText(0, name);
        fx.table->AppendRecordData(record.Buffers, nullptr);
    }
    record.SetText(0, "ALP");
    std::int32_t outcome = 0;
    // The partial key "ALP" matches positions 0 and 1. With true as the sixth argument the search
    // returns the first match, and with false, as below, the last.
    const std::int32_t first = fx.table->SearchIndexBound(record.Buffers, fx.table->List(1), true, 0, outcome, true, 0);
    EXPECT_EQ(outcome, soEqual);
    EXPECT_EQ(first, 0);
    const std::int32_t last = fx.table->SearchIndexBound(record.Buffers, fx.table->List(1), true, 0, outcome, false, 0);
    EXPECT_EQ(last, 1);
    // Searched as a whole key, "ALP" equals no entry. It sorts ahead of "Alpha", hence soBefore.
    fx.table->SearchIndexList(record.Buffers, fx.table->List(1), false, 0, outcome, 0);
    EXPECT_EQ(outcome, soBefore);
}

TEST(KeelFieldTypes, WidthsAndNames)
{
    // Text takes one byte more than its length and a Boolean takes two. A type that cannot be
    // stored raises an error and does not return a width.
    EXPECT_EQ(GetFieldDataWidth(ftString, 255), 256);
    EXPECT_EQ(GetFieldDataWidth(ftFixedChar, 10), 11);
    EXPECT_EQ(GetFieldDataWidth(ftBoolean, 0), 2);
    EXPECT_EQ(GetFieldDataWidth(ftMemo, 0), 0);
    EXPECT_EQ(ErrorOf([] { GetFieldDataWidth(ftBCD, 0); }), "General error");
    EXPECT_FALSE(IsValidObjectName(""));
    EXPECT_FALSE(IsValidObjectName("a\tb"));
    EXPECT_TRUE(IsValidObjectName("Name 1"));
    EXPECT_EQ(FieldValueText(ftBoolean, "\1\0", 2), "True");
    double tiny = 1.15740740740741E-5;
    // Expects 15 significant digits and an exponent without a leading zero, where printf would
    // give E-05.
    EXPECT_EQ(FieldValueText(ftFloat, &tiny, 8), "1.15740740740741E-5");
    std::int32_t day = 693594;
    EXPECT_EQ(FieldValueText(ftDate, &day, 4), "1899-12-30");
}

namespace {

// A memory database whose writes fail once a byte budget is spent.
class TFailingStream : public TMemoryStream {
public:
    std::int64_t Budget = -1;  // -1: no limit
    std::int64_t Write(const void *buffer, std::int64_t count) override
    {
        // A write that does not fit is refused whole and leaves the budget as it was, so a smaller
        // write after it could still go through.
        if (Budget >= 0 && count > Budget)
            return 0;
        if (Budget >= 0)
            Budget -= count;
        return TMemoryStream::Write(buffer, count);
    }
};

}  // namespace

// Lets the append fail at several points of its sequence of writes. After each failure the table
// must look empty, and a later append through the same table must work as if none had been tried.
TEST(KeelTableIO, FailedAppendLeavesNoCountedRecord)
{
    TFailingStream stream;
    const std::string name = MemoryDatabaseName(&stream);
    ASSERT_TRUE(TKeelDBFileIO::CreateDatabaseFile(name, mtMemory, false, 0, "ZLIB", false, "Gost", "", false));
    {
        TKeelDBFileIO io;
        io.OpenDatabaseFile(name, mtMemory, false);
        ASSERT_TRUE(io.CreateTable("T", KeyedFields()));
        TKeelTableIO table(io, "T");
        table.Open();
        TTestRecord record(table);
        record.SetBlob(3, "blob");
        // The limits come to 0, 5124, 5163 and 13423 bytes, so each round gets at least as far as
        // the one before it. The budget is set anew each time because the writes that succeed use
        // it up.
        for (std::int64_t budget : {0, 5124, 5124 + 39, 5124 + 39 + 64 + 8196}) {
            stream.Budget = budget;
            EXPECT_EQ(ErrorOf([&] { table.AppendRecordData(record.Buffers, nullptr); }), "Stream write error");
            EXPECT_EQ(table.RecordCount(), 0);
            EXPECT_TRUE(table.List(0).empty());
        }
        stream.Budget = -1;
        record.SetInt32(0, 0);
        table.AppendRecordData(record.Buffers, nullptr);
    }
    TKeelDBFileIO io;
    io.OpenDatabaseFile(name, mtMemory, false);
    TKeelTableIO table(io, "T");
    table.Open();
    ASSERT_EQ(table.List(0).size(), 1u);
    TTestRecord read(table);
    table.ReadRecordData(read.Buffers, table.List(0), 0);
    // ID 1 shows that the four failed attempts used up no number.
    EXPECT_EQ(read.Int32(0), 1);
    EXPECT_EQ(read.Blob(3), "blob");
    // The list has one entry, so position 1 lies just past its end and is reported as an error.
    EXPECT_EQ(ErrorOf([&] { table.ReadRecordData(read.Buffers, table.List(0), 1); }), "No records");
    ReleaseMemoryDatabaseName(&stream);
}

TEST(KeelDBFileIO, TheDirectoryHoldsAt256Tables)
{
    TScratchFolder folder;
    const std::string file = folder.File("many.kdb");
    CreatePlainDatabase(file);
    TKeelDBFileIO io;
    io.OpenDatabaseFile(file, mtDisk, false);
    // Fills the directory to its limit: the 256th table must still be accepted and the 257th
    // refused.
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(io.CreateTable("T" + std::to_string(i), {FillFieldDefRecord("A", ftInteger, 0, 0)}));
    EXPECT_EQ(ErrorOf([&] { io.CreateTable("One more", {FillFieldDefRecord("A", ftInteger, 0, 0)}); }),
              "Too many tables");
}

namespace {

// Record numbers tell records with equal keys apart, which a list of key values cannot do.
std::vector<std::int32_t> RecordNumbers(const TRecordList &list)
{
    std::vector<std::int32_t> numbers;
    for (const TRecordListItem &item : list)
        numbers.push_back(item.RecordNumber);
    return numbers;
}

}  // namespace

// Equal keys, deleted records in the chain, updates inside a run of equal
// keys and keys beyond the last entry:
// the order kept in memory is always the order the on-disk chain gives.
TEST(KeelTableIO, IndexListsMatchTheChainAfterMovesAmongEqualKeys)
{
    for (const TKDIndexOptions options : {TKDIndexOptions(0), tiDescending}) {
        TTableFixture fx({FillFieldDefRecord("Code", ftInteger, 0, 0)});
        ASSERT_TRUE(fx.io.CreateIndex("T", "ByCode", {"Code"}, options));
        fx.table->Refresh();
        TTestRecord record(*fx.table);
        for (std::int32_t code : {1, 1, 1, 2, 2, 1, 5, 6, 7}) {
            record.SetInt32(0, code);
            fx.table->AppendRecordData(record.Buffers, nullptr);
        }
        // The higher position goes first, because a deletion closes the gap in the natural list
        // and would shift the positions after it.
        fx.table->DeleteRecordData(4);  // deleted records stay linked in the chain
        fx.table->DeleteRecordData(1);
        // Positions now run from 0 to 6 over the codes 1, 1, 2, 1, 5, 6, 7. The updates turn them
        // into 2, 9, 3, 2, 5, 1, 0, which moves keys into a run of equals, out of one and beyond
        // both ends.
        for (const auto &[natural, code] : std::vector<std::pair<std::int32_t, std::int32_t>>{
                 {2, 3}, {0, 2}, {5, 1}, {6, 0}, {1, 9}, {3, 2}}) {
            record.SetInt32(0, code);
            fx.table->UpdateRecordData(record.Buffers, natural, nullptr);
        }
        const std::vector<std::int32_t> inMemory = RecordNumbers(fx.table->List(1));
        std::vector<std::int32_t> codes = fx.Column(1, 0);
        std::vector<std::int32_t> sorted = codes;
        if (options & tiDescending)
            std::sort(sorted.rbegin(), sorted.rend());
        else
            std::sort(sorted.begin(), sorted.end());
        // Checks the order of the keys alone. The two records with code 2 could stand either way
        // round here.
        EXPECT_EQ(codes, sorted);
        fx.Reopen();
        // Compares record by record with the list rebuilt from the file, so a different order
        // among equal keys fails too.
        EXPECT_EQ(RecordNumbers(fx.table->List(1)), inMemory);
    }
}
