/*
 * Points the export folder at a fresh directory, replaces both senders with ones that append to
 * sent_, and exports a window's package, unpacks it and returns one member's bytes.
 */
#include "setting_window_fixture.h"

#include <QFileInfo>

#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {

void SettingWindowFixture::SetUp()
{
    SettingsFixture::SetUp();
    config_->ExportPath = NewFolder("export");
    senders_.SendToWeb = [this](QWidget *, const QString &path) { sent_ << "web:" + path; };
    senders_.SendToSign = [this](QWidget *, const QString &path, int mode) {
        sent_ << "sign:" + path + ":" + QString::number(mode);
    };
}

QByteArray SettingWindowFixture::ExportedMember(settings::ui::TSettingEditForm &form, const QString &member)
{
    const QString folder = NewFolder("exported");
    prompts_.saveChoice = folder + "/out.configure";
    QString message;
    // The closer is set up before Export so that it can answer the message box that would
    // otherwise wait for a click.
    workspacetest::CloseMessageBox(&message);
    form.Export();
    EXPECT_EQ(message, "File " + folder + "/out.configure been packed.");
    prompts_.saveChoice.clear();
    Unpack(folder + "/out.configure", config_->SettingsPackagePassword, folder + "/unpacked");
    return testsupport::ReadFile(folder + "/unpacked/" + member);
}

}  // namespace settingsuitest
