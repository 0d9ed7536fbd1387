// Failures of the conversion cache: "Error when create convert cache path.",
// "Doc file does not exist.", "Xls file does not exist." and a cache
// database that cannot be created. Conversion and storage errors keep their
// own types.
#pragma once

#include "platform/exception.h"

namespace render {

class EFileConvertError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace render
