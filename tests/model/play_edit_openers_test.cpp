#include <gtest/gtest.h>

#include "model/model_errors.h"
#include "model/play_edit_openers.h"
#include "model/play_item.h"
#include "model/window_item.h"

using namespace model;

// The edit dialogs belong to the content item editors, which register them at
// start-up; the model registers none of its own. So every kind of the list
// reaches the table and, with nothing registered, gets the table's message.
TEST(PlayEditOpeners, EveryKindDispatchesThroughTheTable)
{
    TWindowItem window(nullptr);
    for (const TPlayItemType kind : kPlayItemTypes) {
        const int code = PlayItemTypeCode(kind);
        TPlayItem play;
        play.SetPlayItemType(std::uint8_t(code));
        try {
            play.Edit(nullptr, &window);
            ADD_FAILURE() << "kind " << code << " opened a dialog";
        } catch (const EEditorMissing &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("The edit dialog of play items of kind %1 is not available.").arg(code));
        }
    }
}

TEST(PlayEditOpeners, ATableFindsWhatWasAddedAndAnEmptyOpenerRemovesIt)
{
    TPlayEditOpeners openers;
    int opened = 0;
    openers.Add(TPlayItemType::Web, [&](QObject *, TWindowItem *, TPlayItem *) { return ++opened > 0; });
    EXPECT_TRUE(openers.Find(PlayItemTypeCode(TPlayItemType::Web))(nullptr, nullptr, nullptr));
    EXPECT_EQ(opened, 1);
    EXPECT_THROW(openers.Find(PlayItemTypeCode(TPlayItemType::Clock)), EEditorMissing);
    openers.Add(TPlayItemType::Web, nullptr);
    EXPECT_THROW(openers.Find(PlayItemTypeCode(TPlayItemType::Web)), EEditorMissing);
}
