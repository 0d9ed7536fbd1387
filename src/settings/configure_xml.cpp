/*
 * Turns a kind's settings into an archived package. A callback fills a TConfigureXml, whose lines
 * are then wrapped in the root element, written to a working file and packed together with the
 * summary file.
 */
#include "settings/configure_xml.h"

#include "core/config_manager.h"
#include "core/temporary_file_list.h"
#include "settings/setting_package.h"

namespace settings {

QByteArray TConfigureXml::ToUtf8() const
{
    publish::TScriptText text;
    text.Add(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const QString root = QStringLiteral("<configure ")
                         + publish::TScriptText::Join({{QStringLiteral("configuretype"), KindText(kind_.ConfigureType)},
                                                       {QStringLiteral("version"), KindText(kind_.Format)}});
    text.Add(0, OpenRootTag ? root : root + QLatin1Char('>'));
    for (const QString &line : Body.Lines())
        text.Add(0, line);
    text.Add(0, QStringLiteral("</configure>"));
    return text.ToUtf8();
}

void ExportSettingPackage(const TSettingKindInfo &Kind, const QString &TargetFile,
                          const std::function<void(TConfigureXml &)> &WriteBody)
{
    // The package is built first because the TConfigureXml keeps a reference to it, as it does to
    // Kind; both must outlive it.
    TSettingPackage package(TargetFile, core::ConfigManager->TemporaryFilePath, KindText(Kind.DeleteError));
    TConfigureXml xml(Kind, package);
    // Has to run before anything is written: ToUtf8 and Info are read only afterwards, and members
    // the callback adds thereby precede the two configure files.
    WriteBody(xml);

    const QString xmlFile = package.TemporaryFiles().GetFileName(QStringLiteral("configure.xml"));
    TSettingPackage::WriteWorkingFile(xmlFile, xml.ToUtf8());
    package.AddMember(xmlFile);

    const QString infoFile = package.TemporaryFiles().GetFileName(QStringLiteral("configure.info"));
    TSettingPackage::WriteWorkingFile(infoFile, xml.Info.toUtf8() + "\r\n");
    package.AddMember(infoFile);

    package.Compress(core::ConfigManager->SettingsPackagePassword);
}

}  // namespace settings
