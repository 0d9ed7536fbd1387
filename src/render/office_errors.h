// Failures of the office conversions.
//  - EOfficeNotInstalled: LibreOffice is not on the PATH; the message names the
//    Debian packages to install.
//  - EOfficeProcessError: LibreOffice could not be started, ran past its time
//    limit, crashed or reported a failure; the message says which and carries
//    what it printed.
//  - EOfficeConvertError: the conversion left no usable result ("Error when
//    convert doc to rtf.", "Error when read converted rtf file.",
//    "Error when convert xls to bitmap.").
//  - EOfficeFileError: a file could not be read or written.
#pragma once

#include "platform/exception.h"

namespace render {

class EOfficeNotInstalled : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class EOfficeProcessError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class EOfficeConvertError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class EOfficeFileError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace render
