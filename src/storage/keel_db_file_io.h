// TKeelDBFileIO: the engine's only access to a database file. One object per
// connected database, plus short-lived ones that create or rebuild a file.
// It opens the file on disk (TKeelDBFileStream) or a caller's memory stream
// (named by memory_database_names.h), checks identification and version,
// keeps copies of the security block and the table directory, takes the
// byte lock that serialises writers, runs values through compression and
// cipher in the right order, and performs the schema, comment and extra-data
// changes of the file header.
//
// Everything read from the file is checked against the file's length before
// use; a damaged file raises EDatabaseError "Database file '<name>' is
// damaged: <what>". Encoding and decoding are serialised by a mutex; all other
// work runs on the caller's thread without locking.
#pragma once

#include "storage/algo/compress_mgr.h"
#include "storage/algo/encrypt_mgr.h"
#include "storage/algo/stream.h"
#include "storage/field_def_record.h"
#include "storage/keel_db_file_io_owner.h"
#include "storage/keel_db_format.h"
#include "storage/keel_index_def.h"
#include "storage/keel_read_ahead.h"
#include "storage/keel_table_header.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace storage {

class TKeelDBFileStream;

enum TKeelDBMediumType : std::uint8_t { mtDisk = 0, mtMemory = 1 };

// One record-tab entry.
struct TRecordTabItem {
    std::int32_t DataPosition = 0;
    std::uint8_t Deleted = 0;
};
using TRecordTabItems = std::vector<TRecordTabItem>;

class TKeelDBFileIO {
public:
    explicit TKeelDBFileIO(TKeelDBFileIOOwner *database = nullptr);
    ~TKeelDBFileIO();
    TKeelDBFileIO(const TKeelDBFileIO &) = delete;
    TKeelDBFileIO &operator=(const TKeelDBFileIO &) = delete;

    // --- opening and closing
    void OpenDatabaseFile(const std::string &fileName, TKeelDBMediumType mediumType, bool exclusive);
    void CloseDatabaseFile();
    bool IsOpen() const { return stream_ != nullptr; }
    void FlushDatabaseFile();
    bool IsFlushed() const;
    const std::string &FileName() const { return fileName_; }
    TKeelDBMediumType MediumType() const { return mediumType_; }
    bool Exclusive() const { return exclusive_; }
    bool ReadOnly() const { return readOnly_; }
    TKeelDBFileIOOwner *Database() const { return database_; }

    // --- the writers' lock on byte 1 (disk files opened shared only)
    // Calls nest: only the outermost lock and unlock reach the system. An
    // exclusive opener holds the whole file already and takes no byte lock.
    void LockDatabaseFile();
    void UnlockDatabaseFile();
    // True while no other handle can change the file: this handle holds the
    // byte lock, or it opened the file exclusively. A memory stream has no
    // lock; whoever opens one exclusively makes sure that no other handle
    // opens it meanwhile (the caller owns the stream and its name).
    bool HoldsFileAlone() const { return IsOpen() && (exclusive_ || lockDepth_ > 0); }
    // Changes with every outermost lock and with every change this handle
    // makes to the directory or to a table's schema. While HoldsFileAlone,
    // an unchanged stamp means the directory and the table headers are as
    // this handle last read or wrote them.
    std::uint64_t HoldStamp() const { return holdStamp_; }

    bool CheckPassword(const std::string &password);

    // --- the processing pipeline
    void EncodeStreamData(TStream &source, TStream &dest, bool compress, bool encrypt);
    void DecodeStreamData(TStream &source, TStream &dest, bool compressed, bool encrypted);
    void EncodeBufferData(const void *source, void *dest, bool encrypt, std::int32_t size);
    void DecodeBufferData(const void *source, void *dest, bool encrypted, std::int32_t size);

    void ReportOperationProgress(std::int64_t done, std::int64_t total);

    // --- security block
    bool Compressed() const { return security_[keelformat::kSecCompressed] != 0; }
    bool Encrypted() const { return security_[keelformat::kSecEncrypted] != 0; }
    bool CRCVerify() const { return security_[keelformat::kSecCRCVerify] != 0; }
    std::uint8_t CompressLevel() const { return security_[keelformat::kSecCompressLevel]; }
    std::uint8_t CipherMode() const { return security_[keelformat::kSecCipherMode]; }
    std::string CompressModuleName() const;
    std::string EncryptModuleName() const;

    // --- fixed areas and table headers
    void ReadCommentsArea(std::uint8_t *area);
    void WriteCommentsArea(const std::uint8_t *area);
    void ReadSecurityBlock();
    void ReadDirectory();
    void WriteDirectory();
    std::int32_t TableCount() const { return tableCount_; }
    std::int32_t TablePosition(std::int32_t index) const { return tablePositions_.at(static_cast<std::size_t>(index)); }
    TKeelTableHeader ReadTableHeader(std::int32_t index);
    // ReadDirectory, then ReadTableHeader of table Index (in one read when
    // that header lies right behind the directory); empty when the directory
    // holds no table Index.
    std::optional<TKeelTableHeader> ReadDirectoryAndTableHeader(std::int32_t index);
    void WriteTableHeader(std::int32_t index, const TKeelTableHeader &header);
    std::vector<std::string> GetTableNames();
    std::int32_t IndexOfTable(const std::string &name);
    bool TableExists(const std::string &name);

    // --- tabs and stored values
    void ReadRecordTab(const TKeelTableHeader &header, TRecordTabItems &items, std::vector<std::int32_t> &blocks);
    // Next links of every record of one index (entry r of the chain at r).
    // A link to record Count (the header's record count) belongs to an
    // append that stopped before it raised the count: it reads as the link
    // that record's own entry holds, as if the record were absent, and the
    // records whose links were read so are listed in Relinked. Links past
    // Count, and a link to Count whose entry does not hold, are damage.
    void ReadIndexTab(const TKeelTableHeader &header, std::int32_t index, std::vector<std::int32_t> &links,
                      std::vector<std::int32_t> &blocks, std::vector<std::int32_t> &relinked);
    void MarkRecordDeleted(std::int32_t entryPosition);
    // The decoded value of a blob whose descriptor lies at DescriptorPosition.
    void ReadBlobData(std::int64_t descriptorPosition, bool compressed, bool encrypted, TStream &dest);

    // --- positioned access, checked against the file's length
    // The file's length as the system reports it.
    std::int64_t FileLength();
    // The length as this handle last saw it (cheap); never above FileLength
    // for a file only this handle grows.
    std::int64_t KnownLength();
    void ReadAt(std::int64_t position, void *buffer, std::int64_t count, const char *what);
    void WriteAt(std::int64_t position, const void *buffer, std::int64_t count);
    // While this handle holds a disk file alone: reads [Position, Position +
    // Count), cut at the end of the file, into memory in one read, from
    // where ReadAt serves the reads within it until the hold ends (this
    // handle's writes are copied there). Nothing otherwise, or when the
    // bytes are in memory already.
    void ReadAhead(std::int64_t position, std::int64_t count);
    // While this handle holds a disk file alone: [Position, Position +
    // Count) in memory, read ahead when not there yet, so that the reads
    // that follow within it need not go to the file; valid until the next
    // read ahead or write. Null otherwise, or when it lies outside the file.
    const std::uint8_t *HeldBytes(std::int64_t position, std::int64_t count);
    // A damaged-file error naming What.
    [[noreturn]] void Damaged(const std::string &what) const;

    // --- schema, comments and extra data
    // False when the file could not be made; Failure, when given, then
    // receives the reason (the file and the system's cause).
    static bool CreateDatabaseFile(const std::string &fileName, TKeelDBMediumType mediumType, bool compressBlob,
                                   std::uint8_t compressLevel, const std::string &compressAlgoName, bool encrypt,
                                   const std::string &encryptAlgoName, const std::string &password, bool crc32,
                                   std::string *failure = nullptr);
    bool CreateTable(const std::string &tableName, const std::vector<TFieldDefRecord> &fields);
    bool CreateIndex(const std::string &tableName, const std::string &indexName,
                     const std::vector<std::string> &fieldNames, TKDIndexOptions options);
    void DeleteTable(const std::string &tableName);
    bool SetComments(const std::string &text, const std::string &password);
    bool GetComments(std::string &text, const std::string &password);
    bool SetExtData(const void *buffer, std::int32_t size);
    bool GetExtData(void *buffer);

    TStream *Stream() const { return stream_; }

private:
    void CheckVersion(TStream &stream);
    void ApplySecurityBlock();
    // True when a read ahead may serve [Position, Position + Count) (the
    // kept bytes then belong to the current hold).
    bool MayReadAhead(std::int64_t position, std::int64_t count);
    // Reads [Position, Position + Count) from the file into a new stretch.
    void KeepAhead(std::int64_t position, std::int64_t count);
    // Checks and takes the directory's bytes as read from the file.
    void TakeDirectory(const std::uint8_t *bytes);
    std::int32_t FindTable(const std::string &name);
    // Fills index entry Slot of Header (a new index, head 0) and makes the
    // index count Slot + 1.
    static void PutIndexEntry(TKeelTableHeader &header, std::int32_t slot, const std::string &indexName,
                              TKDIndexOptions options, const std::vector<std::int32_t> &fieldNumbers,
                              std::int32_t tabPosition);

    TKeelDBFileIOOwner *database_;
    std::string fileName_;
    TKeelDBMediumType mediumType_ = mtDisk;
    bool exclusive_ = false;
    bool readOnly_ = false;
    std::unique_ptr<TKeelDBFileStream> fileStream_;
    TStream *stream_ = nullptr;
    TCompressMgr compressMgr_;
    TEncryptMgr encryptMgr_;
    std::array<std::uint8_t, keelformat::kSecuritySize> security_{};
    std::int32_t tableCount_ = 0;
    std::int32_t directoryReserved_ = 0;
    std::array<std::int32_t, keelformat::kMaxTables> tablePositions_{};
    std::recursive_mutex codingLock_;
    std::int32_t lockDepth_ = 0;
    std::uint64_t holdStamp_ = 1;
    TKeelReadAhead readAhead_;
    // The hold stamp the bytes read ahead belong to.
    std::uint64_t readAheadStamp_ = 0;
};

// Holds the file lock for one operation and releases it in every outcome.
class TKeelDBFileLock {
public:
    explicit TKeelDBFileLock(TKeelDBFileIO &fileIO) : fileIO_(fileIO) { fileIO_.LockDatabaseFile(); }
    ~TKeelDBFileLock() { fileIO_.UnlockDatabaseFile(); }
    TKeelDBFileLock(const TKeelDBFileLock &) = delete;
    TKeelDBFileLock &operator=(const TKeelDBFileLock &) = delete;

private:
    TKeelDBFileIO &fileIO_;
};

}  // namespace storage
