// The font line of the kinds the player draws itself without a bold choice
// (weather, sensor and noise readings): "fontname", "fontsize", "textcolor".
#pragma once

#include "model/play_item.h"
#include "publish/script_text.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

inline TAttributes TextFont(const model::TPlayItem &Item)
{
    return {{"fontname", Item.FontName()},
            {"fontsize", Item.FontSize()},
            {"textcolor", TPlayItemAttributes::ColorValue(Item.FontColor())}};
}

}  // namespace publish
