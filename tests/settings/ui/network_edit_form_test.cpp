// The network window: panels by mode, DHCP emptying the address boxes and
// values, the interval box, the store order up to a bad interval, masked
// passwords and one that cannot be read here, and New keeping everything but
// the periods.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/ui/dorun_application.h"
#include "core/ui/field_color.h"
#include "setting_window_fixture.h"
#include "settings/ui/network_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TNetworkManager;
using settings::ui::TNetworkEditForm;
using workspacetest::Child;

// Checks that the network window and its document follow each other: edits are stored, opened
// files fill the boxes, and exported packages are read back. A change in one box stores the others
// too, in a fixed order with the reboot interval last, and several tests build on this. TearDown
// resets the exception handler because one test installs a handler that refers to its own local
// list.
class NetworkEditFormTest : public KindWindowFixture<TNetworkManager, TNetworkEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(false);
        mode = Child<QComboBox>(form.get(), "cmbMode");
    }
    void TearDown() override
    {
        core::TDorunApplication::SetExceptionHandler({});
        KindWindowFixture::TearDown();
    }
    QLineEdit *Box(const char *name) const { return Child<QLineEdit>(form.get(), name); }
    QComboBox *List(const char *name) const { return Child<QComboBox>(form.get(), name); }
    bool Shown(const char *panel) const { return !Child<QWidget>(form.get(), panel)->isHidden(); }
    settings::TNetworkFile &Doc() const { return manager->SettingsFile(); }

    QComboBox *mode = nullptr;
};

TEST_F(NetworkEditFormTest, DefaultDocumentShowsTheLanPanelWithDhcp)
{
    EXPECT_EQ(form->windowTitle(), "Network - " + manager->GetFileName());
    EXPECT_EQ(mode->currentText(), "LAN");
    EXPECT_TRUE(Shown("pnlLan"));
    EXPECT_FALSE(Shown("pnlWifi"));
    EXPECT_FALSE(Shown("pnlWcdma"));
    // DHCP locks the LAN address, while the confirm server does not depend on it and stays open.
    EXPECT_FALSE(Box("edtLanAddress")->isEnabled());
    EXPECT_TRUE(Box("edtConfirmServer")->isEnabled());
    EXPECT_EQ(Box("edtConfirmServer")->text(), settings::DefaultConnectionConfirmServer);
    // The interval is kept in seconds and shown as a time: 1800 becomes 00:30:00.
    EXPECT_EQ(Box("edtRebootInterval")->text(), "00:30:00");
    EXPECT_EQ(Box("edtWifiPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Box("edtWcdmaPassword")->echoMode(), QLineEdit::Password);
    mode->setCurrentIndex(0);
    EXPECT_FALSE(Shown("pnlLan"));
    // The index in the list is itself the stored mode.
    EXPECT_EQ(Doc().NetworkMode(), 0);
    mode->setCurrentIndex(3);
    EXPECT_TRUE(Shown("pnlWcdma"));
}

TEST_F(NetworkEditFormTest, ChoosingDhcpEmptiesTheAddressBoxesAndValues)
{
    List("cmbLanType")->setCurrentIndex(1);
    EXPECT_TRUE(Box("edtLanAddress")->isEnabled());
    Box("edtLanAddress")->setText("10.0.0.2");
    Box("edtLanDNS2")->setText("10.0.0.53");
    EXPECT_EQ(Doc().LanAddress(), "10.0.0.2");
    EXPECT_EQ(Doc().LanDns2(), "10.0.0.53");
    // Type 0 is DHCP. Choosing it erases the addresses instead of just hiding them, so switching
    // back to type 1 below finds the box empty.
    List("cmbLanType")->setCurrentIndex(0);
    EXPECT_FALSE(Box("edtLanAddress")->isEnabled());
    EXPECT_EQ(Box("edtLanAddress")->text(), "");
    EXPECT_EQ(Doc().LanAddress(), "");
    EXPECT_EQ(Doc().LanDns2(), "");
    List("cmbLanType")->setCurrentIndex(1);
    EXPECT_EQ(Box("edtLanAddress")->text(), "");
}

TEST_F(NetworkEditFormTest, OpenedWifiDhcpShowsEmptyAddressesWhileTheDocumentKeepsThem)
{
    const QString file = NewFolder("open") + "/wifi.dno";
    // Type 0 selects DHCP although an address is given, so the window has a value that it must not
    // show.
    testsupport::WriteFile(file, "[General]\r\nNetworkMode=2\r\nRebootInterval=90\r\n[Wifi]\r\nType=0\r\n"
                                 "Address=192.168.1.9\r\nPassword=old\r\n");
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    EXPECT_TRUE(Shown("pnlWifi"));
    EXPECT_EQ(Box("edtWifiAddress")->text(), "");
    EXPECT_FALSE(Box("edtWifiAddress")->isEnabled());
    // Filling the boxes must not write back: the document still has its address and does not count
    // as modified.
    EXPECT_EQ(Doc().WifiAddress(), "192.168.1.9");
    EXPECT_EQ(Box("edtWifiPassword")->text(), "old");
    // 90 seconds are 1 minute and 30 seconds.
    EXPECT_EQ(Box("edtRebootInterval")->text(), "00:01:30");
    EXPECT_FALSE(manager->GetModified());

    Box("edtRebootInterval")->setText("01:00:00");
    // One hour is 3600 seconds. The same store also writes the blank address box, and this is
    // where the kept address disappears.
    EXPECT_EQ(Doc().RebootInterval(), 3600);
    EXPECT_EQ(Doc().WifiAddress(), "");
    EXPECT_FALSE(form->windowTitle().contains("old"));
}

TEST_F(NetworkEditFormTest, AnUnreadablePasswordAsksForANewOneAndStopsTheExportUntilTyped)
{
    const QString file = NewFolder("unreadable") + "/wifi.dno";
    // The Wi-Fi password is in a protected form that cannot be read here, while the other is plain
    // text and serves as the counterexample.
    testsupport::WriteFile(file, "[General]\r\nNetworkMode=2\r\n[Wifi]\r\nSSID=home\r\n"
                                 "Password={protected-keyfile}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n"
                                 "[Wcdma]\r\nPassword=plain\r\n");
    prompts_.openChoice = file;
    Trigger(*form, "Act_OpenFile");
    // The normal background, taken from another box, is the reference for a field without a
    // request.
    const QColor window = QApplication::palette(Box("edtWifiSsid")).color(QPalette::Base);
    // Joins hint and background, so that a field's whole look is checked in one comparison.
    auto state = [](QLineEdit *box) {
        return std::pair{box->placeholderText(), box->palette().color(QPalette::Base)};
    };
    const std::pair asking{QString(TNetworkEditForm::UnreadablePasswordPrompt), core::FieldErrorColor};
    EXPECT_EQ(Box("edtWifiPassword")->text(), "");
    EXPECT_EQ(state(Box("edtWifiPassword")), asking);
    EXPECT_EQ(state(Box("edtWcdmaPassword")), std::pair(QString(), window));
    // Another change in the window keeps the request.
    Box("edtWifiSsid")->setText("office");
    EXPECT_EQ(state(Box("edtWifiPassword")), asking);

    // A destination is given, so the unreadable password is the only reason left for the export to
    // stop.
    prompts_.saveChoice = NewFolder("refused") + "/out.configure";
    try {
        form->Export();
        ADD_FAILURE() << "the export went on";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "The Wi-Fi password cannot be read on this computer: type it again.");
    }
    // The refusal has to come before anything is written to the chosen path.
    EXPECT_FALSE(QFileInfo::exists(prompts_.saveChoice));
    prompts_.saveChoice.clear();

    Box("edtWifiPassword")->setText("new key");
    // Typing takes back both the hint and the colour, and the export then goes through with the
    // new password.
    EXPECT_EQ(state(Box("edtWifiPassword")), std::pair(QString(), window));
    EXPECT_TRUE(ExportedMember(*form, "configure.xml").contains("ssid=\"office\" password=\"new key\""));
}

TEST_F(NetworkEditFormTest, BadIntervalReachesTheHandlerAfterEveryEarlierValueIsStored)
{
    QStringList errors;
    core::TDorunApplication::SetExceptionHandler([&](const std::exception &e) { errors << e.what(); });
    // The mask would not let a letter in, so it is removed to get a bad value into the box.
    Box("edtRebootInterval")->setInputMask(QString());
    Box("edtRebootInterval")->setText("x");
    Box("edtWcdmaPassword")->setText("pw");
    ASSERT_FALSE(errors.isEmpty());
    // Each store fails on the bad interval, so there may be several errors, and the last one is
    // checked.
    EXPECT_EQ(errors.last(), "\"x\" is not a valid time!");
    // The password comes before the interval in the store order, so it arrives, while the interval
    // keeps its default of 1800.
    EXPECT_EQ(Doc().WcdmaPassword(), "pw");
    EXPECT_EQ(Doc().RebootInterval(), 1800);
}

TEST_F(NetworkEditFormTest, PeriodsAndNewFileKeepingTheModeValues)
{
    mode->setCurrentIndex(2);
    Box("edtWifiSsid")->setText("home");
    Child<QPushButton>(form.get(), "btnAdd")->click();
    auto *list = Child<QTreeWidget>(form.get(), "lsv1");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "00:00:00 - 00:00:00");
    // Setting the end alone changes the selected period's row at once and leaves its start at
    // zero.
    Child<QTimeEdit>(form.get(), "dtpDisconnect")->setTime(QTime(18, 30, 5));
    EXPECT_EQ(list->topLevelItem(0)->text(0), "00:00:00 - 18:30:05");
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "WIFI home 00:00:00-18:30:05\r\n");

    // Answering No discards the changes. New drops the periods, which leaves the time boxes
    // without a period to edit, but keeps the mode and its values.
    prompts_.saveAnswer = core::TSaveAnswer::No;
    Trigger(*form, "Act_NewFile");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(mode->currentIndex(), 2);
    EXPECT_EQ(Box("edtWifiSsid")->text(), "home");
    EXPECT_FALSE(Child<QTimeEdit>(form.get(), "dtpConnect")->isEnabled());
}

}  // namespace
}  // namespace settingsuitest
