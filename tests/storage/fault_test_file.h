// The file layer of the fault tests, open on a disk file with the test
// owner's lock settings for as long as it lives.
#pragma once

#include "storage_test_support.h"

#include <string>

namespace storagetest {

struct TOpenFile {
    TTestOwner owner;
    storage::TKeelDBFileIO io{&owner};
    explicit TOpenFile(const std::string &file) { io.OpenDatabaseFile(file, storage::mtDisk, false); }
};

}  // namespace storagetest
