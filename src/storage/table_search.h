// The searches of a table component over the table layer: which index a
// Locate uses, the Locate itself (through that index or by scanning the
// records the component shows), and the bounds of a master range in an
// index's list. Keys are held in field buffers over a record buffer, one item
// per table field, as the table layer takes them.
//
// A Locate through an index walks the whole run of entries equal to the key
// and answers the first of them that the component shows, so duplicate keys
// never hide a visible record.
#pragma once

#include "storage/field_buffers.h"
#include "storage/keel_field_def.h"
#include "storage/keel_index_def.h"
#include "storage/keel_table_io.h"

#include <cstdint>
#include <vector>

namespace storage {

// The first index, in index order, whose key fields are exactly keyFields in
// the same order; when a key field is a string (types 1, 23, 24) only indexes
// whose tiCaseInsensitive equals caseInsensitive qualify. -1 when none does.
std::int32_t FindLocateIndex(const TKeelIndexDefs &indexes, const TKeelFieldDefs &fields,
                             const std::vector<std::int32_t> &keyFields, bool caseInsensitive);

// Searches index indexNumber's full list for the key (partial: strings match
// as prefixes) and answers the position in shown of the first equal entry
// shown there, or -1. shownInRecordOrder tells that shown is ordered by
// record number (the natural order, filtered or not).
std::int32_t LocateInIndex(TKeelTableIO &table, std::int32_t indexNumber, const TFieldBuffers &key, bool partial,
                           const TRecordList &shown, bool shownInRecordOrder);

// The first position in shown whose stored values of keyFields all equal
// the key, or -1. Each record passed costs one read per compared field.
std::int32_t LocateByScan(TKeelTableIO &table, const std::vector<std::int32_t> &keyFields, const TFieldBuffers &key,
                          bool caseInsensitive, bool partial, const TRecordList &shown);

// The entries of index indexNumber's full list whose first fieldCount key
// fields equal the key: positions start to end (end < start when none).
// False, leaving both unchanged, when the list is empty.
bool FindRangeBounds(TKeelTableIO &table, std::int32_t indexNumber, const TFieldBuffers &key,
                     std::int32_t fieldCount, std::int32_t &start, std::int32_t &end);

}  // namespace storage
