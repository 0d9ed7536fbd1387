/*
 * Draws a clock, analog or as text, and refreshes it about once a second. PlayItem reads the
 * settings of the chosen kind, notes the time and starts the timer; Timer1Timer takes a new time
 * when a full second has passed and renders. DrawPicture draws from the stored time, not from the
 * clock itself, so LastRedrawTime_ must be set before rendering.
 */
#include "preview/drawn/clock_play_form.h"

#include <QPainter>

#include "core/clock.h"
#include "core/internal_inifile.h"
#include "model/clock_settings.h"
#include "model/play_item.h"

namespace preview {

namespace {

namespace cs = model::clocksettings;

// The caller supplies the keys, so the analog and the text clock can keep separate backgrounds in
// the same settings text.
TDrawnPlayForm::TBackground ReadBackground(const core::TInternalInifile &ini, const model::TBackgroundSettings &keys)
{
    TDrawnPlayForm::TBackground background;
    background.Mode = model::ReadSetting(ini, keys.Mode);
    background.Color = model::ReadSetting(ini, keys.Color);
    background.Image = model::ReadSetting(ini, keys.Image);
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
    // A MoveSpeed of 1 selects the analog clock, any other value the text clock. Only the chosen
    // kind's settings are read below; the fields of the other kind keep their earlier values.
    Analog_ = PlayItem.MoveSpeed() == 1;
    core::TInternalInifile ini;
    ini.SetText(PlayItem.InternalText());
    using model::ReadSetting;
    if (Analog_) {
        Utility_.GraduationColor = ReadSetting(ini, cs::kGraduationColor);
        Utility_.HourNeedleColor = ReadSetting(ini, cs::kHourNeedleColor);
        Utility_.MinuteNeedleColor = ReadSetting(ini, cs::kMinuteNeedleColor);
        Utility_.ShowSecondNeedle = ReadSetting(ini, cs::kShowSecondNeedle);
        Utility_.SecondNeedleColor = ReadSetting(ini, cs::kSecondNeedleColor);
        Utility_.Text1Text = ReadSetting(ini, cs::kText1Text);
        Utility_.Text1Font = SettingsFont(ini, cs::kText1Font, Utility_.Text1Color);
        Utility_.Text2Text = ReadSetting(ini, cs::kText2Text);
        Utility_.Text2Font = SettingsFont(ini, cs::kText2Font, Utility_.Text2Color);
        SetBackground(ReadBackground(ini, cs::kAnalogBackground));
    } else {
        Text_ = ReadSetting(ini, cs::kFormatText);
        ShowOutline_ = ReadSetting(ini, cs::kShowOutline);
        OutlineColor_ = ReadSetting(ini, cs::kOutlineColor);
        Font_ = PlayerFont(ReadSetting(ini, cs::kFontName), ReadSetting(ini, cs::kFontSize));
        FontColor_ = ReadSetting(ini, cs::kFontColor);
        SetBackground(ReadBackground(ini, cs::kTextBackground));
    }
    LastRedrawTime_ = core::Clock().Now();
    // The first second is counted from here, since the rendering below already shows the current
    // time.
    LastRedrawTick_ = core::Clock().SteadyMilliseconds();
    Timer1().Start();
    DrawBackground();
    RenderPicture();
}

void TClockPlayForm::StopItem() { Timer1().Stop(); }

void TClockPlayForm::Timer1Timer()
{
    // The timer is off while the picture is rendered and starts again at the end, so the drawing
    // time is not part of the next interval.
    Timer1().Stop();
    const qint64 tick = core::Clock().SteadyMilliseconds();
    // The interval is measured on the steady clock, so a change of the system time does not upset
    // it; Now() gives the time shown. 800 ms gives 800 / 1000 = 0 and no redraw, 1000 ms gives 1
    // and a redraw.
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
    // Placeholders are expanded at each drawing and Text_ stays unchanged, so the template is
    // there again for the next second.
    DrawCentredText(Painter, Surface, Utility_.ExpandPlaceholders(Text_, LastRedrawTime_), Font_, FontColor_,
                    ShowOutline_, OutlineColor_);
}

}  // namespace preview
