#include "settings/ui/network_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>

#include "core/ui/dorun_application.h"
#include "core/ui/field_color.h"
#include "core/ui/time_edit.h"
#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

namespace {

const char *const kAddressCaptions[] = {"Address:", "Netmask:", "Gateway:", "DNS1:", "DNS2:"};

QLineEdit *NewBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QFormLayout *NewForm(QWidget *panel)
{
    auto *form = new QFormLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    return form;
}

// The five address boxes "<prefix>Address" ... "<prefix>DNS2".
QList<QLineEdit *> AddAddresses(QWidget *panel, QFormLayout *form, const QString &prefix)
{
    QList<QLineEdit *> boxes;
    for (const char *caption : kAddressCaptions) {
        const QString key = QString::fromLatin1(caption).chopped(1);
        QLineEdit *box = NewBox(panel, "edt" + prefix + key);
        auto *label = new QLabel(QString::fromLatin1(caption), panel);
        label->setObjectName("lbl" + prefix + key);
        form->addRow(label, box);
        boxes << box;
    }
    return boxes;
}

// A password the document could not unprotect shows empty, on pink and
// with the request for a new one, until one is typed.
void ShowPasswordState(QLineEdit *box, bool unreadable)
{
    box->setPlaceholderText(unreadable ? QString::fromLatin1(TNetworkEditForm::UnreadablePasswordPrompt) : QString());
    if (unreadable)
        core::SetFieldErrorColor(box);
    else
        core::SetFieldColor(box, true);
}

}  // namespace

TNetworkEditForm::TNetworkEditForm(TNetworkManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TNetworkEditForm", "Network", true}, parent)
{
    resize(716, 519 + 60);
    panel_ = new TSettingListPanel("lsv1", {"Time"}, {420}, this);
    setCentralWidget(panel_);
    QWidget *area = panel_->EditorArea();
    area->setFixedWidth(289);

    auto *modeForm = new QFormLayout;
    cmbMode_ = NewChoices(area, "cmbMode", {"NONE", "LAN", "WIFI", "WCDMA"});
    modeForm->addRow(NewLabel(area, "lblMode", "Network Mode:"), cmbMode_);
    panel_->EditorLayout()->addLayout(modeForm);
    pnlLan_ = CreateLanPanel(area);
    pnlWifi_ = CreateWifiPanel(area);
    pnlWcdma_ = CreateWcdmaPanel(area);
    for (QWidget *p : {pnlLan_, pnlWifi_, pnlWcdma_})
        panel_->EditorLayout()->addWidget(p);
    panel_->EditorLayout()->addStretch(1);
    auto *line = new QFrame(area);
    line->setFrameShape(QFrame::HLine);
    panel_->EditorLayout()->addWidget(line);
    auto *periodForm = new QFormLayout;
    dtpConnect_ = NewTimePicker(area, "dtpConnect");
    dtpDisconnect_ = NewTimePicker(area, "dtpDisconnect");
    periodForm->addRow(NewLabel(area, "lblConnect", "Connect Time:"), dtpConnect_);
    periodForm->addRow(NewLabel(area, "lblDisconnect", "Disconnect Time:"), dtpDisconnect_);
    panel_->EditorLayout()->addLayout(periodForm);

    auto apply = [this] { ApplySettingControls(); };
    for (QComboBox *list : {cmbMode_, cmbLanType_, cmbWifiProtocol_, cmbWifiType_, cmbWcdmaDevice_})
        connect(list, &QComboBox::currentIndexChanged, this, apply);
    for (QLineEdit *box : lanAddresses_ + wifiAddresses_
                              + QList<QLineEdit *>{edtConfirmServer_, edtWifiSsid_, edtWifiPassword_, edtWcdmaApn_,
                                                   edtWcdmaUsername_, edtWcdmaPassword_, edtRebootInterval_})
        connect(box, &QLineEdit::textChanged, this, apply);
    connect(chkReboot_, &QCheckBox::toggled, this, apply);

    panel_->ItemCount = [this] { return Document().GetPeriodCount(); };
    panel_->RowTexts = [this](int i) {
        const TNetworkItem &item = Document().GetPeriod(i);
        return QStringList{LongTimeText(item.ConnectTime()) + " - " + LongTimeText(item.DisconnectTime())};
    };
    panel_->OnSelect = [this](int row) {
        EnablePeriodControls(row >= 0);
        ShowPeriod(row);
    };
    panel_->AddNewItem = [this] { Document().AddNewPeriod(); };
    panel_->DeleteItem = [this](int row) { Document().DeletePeriod(row); };
    for (QTimeEdit *picker : {dtpConnect_, dtpDisconnect_})
        connect(picker, &QTimeEdit::timeChanged, this, [this] {
            if (Updating() || panel_->Selected() < 0)
                return;
            StorePeriod(panel_->Selected());
            panel_->RefreshRow(panel_->Selected());
        });
    AddTranslatedList(panel_->List());
    Start();
}

QWidget *TNetworkEditForm::CreateLanPanel(QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), "pnlLan");
    QFormLayout *form = NewForm(panel);
    cmbLanType_ = NewChoices(panel, "cmbLanType", {"DHCP", "STATIC"});
    form->addRow(NewLabel(panel, "lblLanType", "Type:"), cmbLanType_);
    lanAddresses_ = AddAddresses(panel, form, "Lan");
    edtConfirmServer_ = NewBox(panel, "edtConfirmServer");
    form->addRow(NewLabel(panel, "lblConfirmServer", "Connection Confirm:"), edtConfirmServer_);
    return panel;
}

QWidget *TNetworkEditForm::CreateWifiPanel(QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), "pnlWifi");
    QFormLayout *form = NewForm(panel);
    cmbWifiProtocol_ = NewChoices(panel, "cmbWifiProtocol", {"WEP", "WPA/WPA2"});
    form->addRow(NewLabel(panel, "lblWifiProtocol", "Security Protocol:"), cmbWifiProtocol_);
    edtWifiSsid_ = NewBox(panel, "edtWifiSsid");
    form->addRow(NewLabel(panel, "lblWifiSsid", "SSID:"), edtWifiSsid_);
    edtWifiPassword_ = NewBox(panel, "edtWifiPassword");
    edtWifiPassword_->setEchoMode(QLineEdit::Password);
    form->addRow(NewLabel(panel, "lblWifiPassword", "Password:"), edtWifiPassword_);
    cmbWifiType_ = NewChoices(panel, "cmbWifiType", {"DHCP", "STATIC"});
    form->addRow(NewLabel(panel, "lblWifiType", "Type:"), cmbWifiType_);
    wifiAddresses_ = AddAddresses(panel, form, "Wifi");
    return panel;
}

QWidget *TNetworkEditForm::CreateWcdmaPanel(QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), "pnlWcdma");
    QFormLayout *form = NewForm(panel);
    cmbWcdmaDevice_ =
        NewChoices(panel, "cmbWcdmaDevice", {"U5100", "Ericsson F5521GW", "Cinterion PHS8-P", "u-blox MPCI-L210"});
    form->addRow(NewLabel(panel, "lblWcdmaDevice", "Device Type:"), cmbWcdmaDevice_);
    edtWcdmaApn_ = NewBox(panel, "edtWcdmaApn");
    form->addRow(NewLabel(panel, "lblWcdmaApn", "APN:"), edtWcdmaApn_);
    edtWcdmaUsername_ = NewBox(panel, "edtWcdmaUsername");
    form->addRow(NewLabel(panel, "lblWcdmaUsername", "Username:"), edtWcdmaUsername_);
    edtWcdmaPassword_ = NewBox(panel, "edtWcdmaPassword");
    edtWcdmaPassword_->setEchoMode(QLineEdit::Password);
    form->addRow(NewLabel(panel, "lblWcdmaPassword", "Password:"), edtWcdmaPassword_);
    auto *row = new QHBoxLayout;
    chkReboot_ = Named(new QCheckBox("Reboot when connect failed.", panel), "chkReboot");
    edtRebootInterval_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, panel), "edtRebootInterval");
    row->addWidget(chkReboot_);
    row->addWidget(edtRebootInterval_);
    form->addRow(row);
    return panel;
}

void TNetworkEditForm::LoadDocument()
{
    {
        TUpdating updating(*this);
        const TNetworkFile &d = Document();
        ShowCode(cmbMode_, d.NetworkMode());
        ShowCode(cmbLanType_, d.LanType());
        const QStringList lan{d.LanAddress(), d.LanNetmask(), d.LanGateway(), d.LanDns1(), d.LanDns2()};
        for (int i = 0; i < lanAddresses_.size(); ++i)
            lanAddresses_[i]->setText(lan[i]);
        edtConfirmServer_->setText(d.ConnectionConfirmServer());
        ShowCode(cmbWifiProtocol_, d.WifiSecurityProtocolType());
        edtWifiSsid_->setText(d.WifiSsid());
        edtWifiPassword_->setText(d.WifiPassword());
        ShowCode(cmbWifiType_, d.WifiType());
        const QStringList wifi{d.WifiAddress(), d.WifiNetmask(), d.WifiGateway(), d.WifiDns1(), d.WifiDns2()};
        for (int i = 0; i < wifiAddresses_.size(); ++i)
            wifiAddresses_[i]->setText(wifi[i]);
        ShowCode(cmbWcdmaDevice_, d.WcdmaDeviceType());
        edtWcdmaApn_->setText(d.WcdmaApn());
        edtWcdmaUsername_->setText(d.WcdmaUsername());
        edtWcdmaPassword_->setText(d.WcdmaPassword());
        ShowPasswordStates();
        chkReboot_->setChecked(d.RebootWhenConnectFailed());
        edtRebootInterval_->SetSeconds(d.RebootInterval());
        ShowPanels(d.NetworkMode());
        // The LAN texts stay while DHCP is shown; the Wi-Fi ones are emptied
        // (the document keeps them until the next change in the window).
        EnableAddresses(lanAddresses_, d.LanType() == 1, false);
        EnableAddresses(wifiAddresses_, d.WifiType() == 1, true);
    }
    panel_->Reload();
}

void TNetworkEditForm::ApplySettingControls()
{
    if (Updating())
        return;
    TNetworkFile &d = Document();
    try {
        d.SetNetworkMode(cmbMode_->currentIndex());
        d.SetLanType(cmbLanType_->currentIndex());
        d.SetLanAddress(lanAddresses_[0]->text());
        d.SetLanNetmask(lanAddresses_[1]->text());
        d.SetLanGateway(lanAddresses_[2]->text());
        d.SetLanDns1(lanAddresses_[3]->text());
        d.SetLanDns2(lanAddresses_[4]->text());
        d.SetConnectionConfirmServer(edtConfirmServer_->text());
        d.SetWifiSecurityProtocolType(cmbWifiProtocol_->currentIndex());
        d.SetWifiSsid(edtWifiSsid_->text());
        d.SetWifiPassword(edtWifiPassword_->text());
        d.SetWifiType(cmbWifiType_->currentIndex());
        d.SetWifiAddress(wifiAddresses_[0]->text());
        d.SetWifiNetmask(wifiAddresses_[1]->text());
        d.SetWifiGateway(wifiAddresses_[2]->text());
        d.SetWifiDns1(wifiAddresses_[3]->text());
        d.SetWifiDns2(wifiAddresses_[4]->text());
        d.SetWcdmaDeviceType(cmbWcdmaDevice_->currentIndex());
        d.SetWcdmaApn(edtWcdmaApn_->text());
        d.SetWcdmaUsername(edtWcdmaUsername_->text());
        d.SetWcdmaPassword(edtWcdmaPassword_->text());
        d.SetRebootWhenConnectFailed(chkReboot_->isChecked());
        d.SetRebootInterval(edtRebootInterval_->Seconds());
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
    ShowPasswordStates();
    ShowPanels(d.NetworkMode());
    EnableAddresses(lanAddresses_, d.LanType() == 1, true);
    EnableAddresses(wifiAddresses_, d.WifiType() == 1, true);
}

void TNetworkEditForm::ShowPasswordStates()
{
    ShowPasswordState(edtWifiPassword_, Document().WifiPasswordUnreadable());
    ShowPasswordState(edtWcdmaPassword_, Document().WcdmaPasswordUnreadable());
}

void TNetworkEditForm::ShowPanels(int mode)
{
    pnlLan_->setVisible(mode == 1);
    pnlWifi_->setVisible(mode == 2);
    pnlWcdma_->setVisible(mode == 3);
}

// Emptying a box runs ApplySettingControls again, which stores the empty text.
void TNetworkEditForm::EnableAddresses(const QList<QLineEdit *> &boxes, bool enable, bool emptyDisabled)
{
    for (QLineEdit *box : boxes) {
        EnableEditor(box, enable);
        if (!enable && emptyDisabled)
            box->clear();
    }
}

void TNetworkEditForm::EnablePeriodControls(bool enable)
{
    EnableEditor(dtpConnect_, enable);
    EnableEditor(dtpDisconnect_, enable);
}

void TNetworkEditForm::ShowPeriod(int index)
{
    TUpdating updating(*this);
    SetPickerTime(dtpConnect_, index >= 0 ? Document().GetPeriod(index).ConnectTime() : 0);
    SetPickerTime(dtpDisconnect_, index >= 0 ? Document().GetPeriod(index).DisconnectTime() : 0);
}

void TNetworkEditForm::StorePeriod(int index)
{
    TNetworkItem &item = Document().GetPeriod(index);
    item.SetConnectTime(PickerTime(dtpConnect_));
    item.SetDisconnectTime(PickerTime(dtpDisconnect_));
}

}  // namespace settings::ui
