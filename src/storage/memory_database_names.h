// Names of memory databases: a colon followed by hexadecimal digits that
// stand for a stream the caller owns. A name is handed out by
// MemoryDatabaseName for one stream and resolved only through the registry
// of handed-out names, so a text that names no registered stream never turns
// into a pointer. The caller releases the name before freeing its stream.
// Thread-safe.
#pragma once

#include <string>

namespace storage {

class TStream;

// A colon followed by one or more of 0-9, A-F, a-f.
bool IsMemoryDatabaseName(const std::string &name);
// The name of Stream, registering it on first use.
std::string MemoryDatabaseName(TStream *stream);
// The registered stream of Name (case of the digits ignored), or null.
TStream *MemoryStreamFromName(const std::string &name);
void ReleaseMemoryDatabaseName(TStream *stream);

}  // namespace storage
