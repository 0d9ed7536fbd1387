// Small helpers the setting windows share for their controls: days-based
// times and dates into and out of Qt's pickers, and a labelled row.
#pragma once

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimeEdit>
#include <algorithm>

#include "core/date_time_text.h"
#include "core/time_utility.h"
#include "core/ui/field_color.h"

namespace settings::ui {

template <class T>
T *Named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QTimeEdit *NewTimePicker(QWidget *parent, const char *name)
{
    auto *picker = Named(new QTimeEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return picker;
}

inline QDateEdit *NewDatePicker(QWidget *parent, const char *name)
{
    auto *picker = Named(new QDateEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    picker->setCalendarPopup(true);
    return picker;
}

inline double PickerTime(const QTimeEdit *picker) { return core::TimeToDays(picker->time()); }
inline void SetPickerTime(QTimeEdit *picker, double days) { picker->setTime(core::DaysToTime(days)); }
inline double PickerDate(const QDateEdit *picker) { return core::DateToDays(picker->date()); }
inline void SetPickerDate(QDateEdit *picker, double days) { picker->setDate(core::DaysToDate(days)); }

inline QString LongTimeText(double days) { return core::FormatDateTime(QString::fromLatin1(core::kLongTimeFormat), days); }

// Seconds as hours:minutes:seconds in a masked edit: hours of one or two
// digits, more when the value has them, so that showing a value never
// changes it.
inline void ShowSeconds(QLineEdit *edit, int seconds)
{
    const QString text = core::TTimeUtility::SecondsToStr(seconds);
    const int hourDigits = std::max<int>(2, static_cast<int>(text.indexOf(QLatin1Char(':'))));
    // Qt's mask digits: "0" may stay blank, "9" must be given.
    edit->setInputMask(QLatin1Char('0') + QString(hourDigits - 1, QLatin1Char('9')) + QStringLiteral(":99:99;_"));
    edit->setText(text);
}

// Enabled editors on the window colour, disabled ones on the button face.
inline void EnableEditor(QWidget *editor, bool enable)
{
    editor->setEnabled(enable);
    core::SetFieldColor(editor, enable);
}

}  // namespace settings::ui
