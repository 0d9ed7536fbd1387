// Failures of the clipboard exchange, each carrying the system's English
// message: a paste that finds no data of its kind or a document of another
// shape ("Error when load stream from clipboard.", "Clipboard format not
// correct."), and a pasted document that is not well-formed XML (the
// parser's message with its line and column).
#pragma once

#include "platform/exception.h"

namespace model {

class EClipboardError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class EClipboardXmlError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace model
