// CompactDatabaseFile: rebuilds the file of a connected disk database
// without its dead space. The new file is built beside the original (a
// "KDB" temporary in the same folder) with the same settings, comment, extra
// data, tables, field definitions (data-process modes included) and indexes,
// every record copied in the table's default order (its primary index, else
// append order) with its AutoInc values; it is flushed and renamed over the
// original under the file lock, and the database's file layer reopens it.
// On any failure the original stays untouched, the temporary file is
// removed and the answer is false. The caller re-reads its table objects and
// refreshes its data sets after a successful compaction.
#pragma once

namespace storage {

class TKeelDatabase;

bool CompactDatabaseFile(TKeelDatabase &database);

}  // namespace storage
