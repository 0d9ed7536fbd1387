// What the play-list editors use besides the window they edit: the
// settings (the media search path, the weather server and the store of
// new items' defaults), the media-length reader and the notifier of the
// window's project, through which they follow the window. The host that
// creates the editors passes them on; all three outlive every editor.
#pragma once

namespace core {
class TConfigManager;
}

namespace model {
class TProjectNotifier;
}

namespace render {
class TMediaLengthReader;
}

namespace workspace {

struct TPlayEditServices {
    core::TConfigManager &Config;
    render::TMediaLengthReader &MediaLength;
    model::TProjectNotifier &Notifier;
};

}  // namespace workspace
