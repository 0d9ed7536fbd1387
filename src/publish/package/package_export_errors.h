// Failures of writing a content package, one type per kind; each carries the
// message shown to the user as it stands. Failures of the parts the writer
// uses (digests, copies, the archiver, the project file) keep their own types.
#pragma once

#include "platform/exception.h"

namespace publish {

// A play item of a kind that has no writer: "Unknown play item.".
class EUnknownPlayItem : public platform::Exception {
public:
    using Exception::Exception;
};

// A region whose code cannot name its script member, or two regions whose
// full codes are the same; raised before any member is written.
class ERegionCodeError : public platform::Exception {
public:
    using Exception::Exception;
};

// A member or package file that cannot be written, renamed or deleted.
class EPackageFileError : public platform::Exception {
public:
    using Exception::Exception;
};

}  // namespace publish
