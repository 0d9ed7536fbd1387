/*
 * Runs a list of play items through one embedded player at a time. Starting a list plays its first
 * item; from then on the player's posted finish or failure events drive PlayNext, which picks the
 * item, has the player swapped if the kind differs, and asks OnLoop at the end of the list. State
 * changes go to the parent as posted events, handled after the current call has returned to the
 * event loop.
 */
#include "preview/preview_window_form.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "core/log_manager.h"
#include "model/play_item.h"
#include "model/window_item.h"
#include "preview/player/custom_play_form.h"
#include "preview/player/preview_errors.h"
#include "preview/player/preview_messages.h"

namespace preview {

namespace {

void WriteLog(const QString &message)
{
    if (core::LogManager)
        core::LogManager->WriteLog(message);
}

}  // namespace

TPreviewWindowForm::TPreviewWindowForm(QWidget *AOwner, int ZoomPercent, model::TWindowItem *WindowItem,
                                       const TPreviewServices &Services)
    : QWidget(AOwner, Qt::FramelessWindowHint), ZoomPercent_(ZoomPercent), WindowItem_(WindowItem),
      Services_(Services)
{
    setWindowTitle(QStringLiteral("Preview..."));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

TPreviewWindowForm::~TPreviewWindowForm() = default;

void TPreviewWindowForm::PlayWindow()
{
    QList<model::TPlayItem *> list;
    for (int i = 0; i < WindowItem_->GetPlayCount(); ++i)
        list.append(WindowItem_->GetPlay(i));
    StartList(list);
}

void TPreviewWindowForm::PlayItems(const QList<model::TPlayItem *> &List) { StartList(List); }

void TPreviewWindowForm::StartList(const QList<model::TPlayItem *> &List)
{
    PlayList_ = List;
    // PlayNext increments first, so -1 makes it begin at item 0.
    PlayIndex_ = -1;
    PlayNext();
    SetState(TPreviewState::Playing);
}

void TPreviewWindowForm::Stop()
{
    if (Player_) {
        Player_->Stop();
        FreePlayer();
        // Kind 0 stands for no player, so the next item of the old kind gets a new one created.
        PlayerKind_ = 0;
    }
    PlayList_.clear();
    SetState(TPreviewState::Stopped);
}

bool TPreviewWindowForm::PlayNext()
{
    if (PlayList_.isEmpty()) {
        SetState(TPreviewState::Stopped);
        return false;
    }
    ++PlayIndex_;
    if (PlayIndex_ >= PlayList_.size()) {
        if (!DoLoop()) {
            SetState(TPreviewState::Stopped);
            return false;
        }
        PlayIndex_ = 0;
        SetState(TPreviewState::Looped);
    }
    const int count = int(PlayList_.size());
    // Tries each item at most once, wrapping without asking OnLoop: with three items and
    // PlayIndex_ 2 the order is 2, 0, 1. PlayIndex_ takes on the index of the one that starts.
    for (int tried = 0; tried < count; ++tried) {
        const int index = (PlayIndex_ + tried) % count;
        model::TPlayItem *item = PlayList_[index];
        try {
            PreparePlayer(item->PlayItemType());
            if (!Player_)
                return false;
            Player_->Play(*WindowItem_, *item);
            PlayIndex_ = index;
            return true;
        } catch (const platform::Exception &e) {
            WriteLog(e.Message());
        }
    }
    return false;
}

bool TPreviewWindowForm::DoLoop()
{
    bool Continue = false;
    if (OnLoop)
        OnLoop(this, Continue);
    return Continue;
}

void TPreviewWindowForm::PreparePlayer(std::uint8_t Kind)
{
    if (Kind != PlayerKind_) {
        if (Player_) {
            Player_->Stop();
            FreePlayer();
        }
        // Set before the player is created: if creation throws, a following item of this kind
        // fails at the check below instead of trying to create it again.
        PlayerKind_ = Kind;
        std::unique_ptr<TCustomPlayForm> player = TCustomPlayForm::CreatePlayForm(
            *Services_.Players, Services_.Context, true, ZoomPercent_, Kind);
        player->hide();
        // Without the Qt::Window flag the player is embedded as a child instead of standing as a
        // top-level window; changing the parent hides it, hence the show() afterwards.
        player->setParent(this, player->windowFlags() & ~Qt::Window);
        player->setGeometry(rect());
        player->show();
        player->installEventFilter(this);
        Player_ = std::move(player);
        return;
    }
    if (!Player_)
        throw EPreviewError("Play form not created yet.");
}

void TPreviewWindowForm::FreePlayer()
{
    if (Player_)
        Player_->removeEventFilter(this);
    Player_.reset();
}

void TPreviewWindowForm::SetState(TPreviewState S)
{
    if (S == State_)
        return;
    State_ = S;
    // Posted, not sent: the parent's handler can end the program and free this window, which must
    // not happen while its own code is still running.
    if (QWidget *parent = parentWidget())
        QCoreApplication::postEvent(parent, new QEvent(WM_PREVIEWSTATE));
}

bool TPreviewWindowForm::event(QEvent *e)
{
    if (e->type() == WM_PLAYFINISHED || e->type() == PlayFailedEvent()) {
        const auto *posted = static_cast<const TGenerationEvent *>(e);
        // An event queued by an earlier Play of the same player carries an old generation and is
        // dropped, or it would skip the item now playing.
        if (Player_ && posted->Generation == Player_->Generation()) {
            if (e->type() == PlayFailedEvent())
                WriteLog(posted->Message);
            PlayNext();
        }
        return true;
    }
    return QWidget::event(e);
}

bool TPreviewWindowForm::eventFilter(QObject *watched, QEvent *e)
{
    if (Player_ && watched == Player_.get()) {
        const TMouseEvent *handler = nullptr;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            handler = &OnMouseDown;
            break;
        case QEvent::MouseMove:
            handler = &OnMouseMove;
            break;
        case QEvent::MouseButtonRelease:
            handler = &OnMouseUp;
            break;
        default:
            break;
        }
        // Without a handler the event goes on to the player; with one it is consumed. The player
        // fills the window, so its coordinates serve as the window's.
        if (handler && *handler) {
            const auto *mouse = static_cast<const QMouseEvent *>(e);
            const QPoint at = mouse->position().toPoint();
            (*handler)(this, mouse->button(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TPreviewWindowForm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (Player_)
        Player_->setGeometry(rect());
}

}  // namespace preview
