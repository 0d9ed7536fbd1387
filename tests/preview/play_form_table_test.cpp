// Every kind of the model's list has a player in the standard table or a
// stated reason why it has none yet.
#include <QMap>
#include <gtest/gtest.h>

#include "core/manual_clock.h"
#include "model/play_item_type.h"
#include "preview/standard_play_forms.h"
#include "preview/player/custom_play_form.h"
#include "preview/player/play_form_table.h"
#include "preview/player/preview_errors.h"

namespace preview {
namespace {

using model::TPlayItemType;

// The exceptions to the rule that a kind has a player, each with its reason. A kind that gets a
// player in the standard table must be taken out of here, or the test below fails.
QMap<TPlayItemType, const char *> KindsWithoutPlayer()
{
    const char *none = "no preview exists for the kind";
    return {{TPlayItemType::ExternalProgram, none}, {TPlayItemType::Pis, none}};
}

TEST(PlayFormTableTest, EveryKindHasAPlayerOrAStatedReason)
{
    const QMap<TPlayItemType, const char *> without = KindsWithoutPlayer();
    for (TPlayItemType kind : model::kPlayItemTypes) {
        const std::uint8_t code = model::PlayItemTypeCode(kind);
        // Comparing two bools for inequality demands exactly one of them: a kind with neither
        // player nor reason fails, and so does a kind with both.
        EXPECT_NE(StandardPlayForms().Has(code), without.contains(kind)) << int(code);
    }
}

TEST(PlayFormTableTest, CreatesThePlayerOfAKindAndRefusesOthers)
{
    core::TManualClock clock;
    // The manual clock is put in place before any player is created, and is declared first so that
    // it outlives the scope that refers to it.
    core::TScopedClock scope(clock);
    const TPlayContext context = TPlayContext::Standard();
    // The last two settings passed, true and 50, must come back as Mute and ZoomPercent below.
    const auto image = TCustomPlayForm::CreatePlayForm(StandardPlayForms(), context, true, 50,
                                                       std::uint8_t(TPlayItemType::ImageFile));
    EXPECT_EQ(image->windowTitle(), "Image File...");
    EXPECT_TRUE(image->Mute());
    EXPECT_EQ(image->ZoomPercent(), 50);
    // These four kinds share one player class, so the same title is expected for each.
    for (TPlayItemType kind : {TPlayItemType::Text, TPlayItemType::PixelText, TPlayItemType::MSWordFile,
                               TPlayItemType::MSExcelFile}) {
        const auto slide =
            TCustomPlayForm::CreatePlayForm(StandardPlayForms(), context, false, 100, std::uint8_t(kind));
        EXPECT_EQ(slide->windowTitle(), "Slide Image...");
        EXPECT_FALSE(slide->Mute());
    }
    // None of these codes has a player in the table; 255 is the largest a code can be.
    for (std::uint8_t code : {0, 2, 50, 60, 255}) {
        try {
            TCustomPlayForm::CreatePlayForm(StandardPlayForms(), context, true, 100, code);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the next code.
            ADD_FAILURE() << int(code);
        } catch (const EPreviewError &e) {
            EXPECT_EQ(e.Message(), "Wrong play info type.");
        }
    }
}

TEST(PlayFormTableTest, CreatesTheMediaFlashAndWebPlayersByKind)
{
    core::TManualClock clock;
    core::TScopedClock scope(clock);
    // GIF pictures share the player of video files, so six kinds give five different titles.
    const std::pair<TPlayItemType, const char *> players[] = {
        {TPlayItemType::VideoFile, "Video File..."},     {TPlayItemType::GifImageFile, "Video File..."},
        {TPlayItemType::VideoStream, "Video Stream..."}, {TPlayItemType::VideoSignal, "Video Signal..."},
        {TPlayItemType::FlashFile, "Flash File..."},     {TPlayItemType::Web, "WebPlayForm"}};
    for (const auto &[kind, title] : players) {
        // Players are only constructed here, without an item, and each is freed at the end of its
        // pass.
        const auto player = TCustomPlayForm::CreatePlayForm(StandardPlayForms(), TPlayContext::Standard(), true, 100,
                                                            model::PlayItemTypeCode(kind));
        EXPECT_EQ(player->windowTitle(), title);
    }
}

}  // namespace
}  // namespace preview
