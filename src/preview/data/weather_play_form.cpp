/*
 * Plays a weather report that a worker thread keeps fetching. PlayItem resets the state and starts
 * the query and the stay timer; each report comes back through HandleQueryDone, which stores it in
 * Info_ and renders again; DrawPicture then works from Info_, the settings and the icon cache.
 * Valid_ keeps DrawPicture from drawing anything until a report has arrived. The query is stopped
 * before it is replaced or the form goes away.
 */
#include "preview/data/weather_play_form.h"

#include <QPainter>

#include "core/internal_inifile.h"
#include "model/play_item.h"
#include "model/weather_settings.h"
#include "platform/program_folder.h"
#include "preview/data/weather_query_thread.h"
#include "publish/url_encode.h"
#include "render/draw_text.h"

namespace preview {

TWeatherPlayForm::TWeatherPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TDrawnPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Weather..."), 200)
{
}

// The worker's callback captures this form, so the thread is ended while the form's members still
// exist.
TWeatherPlayForm::~TWeatherPlayForm() { StopQuery(); }

QByteArray TWeatherPlayForm::RequestUrl(const QString &FileName, const QString &City, const QString &Region)
{
    return FileName.toUtf8() + "/request.php?city=" + publish::UrlEncode(City.toUtf8(), false) +
           "&Region=" + publish::UrlEncode(Region.toUtf8(), false);
}

QString TWeatherPlayForm::CityText(const QString &City, const QString &Region)
{
    return Region.isEmpty() ? City : City + "(" + Region + ")";
}

QString TWeatherPlayForm::FillTemplate(const QString &Template, const QString &CityText, const TWeatherInfo &Info)
{
    const std::pair<const char *, const QString *> placeholders[] = {
        {"%city%", &CityText},
        {"%cityname%", &Info.CityName},
        {"%condition%", &Info.ConditionText},
        {"%condition:en%", &Info.ConditionTextEn},
        {"%condition:zh_CN%", &Info.ConditionTextZhCN},
        {"%temperature%", &Info.TemperatureC},
        {"%temperature:celsius%", &Info.TemperatureC},
        {"%temperature_low%", &Info.TemperatureLowC},
        {"%temperature_low:celsius%", &Info.TemperatureLowC},
        {"%temperature_high%", &Info.TemperatureHighC},
        {"%temperature_high:celsius%", &Info.TemperatureHighC},
        {"%apparent%", &Info.TemperatureApparentC},
        {"%apparent:celsius%", &Info.TemperatureApparentC},
        {"%temperature:fahrenheit%", &Info.TemperatureF},
        {"%temperature_low:fahrenheit%", &Info.TemperatureLowF},
        {"%temperature_high:fahrenheit%", &Info.TemperatureHighF},
        {"%apparent:fahrenheit%", &Info.TemperatureApparentF},
        {"%humidity%", &Info.Humidity},
        {"%wind_direction%", &Info.WindDirection},
        {"%wind_speed%", &Info.WindSpeed},
    };
    QString text = Template;
    // Replacements run one after another over the whole text, so a value that contains a later
    // placeholder has that replaced too. The closing % keeps the names apart: %temperature% does
    // not match inside %temperature_low%.
    for (const auto &[placeholder, value] : placeholders)
        text.replace(QLatin1String(placeholder), *value, Qt::CaseInsensitive);
    return text;
}

QImage TWeatherPlayForm::LoadIcon(int Condition)
{
    return QImage(platform::BesideProgram(QStringLiteral("weather")) + WeatherIconName(Condition) + ".png");
}

void TWeatherPlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    // The old query is ended first, so two workers never poll for this form at once.
    StopQuery();
    Timer1().Stop();
    ReadOrientation(WindowItem);
    Font_ = PlayerFont(PlayItem.FontName(), PlayItem.FontSize());
    FontColor_ = PlayItem.FontColor();
    core::TInternalInifile ini;
    ini.SetText(PlayItem.InternalText());
    namespace ws = model::weathersettings;
    const QString city = model::ReadSetting(ini, ws::kCity);
    const QString region = model::ReadSetting(ini, ws::kRegion);
    ShowImage_ = model::ReadSetting(ini, ws::kShowImage);
    Content_ = model::ReadSetting(ini, ws::kContent);
    ShowOutline_ = PlayItem.ShowOutline();
    OutlineColor_ = PlayItem.OutlineColor();
    SetBackground({PlayItem.BackgroundMode(), PlayItem.BackgroundColor1(), PlayItem.BackgroundImage()});
    CityText_ = CityText(city, region);
    // A new item shows its own report only: the background until it comes.
    Valid_ = false;
    // Clearing this also drops the old condition texts, which Translate would otherwise carry over
    // if the new item's first report had an unknown condition.
    Info_ = TWeatherInfo();

    Query_ = std::make_unique<TWeatherQueryThread>(
        RequestUrl(PlayItem.FileName(), city, region), Generation(), this,
        [this](TGeneration generation, bool valid, const TWeatherInfo &info) {
            HandleQueryDone(generation, valid, info);
        });
    Query_->start();
    DrawBackground();
    RenderPicture();
    StartStay(PlayItem.StayTime());
    Timer1().Start();
}

void TWeatherPlayForm::StopItem()
{
    Timer1().Stop();
    StopQuery();
}

void TWeatherPlayForm::StopQuery()
{
    if (Query_) {
        Query_->Stop();
        Query_.reset();
    }
}

void TWeatherPlayForm::HandleQueryDone(TGeneration Generation, bool Valid, const TWeatherInfo &Info)
{
    // A report may already be queued when its thread is stopped. After the next Play its
    // generation no longer matches, and it must not overwrite the new item's data.
    if (Generation != this->Generation())
        return;
    // Info_ is passed as the previous report before it is overwritten, so its condition texts
    // survive an unknown condition.
    Info_ = TWeatherQueryThread::Translate(Info, Info_);
    Valid_ = Valid;
    RenderPicture();
}

void TWeatherPlayForm::Timer1Timer() { StayOver(); }

int TWeatherPlayForm::DrawPicture(QPainter &Painter, const QSize &Surface)
{
    using render::TDrawText;
    if (!Valid_)
        return 0;
    int top = 0;
    if (ShowImage_) {
        // Icons are loaded once per condition and kept from item to item. A missing file is cached
        // as a null image too, so the disk is not tried again at each drawing; the text then
        // starts at the top.
        auto icon = Icons_.find(Info_.Condition);
        if (icon == Icons_.end())
            icon = Icons_.insert(Info_.Condition, LoadIcon(Info_.Condition));
        if (!icon->isNull()) {
            Painter.drawImage((Surface.width() - icon->width()) / 2, 0, *icon);
            top = icon->height();
        }
    }
    const TDrawText text(FillTemplate(Content_, CityText_, Info_), Font_, Surface.width(), TDrawText::dtEditControl);
    // On a surface 400 wide, a text 300 wide gives left = 50 and a rectangle 350 wide. A wider
    // text gets a negative left, so it overhangs both sides equally.
    const int left = (Surface.width() - text.Width()) / 2;
    DrawOutlinedText(Painter, text, QRect(left, top, Surface.width() - left, Surface.height() - top), FontColor_,
                     ShowOutline_, OutlineColor_);
    return 0;
}

}  // namespace preview
