// Failures of the project database object, each with its English message:
// a project file that is not there (`File "<name>" does not exist.`), a
// text that does not fit its 255-byte column (naming the item and the
// column; the save then writes nothing), and a save whose new file could not
// be put in place (the old file stays as it was).
#pragma once

#include "platform/exception.h"

namespace model {

class EFileDBNotFound : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class EFileDBTextTooLong : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class EFileDBWriteError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace model
