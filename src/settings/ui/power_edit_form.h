// The power-control window: the device list with the LINSN and SANSI
// controller pictures, and three window rows (a box, the on and off time
// pickers, seven weekday boxes). A row's pickers are enabled while its box
// is ticked; its weekday boxes only while ticked and the device is VQ-S15 or
// VQ-S16. Ticking or clearing a row's box first sets its seven weekday boxes
// alike, then stores the box. The controls are filled each time the window is
// shown and on the manager's OnChange, not at creation. Title word "Power".
#pragma once

#include <array>

#include "settings/power_file.h"
#include "settings/ui/setting_edit_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTimeEdit;

namespace settings::ui {

class TPowerEditForm : public TKindEditForm<TPowerManager> {
public:
    TPowerEditForm(TPowerManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    struct TRow {
        QCheckBox *check = nullptr;
        QTimeEdit *onTime = nullptr;
        QTimeEdit *offTime = nullptr;
        std::array<QCheckBox *, 7> days{};
    };

    QWidget *NewRow(int window, QWidget *parent);
    void ShowPictures(int code);
    void StoreDateWeek(int window);
    void UpdateControlStates();

    QComboBox *cbbDevice_;
    QLabel *imgLinsn_;
    QLabel *imgSansi_;
    std::array<TRow, TPowerFile::WindowCount> rows_;
};

}  // namespace settings::ui
