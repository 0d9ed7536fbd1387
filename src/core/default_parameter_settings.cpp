/*
 * Keeps per-kind default values in an INI file, with the kind's decimal code as section name. The
 * constructor checks the stamp through a short-lived TIniFile, removes the file if the stamp
 * differs, then opens the ini_ that the readers and writers forward to. FileName reads
 * AppDataUtility, so that must exist before construction.
 */
#include "core/default_parameter_settings.h"

#include <QFile>

#include "core/app_data_utility.h"
#include "platform/ini_file.h"

namespace core {

namespace {

const QString general = QStringLiteral("General");
const QString appVersionKey = QStringLiteral("AppVersion");

QString Section(std::uint8_t kind) { return QString::number(kind); }

}  // namespace

QString TDefaultParameterSettings::FileName()
{
    return AppDataUtility->AppDataPath() + QStringLiteral("doruneditor.exeparameter.ini");
}

TDefaultParameterSettings::TDefaultParameterSettings()
{
    const QString fileName = FileName();
    // AppVersion is also the default here, so a file without a stamp counts as current and is
    // kept. The temporary TIniFile is destroyed when the condition ends, before the file is
    // removed.
    if (platform::TIniFile(fileName).ReadString(general, appVersionKey, AppVersion) != AppVersion)
        QFile::remove(fileName);
    ini_ = std::make_unique<platform::TIniFile>(fileName);
    ini_->WriteString(general, appVersionKey, AppVersion);
}

// Defined here because unique_ptr needs the complete TIniFile to delete it, and the header only
// declares that class.
TDefaultParameterSettings::~TDefaultParameterSettings() = default;

QString TDefaultParameterSettings::ReadString(std::uint8_t kind, const QString &name, const QString &defaultValue) const
{
    return ini_->ReadString(Section(kind), name, defaultValue);
}

int TDefaultParameterSettings::ReadInteger(std::uint8_t kind, const QString &name, int defaultValue) const
{
    return ini_->ReadInteger(Section(kind), name, defaultValue);
}

bool TDefaultParameterSettings::ReadBool(std::uint8_t kind, const QString &name, bool defaultValue) const
{
    return ini_->ReadBool(Section(kind), name, defaultValue);
}

void TDefaultParameterSettings::WriteString(std::uint8_t kind, const QString &name, const QString &value)
{
    ini_->WriteString(Section(kind), name, value);
}

void TDefaultParameterSettings::WriteInteger(std::uint8_t kind, const QString &name, int value)
{
    ini_->WriteInteger(Section(kind), name, value);
}

void TDefaultParameterSettings::WriteBool(std::uint8_t kind, const QString &name, bool value)
{
    ini_->WriteBool(Section(kind), name, value);
}

}  // namespace core
