// What a preview host hands down to the players its windows create: the
// table of players by kind and the players' context.
#pragma once

#include "preview/player/play_context.h"

namespace preview {

class TPlayFormTable;

struct TPreviewServices {
    const TPlayFormTable *Players = nullptr;
    TPlayContext Context;

    // The standard table and context.
    static TPreviewServices Standard();
};

}  // namespace preview
