// Failures of the video frame grab: a file FFmpeg cannot open or decode, a
// file without a video stream, a grab that ran past its time limit.
#pragma once

#include "platform/exception.h"

namespace render {

class EVideoGrabError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace render
