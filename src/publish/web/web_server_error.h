// Failures of requests to the management web server, one kind each for what a
// caller may answer differently; all are EWebServerError, with the message
// unchanged whatever the kind:
//  - EWebServerCommunicationError: the post itself failed (no connection, an
//    HTTP error status, an error of the HTTP client); the message names host
//    and path only;
//  - EWebServerRefusal: the reply refused the request; the message is the
//    server's own text;
//  - EWebServerReplyError: the reply was not XML, or a value it must carry
//    as a number was none.
#pragma once

#include "platform/exception.h"

namespace publish {

class EWebServerError : public platform::Exception {
public:
    using Exception::Exception;
};

class EWebServerCommunicationError : public EWebServerError {
public:
    using EWebServerError::EWebServerError;
};

class EWebServerRefusal : public EWebServerError {
public:
    using EWebServerError::EWebServerError;
};

class EWebServerReplyError : public EWebServerError {
public:
    using EWebServerError::EWebServerError;
};

}  // namespace publish
