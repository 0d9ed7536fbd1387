// Stopping a long transfer at the user's request. The clients of the player
// protocol and of the management web server ask their StopRequested hook
// before each chunk, frame or attempt and raise EOperationCanceled when it
// answers true: the transfer stops between two pieces, and a stopped request
// is never posted again as if it had failed.
#pragma once

#include <functional>

#include "platform/exception.h"

namespace publish {

using TStopRequested = std::function<bool()>;

class EOperationCanceled : public platform::Exception {
public:
    EOperationCanceled() : Exception("Operation canceled.") {}
};

// Raises EOperationCanceled when the hook is set and answers true.
inline void CheckStopRequested(const TStopRequested &stopRequested)
{
    if (stopRequested && stopRequested())
        throw EOperationCanceled();
}

}  // namespace publish
