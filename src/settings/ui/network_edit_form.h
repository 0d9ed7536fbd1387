// The network window: the mode list and the panel of the chosen mode (LAN,
// Wi-Fi, WCDMA; none for NONE), and the connection periods on the list
// pattern of TSettingListPanel (one column "Time": connect " - " disconnect).
// Title word "Network". Every change of the mode list or a panel control
// stores all of them in a fixed order (ApplySettingControls); while DHCP is
// chosen the connection's address boxes are disabled and emptied, which
// stores the empty texts. The passwords sit in masked boxes; one that could
// not be read on this computer shows empty in the fields' error colour with
// UnreadablePasswordPrompt until a new one is typed. An interval
// text that is no time goes to the application's exception handler with
// every value before it stored.
#pragma once

#include <QList>

#include "settings/network_file.h"
#include "settings/ui/setting_edit_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimeEdit;
class QWidget;

namespace core {
class TTimeEdit;
}

namespace settings::ui {

class TSettingListPanel;

class TNetworkEditForm : public TKindEditForm<TNetworkManager> {
public:
    TNetworkEditForm(TNetworkManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

    static constexpr const char *UnreadablePasswordPrompt = "Cannot be read on this computer: type it again.";

    TSettingListPanel &Panel() const { return *panel_; }

protected:
    void LoadDocument() override;

private:
    QWidget *CreateLanPanel(QWidget *parent);
    QWidget *CreateWifiPanel(QWidget *parent);
    QWidget *CreateWcdmaPanel(QWidget *parent);
    void ApplySettingControls();
    void ShowPasswordStates();
    void ShowPanels(int mode);
    void EnableAddresses(const QList<QLineEdit *> &boxes, bool enable, bool emptyDisabled);
    void EnablePeriodControls(bool enable);
    void ShowPeriod(int index);
    void StorePeriod(int index);

    TSettingListPanel *panel_;
    QComboBox *cmbMode_;
    QWidget *pnlLan_, *pnlWifi_, *pnlWcdma_;
    QComboBox *cmbLanType_;
    QList<QLineEdit *> lanAddresses_;
    QLineEdit *edtConfirmServer_;
    QComboBox *cmbWifiProtocol_;
    QLineEdit *edtWifiSsid_, *edtWifiPassword_;
    QComboBox *cmbWifiType_;
    QList<QLineEdit *> wifiAddresses_;
    QComboBox *cmbWcdmaDevice_;
    QLineEdit *edtWcdmaApn_, *edtWcdmaUsername_, *edtWcdmaPassword_;
    QCheckBox *chkReboot_;
    core::TTimeEdit *edtRebootInterval_;
    QTimeEdit *dtpConnect_, *dtpDisconnect_;
};

}  // namespace settings::ui
