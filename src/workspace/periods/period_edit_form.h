// The page that edits one period of a schedule, a play item or a spot: the
// date type (forever or a date range), the date filter (every day, listed
// weekdays or listed days of the month) and the time type (all day or a time
// range). Hosts embed it, one page per period, in the tabs of their dialog,
// load it once and save it when the user confirms. The three period classes
// share their nine values, so one load and one save serve them all.
//
// Load fires none of the page's handlers (a picker set from code would check
// its "Date:" or "Time:" radio) but leaves the enabled states following the
// loaded values; a code outside the known values checks no radio of its
// group. Save writes every value through the period's setters, unvalidated.
// The page holds no data of its own.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QRadioButton;
class QTimeEdit;

namespace core {
class TFormTranslator;
}

namespace model {
class TCustomPeriodItem;
}

namespace workspace {

class TPeriodEditForm : public QWidget {
    Q_OBJECT
public:
    explicit TPeriodEditForm(QWidget *parent = nullptr);
    ~TPeriodEditForm() override;

    void LoadPeriod(const model::TCustomPeriodItem &period);
    void SavePeriod(model::TCustomPeriodItem &period) const;

    // The user's clicks on the radios and changes of the pickers.
    void rdo1_1Click();
    void rdo2_1Click();
    void rdo3_1Click();
    void dtp1_1Change();
    void dtp3_1Change();

private:
    void EnableFilterBoxes();

    QRadioButton *forever_;
    QRadioButton *dateRange_;
    QDateEdit *startDate_;
    QDateEdit *stopDate_;
    QRadioButton *everyDay_;
    QRadioButton *everyWeek_;
    QRadioButton *everyMonth_;
    std::array<QCheckBox *, 7> weekBoxes_{};
    std::array<QCheckBox *, 31> dayBoxes_{};
    QRadioButton *allDay_;
    QRadioButton *timeRange_;
    QTimeEdit *startTime_;
    QTimeEdit *stopTime_;
    QButtonGroup *dateTypeGroup_;
    QButtonGroup *filterGroup_;
    QButtonGroup *timeTypeGroup_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace workspace
