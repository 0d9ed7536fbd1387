/*
 * Keeps one device code in the ini file and exports it as a type name, with DeviceTypeText
 * deciding which codes have one.
 */
#include "settings/sensor_file.h"

#include "platform/mem_ini_file.h"

namespace settings {

const QStringList &TSensorFile::DeviceNames()
{
    // The position is the stored code, so inserting a name would change what saved documents mean.
    // The power document numbers differently: SANSI is 6 here and 5 there.
    static const QStringList names = {"NONE", "VQ-S10", "VQ-S15", "VQ-S16", "LINSN", "NOVASTAR", "SANSI", "RSTECH"};
    return names;
}

QString TSensorFile::DeviceTypeText(int code)
{
    // Starting at 1 keeps "NONE" out of the package.
    return code >= 1 && code < DeviceNames().size() ? DeviceNames()[code] : QString();
}

void TSensorFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    deviceType_ = Ini.ReadInteger(kGeneralSection, "DeviceType", 0);
}

void TSensorFile::WriteTo(platform::TMemIniFile &Ini) const
{
    Ini.WriteInteger(kGeneralSection, "DeviceType", deviceType_);
}

void TSensorFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    const QString type = DeviceTypeText(deviceType_);
    if (type.isEmpty()) {
        Xml.Body.Add(2, "<device " + publish::TScriptText::Join({{"type", QString()}}) + "/>");
    } else {
        Xml.Body.Add(2, "<device " + publish::TScriptText::Join({{"type", type}}) + ">");
        Xml.Body.Add(2, "</device>");
    }
    Xml.Info = type;
}

}  // namespace settings
