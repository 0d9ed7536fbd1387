// The sensor window: "Device Type:" with the eight device names (the item
// index is the code) and, below it, the controller picture of LINSN,
// NOVASTAR or SANSI while that device is chosen. A code outside the list
// leaves it without a selection. The controls are filled each time the
// window is shown and on every change of the document; choosing the code
// already set changes nothing. Title word "Sensor"; after a language change
// only the menus are translated.
#pragma once

#include <array>

#include "settings/sensor_file.h"
#include "settings/ui/setting_edit_form.h"

class QComboBox;
class QLabel;

namespace settings::ui {

class TSensorEditForm : public TKindEditForm<TSensorManager> {
public:
    TSensorEditForm(TSensorManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    void ShowPictures();

    QComboBox *cbo1_;
    // LINSN, NOVASTAR and SANSI, codes 4 to 6.
    std::array<QLabel *, 3> pictures_{};
};

}  // namespace settings::ui
