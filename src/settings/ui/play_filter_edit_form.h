// The play-filter window: the list of filter entries ("Date & Time" with the
// entry's description, "Filter Text") and the editors of the selected one:
// date type and range, the day filter with seven weekday and thirty-one
// month-day boxes, time type and range, and the filter text. Any edit stores
// every editor into the entry through its setters and rewrites the row. A
// week or month list read from a file may separate its numbers by commas
// and blanks. Title word "PlayFilter"; the title is rebuilt after a language
// change.
#pragma once

#include "settings/play_filter_file.h"
#include "settings/ui/setting_edit_form.h"

class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace settings::ui {

class TDateFilterBoxes;
class TSettingListPanel;

class TPlayFilterEditForm : public TKindEditForm<TPlayFilterManager> {
public:
    TPlayFilterEditForm(TPlayFilterManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    QWidget *CreateEditors(QWidget *parent);
    void EnableItemControls(bool enable);
    void ShowItem(int index);
    void StoreItem();
    void ItemEdited();

    TSettingListPanel *panel_;
    QRadioButton *rbForever_;
    QRadioButton *rbDate_;
    QDateEdit *dtpStartDate_;
    QDateEdit *dtpStopDate_;
    TDateFilterBoxes *dateFilter_;
    QRadioButton *rbAllDay_;
    QRadioButton *rbTime_;
    QTimeEdit *dtpStartTime_;
    QTimeEdit *dtpStopTime_;
    QLineEdit *edtFilter_;
};

}  // namespace settings::ui
