// Failures of requests to the management web server: a refused reply carries
// the server's own message unchanged.
#pragma once

#include "platform/exception.h"

namespace publish {

class EWebServerError : public platform::Exception {
public:
    using Exception::Exception;
};

}  // namespace publish
