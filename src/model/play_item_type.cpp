/*
 * Checks a stored byte by searching kPlayItemTypes, so an unassigned code such as 2 fails.
 */
#include "model/play_item_type.h"

#include <algorithm>

namespace model {

bool IsPlayItemType(std::uint8_t code)
{
    return std::any_of(kPlayItemTypes.begin(), kPlayItemTypes.end(),
                       [code](TPlayItemType kind) { return PlayItemTypeCode(kind) == code; });
}

}  // namespace model
