/*
 * Translates between check boxes, the stored edition text and device flags, all driven by the
 * Editions table. The constructor makes a box for each row and ticks it from the setting, Save
 * reads the boxes back by the same index, and DeviceTypesOf searches a text for each row's
 * identifier. The setting changes only in Save, which ExecuteDeviceTypeSelectForm calls after OK.
 */
#include "publish/ui/export/device_type_select_form.h"

#include <QGroupBox>
#include <QStyle>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/export_package_settings.h"
#include "core/ui/edit_form_size_controller.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "publish/ui/export/choice_dialog_layout.h"

namespace publish {

using core::Named;

const QList<TDeviceTypeSelectForm::TEdition> &TDeviceTypeSelectForm::Editions()
{
    // Static, so the returned reference stays valid. The identifiers are stored in the setting:
    // renaming one would leave its box unticked for texts saved before.
    static const QList<TEdition> editions = {
        {"chkWin32", "DORUNPLAYER WIN32", "DORUNPLAYER_WIN32"},
        {"chkLinux", "DORUNPLAYER LINUX", "DORUNPLAYER_LINUX"},
        {"chkLinuxArm", "DORUNPLAYER LINUX (ARM)", "DORUNPLAYER_LINUX_ARM"},
        {"chkAndroid", "DORUNPLAYER ANDROID", "DORUNPLAYER_ANDROID"},
        {"chkXiXun", "DORUNPLAYER ASYNC K", "DORUNPLAYER_XIXUN"},
    };
    return editions;
}

bool TDeviceTypeSelectForm::Holds(const QString &deviceType, const char *id)
{
    // The bars keep one identifier from matching inside another: "|DORUNPLAYER_LINUX|" is not
    // found in "|DORUNPLAYER_LINUX_ARM|".
    return deviceType.contains(QLatin1Char('|') + QLatin1String(id) + QLatin1Char('|'));
}

TDeviceTypeFlags TDeviceTypeSelectForm::DeviceTypesOf(const QString &deviceType)
{
    // Stays 0 when no known identifier is found. Windows and Linux together give just dtPlayer;
    // adding "DORUNPLAYER_XIXUN" sets dtXiXun as well.
    TDeviceTypeFlags flags = 0;
    for (const TEdition &edition : Editions())
        if (Holds(deviceType, edition.id))
            flags |= QLatin1String(edition.id) == QLatin1String("DORUNPLAYER_XIXUN") ? dtXiXun : dtPlayer;
    return flags;
}

TDeviceTypeSelectForm::TDeviceTypeSelectForm(QWidget *owner, core::TExportPackageSettings &settings)
    : QDialog(owner), settings_(settings)
{
    setWindowTitle("Device Type...");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *boxes = new QVBoxLayout(group);
    const QIcon icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    for (const TEdition &edition : Editions()) {
        auto *box = Named(new QCheckBox(QString::fromLatin1(edition.caption), group), edition.name);
        box->setIcon(icon);
        box->setChecked(Holds(settings_.DeviceType, edition.id));
        boxes->addWidget(box);
        boxes_ << box;
    }
    LayOutChoiceDialog(this, group);
    resize(300, 240);
    new core::TEditFormSizeController(this);
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TDeviceTypeSelectForm"));
}

// Defined here because the unique pointer needs the complete TFormTranslator to delete it, and the
// header only declares that class.
TDeviceTypeSelectForm::~TDeviceTypeSelectForm() = default;

void TDeviceTypeSelectForm::Save()
{
    QString text = QStringLiteral("|");
    // Box i belongs to row i of the table. With the first and fourth ticked the text becomes
    // "|DORUNPLAYER_WIN32|DORUNPLAYER_ANDROID|".
    for (int i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked())
            text += QLatin1String(Editions()[i].id) + QLatin1Char('|');
    settings_.DeviceType = text;
}

bool ExecuteDeviceTypeSelectForm(QWidget *owner)
{
    TDeviceTypeSelectForm form(owner, core::ConfigManager->ExportPackageSettings());
    if (form.exec() != QDialog::Accepted)
        return false;
    form.Save();
    return true;
}

}  // namespace publish
