// The date filter of a setting item: "Every Day", "Every Week:" with the
// seven weekday boxes "MON" .. "SUN" (numbers 1 to 7) and "Every Month:"
// with the 31 day boxes, in a group box "Date Filter:". The lists are the
// ticked numbers, ascending, joined by ","; a filter type without its radio
// button (a hand-edited document) shows none chosen. Any click or tick
// calls OnEdited; Show fires nothing (the window shows under Updating).
#pragma once

#include <QGroupBox>
#include <QList>
#include <functional>

class QCheckBox;
class QRadioButton;

namespace settings::ui {

class TDateFilterBoxes : public QGroupBox {
public:
    explicit TDateFilterBoxes(QWidget *parent);

    // 0 every day, 1 the weekdays, 2 the month days.
    void Show(int type, const QString &week, const QString &month);
    // Every day, no box ticked.
    void Clear() { Show(0, QString(), QString()); }
    // 0 when "Every Day" is chosen, else 1 when "Every Week:" is, else 2.
    int Type() const;
    QString Week() const;
    QString Month() const;

    std::function<void()> OnEdited;

private:
    QRadioButton *rbEveryDay_;
    QRadioButton *rbEveryWeek_;
    QRadioButton *rbEveryMonth_;
    QList<QCheckBox *> weekDays_;
    QList<QCheckBox *> monthDays_;
};

}  // namespace settings::ui
