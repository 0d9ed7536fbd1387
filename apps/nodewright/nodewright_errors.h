// Refusals of the configuration tool's export, shown as they stand.
#pragma once

#include "platform/exception.h"

class ENodewrightError : public platform::Exception {
public:
    using platform::Exception::Exception;
};
