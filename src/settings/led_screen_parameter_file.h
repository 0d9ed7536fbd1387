// The LED screen parameter document: the LED controller (DeviceType 0
// DBSTAR, 1 NOVASTAR), the command for it (OperationType 0 set the screen
// parameters, 1 upgrade the controller; only ever read from the file) and
// the full paths of the controller files, in the order added. Section
// "General" holds DeviceType, OperationType, ItemCount and File0, File1, ...
// New (SetDefaults) keeps the device and empties the rest.
//
// It is exported as an LED configure package, not a setting package:
// operation.xml (the command, naming the files by their bare names) and the
// controller files at the archive's root, under LedConfigurePackagePassword.
// Two controller files of one name would be two members of one name at the
// root, so such an export stops with "Duplicate file name <name>." before
// anything is archived. The archive holds exactly the chosen files: a name
// is never a wildcard pattern, and a name the member list cannot carry (a
// line break, a blank at an end) stops the export with a message naming it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TLedScreenParameterFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::LedScreenParameter;
    static constexpr int DeviceCount = 2;

    TLedScreenParameterFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    int DeviceType() const { return deviceType_; }
    int OperationType() const { return operationType_; }
    int GetFileCount() const { return static_cast<int>(files_.size()); }
    const QString &GetFile(int Index) const { return files_.at(Index); }

    void SetDeviceType(int value) { SetValue(deviceType_, value); }
    void AddFile(const QString &Path);
    void DeleteFile(int Index);

    void SetDefaults() override;

    // The bytes of operation.xml.
    QByteArray OperationXml() const;
    // Writes the LED configure package; raises the kind's deletion error, the
    // duplicate name error and the archiver's messages.
    void ExportLedConfigurePackage(const QString &TargetFile) const;

    static QString DeviceName(int code);

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    int deviceType_ = 0;
    int operationType_ = 0;
    QStringList files_;
};

using TLedScreenParameterManager = TSettingManager<TLedScreenParameterFile>;

}  // namespace settings
