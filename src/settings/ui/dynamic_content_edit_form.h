// The dynamic-content window: the list of addresses ("URL", "Time" with the
// address's times joined by ";") and, for the selected address, the URL box,
// the time picker, the list of its times and the buttons that add the
// picker's time and delete the selected one. The picker writes the selected
// time through its setter, so that change marks the document modified like
// every other edit. Title word "DynamicContent"; after a language change the
// title is not rebuilt.
#pragma once

#include "settings/dynamic_content_file.h"
#include "settings/ui/setting_edit_form.h"

class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTreeWidget;

namespace settings::ui {

class TSettingListPanel;

class TDynamicContentEditForm : public TKindEditForm<TDynamicContentManager> {
public:
    TDynamicContentEditForm(TDynamicContentManager &manager, const TSettingPackageSenders &senders,
                            QWidget *parent = nullptr);

    static QString GetTimesText(const TDynamicContentItem &Item);

protected:
    void LoadDocument() override;

private:
    TDynamicContentItem *SelectedItem() const;
    int SelectedTime() const;
    void EnableItemControls(bool enable);
    void EnableTimeControls(bool enable);
    void ShowItem(TDynamicContentItem *item);
    void LoadTimes(TDynamicContentItem *item);
    void TimeSelectionChanged();
    void AddTime();
    void DeleteTime();
    void PickerChanged();

    TSettingListPanel *panel_;
    QLineEdit *edtURL_;
    QTimeEdit *dtpTime_;
    QTreeWidget *lstTimes_;
    QPushButton *btnAddTime_;
    QPushButton *btnDeleteTime_;
};

}  // namespace settings::ui
