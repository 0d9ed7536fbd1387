/*
 * Reads shared play item fields without checking the item's kind, so callers must establish it
 * first.
 */
#include "model/play_item_fields.h"

#include "model/play_item.h"

namespace model {

bool IsTextKeptInProject(const TPlayItem &item)
{
    return item.AspectRatio() != 0;
}

bool IsAnalogueClock(const TPlayItem &item)
{
    return item.MoveSpeed() == 1;
}

}  // namespace model
