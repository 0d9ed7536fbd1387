// What the play-list editors use besides the window they edit: the
// settings (the media search path, the weather server and the store of
// new items' defaults) and the media-length reader. The host that creates
// the editors passes them on; both outlive every editor.
#pragma once

namespace core {
class TConfigManager;
}

namespace render {
class TMediaLengthReader;
}

namespace workspace {

struct TPlayEditServices {
    core::TConfigManager &Config;
    render::TMediaLengthReader &MediaLength;
};

}  // namespace workspace
