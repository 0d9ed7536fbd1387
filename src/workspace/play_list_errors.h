// Failures of the play-list editors, each carrying the system's English
// message (translated where the editors translate it).
#pragma once

#include "platform/exception.h"

namespace workspace {

// A file whose extension names no kind: "Not support this file format: [%s].".
class EUnsupportedFile : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A model event that names another window than the view's: "Wrong window info.".
class EWrongWindow : public platform::Exception {
public:
    EWrongWindow() : platform::Exception("Wrong window info.") {}
};

// A spot whose type has no play item: "Unknown spot info type.".
class EUnknownSpotType : public platform::Exception {
public:
    EUnknownSpotType() : platform::Exception("Unknown spot info type.") {}
};

}  // namespace workspace
