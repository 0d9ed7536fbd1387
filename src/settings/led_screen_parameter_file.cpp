/*
 * Keeps the LED screen parameter document and turns it into an archive for the controller. Edits
 * to the file list report a change themselves, while loading assigns the members silently. The
 * export checks the bare file names, saves the command XML as a temporary file, adds it as the
 * first member and the controller files after it, and then compresses the package.
 */
#include "settings/led_screen_parameter_file.h"

#include <QFileInfo>
#include <QSet>

#include "core/config_manager.h"
#include "core/temporary_file_list.h"
#include "platform/mem_ini_file.h"
#include "publish/script_text.h"
#include "settings/setting_package.h"
#include "settings/settings_error.h"

namespace settings {

namespace {

QString FileKey(int index) { return QStringLiteral("File") + QString::number(index); }

}  // namespace

// An unknown code gives an empty string, so a value read from a damaged file has no name.
QString TLedScreenParameterFile::DeviceName(int code)
{
    return code == 0 ? QStringLiteral("DBSTAR") : code == 1 ? QStringLiteral("NOVASTAR") : QString();
}

void TLedScreenParameterFile::SetDefaults()
{
    operationType_ = 0;
    files_.clear();
}

// The list is not changed through SetValue, so the change has to be reported by hand. The same
// path may be added twice; the export is where that is refused.
void TLedScreenParameterFile::AddFile(const QString &Path)
{
    files_.append(Path);
    DoChange();
}

// Index must be a valid position. Later paths move down by one, so they get new File keys at the
// next save: after deleting 0, the old File1 is written as File0.
void TLedScreenParameterFile::DeleteFile(int Index)
{
    files_.removeAt(Index);
    DoChange();
}

void TLedScreenParameterFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    // Empties the list first, since the loop below appends; without this a second load would add
    // to the old paths.
    SetDefaults();
    deviceType_ = Ini.ReadInteger(kGeneralSection, "DeviceType", 0);
    operationType_ = Ini.ReadInteger(kGeneralSection, "OperationType", 0);
    // A count above the file's line count cannot be real (one line per path).
    const int count = std::max(0, std::min(Ini.ReadInteger(kGeneralSection, "ItemCount", 0), Ini.LineCount()));
    for (int i = 0; i < count; ++i)
        files_.append(Ini.ReadString(kGeneralSection, FileKey(i), QString()));
}

// The count and the keys both come from the current list, so the numbering has no gaps, as
// ReadFrom expects.
void TLedScreenParameterFile::WriteTo(platform::TMemIniFile &Ini) const
{
    Ini.WriteInteger(kGeneralSection, "DeviceType", deviceType_);
    Ini.WriteInteger(kGeneralSection, "OperationType", operationType_);
    Ini.WriteInteger(kGeneralSection, "ItemCount", GetFileCount());
    for (int i = 0; i < GetFileCount(); ++i)
        Ini.WriteString(kGeneralSection, FileKey(i), files_.at(i));
}

QByteArray TLedScreenParameterFile::OperationXml() const
{
    publish::TScriptText text;
    text.Add(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The tag stays open for the two attribute lines and is closed by the ">" before the files.
    text.Add(0, QStringLiteral("<command version=\"%1\"").arg(KindText(KindInfo().Format)));
    // An unknown device or operation code leaves its attribute out; the command is still produced.
    if (deviceType_ == 0 || deviceType_ == 1)
        text.Add(2, deviceType_ == 0 ? "devicetype=\"dbstar\"" : "devicetype=\"novastar\"");
    if (operationType_ == 0 || operationType_ == 1)
        text.Add(2, operationType_ == 0 ? "type=\"set_screen_parameter\"" : "type=\"upgrade_controller\"");
    text.Add(2, ">");
    for (const QString &file : files_) {
        // The path is cut to its last part: "/led/a.bin" is written as "a.bin". The element is
        // closed by the next line.
        text.Add(2, "<file " + publish::TScriptText::Join({{"name", QFileInfo(file).fileName()}}));
        text.Add(4, "/>");
    }
    text.Add(0, "</command>");
    return text.ToUtf8();
}

void TLedScreenParameterFile::ExportLedConfigurePackage(const QString &TargetFile) const
{
    TSettingPackage package(TargetFile, core::ConfigManager->TemporaryFilePath, KindText(KindInfo().DeleteError));
    QSet<QString> names;
    for (const QString &file : files_) {
        // Bare names are compared, not paths, so "/a/x.bin" and "/b/x.bin" collide.
        const QString name = QFileInfo(file).fileName();
        if (names.contains(name))
            throw TSettingsError(QStringLiteral("Duplicate file name %1.").arg(name));
        names.insert(name);
    }
    const QString operation = package.TemporaryFiles().GetFileName(QStringLiteral("operation.xml"));
    // The package takes members by path, so the XML must be written to disk before it is added.
    TSettingPackage::WriteWorkingFile(operation, OperationXml());
    package.AddMember(operation);
    for (const QString &file : files_)
        package.AddMember(file);
    package.Compress(core::ConfigManager->LedConfigurePackagePassword);
}

}  // namespace settings
