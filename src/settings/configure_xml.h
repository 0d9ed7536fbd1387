// configure.xml and configure.info of a setting package, and the export that
// packs them. The file: UTF-8 without a byte-order mark, every line ended by
// CR LF, two spaces of indentation per level:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <configure configuretype="<type>" version="<format>">
//   ...the kind's body lines...
//   </configure>
// With OpenRootTag (the logo) the start tag ends after the version and the
// kind's body writes the further attribute lines and the closing "  >".
// Attribute values are escaped (publish::EscapeXml through TScriptText).
// configure.info holds the one summary line Info and a CR LF, also when Info
// is empty.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "publish/script_text.h"
#include "settings/setting_kind.h"

namespace settings {

class TSettingPackage;

class TConfigureXml {
public:
    TConfigureXml(const TSettingKindInfo &Kind, TSettingPackage &Package) : kind_(Kind), package_(Package) {}

    // The kind's body lines, each with its own indentation.
    publish::TScriptText Body;
    bool OpenRootTag = false;
    // The summary line of configure.info.
    QString Info;

    // For a kind that packs files of its own: they become members before
    // configure.xml, in the order added.
    TSettingPackage &Package() const { return package_; }

    QByteArray ToUtf8() const;

private:
    const TSettingKindInfo &kind_;
    TSettingPackage &package_;
};

// ExportConfigure of a setting package kind: the kind's step WriteBody fills
// the body, the summary line and its own members; then configure.xml and
// configure.info are written and joined to the members, and the package is
// archived into TargetFile with the settings-package password. The caller's
// document is packed as it is in memory. Needs core::ConfigManager.
void ExportSettingPackage(const TSettingKindInfo &Kind, const QString &TargetFile,
                          const std::function<void(TConfigureXml &)> &WriteBody);

}  // namespace settings
