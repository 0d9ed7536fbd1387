#include "editors/kinds/play_item_editors.h"

#include <gtest/gtest.h>

#include "model/model_errors.h"
#include "model/play_edit_openers.h"
#include "model/play_item_type.h"

namespace {

// Once the editors are registered, every kind the suite edits has its dialog.
TEST(PlayItemEditorsTest, EveryKindHasItsEditDialog)
{
    editors::RegisterPlayItemEditors();
    for (model::TPlayItemType kind : model::kPlayItemTypes) {
        const std::uint8_t code = model::PlayItemTypeCode(kind);
        EXPECT_NO_THROW(model::TPlayEditOpeners::Registered().Find(code)) << int(code);
    }
}

}  // namespace
