/*
 * Wraps the item handling of the derived players in generations, so that a host can tell current
 * events from stale ones. Play and Stop take a new number before they call PlayItem or StopItem,
 * and PostToParent stamps the current number on each event.
 */
#include "preview/player/custom_play_form.h"

#include <QCoreApplication>

#include "preview/player/play_form_table.h"

namespace preview {

// The context is copied, but the clock and conversion manager it points to must outlive the
// player.
TCustomPlayForm::TCustomPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : QWidget(nullptr, Qt::FramelessWindowHint), Context_(Context), Mute_(Mute), ZoomPercent_(ZoomPercent)
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

TCustomPlayForm::~TCustomPlayForm() = default;

std::unique_ptr<TCustomPlayForm> TCustomPlayForm::CreatePlayForm(const TPlayFormTable &Players,
                                                                 const TPlayContext &Context, bool Mute,
                                                                 int ZoomPercent, std::uint8_t Kind)
{
    return Players.Find(Kind).Create(Context, Mute, ZoomPercent);
}

void TCustomPlayForm::Play(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    // Taken first, so that events posted from within PlayItem already carry it.
    Generation_ = NewGeneration();
    this->PlayItem(WindowItem, PlayItem);
}

void TCustomPlayForm::Stop()
{
    // A finish queued under generation 7 no longer matches once this moves on.
    Generation_ = NewGeneration();
    StopItem();
}

void TCustomPlayForm::NotifyFinished() { PostToParent(WM_PLAYFINISHED, QString()); }

void TCustomPlayForm::NotifyFailed(const QString &Message) { PostToParent(PlayFailedEvent(), Message); }

void TCustomPlayForm::PostToParent(QEvent::Type type, const QString &message)
{
    // Without a parent the event is dropped; once posted, it belongs to Qt.
    if (QWidget *parent = parentWidget())
        QCoreApplication::postEvent(parent, new TGenerationEvent(type, Generation_, message));
}

}  // namespace preview
