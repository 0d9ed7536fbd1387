/*
 * Shows a web page in one browser view that is created on the first play and reused afterwards,
 * and reports the item finished by time alone.
 */
#include "preview/web/web_play_form.h"

#include <QWebEngineView>

#include "model/play_item.h"

namespace preview {

TWebPlayForm::TWebPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TCustomPlayForm(Context, Mute, ZoomPercent), Timer1_(*Context.Clock, [this] { NotifyFinished(); })
{
    setWindowTitle(QStringLiteral("WebPlayForm"));
}

TWebPlayForm::~TWebPlayForm() = default;

void TWebPlayForm::PlayItem(model::TWindowItem &, const model::TPlayItem &PlayItem)
{
    // Ends the previous item's wait before StayTime_ changes, because the timer's check reads that
    // member at each call and holds no copy.
    Timer1_.Stop();
    if (!Browser_) {
        Browser_ = new QWebEngineView(this);
        Browser_->setGeometry(rect());
        Browser_->show();
    }
    if (PlayItem.AspectRatio() == 0)
        Browser_->load(QUrl::fromUserInput(PlayItem.FileName()));
    StayTime_ = PlayItem.StayTime();
    Timer1_.Start([this](qint64 elapsed) { return TPlayTimeCheck::MoreThanWholeSeconds(elapsed, StayTime_); });
}

void TWebPlayForm::StopItem() { Timer1_.Stop(); }

void TWebPlayForm::resizeEvent(QResizeEvent *e)
{
    TCustomPlayForm::resizeEvent(e);
    if (Browser_)
        Browser_->setGeometry(rect());
}

}  // namespace preview
