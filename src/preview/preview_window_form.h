// Plays the items of one program window one after another through the
// players of their kinds, creating a player when the kind changes and
// reusing it for consecutive items of one kind. Used by the program preview
// and the window editor, which place it where the window lies (its bounds
// are the window rectangle times ZoomPercent / 100).
//
// States (TPreviewState) and the calls that move between them; every change
// is posted to the parent as WM_PREVIEWSTATE, an unchanged state posts nothing:
//
//     Stopped --PlayWindow/PlayItems--> Playing --first wrap--> Looped
//     Playing/Looped --OnLoop declines, Stop--> Stopped
//
// A player's WM_PLAYFINISHED (or late failure) moves on to the next item only
// when it carries the generation of the player's current Play. An item that
// cannot be played is logged (its message alone, core::LogManager) and the
// next one tried; when every item fails the window shows nothing new.
// OnLoop, asked when the last item has played, answers whether the list
// starts over; unassigned it answers false. The mouse events of the player
// are fired as the window's own, with the window as sender.
//
// Owns the list (not the items) and the player; the window item is not owned.
// Interface thread only.
#pragma once

#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "preview/preview_services.h"

namespace model {
class TPlayItem;
class TWindowItem;
}  // namespace model

namespace preview {

class TCustomPlayForm;

enum class TPreviewState : std::uint8_t { Stopped = 0, Playing = 1, Looped = 2 };

class TPreviewWindowForm : public QWidget {
    Q_OBJECT
public:
    using TLoopEvent = std::function<void(QObject *Sender, bool &Continue)>;
    using TMouseEvent = std::function<void(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                           int X, int Y)>;

    TPreviewWindowForm(QWidget *AOwner, int ZoomPercent, model::TWindowItem *WindowItem,
                       const TPreviewServices &Services = TPreviewServices::Standard());
    ~TPreviewWindowForm() override;

    int ZoomPercent() const { return ZoomPercent_; }
    model::TWindowItem *WindowItem() const { return WindowItem_; }
    TPreviewState State() const { return State_; }
    const QList<model::TPlayItem *> &PlayList() const { return PlayList_; }
    int PlayIndex() const { return PlayIndex_; }
    TCustomPlayForm *Player() const { return Player_.get(); }
    std::uint8_t PlayerKind() const { return PlayerKind_; }

    // Plays the window's play list (never its spots) from the first item.
    void PlayWindow();
    // Plays a copy of the list from its first item.
    void PlayItems(const QList<model::TPlayItem *> &List);
    // Stops and frees the player and empties the list.
    void Stop();
    // Starts the next item; true when one started.
    bool PlayNext();

    TLoopEvent OnLoop;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void StartList(const QList<model::TPlayItem *> &List);
    bool DoLoop();
    void PreparePlayer(std::uint8_t Kind);
    void SetState(TPreviewState S);
    void FreePlayer();

    int ZoomPercent_;
    model::TWindowItem *WindowItem_;
    TPreviewServices Services_;
    TPreviewState State_ = TPreviewState::Stopped;
    QList<model::TPlayItem *> PlayList_;
    int PlayIndex_ = -1;
    std::unique_ptr<TCustomPlayForm> Player_;
    std::uint8_t PlayerKind_ = 0;
};

}  // namespace preview
