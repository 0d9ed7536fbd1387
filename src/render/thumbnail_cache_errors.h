// Failures of the thumbnail cache: its folder or database cannot be made
// ("Error when create thumbnail cache path."), a cached picture cannot be
// loaded, and the worker's failures with one file ("File does not exist.",
// "Can not open framewell process."), which only lose that thumbnail.
#pragma once

#include "platform/exception.h"

namespace render {

class EThumbnailCacheError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace render
