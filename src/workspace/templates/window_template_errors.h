// Failures of reading and writing window template files, one type per kind.
// Integer attributes that are missing or not integers raise the model's
// EConvertError.
#pragma once

#include "platform/exception.h"

namespace workspace {

// A document without the root element "windows": "Xml file format not correct.".
class ETemplateFormatError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A file that is not well-formed XML; the message is the parser's, with the
// line and column.
class ETemplateXmlError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A template file that cannot be opened for reading or written.
class ETemplateFileError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace workspace
