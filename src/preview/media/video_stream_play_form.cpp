/*
 * Opens the item's address through the media functions of the base and ends the item by time
 * alone. PlayItem first runs StopItem, so an earlier check cannot finish the new item.
 */
#include "preview/media/video_stream_play_form.h"

#include "model/play_item.h"

namespace preview {

TVideoStreamPlayForm::TVideoStreamPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TMediaPlayForm(Context, Mute, ZoomPercent), Timer1_(*Context.Clock, [this] { NotifyFinished(); })
{
    setWindowTitle(QStringLiteral("Video Stream..."));
}

TVideoStreamPlayForm::~TVideoStreamPlayForm() { StopItem(); }

void TVideoStreamPlayForm::PlayItem(model::TWindowItem &, const model::TPlayItem &PlayItem)
{
    StopItem();
    NewItem(PlayItem.AspectRatio());
    OpenMedia(QUrl::fromUserInput(PlayItem.FileName()), PlayItem.FileName());
    PlayTime_ = PlayItem.PlayTime();
    // Runs from here without waiting for a picture, so loading time counts as play time.
    Timer1_.Start([this](qint64 elapsed) { return TPlayTimeCheck::MoreThanWholeSeconds(elapsed, PlayTime_); });
}

void TVideoStreamPlayForm::StopItem()
{
    Timer1_.Stop();
    CloseMedia();
}

}  // namespace preview
