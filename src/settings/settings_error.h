// Failures of the setting documents, managers and packages; the message is
// the kind's English text and is shown as it stands.
#pragma once

#include "platform/exception.h"

namespace settings {

class TSettingsError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace settings
