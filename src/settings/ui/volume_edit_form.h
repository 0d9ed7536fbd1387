// The volume window: the list of time windows ("Time" as "start - stop" long
// time texts, "Level" the volume), two time pickers and a 0..100 track bar
// for the selected one, on the list pattern of TSettingListPanel. Title word
// "Volume".
#pragma once

#include "settings/volume_file.h"
#include "settings/ui/setting_edit_form.h"

class QSlider;
class QTimeEdit;

namespace settings::ui {

class TSettingListPanel;

class TVolumeEditForm : public TKindEditForm<TVolumeManager> {
public:
    TVolumeEditForm(TVolumeManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

    TSettingListPanel &Panel() const { return *panel_; }

protected:
    void LoadDocument() override;

private:
    void EnableItemControls(bool enable);
    void ShowItem(int index);
    void StoreItem();
    void ControlChanged();

    TSettingListPanel *panel_;
    QTimeEdit *dtp1_;
    QTimeEdit *dtp2_;
    QSlider *trb1_;
};

}  // namespace settings::ui
