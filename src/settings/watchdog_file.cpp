/*
 * Stores the watchdog code in the settings file and turns it into the type name exported to a
 * package. The code is kept as read, even outside the known range; only DogTypeText maps it to a
 * valid name.
 */
#include "settings/watchdog_file.h"

#include "platform/mem_ini_file.h"

namespace settings {

namespace {

// Indexed by code, so the order must match DogNames.
const QStringList kTypes = {"NONE", "IEI", "ADVANTECH", "KORENIX", "CONGATEC", "LANNER"};

}  // namespace

const QStringList &TWatchDogFile::DogNames()
{
    static const QStringList names = {"None", "IEI", "Advantech", "Korenix", "congatec", "Lanner"};
    return names;
}

// Both bounds are checked before indexing: 3 gives "KORENIX", while 6 and -1 fall back to "NONE".
QString TWatchDogFile::DogTypeText(int code) { return code >= 1 && code < kTypes.size() ? kTypes[code] : kTypes[0]; }

void TWatchDogFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    dogType_ = Ini.ReadInteger(kGeneralSection, "DogType", 0);
}

void TWatchDogFile::WriteTo(platform::TMemIniFile &Ini) const
{
    Ini.WriteInteger(kGeneralSection, "DogType", dogType_);
}

void TWatchDogFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    const QString type = DogTypeText(dogType_);
    Xml.Body.Add(2, "<device " + publish::TScriptText::Join({{"type", type}}) + "/>");
    Xml.Info = type;
}

}  // namespace settings
