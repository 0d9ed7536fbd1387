// The project database object: holds the root region of the open project
// (and through it the whole item tree), and reads and writes the tree as a
// project database file (*.dsc) of the storage engine.
//
// File format: the eleven tables of file_db_schema.h, created with blob
// compression ("ZLIB", level code 0, best), no encryption (module "Gost",
// empty password), no CRC check; rows in the pre-order of the tree, each
// parent row counting its children. The file's comment is its format tag,
// six digits yymmdd: this version writes "170909" and reads files from
// "160711" on (tags compare as text, without regard to case).
//
// OnModified fires, with this object as sender, whenever anything in the
// tree is modified; loading fires nothing. The project's views follow the
// tree through Notifier, which lives as long as the tree. Interface thread
// only.
#pragma once

#include "model/item_event.h"
#include "model/project_notifier.h"
#include "model/region_item.h"
#include "storage/keel_db_file_io.h"

#include <QString>
#include <memory>

namespace model {

class TFileDB {
public:
    static const QString CurrentVersion;
    static const QString OldestSupportedVersion;

    TFileDB();
    ~TFileDB();
    TFileDB(const TFileDB &) = delete;
    TFileDB &operator=(const TFileDB &) = delete;

    TRegionItem *Root() const { return root_.get(); }
    TProjectNotifier &Notifier() { return notifier_; }

    // Opens the file through the engine and compares its tag; false when
    // it has none or an older one. A file the engine cannot open raises the
    // engine's error.
    static bool IsSupportedVersion(const QString &fileName);
    static bool IsCurrentVersion(const QString &fileName);

    // A new file with the eleven empty tables and the current tag,
    // overwriting an existing file. Failures of the engine are not reported
    // here; a file that was not made fails when it is next opened.
    static void CreateEmptyFile(const QString &fileName);

    // Clears the tree, then reads it from the file. A missing file raises
    // EFileDBNotFound; a table or a required column that the file lacks
    // raises the engine's error, leaving what was read so far; child counts
    // that promise rows a table lacks, or leave rows of a table unread,
    // raise EDataError naming the table.
    void LoadFromFile(const QString &fileName);

    // Empties the eleven tables of an existing project file and writes the
    // tree into them. A text too long for its column raises
    // EFileDBTextTooLong before anything is written.
    void SaveToFile(const QString &fileName);

    // Saves the tree as a whole new current-format file that takes the place
    // of `fileName` only once it is complete: made in memory, each table's
    // rows in one run in table order (the layout of a compacted file),
    // written under a temporary name in the same folder and flushed to disk,
    // then renamed over the old file. Any failure leaves the old file (or its
    // absence) as it was and removes the temporary file; the temporary files
    // that a killed save of the same file left behind go first.
    void ReplaceFile(const QString &fileName);

    // Reclaims the space of emptied rows.
    static void CompactFile(const QString &fileName);

    // Frees the child regions and the schedules, without events.
    void Clear();

    TEvent<TFileDB *> OnModified;

private:
    // CreateEmptyFile of the engine's database Name (a file, or a memory
    // stream); with Raise a file that cannot be made raises
    // EFileDBWriteError with the engine's reason.
    static void MakeEmptyFile(const std::string &name, storage::TKeelDBMediumType medium, bool raise);
    void HandleRootModified(TItem *sender);
    void Modified();

    // Made before the tree and freed after it: the items it hooks never
    // outlive it.
    TProjectNotifier notifier_;
    std::unique_ptr<TRegionItem> root_;
};

}  // namespace model
