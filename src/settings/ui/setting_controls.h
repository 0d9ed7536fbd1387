// Small helpers the setting windows share for their controls: named labels,
// lists and controller pictures, a radio group's choice, days-based times and dates into and out
// of Qt's pickers.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimeEdit>

#include "core/date_time_text.h"
#include "core/ui/field_color.h"
#include "core/ui/named.h"

namespace settings::ui {

using core::Named;

inline QLabel *NewLabel(QWidget *parent, const char *name, const char *caption)
{
    return Named(new QLabel(QString::fromUtf8(caption), parent), name);
}

inline QComboBox *NewChoices(QWidget *parent, const char *name, const QStringList &items)
{
    auto *combo = Named(new QComboBox(parent), name);
    combo->addItems(items);
    return combo;
}

// Selects item number code, or none for a code outside the list (a
// hand-edited document).
inline void ShowCode(QComboBox *combo, int code) { combo->setCurrentIndex(code >= 0 && code < combo->count() ? code : -1); }

// A controller's picture, hidden until its device is chosen; the windows
// list theirs as rows of object name and resource.
struct TPictureRow {
    const char *name;
    const char *resource;
};

inline QLabel *NewPicture(QWidget *parent, const char *name, const char *resource)
{
    auto *picture = Named(new QLabel(parent), name);
    picture->setPixmap(QPixmap(QString::fromLatin1(resource)));
    picture->hide();
    return picture;
}

// Checks button number value of one group of radio buttons (siblings or a
// QButtonGroup); a value none of them stands for (a hand-edited document)
// shows none checked, which an exclusive group would refuse.
inline void ShowChoice(const QList<QRadioButton *> &buttons, int value)
{
    QButtonGroup *group = buttons.first()->group();
    if (group)
        group->setExclusive(false);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(i == value);
    }
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(true);
    if (group)
        group->setExclusive(true);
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

// Enabled editors on the window colour, disabled ones on the button face.
inline void EnableEditor(QWidget *editor, bool enable)
{
    editor->setEnabled(enable);
    core::SetFieldColor(editor, enable);
}

}  // namespace settings::ui
