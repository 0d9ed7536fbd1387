/*
 * Reads both services at the call, so an earlier context keeps its old pointers.
 */
#include "preview/player/play_context.h"

#include "core/clock.h"
#include "render/file_convert_manager.h"

namespace preview {

TPlayContext TPlayContext::Standard() { return TPlayContext{&core::Clock(), render::FileConvertManager}; }

}  // namespace preview
