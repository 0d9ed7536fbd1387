// The schedule calendar pane: the week's range as a label, "Today", "<" and
// ">" to choose the week, and the calendar panel with a popup menu ("New
// Script...", "Modify Script...", "Delete Script"). In a pane narrower than
// its design (256 pixels of controls) ">" keeps to the right edge and the
// week range takes a smaller type, so every control stays in view.
//
// The week starts on a Sunday: at creation and on "Today" the Sunday before
// the Monday of the current week (from the suite's clock), so on a Sunday the
// week that ended the day before. SetRegion (called whenever the project
// tree's selection changes) shows the region's schedules with the schedule
// selected; OnScriptSelected reports the schedule of a pressed block.
//
// The popup commands act on the shown region and the first selected
// schedule through the model's dialogs (with the panel as owner); their
// errors reach the application's exception handler. Interface thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;

namespace core {
class TFormTranslator;
}

namespace model {
class TProjectNotifier;
class TRegionItem;
class TScriptItem;
}  // namespace model

namespace workspace {

class TCalendarPanel;

class TCalendarForm : public QWidget {
    Q_OBJECT
public:
    // The calendar follows the schedules through the project's notifier.
    explicit TCalendarForm(model::TProjectNotifier &notifier, QWidget *parent = nullptr);
    ~TCalendarForm() override;

    void SetRegion(model::TRegionItem *region, model::TScriptItem *script);

    // A confirmed new schedule gets the program "New Program".
    model::TScriptItem *NewScript();
    bool ModifyScript();
    bool DeleteScript();

    double WeekStart() const { return weekStart_; }
    TCalendarPanel *Panel() const { return panel_; }
    QMenu *PopupMenu() const { return popup_; }

    std::function<void(TCalendarForm *sender, model::TScriptItem *script)> OnScriptSelected;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *AddButton(const char *name, const QString &caption, const QRect &geometry);
    void PlaceWeekControls();
    // The week range in the form's type, or a smaller one until it fits.
    void FitWeekLabel();
    void SetWeekStart(double weekStart);

    double weekStart_ = 0;
    model::TRegionItem *region_ = nullptr;
    model::TScriptItem *script_ = nullptr;
    QLabel *picture_ = nullptr;
    QLabel *weekLabel_ = nullptr;
    QPushButton *next_ = nullptr;
    TCalendarPanel *panel_ = nullptr;
    QMenu *popup_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace workspace
