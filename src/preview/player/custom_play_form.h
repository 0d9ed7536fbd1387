// The base of every preview player: a borderless black widget that shows one
// play item at a time, filling the preview window it is parented to, scaled
// by ZoomPercent (preview pixels per 100 terminal pixels).
//
// The contract a host relies on:
//  - Play(window, item) gives up what was shown, starts the item and returns
//    at once; timed work runs on clock timers and posted events. An item that
//    cannot be shown raises platform::Exception with an English message and
//    leaves the player in place for a later item of its kind.
//  - When the item has played out the player posts WM_PLAYFINISHED to its
//    parent once (NotifyFinished); an item without end never does. A failure
//    that shows only later is posted as PlayFailedEvent (NotifyFailed).
//  - Stop ends playback and timers; nothing is posted for the item after it.
//    Stop is safe when nothing plays and when called twice.
//  - Players with sound are silent while Mute; the preview always mutes.
//
// States and the calls that move between them:
//
//     stopped --Play--> playing --NotifyFinished--> finished
//        ^                 |  \--NotifyFailed--> failed
//        +------Stop-------+
//
// Every Play and Stop takes a new generation (preview_messages.h); the events
// a player posts carry the generation of the Play they belong to, and the host
// drops those whose generation is no longer the player's (a late finished).
//
// Players see their TPlayContext and the items, never their host. Interface
// thread only.
#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

#include "preview/player/play_context.h"
#include "preview/player/preview_messages.h"

namespace model {
class TPlayItem;
class TWindowItem;
}  // namespace model

namespace preview {

class TPlayFormTable;

class TCustomPlayForm : public QWidget {
    Q_OBJECT
public:
    TCustomPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TCustomPlayForm() override;

    // The player of the kind from the table: raises "Wrong play info type."
    // for a kind the table has no player for; never returns null.
    static std::unique_ptr<TCustomPlayForm> CreatePlayForm(const TPlayFormTable &Players,
                                                           const TPlayContext &Context, bool Mute,
                                                           int ZoomPercent, std::uint8_t Kind);

    bool Mute() const { return Mute_; }
    int ZoomPercent() const { return ZoomPercent_; }
    TGeneration Generation() const { return Generation_; }

    void Play(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem);
    void Stop();

protected:
    virtual void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) = 0;
    virtual void StopItem() = 0;

    // Posts WM_PLAYFINISHED, with the current generation, to the parent.
    void NotifyFinished();
    // Posts the late failure of the current item, with its message, to the parent.
    void NotifyFailed(const QString &Message);

    const TPlayContext &Context() const { return Context_; }

private:
    void PostToParent(QEvent::Type type, const QString &message);

    TPlayContext Context_;
    bool Mute_;
    int ZoomPercent_;
    TGeneration Generation_ = 0;
};

}  // namespace preview
