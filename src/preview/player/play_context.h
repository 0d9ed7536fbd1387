// What a player may use beside its play item and window: the clock it reads
// time from and the render services it converts documents through. Players
// see this and nothing of their host. The clock must be the installed one
// (core::Clock()), since the players' timers run on that.
#pragma once

namespace core {
class TClock;
}
namespace render {
class TFileConvertManager;
}

namespace preview {

struct TPlayContext {
    core::TClock *Clock = nullptr;
    // The conversion cache of Word and Excel slides; null when the program
    // has none, and then such slides cannot be shown.
    render::TFileConvertManager *ConvertManager = nullptr;

    // The installed clock and the program's conversion cache.
    static TPlayContext Standard();
};

}  // namespace preview
