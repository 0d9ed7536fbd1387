// A player that draws its own picture, made from the standard table for one
// kind, parented to a host that records what the player posts (finished,
// late failures), sized to a window of the given terminal size at a zoom on a
// screen of an orientation, under the manual clock.
#pragma once

#include <QWidget>

#include <functional>

#include "preview/drawn/drawn_play_form.h"
#include "preview_test_support.h"

namespace previewtest {

class TPostRecorder : public QWidget {
public:
    int Finished = 0;
    QStringList Failures;

protected:
    bool event(QEvent *e) override;
};

class DrawnPlayerTest : public PreviewTest {
protected:
    // Makes the player of Kind for a window of Width x Height terminal pixels.
    preview::TDrawnPlayForm &Open(model::TPlayItemType Kind, int Width, int Height, int Zoom = 100,
                                  std::uint8_t Orientation = 0);
    model::TPlayItem *Add(model::TPlayItemType Kind, int StayTime = 5);
    void Play(model::TPlayItem *Item) { Player->Play(*Window, *Item); }
    // Serves events until Done holds (a worker's reply on a loopback peer);
    // false after TimeoutMs of real time.
    bool WaitUntil(const std::function<bool()> &Done, int TimeoutMs = 10000);
    // The picture on screen (the widget's grab).
    QImage Shot() const { return Rgb(Player->grab().toImage()); }

    std::unique_ptr<TProject> Project;
    model::TWindowItem *Window = nullptr;
    TPostRecorder Host;
    std::unique_ptr<preview::TCustomPlayForm> Form;
    preview::TDrawnPlayForm *Player = nullptr;
};

}  // namespace previewtest
