// The player of weather items (kind 27): the current weather of a city from
// the weather server, as an optional condition icon above a text template.
//
//  - Request: FileName + "/request.php?city=" + City + "&Region=" + Region,
//    City and Region percent-encoded as UTF-8 (publish::UrlEncode, blanks as
//    "%20"; plain names pass as they are), polled by a TWeatherQueryThread
//    started by Play and ended by Stop or the next Play.
//  - Until the first good report only the background shows; after it, the
//    last good report. The icon (share/weather/WEATHER_<CONDITION>.png, found
//    by the upper-cased name) at its own size, centred at the top when
//    ShowImage is on; below it the template (Content) with its placeholders
//    replaced in order, ignoring case, its lines unwrapped and left-aligned in
//    a block centred across the surface, outlined when ShowOutline is on.
//  - Once more whole seconds than StayTime have passed since Play (200 ms
//    tick) the item has played out and finished is posted, once per Play.
#pragma once

#include <QFont>
#include <QHash>

#include <memory>

#include "preview/data/weather_info.h"
#include "preview/drawn/drawn_play_form.h"

namespace preview {

class TWeatherQueryThread;

class TWeatherPlayForm : public TDrawnPlayForm {
    Q_OBJECT
public:
    TWeatherPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TWeatherPlayForm() override;

    static QByteArray RequestUrl(const QString &FileName, const QString &City, const QString &Region);
    // The city text: City, with "(" Region ")" when Region is not empty.
    static QString CityText(const QString &City, const QString &Region);
    static QString FillTemplate(const QString &Template, const QString &CityText, const TWeatherInfo &Info);
    // The icon of a condition from the folder beside the program; null when missing.
    static QImage LoadIcon(int Condition);

    bool Valid() const { return Valid_; }
    const TWeatherInfo &Info() const { return Info_; }
    bool Querying() const { return Query_ != nullptr; }

    void HandleQueryDone(TGeneration Generation, bool Valid, const TWeatherInfo &Info);

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    int DrawPicture(QPainter &Painter, const QSize &Surface) override;
    void Timer1Timer() override;

private:
    void StopQuery();

    std::unique_ptr<TWeatherQueryThread> Query_;
    bool Valid_ = false;
    TWeatherInfo Info_;
    QString CityText_;
    bool ShowImage_ = true;
    QString Content_;
    bool ShowOutline_ = false;
    qint32 OutlineColor_ = 0;
    QFont Font_;
    qint32 FontColor_ = 0;
    QHash<int, QImage> Icons_;
};

}  // namespace preview
