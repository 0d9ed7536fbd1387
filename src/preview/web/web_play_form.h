// The player of web pages (kind 8): a QWebEngineView over the client area,
// made at the first Play and kept for the later web items of the window.
// With AspectRatio 0 (the source is an address) it loads
// QUrl::fromUserInput(FileName); with another source nothing is loaded and
// the view keeps what it showed. The item finishes at the first 100 ms tick
// after more than StayTime whole seconds, whatever the page did: one that
// fails to load shows WebEngine's error page for the stay time. Stop ends
// the wait and leaves the page on screen.
//
// WebEngine's start-up settings: see web_engine_environment.h.
#pragma once

#include "preview/player/custom_play_form.h"
#include "preview/player/play_time_check.h"

class QWebEngineView;

namespace preview {

class TWebPlayForm : public TCustomPlayForm {
    Q_OBJECT
public:
    TWebPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TWebPlayForm() override;

    // Null before the first Play.
    QWebEngineView *Browser() const { return Browser_; }
    int StayTime() const { return StayTime_; }

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QWebEngineView *Browser_ = nullptr;
    int StayTime_ = 0;
    TPlayTimeCheck Timer1_;
};

}  // namespace preview
