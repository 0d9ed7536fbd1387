/*
 * Holds one process-wide pointer to the fault source, swapped and read atomically, without owning
 * the object.
 */
#include "storage/keel_db_file_faults.h"

#include <atomic>

namespace storage {

namespace {

std::atomic<TKeelDBFileFaults *> installed{nullptr};

}  // namespace

void SetKeelDBFileFaults(TKeelDBFileFaults *faults) { installed.store(faults); }

TKeelDBFileFaults *KeelDBFileFaults() { return installed.load(); }

}  // namespace storage
