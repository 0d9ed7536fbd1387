// The reboot window: the list of scheduled actions ("Type" the translated
// "Reboot" or "Shutdown", "Time" the long time text), and for the selected
// one the type list, the time picker and the date filter, on the list
// pattern of TSettingListPanel. Title word "Reboot". The date filter's
// buttons and boxes stay enabled without a selection; only the type list
// and the picker follow it.
#pragma once

#include "settings/reboot_file.h"
#include "settings/ui/setting_edit_form.h"

class QComboBox;
class QTimeEdit;

namespace settings::ui {

class TDateFilterBoxes;
class TSettingListPanel;

class TRebootEditForm : public TKindEditForm<TRebootManager> {
public:
    TRebootEditForm(TRebootManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

    TSettingListPanel &Panel() const { return *panel_; }

protected:
    void LoadDocument() override;

private:
    QString TypeText(int action) const;
    void EnableItemControls(bool enable);
    void ShowItem(int index);
    void StoreItem();
    void ItemEdited();

    TSettingListPanel *panel_;
    QComboBox *cmbType_;
    QTimeEdit *dtpTime_;
    TDateFilterBoxes *dateFilter_;
};

}  // namespace settings::ui
