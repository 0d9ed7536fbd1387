/*
 * Reads and writes one KeelDB database, kept in a disk file or a named memory stream, and codes
 * its data on the way. Opening checks the identification and version, loads the security block,
 * selects the compression and cipher modules it names, then loads the table directory that later
 * calls use to find headers. Positioned access goes through ReadAt and WriteAt, which share the
 * read-ahead ranges; these count only while the hold stamp they were read under is current.
 * Changes to tables and indexes take the file lock and read the directory again first, since
 * another handle may have altered it. The coding modules are shared state behind one mutex.
 */
#include "storage/keel_db_file_io.h"

#include "storage/algo/algo_helpers.h"
#include "storage/algo/database_error.h"
#include "storage/algo/hash_sha.h"
#include "storage/algo/memory_stream.h"
#include "storage/algo/stream_errors.h"
#include "storage/keel_db_file_stream.h"
#include "storage/keel_field_types.h"
#include "storage/memory_database_names.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <thread>

namespace storage {

using namespace keelformat;

namespace {

// Takes the pointer by reference, so each progress call looks at the owner's member as it is at
// that moment. The callbacks therefore refer into the TKeelDBFileIO object and must not outlive it
// or see it moved.
TOnProgressEvent Forward(TKeelDBFileIOOwner *const &database, void (TKeelDBFileIOOwner::*handler)(std::int32_t))
{
    return [&database, handler](void *, std::int32_t percent) {
        if (database)
            (database->*handler)(percent);
    };
}

}  // namespace

TKeelDBFileIO::TKeelDBFileIO(TKeelDBFileIOOwner *database)
    : database_(database),
      compressMgr_(this, Forward(database_, &TKeelDBFileIOOwner::DoCompressProgress),
                   Forward(database_, &TKeelDBFileIOOwner::DoUncompressProgress)),
      encryptMgr_(this, Forward(database_, &TKeelDBFileIOOwner::DoEncryptProgress),
                  Forward(database_, &TKeelDBFileIOOwner::DoDecryptProgress))
{
}

TKeelDBFileIO::~TKeelDBFileIO()
{
    CloseDatabaseFile();
}

void TKeelDBFileIO::CheckVersion(TStream &stream)
{
    // The zeroed buffer makes a file shorter than the identification compare as text that does not
    // match, instead of leaving bytes undefined.
    std::uint8_t ident[kIdentSize] = {};
    stream.SetPosition(0);
    stream.Read(ident, kIdentSize);
    if (GetText(ident, kVersionPos) != kIdentification)
        throw EDatabaseError("Database file '" + fileName_ + "' is a invalid KeelDB");
    const std::string version = GetText(ident + kVersionPos, kIdentSize - kVersionPos);
    if (version == "1.00")
        throw EDatabaseError("Version 1.00 is not compatible");
    // This is a text comparison: "3.10" ranks above "3.09" because the first differing character
    // decides. It orders versions properly as long as the part before the point keeps its number
    // of digits.
    if (version > std::string(kVersion))
        throw EDatabaseError("Version of database file is too High");
    // The size is tested last, so a short foreign file is reported as no KeelDB file and only a
    // recognised one as truncated.
    if (stream.GetSize() < kFileHeaderSize)
        Damaged("the file header is truncated");
}

void TKeelDBFileIO::OpenDatabaseFile(const std::string &fileName, TKeelDBMediumType mediumType, bool exclusive)
{
    // An open database stays as it is, even when another name or mode is passed; close it first to
    // switch.
    if (IsOpen())
        return;
    mediumType_ = mediumType;
    exclusive_ = exclusive;
    fileName_ = fileName;
    try {
        if (mediumType == mtDisk) {
            {
                // A separate read-only handle checks the file before it is opened for writing. The
                // braces end that handle before the second open, which may ask for exclusive use.
                TKeelDBFileStream probe(fileName, TKeelDBFileStream::TOpenMode::omReadOnly, false);
                CheckVersion(probe);
            }
            readOnly_ = TKeelDBFileStream::IsReadOnlyFile(fileName);
            fileStream_ = std::make_unique<TKeelDBFileStream>(
                fileName,
                readOnly_ ? TKeelDBFileStream::TOpenMode::omReadOnly : TKeelDBFileStream::TOpenMode::omReadWrite,
                exclusive);
            stream_ = fileStream_.get();
        } else {
            // The memory stream is looked up by name and only borrowed: fileStream_ stays empty,
            // which is how the other methods tell a memory database from a disk file.
            TStream *memory = IsMemoryDatabaseName(fileName) ? MemoryStreamFromName(fileName) : nullptr;
            if (!memory)
                throw EDatabaseError("Invalid database name '" + fileName + "'");
            CheckVersion(*memory);
            readOnly_ = false;
            stream_ = memory;
        }
        // The order matters: the modules are chosen from the security block just read. The
        // password is not known here; CheckPassword hands it to the cipher later.
        ReadSecurityBlock();
        ApplySecurityBlock();
        ReadDirectory();
    } catch (...) {
        // A failure in any step drops the stream and the lock state before the error goes on to
        // the caller, so no half-opened file remains.
        CloseDatabaseFile();
        throw;
    }
}

void TKeelDBFileIO::CloseDatabaseFile()
{
    // Closing the file releases its byte lock.
    fileStream_.reset();
    stream_ = nullptr;
    lockDepth_ = 0;
    // A new stamp marks ranges read ahead under the old hold as stale, in addition to the clearing
    // below.
    ++holdStamp_;
    readAhead_.Clear();
}

void TKeelDBFileIO::FlushDatabaseFile()
{
    if (fileStream_)
        fileStream_->Flush();
}

bool TKeelDBFileIO::IsFlushed() const
{
    // A memory database has nothing to flush and so answers true.
    return fileStream_ ? fileStream_->Flushed() : true;
}

void TKeelDBFileIO::LockDatabaseFile()
{
    // Memory databases and files opened exclusively need no byte lock; for them lockDepth_ stays
    // 0.
    if (!fileStream_ || exclusive_)
        return;
    // Nested calls only count. With a depth of 2, the first unlock brings it to 1 and the byte
    // stays locked until the second.
    if (lockDepth_ > 0) {
        ++lockDepth_;
        return;
    }
    const std::int32_t retryCount = database_ ? database_->GetLockRetryCount() : 20;
    const std::int32_t waitTime = database_ ? database_->GetLockWaitTime() : 100;
    std::int32_t failures = 0;
    while (!fileStream_->TryLockByte()) {
        // A retry count of 0 waits without limit. With the defaults of 20 and 100, the first try
        // and 20 retries may fail with a 100 ms pause after each of the first 20 failures; the
        // 21st failure throws after about two seconds.
        if (retryCount != 0 && ++failures > retryCount)
            throw EDatabaseError("Wait for unlock time out");
        std::this_thread::sleep_for(std::chrono::milliseconds(waitTime));
    }
    lockDepth_ = 1;
    // Other handles may have written while the lock was free, so each outermost lock starts a new
    // hold and older read-ahead data no longer counts.
    ++holdStamp_;
}

void TKeelDBFileIO::UnlockDatabaseFile()
{
    // An unlock without a matching lock is ignored, so the depth cannot fall below 0.
    if (!fileStream_ || exclusive_ || lockDepth_ == 0)
        return;
    if (--lockDepth_ == 0) {
        // Cleared before the byte is released, because from then on another handle may change the
        // bytes these ranges copy.
        readAhead_.Clear();
        fileStream_->UnlockByte();
    }
}

bool TKeelDBFileIO::CheckPassword(const std::string &password)
{
    if (!IsOpen())
        return false;
    // Without encryption there is nothing to compare, so every password is accepted and none is
    // passed to the cipher.
    if (!Encrypted())
        return true;
    // The hash text is cut to the same kSecVerifierSize - 1 characters that CreateDatabaseFile
    // stores; comparing the full text would fail whenever it is longer.
    std::string verifier = HashText(NewHash<THash_SHA>, password).substr(0, kSecVerifierSize - 1);
    if (verifier != GetText(security_.data() + kSecVerifier, kSecVerifierSize))
        return false;
    std::lock_guard<std::recursive_mutex> guard(codingLock_);
    // The cipher gets the password only after the verifier matched, so a failed attempt leaves the
    // password set earlier in force.
    encryptMgr_.SetPassword(password);
    return true;
}

namespace {

// Codes source into dest through up to two stages (compression then cipher
// when encoding, cipher then expansion when decoding); the first stage's
// output is the second's input. No stage copies the bytes as they are.
void RunCodingStages(TStream &source, TStream &dest, TDataProcessMgr *first, TDataProcessMgr *second, bool encode)
{
    source.SetPosition(0);
    dest.SetSize(0);
    dest.SetPosition(0);
    if (!first && !second) {
        dest.CopyFrom(source, 0);
        return;
    }
    const auto code = [encode](TDataProcessMgr &stage, TStream &from, TStream &to) {
        if (encode)
            stage.EncodeData(&from, &to, -1);
        else
            stage.DecodeData(&from, &to, -1);
    };
    // Only the later stage is wanted: the cipher alone when encoding, or the expansion alone when
    // decoding.
    if (!first) {
        code(*second, source, dest);
        return;
    }
    code(*first, source, dest);
    if (second) {
        // The second stage cannot read from the stream it writes to, so the first result moves to
        // a buffer of its own. Encoding with both stages runs: source compressed into dest, dest
        // copied to middle, dest emptied, middle enciphered into dest.
        TMemoryStream middle;
        middle.LoadFromStream(dest);
        dest.SetSize(0);
        dest.SetPosition(0);
        code(*second, middle, dest);
    }
}

}  // namespace

void TKeelDBFileIO::EncodeStreamData(TStream &source, TStream &dest, bool compress, bool encrypt)
{
    // The modules keep state such as the password and the cipher mode, so streams are coded one at
    // a time. The mutex is recursive, so a thread already holding it can enter again.
    std::lock_guard<std::recursive_mutex> guard(codingLock_);
    RunCodingStages(source, dest, compress ? &compressMgr_ : nullptr, encrypt ? &encryptMgr_ : nullptr, true);
}

void TKeelDBFileIO::DecodeStreamData(TStream &source, TStream &dest, bool compressed, bool encrypted)
{
    std::lock_guard<std::recursive_mutex> guard(codingLock_);
    // The stages run in the reverse order of EncodeStreamData: what was compressed and then
    // enciphered must be deciphered before it can be expanded.
    RunCodingStages(source, dest, encrypted ? &encryptMgr_ : nullptr, compressed ? &compressMgr_ : nullptr, false);
    // Callers can read the result from its start at once; EncodeStreamData leaves the position
    // where the last stage put it.
    dest.SetPosition(0);
}

void TKeelDBFileIO::EncodeBufferData(const void *source, void *dest, bool encrypt, std::int32_t size)
{
    // A plain copy uses no module, so it needs no guard.
    if (encrypt) {
        std::lock_guard<std::recursive_mutex> guard(codingLock_);
        encryptMgr_.EncodeBytes(source, dest, size);
    } else if (source != dest) {
        // The two buffers may overlap, which memmove allows; when they are the same there is
        // nothing to copy.
        std::memmove(dest, source, static_cast<std::size_t>(size));
    }
}

void TKeelDBFileIO::DecodeBufferData(const void *source, void *dest, bool encrypted, std::int32_t size)
{
    if (encrypted) {
        // Uses the same mutex as encoding, because both directions work on the one cipher object.
        std::lock_guard<std::recursive_mutex> guard(codingLock_);
        encryptMgr_.DecodeBytes(source, dest, size);
    } else if (source != dest) {
        std::memmove(dest, source, static_cast<std::size_t>(size));
    }
}

void TKeelDBFileIO::ReportOperationProgress(std::int64_t done, std::int64_t total)
{
    if (database_)
        database_->DoOperationProgress(ProgressPercent(done, total));
}

std::string TKeelDBFileIO::CompressModuleName() const
{
    return GetText(security_.data() + kSecCompressName, kNameSize);
}

std::string TKeelDBFileIO::EncryptModuleName() const
{
    return GetText(security_.data() + kSecEncryptName, kNameSize);
}

std::int64_t TKeelDBFileIO::FileLength()
{
    if (!stream_)
        throw EDatabaseError("General error");
    return stream_->GetSize();
}

void TKeelDBFileIO::Damaged(const std::string &what) const
{
    throw EDatabaseError("Database file '" + fileName_ + "' is damaged: " + what);
}

// Checks the range, then tries the read-ahead data, and only then goes to the file or memory
// stream. The caller's text for what is being read becomes part of the damage message, so a bad
// position found in the file is reported in terms of the structure it belongs to.
void TKeelDBFileIO::ReadAt(std::int64_t position, void *buffer, std::int64_t count, const char *what)
{
    if (!stream_)
        throw EDatabaseError("General error");
    // The size this handle knows is enough for most checks; another handle
    // may have grown the file since, which only asking the system shows.
    const std::int64_t end = position + count;
    if (position < 0 || count < 0 || (end > KnownLength() && end > FileLength()))
        Damaged(std::string(what) + " lies outside the file");
    if (!readAhead_.Empty()) {
        // Data read ahead may be used only under the hold it was read in and while no other handle
        // can write; otherwise it is dropped here. A range that is not fully covered falls through
        // to an ordinary read.
        if (readAheadStamp_ == holdStamp_ && HoldsFileAlone()) {
            if (readAhead_.Read(position, buffer, count))
                return;
        } else {
            readAhead_.Clear();
        }
    }
    if (fileStream_) {
        if (!fileStream_->ReadAt(position, buffer, count))
            throw EReadError();
        return;
    }
    // Memory streams are read through their one current position, which this call moves.
    stream_->SetPosition(position);
    stream_->ReadBuffer(buffer, count);
}

// Unlike ReadAt, this sets no upper limit on the position: CreateTable appends a header by writing
// at the current end of the file.
void TKeelDBFileIO::WriteAt(std::int64_t position, const void *buffer, std::int64_t count)
{
    if (!stream_)
        throw EDatabaseError("General error");
    if (fileStream_) {
        if (!fileStream_->WriteAt(position, buffer, count)) {
            // What landed of the write is not known.
            readAhead_.Clear();
            throw EWriteError(WriteErrorMessage(fileName_, fileStream_->LastError()));
        }
        // Ranges read ahead are brought up to date with the written bytes, so a later ReadAt under
        // the same hold does not return the old ones.
        readAhead_.Patch(position, buffer, count);
        return;
    }
    stream_->SetPosition(position);
    stream_->WriteBuffer(buffer, count);
}

// Loads a range in one read so that the ReadAt calls after it can be served from memory. It is
// only a help to speed: when the file is not held alone, or is a memory database, it does nothing
// and reads still work.
void TKeelDBFileIO::ReadAhead(std::int64_t position, std::int64_t count)
{
    if (!fileStream_ || !HoldsFileAlone() || position < 0 || count <= 0)
        return;
    // Ranges from an earlier hold are thrown away before the first one of this hold is added, so
    // the store never mixes the two.
    if (readAheadStamp_ != holdStamp_) {
        readAhead_.Clear();
        readAheadStamp_ = holdStamp_;
    }
    // The request may run past the end and is cut there: with a file of 1000 bytes, position 900
    // and count 400, 100 bytes are read. A start at or past the end leaves nothing to do.
    count = std::min(count, FileLength() - position);
    if (count <= 0 || readAhead_.Holds(position, count))
        return;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (!fileStream_->ReadAt(position, bytes.data(), count))
        throw EReadError();
    readAhead_.Add(position, std::move(bytes));
}

std::int64_t TKeelDBFileIO::KnownLength()
{
    // The stream's remembered size spares a question to the system. It can lag behind growth
    // through another handle, so ReadAt asks FileLength before it refuses a range.
    return fileStream_ ? fileStream_->KnownSize() : FileLength();
}

void TKeelDBFileIO::ReadCommentsArea(std::uint8_t *area)
{
    ReadAt(kCommentsPos, area, kCommentsAreaSize, "the comments area");
}

void TKeelDBFileIO::WriteCommentsArea(const std::uint8_t *area)
{
    WriteAt(kCommentsPos, area, kCommentsAreaSize);
}

void TKeelDBFileIO::ReadSecurityBlock()
{
    ReadAt(kSecurityPos, security_.data(), kSecuritySize, "the security block");
}

void TKeelDBFileIO::ApplySecurityBlock()
{
    std::lock_guard<std::recursive_mutex> guard(codingLock_);
    // A module is selected only when its flag is set; the name stored for an unused one is not
    // looked at.
    if (Compressed())
        compressMgr_.SelectModule(CompressModuleName());
    if (Encrypted()) {
        encryptMgr_.SelectModule(EncryptModuleName());
        encryptMgr_.SetMode(CipherMode());
    }
}

void TKeelDBFileIO::ReadDirectory()
{
    std::uint8_t bytes[kDirectorySize];
    ReadAt(kDirectoryPos, bytes, kDirectorySize, "the table directory");
    TakeDirectory(bytes);
}

std::optional<TKeelTableHeader> TKeelDBFileIO::ReadDirectoryAndTableHeader(std::int32_t index)
{
    // The header of the table that lies right behind the directory (the
    // first table of a file) comes with the directory in one read, when the
    // directory last read put it there and the file holds all of it.
    constexpr std::int32_t behind = kDirectoryPos + kDirectorySize;
    // The single read is a guess based on the directory held in memory. When that does not place
    // the table right behind the directory, or the file is too short for both, directory and
    // header are read separately.
    if (index < 0 || index >= tableCount_ || TablePosition(index) != behind ||
        FileLength() < behind + kTableHeaderSize) {
        ReadDirectory();
        if (index < 0 || index >= tableCount_)
            return std::nullopt;
        return ReadTableHeader(index);
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kDirectorySize + kTableHeaderSize));
    ReadAt(kDirectoryPos, bytes.data(), kDirectorySize + kTableHeaderSize, "the table directory");
    TakeDirectory(bytes.data());
    // The directory just read replaces the old one and may hold fewer tables, so the index is
    // tested again. Negative values were already sent the other way above.
    if (index >= tableCount_)
        return std::nullopt;
    // The table at this index may have changed since the guess was made. The bytes behind the
    // directory then belong to something else, and the header is read from its new position.
    if (TablePosition(index) != behind)
        return ReadTableHeader(index);
    TKeelTableHeader header;
    std::memcpy(header.Bytes.data(), bytes.data() + kDirectorySize, kTableHeaderSize);
    // A header taken from the joint read passes the same test as one from ReadTableHeader.
    const std::string problem = header.Problem(FileLength());
    if (!problem.empty())
        Damaged(problem);
    return header;
}

// Tests the count and every used position before any member changes, so a damaged directory throws
// and leaves the one in memory as it was.
void TKeelDBFileIO::TakeDirectory(const std::uint8_t *bytes)
{
    const std::int32_t count = GetInt32(bytes);
    if (count < 0 || count > kMaxTables)
        Damaged("the table count is " + std::to_string(count));
    const std::int64_t length = FileLength();
    for (std::int32_t i = 0; i < count; ++i) {
        // The block starts with the count and a reserved number of 4 bytes each, then one 4-byte
        // position per table: table 0 lies at byte 8, table 3 at 8 + 4 * 3 = 20.
        const std::int32_t position = GetInt32(bytes + 8 + 4 * i);
        if (position < kFileHeaderSize || position > length - kTableHeaderSize)
            Damaged("the header of table " + std::to_string(i) + " lies outside the file");
    }
    tableCount_ = count;
    directoryReserved_ = GetInt32(bytes + 4);
    // Unused slots and the reserved number are taken over too, so that WriteDirectory puts back
    // what it does not mean to change.
    for (std::int32_t i = 0; i < kMaxTables; ++i)
        tablePositions_[static_cast<std::size_t>(i)] = GetInt32(bytes + 8 + 4 * i);
}

void TKeelDBFileIO::WriteDirectory()
{
    std::uint8_t bytes[kDirectorySize];
    PutInt32(bytes, tableCount_);
    PutInt32(bytes + 4, directoryReserved_);
    for (std::int32_t i = 0; i < kMaxTables; ++i)
        PutInt32(bytes + 8 + 4 * i, tablePositions_[static_cast<std::size_t>(i)]);
    WriteAt(kDirectoryPos, bytes, kDirectorySize);
}

// The index refers to the directory in memory, which the caller must have refreshed if another
// handle could have changed it.
TKeelTableHeader TKeelDBFileIO::ReadTableHeader(std::int32_t index)
{
    if (index < 0 || index >= tableCount_)
        throw EDatabaseError("General error");
    TKeelTableHeader header;
    ReadAt(TablePosition(index), header.Bytes.data(), kTableHeaderSize, "a table header");
    const std::string problem = header.Problem(FileLength());
    if (!problem.empty())
        Damaged(problem);
    return header;
}

void TKeelDBFileIO::WriteTableHeader(std::int32_t index, const TKeelTableHeader &header)
{
    if (index < 0 || index >= tableCount_)
        throw EDatabaseError("General error");
    WriteAt(TablePosition(index), header.Bytes.data(), kTableHeaderSize);
}

std::vector<std::string> TKeelDBFileIO::GetTableNames()
{
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < tableCount_; ++i) {
        std::uint8_t name[kNameSize];
        // The name is the first field of a table header, so only its bytes are read. This costs
        // one ReadAt per table, and IndexOfTable pays it on every lookup.
        ReadAt(TablePosition(i), name, kNameSize, "a table header");
        names.push_back(GetText(name, kNameSize));
    }
    return names;
}

std::int32_t TKeelDBFileIO::IndexOfTable(const std::string &name)
{
    const std::vector<std::string> names = GetTableNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameName(names[i], name))
            return static_cast<std::int32_t>(i);
    return -1;
}

bool TKeelDBFileIO::TableExists(const std::string &name)
{
    // Reads the directory again, so tables added or removed through another handle are seen.
    // FindTable does not do this and relies on its caller.
    ReadDirectory();
    return IndexOfTable(name) >= 0;
}

std::int32_t TKeelDBFileIO::FindTable(const std::string &name)
{
    const std::int32_t index = IndexOfTable(name);
    if (index < 0)
        throw EDatabaseError("Table '" + name + "' not found");
    return index;
}

namespace {

// Follows a chain of tab blocks from First for as many blocks as Count
// entries need, refusing blocks outside the file and blocks met twice. The
// answer is the next link of the last block read (First when none was).
template <class ReadBlock>
std::int32_t WalkTabBlocks(TKeelDBFileIO &io, std::int32_t first, std::int32_t count, std::int32_t blockSize,
                           std::vector<std::int32_t> &blocks, const char *what, ReadBlock readBlock)
{
    blocks.clear();
    const std::int64_t length = io.FileLength();
    std::set<std::int32_t> seen;
    std::int32_t position = first;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(blockSize));
    // Each round covers up to kTabEntries entries. A count of kTabEntries + 1 takes two blocks,
    // the second handed over with a base of kTabEntries and a single entry; a count of 0 reads
    // nothing, so First may then point at space not yet written.
    for (std::int32_t done = 0; done < count; done += kTabEntries) {
        if (position < kFileHeaderSize || position > length - blockSize)
            io.Damaged(std::string(what) + " block lies outside the file");
        // Without this test, a damaged link back to an earlier block would make the same entries
        // appear under several record numbers.
        if (!seen.insert(position).second)
            io.Damaged(std::string(what) + " blocks form a cycle");
        blocks.push_back(position);
        io.ReadAt(position, block.data(), blockSize, what);
        readBlock(block.data() + 4, done, std::min(kTabEntries, count - done));
        // A block begins with the link to the next one. The last link is returned untested, so a
        // caller that follows it must check it.
        position = GetInt32(block.data());
    }
    return position;
}

}  // namespace

void TKeelDBFileIO::ReadRecordTab(const TKeelTableHeader &header, TRecordTabItems &items,
                                  std::vector<std::int32_t> &blocks)
{
    const std::int32_t count = header.RecordCount();
    // Items are numbered as the entries lie in the chain: entry i of a block with base b describes
    // record b + i.
    items.assign(static_cast<std::size_t>(count), TRecordTabItem{});
    WalkTabBlocks(*this, header.RecordTabPosition(), count, kRecordTabBlockSize, blocks, "a record tab",
                  [&](const std::uint8_t *entries, std::int32_t base, std::int32_t n) {
                      for (std::int32_t i = 0; i < n; ++i) {
                          TRecordTabItem &item = items[static_cast<std::size_t>(base + i)];
                          item.DataPosition = GetInt32(entries + i * kRecordTabEntrySize);
                          item.Deleted = entries[i * kRecordTabEntrySize + 4];
                          // The flag is either 0 or 1; any other value shows that these bytes are
                          // not a sound record tab entry.
                          if (item.Deleted > 1)
                              Damaged("the deleted flag of record " + std::to_string(base + i) + " is " +
                                      std::to_string(item.Deleted));
                      }
                  });
}

// Fills Links so that links[r] is the record after r in index order, with -1 at the end. Relinked
// receives the records whose link had to be led around a record that the header does not count
// yet.
void TKeelDBFileIO::ReadIndexTab(const TKeelTableHeader &header, std::int32_t index, std::vector<std::int32_t> &links,
                                 std::vector<std::int32_t> &blocks, std::vector<std::int32_t> &relinked)
{
    const std::int32_t count = header.RecordCount();
    links.assign(static_cast<std::size_t>(count), -1);
    relinked.clear();
    const std::int32_t following =
        WalkTabBlocks(*this, header.IndexTabPosition(index), count, kIndexTabBlockSize, blocks, "an index tab",
                      [&](const std::uint8_t *entries, std::int32_t base, std::int32_t n) {
                          for (std::int32_t i = 0; i < n; ++i) {
                              const std::int32_t number = GetInt32(entries + i * kIndexTabEntrySize);
                              const std::int32_t next = GetInt32(entries + i * kIndexTabEntrySize + 4);
                              // Each entry repeats its own record number, which must agree with
                              // its place in the chain; this catches a block that belongs
                              // elsewhere.
                              if (number != base + i)
                                  Damaged("an index tab entry names record " + std::to_string(number));
                              // A link equal to the count is allowed: it names the record an
                              // append was adding when its links were in the file but the new
                              // count was not. Anything higher cannot come from that state.
                              if (next < -1 || next > count)
                                  Damaged("an index tab links to record " + std::to_string(next));
                              if (next == count)
                                  relinked.push_back(base + i);
                              links[static_cast<std::size_t>(base + i)] = next;
                          }
                      });
    // Returning here also covers an empty table, for which there is no last block to look at
    // below.
    if (relinked.empty())
        return;
    // The append writes the new record's entry before the link to it, so
    // the entry is there; it lies in the last block read, or in the block
    // that one links to when the record starts a block of its own.
    const std::int32_t block = count % kTabEntries != 0 ? blocks.back() : following;
    std::uint8_t entry[kIndexTabEntrySize];
    if (block < kFileHeaderSize || block > FileLength() - kIndexTabBlockSize)
        Damaged("an index tab links to record " + std::to_string(count));
    ReadAt(static_cast<std::int64_t>(block) + 4 + static_cast<std::int64_t>(kIndexTabEntrySize) * (count % kTabEntries),
           entry, kIndexTabEntrySize, "an index tab");
    const std::int32_t next = GetInt32(entry + 4);
    // The uncounted record must itself lead to a counted one or to the end; otherwise the replaced
    // links would still point outside the table.
    if (GetInt32(entry) != count || next < -1 || next >= count)
        Damaged("an index tab links to record " + std::to_string(count));
    // Takes the uncounted record out of the chain. With a count of 5, record 2 linking to 5 and
    // entry 5 linking to 3, record 2 now links to 3.
    for (std::int32_t r : relinked)
        links[static_cast<std::size_t>(r)] = next;
}

void TKeelDBFileIO::MarkRecordDeleted(std::int32_t entryPosition)
{
    std::uint8_t entry[kRecordTabEntrySize];
    // The entry is read first so that the data position goes back unchanged. Only the flag is set;
    // the record's data stays in the file.
    ReadAt(entryPosition, entry, kRecordTabEntrySize, "a record tab entry");
    entry[4] = 1;
    WriteAt(entryPosition, entry, kRecordTabEntrySize);
}

void TKeelDBFileIO::ReadBlobData(std::int64_t descriptorPosition, bool compressed, bool encrypted, TStream &dest)
{
    std::uint8_t descriptor[kBlobDescriptorSize];
    ReadAt(descriptorPosition, descriptor, kBlobDescriptorSize, "a blob descriptor");
    const std::int32_t position = GetInt32(descriptor);
    const std::int32_t stored = GetInt32(descriptor + 4);
    const std::int32_t allocated = GetInt32(descriptor + 8);
    // The allocation must be larger than the stored length, also for an empty blob: stored 0 with
    // allocated 1 passes, 0 with 0 is refused. The test comes before the buffer is sized by the
    // stored length.
    if (stored < 0 || allocated <= stored)
        Damaged("a blob's stored length " + std::to_string(stored) + " is not below its allocation");
    TMemoryStream raw;
    raw.SetSize(stored);
    // An empty blob has no bytes to fetch, so its position is neither used nor checked.
    if (stored > 0)
        ReadAt(position, raw.Memory(), stored, "blob data");
    DecodeStreamData(raw, dest, compressed, encrypted);
}

// Builds the whole file header in memory and stores it with one write. The zeros it starts from
// stand for an empty table directory, so the new database opens with no tables.
bool TKeelDBFileIO::CreateDatabaseFile(const std::string &fileName, TKeelDBMediumType mediumType, bool compressBlob,
                                       std::uint8_t compressLevel, const std::string &compressAlgoName, bool encrypt,
                                       const std::string &encryptAlgoName, const std::string &password, bool crc32,
                                       std::string *failure)
{
    std::vector<std::uint8_t> image(kFileHeaderSize, 0);
    std::memcpy(image.data(), kIdentification, sizeof(kIdentification) - 1);
    std::memcpy(image.data() + kVersionPos, kVersion, sizeof(kVersion) - 1);
    std::uint8_t *security = image.data() + kSecurityPos;
    security[kSecCompressed] = compressBlob ? 1 : 0;
    security[kSecCompressLevel] = compressLevel;
    PutText(security + kSecCompressName, kNameSize, compressAlgoName, kMaxNameLength);
    security[kSecEncrypted] = encrypt ? 1 : 0;
    security[kSecCipherMode] = 0;
    PutText(security + kSecEncryptName, kNameSize, encryptAlgoName, kMaxNameLength);
    security[kSecCRCVerify] = crc32 ? 1 : 0;
    FillRandomBytes(security + kSecFiller, kSecFillerSize, 20, 122);
    // The verifier is stored whether or not encryption is on; CheckPassword consults it only for
    // an encrypted database.
    PutText(security + kSecVerifier, kSecVerifierSize, HashText(NewHash<THash_SHA>, password), kSecVerifierSize - 1);
    // The empty comment is enciphered as well, because GetComments and SetComments decipher this
    // area first in an encrypted database. The extra data is not part of it.
    if (encrypt)
        EncryptBuffer(image.data() + kCommentsPos, kCommentSize, encryptAlgoName, password, 0);

    // Errors while storing the image become false, with the text in Failure when the caller passed
    // one. Errors while building it above are thrown.
    try {
        if (mediumType == mtDisk) {
            TKeelDBFileStream file(fileName, TKeelDBFileStream::TOpenMode::omCreate, false);
            if (!file.WriteAt(0, image.data(), kFileHeaderSize))
                throw EWriteError(WriteErrorMessage(fileName, file.LastError()));
            file.Flush();
        } else {
            TStream *memory = MemoryStreamFromName(fileName);
            if (!memory)
                throw EDatabaseError("Invalid database name '" + fileName + "'");
            memory->WriteBuffer(image.data(), kFileHeaderSize);
        }
    } catch (const std::exception &e) {
        if (failure)
            *failure = e.what();
        return false;
    }
    return true;
}

// Checks the definitions, appends a header at the end of the file and then enters it in the
// directory. It never returns false: each refusal is an exception, thrown before anything is
// written.
bool TKeelDBFileIO::CreateTable(const std::string &tableName, const std::vector<TFieldDefRecord> &fields)
{
    if (!IsValidObjectName(tableName))
        throw EDatabaseError("Invalid table name '" + tableName + "'");
    std::int32_t autoIncField = -1;
    {
        TKeelDBFileLock lock(*this);
        // Makes ranges read ahead earlier under this same hold stale, so the checks below look at
        // the file itself.
        ++holdStamp_;
        if (fields.size() > static_cast<std::size_t>(kMaxFields))
            throw EDatabaseError("Too many fields");
        if (fields.empty())
            throw EDatabaseError("Field name expected");
        for (const TFieldDefRecord &field : fields) {
            if (!IsCreatableFieldType(field.FieldType))
                throw EDatabaseError("Field '" + field.FieldName + "' is of an unsupported type");
            if (!IsValidObjectName(field.FieldName))
                throw EDatabaseError("Invalid field name '" + field.FieldName + "'");
            // Strings need a size from 1 to kMaxStringSize and blobs must give 0. Sizes given for
            // other types are ignored and stored as 0 further down.
            if (IsStringFieldType(field.FieldType) && (field.DataSize < 1 || field.DataSize > kMaxStringSize))
                throw EDatabaseError("Invalid field size");
            if (IsBlobFieldType(field.FieldType) && field.DataSize != 0)
                throw EDatabaseError("Invalid field size");
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (SameName(fields[i].FieldName, fields[j].FieldName))
                    throw EDatabaseError("Duplicate field name '" + fields[i].FieldName + "'");
        // At most one AutoInc field is allowed; its number is kept because the table gets a
        // primary index on it.
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].FieldType == ftAutoInc) {
                if (autoIncField >= 0)
                    throw EDatabaseError("Duplicate AutoInc field");
                autoIncField = static_cast<std::int32_t>(i);
            }
        // Read under the lock, so the free slot and the test for a duplicate name rest on the
        // tables that exist now.
        ReadDirectory();
        if (tableCount_ >= kMaxTables)
            throw EDatabaseError("Too many tables");
        if (IndexOfTable(tableName) >= 0)
            throw EDatabaseError("Duplicate table name '" + tableName + "'");

        TKeelTableHeader header;
        PutText(header.Bytes.data(), kNameSize, tableName, kMaxNameLength);
        PutInt32(header.Bytes.data() + kThFieldCount, static_cast<std::int32_t>(fields.size()));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::uint8_t *entry = header.FieldEntry(static_cast<std::int32_t>(i));
            PutText(entry, kNameSize, fields[i].FieldName, kMaxNameLength);
            entry[kFeType] = static_cast<std::uint8_t>(fields[i].FieldType);
            PutInt32(entry + kFeDataSize, IsStringFieldType(fields[i].FieldType) ? fields[i].DataSize : 0);
            entry[kFeDataProcessMode] = fields[i].DataProcessMode;
        }
        const std::int64_t position = FileLength();
        // Positions are stored in 32 bits. Leaving room for the header also keeps the position
        // right behind it, where an AutoInc index starts, within that range.
        if (position > INT32_MAX - kTableHeaderSize)
            throw EDatabaseError("General error");
        // The AutoInc field's primary index comes with the header, its tab
        // starting where the header ends, as if made right after it.
        if (autoIncField >= 0)
            PutIndexEntry(header, 0, fields[static_cast<std::size_t>(autoIncField)].FieldName, tiPrimary,
                          {autoIncField}, static_cast<std::int32_t>(position + kTableHeaderSize));
        // What the directory will point at goes to the file first: a stop
        // in between leaves the header behind as dead space, never a
        // directory that points past the end of the file.
        WriteAt(position, header.Bytes.data(), kTableHeaderSize);
        tablePositions_[static_cast<std::size_t>(tableCount_)] = static_cast<std::int32_t>(position);
        ++tableCount_;
        // If the directory cannot be written, the copy in memory is set back to the old count, so
        // that the object does not list a table whose creation failed.
        try {
            WriteDirectory();
        } catch (...) {
            --tableCount_;
            tablePositions_[static_cast<std::size_t>(tableCount_)] = 0;
            throw;
        }
    }
    return true;
}

// Fills one index slot in a header in memory; the caller writes the header. Slot must be the next
// free one, since the index count becomes slot + 1.
void TKeelDBFileIO::PutIndexEntry(TKeelTableHeader &header, std::int32_t slot, const std::string &indexName,
                                  TKDIndexOptions options, const std::vector<std::int32_t> &fieldNumbers,
                                  std::int32_t tabPosition)
{
    std::uint8_t *entry = header.IndexEntry(slot);
    PutText(entry, kNameSize, indexName, kMaxNameLength);
    entry[kIeOptions] = options;
    // Every field slot is written, the unused ones with -1: an index on fields 2 and 0 stores 2,
    // 0, -1 and so on.
    for (std::int32_t i = 0; i < kMaxIndexFields; ++i)
        PutInt32(entry + kIeFields + 4 * i, i < static_cast<std::int32_t>(fieldNumbers.size())
                                                ? fieldNumbers[static_cast<std::size_t>(i)]
                                                : -1);
    PutInt32(entry + kIeTabPos, tabPosition);
    PutInt32(entry + kIeHead, 0);
    header.SetIndexCount(slot + 1);
}

bool TKeelDBFileIO::CreateIndex(const std::string &tableName, const std::string &indexName,
                                const std::vector<std::string> &fieldNames, TKDIndexOptions options)
{
    if (!IsValidObjectName(tableName))
        throw EDatabaseError("Invalid table name '" + tableName + "'");
    if (!IsValidObjectName(indexName))
        throw EDatabaseError("Invalid index name '" + indexName + "'");
    TKeelDBFileLock lock(*this);
    ++holdStamp_;
    ReadDirectory();
    const std::int32_t table = FindTable(tableName);
    TKeelTableHeader header = ReadTableHeader(table);
    const std::int32_t indexCount = header.IndexCount();
    if (indexCount >= kMaxIndexes)
        throw EDatabaseError("Too many indexes");
    for (std::int32_t k = 0; k < indexCount; ++k)
        if (SameName(header.IndexName(k), indexName))
            throw EDatabaseError("Duplicate index name '" + indexName + "'");
    // Only a second primary index is refused; other indexes may be added beside one. A table with
    // an AutoInc field already has its primary index from CreateTable.
    if (options & tiPrimary)
        for (std::int32_t k = 0; k < indexCount; ++k)
            if (header.IndexOptions(k) & tiPrimary)
                throw EDatabaseError("Duplicate primary index");
    // No links are built for existing records here, so an index can only be added while the table
    // is empty.
    if (header.RecordCount() > 0)
        throw EDatabaseError("Fail to create index");
    if (fieldNames.empty())
        throw EDatabaseError("Field name expected");
    for (std::size_t i = 0; i < fieldNames.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (SameName(fieldNames[i], fieldNames[j]))
                throw EDatabaseError("Duplicate field name '" + fieldNames[i] + "'");
    // Numbers follow the order in which the caller named the fields, not their order in the table.
    std::vector<std::int32_t> numbers;
    for (const std::string &fieldName : fieldNames) {
        std::int32_t number = -1;
        for (std::int32_t f = 0; f < header.FieldCount(); ++f)
            if (SameName(header.FieldName(f), fieldName)) {
                number = f;
                break;
            }
        if (number < 0)
            throw EDatabaseError("Field '" + fieldName + "' not found");
        numbers.push_back(number);
    }
    // The tab is given the current end of the file, but no block is written there. That is enough
    // while the table has no records, as reading an index tab then touches no block.
    PutIndexEntry(header, indexCount, indexName, options, numbers, static_cast<std::int32_t>(FileLength()));
    // The entry and the raised index count go out together in one header write.
    WriteTableHeader(table, header);
    return true;
}

// Only the directory changes. The table's header, records and blobs stay in the file as dead
// space.
void TKeelDBFileIO::DeleteTable(const std::string &tableName)
{
    if (!IsValidObjectName(tableName))
        throw EDatabaseError("Invalid table name '" + tableName + "'");
    TKeelDBFileLock lock(*this);
    ++holdStamp_;
    ReadDirectory();
    const std::int32_t table = FindTable(tableName);
    // Later tables move up one slot: deleting B from A, B, C puts C at index 1 and clears index 2.
    // Table indexes remembered from before are therefore no longer valid.
    for (std::int32_t i = table; i + 1 < tableCount_; ++i)
        tablePositions_[static_cast<std::size_t>(i)] = tablePositions_[static_cast<std::size_t>(i + 1)];
    --tableCount_;
    tablePositions_[static_cast<std::size_t>(tableCount_)] = 0;
    WriteDirectory();
}

bool TKeelDBFileIO::SetComments(const std::string &text, const std::string &password)
{
    try {
        TKeelDBFileLock lock(*this);
        std::uint8_t area[kCommentsAreaSize];
        // The whole area is read and written back, so the extra data stored in it survives a
        // change of the comment.
        ReadCommentsArea(area);
        // The cipher works with the password passed in, not with the one CheckPassword set. The
        // area has to be plain before the text goes in, and is enciphered again as one piece of
        // kCommentSize bytes.
        if (Encrypted())
            DecryptBuffer(area, kCommentSize, EncryptModuleName(), password, 0);
        // Longer text is cut without an error. The zero written behind it ends the comment, so the
        // rest of an older, longer one is not read back.
        const std::size_t length = std::min(text.size(), static_cast<std::size_t>(kMaxCommentLength));
        std::memcpy(area, text.data(), length);
        area[length] = 0;
        if (Encrypted())
            EncryptBuffer(area, kCommentSize, EncryptModuleName(), password, 0);
        WriteCommentsArea(area);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TKeelDBFileIO::GetComments(std::string &text, const std::string &password)
{
    // Any failure, a lock that times out included, is answered with false, and Text keeps its old
    // value.
    try {
        TKeelDBFileLock lock(*this);
        std::uint8_t area[kCommentsAreaSize];
        ReadCommentsArea(area);
        if (Encrypted())
            DecryptBuffer(area, kCommentSize, EncryptModuleName(), password, 0);
        text = GetText(area, kCommentSize);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TKeelDBFileIO::SetExtData(const void *buffer, std::int32_t size)
{
    try {
        TKeelDBFileLock lock(*this);
        std::uint8_t area[kCommentsAreaSize];
        ReadCommentsArea(area);
        // Cleared first, so data shorter than before leaves no old bytes behind it. A size of 0 or
        // less just clears the area, and anything beyond kExtDataSize is dropped. The comment goes
        // back as it was read, so no password is needed.
        std::memset(area + kExtDataOffset, 0, kExtDataSize);
        if (size > 0)
            std::memcpy(area + kExtDataOffset, buffer, static_cast<std::size_t>(std::min(size, kExtDataSize)));
        WriteCommentsArea(area);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TKeelDBFileIO::GetExtData(void *buffer)
{
    try {
        std::uint8_t area[kCommentsAreaSize];
        ReadCommentsArea(area);
        // Always copies kExtDataSize bytes, however few were stored, so the caller's buffer must
        // have room for them all.
        std::memcpy(buffer, area + kExtDataOffset, kExtDataSize);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace storage
