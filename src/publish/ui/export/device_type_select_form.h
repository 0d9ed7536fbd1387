// "Device Type...": the player editions a content package is exported for,
// one check box each, kept in the "DeviceType" setting of section
// "ExportPackage" as identifiers each between "|" characters.
// A box is ticked when the text holds "|<identifier>|"; OK writes "|" and,
// for each ticked box in the table's order, its identifier and "|" (so "|"
// when none is ticked). Keeps its size through TEditFormSizeController.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QList>
#include <memory>

#include "publish/package/device_type_flags.h"

namespace core {
class TFormTranslator;
class TExportPackageSettings;
}  // namespace core

namespace publish {

class TDeviceTypeSelectForm : public QDialog {
    Q_OBJECT
public:
    struct TEdition {
        const char *name;     // object name of the box
        const char *caption;  // the box's caption
        const char *id;       // identifier in "DeviceType"
    };
    static const QList<TEdition> &Editions();

    TDeviceTypeSelectForm(QWidget *owner, core::TExportPackageSettings &settings);
    ~TDeviceTypeSelectForm() override;

    QCheckBox *Box(int index) const { return boxes_[index]; }
    // The boxes into the setting.
    void Save();

    // The device kinds of a "DeviceType" text: player editions give dtPlayer,
    // "DORUNPLAYER_XIXUN" gives dtXiXun.
    static TDeviceTypeFlags DeviceTypesOf(const QString &deviceType);
    static bool Holds(const QString &deviceType, const char *id);

private:
    core::TExportPackageSettings &settings_;
    QList<QCheckBox *> boxes_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

// On OK the setting is rewritten from the boxes; true only for OK.
bool ExecuteDeviceTypeSelectForm(QWidget *owner);

}  // namespace publish
