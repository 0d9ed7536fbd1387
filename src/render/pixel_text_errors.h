// Failures of pixel-text documents: editing with a position that cannot take
// the edit, XML that does not parse, attribute values that do not convert.
#pragma once

#include "platform/exception.h"

namespace render {

// "Insert position does not exist.", "Only the leaf block can be insert text."
class EPixelTextEditError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// The XML parser's message for a document that is not well-formed.
class EPixelTextXmlError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// "'abc' is not a valid integer value." and the like for an attribute value.
class EPixelTextConvertError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace render
