// The LED brightness window, on two tabs. "Device": the controller list and
// the picture of LINSN, DBSTAR, NOVASTAR, MOONCELL or SANSI. "Brightness":
// the control type and its panel (manual bars, the schedule list with its
// period editor, or the sensor type and the ten vertical band bars, whose
// position is 100 minus the band's brightness, with "Reset"). Controller
// NONE forces control None and disables the control list. The manual value
// label follows its bar. Every edit, the periods' brightness and contrast
// too, goes through the document's setters. Title word "Led".
#pragma once

#include <array>

#include "settings/led_file.h"
#include "settings/ui/setting_edit_form.h"

class QComboBox;
class QLabel;
class QSlider;
class QTimeEdit;

namespace settings::ui {

class TSettingListPanel;

class TLedEditForm : public TKindEditForm<TLedManager> {
public:
    TLedEditForm(TLedManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    QWidget *NewDeviceTab();
    QWidget *NewBrightnessTab();
    QWidget *NewManualPanel(QWidget *parent);
    QWidget *NewSchedulePanel(QWidget *parent);
    QWidget *NewSensorPanel(QWidget *parent);
    void ShowPicture(int code);
    void UpdatePanels();
    void ShowPeriod(int row);
    void StorePeriod();
    void ShowBand(int band);

    QComboBox *cbbDevice_;
    std::array<QLabel *, 5> pictures_{};
    QComboBox *cbbControl_;
    QWidget *pnlManual_;
    QWidget *pnlSchedule_;
    QWidget *pnlSensor_;
    QSlider *trbBrightness_;
    QSlider *trbContrast_;
    QLabel *lblBrightness_;
    TSettingListPanel *panel_;
    QTimeEdit *dtpStart_;
    QTimeEdit *dtpStop_;
    QSlider *trbPeriodBrightness_;
    QSlider *trbPeriodContrast_;
    QComboBox *cbbSensor_;
    std::array<QSlider *, TLedFile::BandCount> trbBands_{};
    std::array<QLabel *, TLedFile::BandCount> lblBands_{};
};

}  // namespace settings::ui
