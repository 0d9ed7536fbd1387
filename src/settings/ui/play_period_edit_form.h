// The play-period window: the list of periods ("Start Time", "Stop Time" as
// long time texts) and two time pickers for the selected one, on the list
// pattern of TSettingListPanel. Title word "PlayPeriod"; the title is
// rebuilt after a language change.
#pragma once

#include "settings/play_period_file.h"
#include "settings/ui/setting_edit_form.h"

class QTimeEdit;

namespace settings::ui {

class TSettingListPanel;

class TPlayPeriodEditForm : public TKindEditForm<TPlayPeriodManager> {
public:
    TPlayPeriodEditForm(TPlayPeriodManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

    TSettingListPanel &Panel() const { return *panel_; }

protected:
    void LoadDocument() override;

private:
    void EnableItemControls(bool enable);
    void ShowItem(int index);
    void StoreItem();

    TSettingListPanel *panel_;
    QTimeEdit *dtp1_;
    QTimeEdit *dtp2_;
};

}  // namespace settings::ui
