/*
 * Gives the moving-text base a direction and a speed but no text, so the background stands alone
 * while the base counts passes or time.
 */
#include "preview/text/rss_text_play_form.h"

#include <algorithm>

#include "model/play_item.h"

namespace preview {

TRSSTextPlayForm::TRSSTextPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TMovingTextPlayForm(Context, Mute, ZoomPercent, QStringLiteral("RSS Text..."))
{
}

TRSSTextPlayForm::~TRSSTextPlayForm() = default;

TMovingTextPlayForm::TSetup TRSSTextPlayForm::Setup(const model::TPlayItem &PlayItem) const
{
    TSetup setup;
    setup.MoveMode = PlayItem.MoveDirection();
    // The floor lets a pass in modes 1 and 2 end even at speed 0.
    setup.Step = std::max(double(PlayItem.MoveSpeed() * ZoomPercent()) / 100 / 50, 0.001);
    return setup;
}

}  // namespace preview
