#include "preview/drawn/clock_play_form.h"

#include <QPainter>

#include "core/clock.h"
#include "core/internal_inifile.h"
#include "model/play_item.h"

namespace preview {

namespace {

const QString kText = QStringLiteral("TEXT");
const QString kAnalog = QStringLiteral("ANALOG");

TDrawnPlayForm::TBackground ReadBackground(const core::TInternalInifile &ini, const QString &section)
{
    TDrawnPlayForm::TBackground background;
    background.Mode = ini.ReadInteger(section, "BackgroundMode", 0);
    background.Color = ini.ReadColor(section, "BackgroundColor", 0x000000);
    background.Image = ini.ReadString(section, "BackgroundImage", QString());
    return background;
}

}  // namespace

TClockPlayForm::TClockPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TDrawnPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Clock..."), 200)
{
}

TClockPlayForm::~TClockPlayForm() = default;

void TClockPlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    ReadOrientation(WindowItem);
    Analog_ = PlayItem.MoveSpeed() == 1;
    core::TInternalInifile ini;
    ini.SetText(PlayItem.InternalText());
    if (Analog_) {
        Utility_.GraduationColor = ini.ReadColor(kAnalog, "GraduationColor", 0xFFFFFF);
        Utility_.HourNeedleColor = ini.ReadColor(kAnalog, "HourNeedleColor", 0x000096);
        Utility_.MinuteNeedleColor = ini.ReadColor(kAnalog, "MinuteNeedleColor", 0x0000C8);
        Utility_.ShowSecondNeedle = ini.ReadBool(kAnalog, "ShowSecondNeedle", false);
        Utility_.SecondNeedleColor = ini.ReadColor(kAnalog, "SecondNeedleColor", 0x0000FF);
        Utility_.Text1Text = ini.ReadString(kAnalog, "Text1Text", QString());
        Utility_.Text1Font = SettingsFont(ini, kAnalog, "Text1", Utility_.Text1Color);
        Utility_.Text2Text = ini.ReadString(kAnalog, "Text2Text", QString());
        Utility_.Text2Font = SettingsFont(ini, kAnalog, "Text2", Utility_.Text2Color);
        SetBackground(ReadBackground(ini, kAnalog));
    } else {
        Text_ = ini.ReadString(kText, "Text", "%day%/%month%/%year% %week% %hour%:%minute% %ap%");
        ShowOutline_ = ini.ReadBool(kText, "ShowOutline", true);
        OutlineColor_ = ini.ReadColor(kText, "OutlineColor", 0x00FF00);
        Font_ = PlayerFont(ini.ReadString(kText, "FontName", "Arial"), ini.ReadInteger(kText, "FontSize", 28));
        FontColor_ = ini.ReadColor(kText, "FontColor", 0xFFFFFF);
        SetBackground(ReadBackground(ini, kText));
    }
    LastRedrawTime_ = core::Clock().Now();
    LastRedrawTick_ = core::Clock().SteadyMilliseconds();
    Timer1().Start();
    DrawBackground();
    RenderPicture();
}

void TClockPlayForm::StopItem() { Timer1().Stop(); }

void TClockPlayForm::Timer1Timer()
{
    Timer1().Stop();
    const qint64 tick = core::Clock().SteadyMilliseconds();
    if ((tick - LastRedrawTick_) / 1000 >= 1) {
        LastRedrawTick_ = tick;
        LastRedrawTime_ = core::Clock().Now();
        RenderPicture();
    }
    Timer1().Start();
}

int TClockPlayForm::DrawPicture(QPainter &Painter, const QSize &Surface)
{
    if (Analog_) {
        Utility_.SetTime(LastRedrawTime_);
        Utility_.DrawAnalogClock(Painter, Surface.width(), Surface.height());
    } else {
        DrawTextClock(Painter, Surface);
    }
    return 0;
}

void TClockPlayForm::DrawTextClock(QPainter &Painter, const QSize &Surface)
{
    DrawCentredText(Painter, Surface, Utility_.ExpandPlaceholders(Text_, LastRedrawTime_), Font_, FontColor_,
                    ShowOutline_, OutlineColor_);
}

}  // namespace preview
