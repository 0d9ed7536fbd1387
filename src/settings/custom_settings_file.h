// Base of the sixteen setting documents: the kind's values in memory, read
// from and written to an INI file of the Windows profile form (section
// "General" for the scalar values and the item counts, numbered sections for
// list items). The file is parsed once per load and written once per save:
//  - CreateEmptyFile writes a new file that holds only the kind's count key,
//    0, in section "General";
//  - LoadFromFile reads the whole file first; an existing file that cannot be
//    read raises and leaves the document as it was; missing keys read as
//    their defaults; loading fires no OnChange;
//  - SaveToFile writes into the existing file: the document's keys are
//    overwritten, nothing is deleted (sections of items beyond the count stay),
//    and the file is replaced in one step.
// A kind derives through TScalarSettingsFile or TListSettingsFile and adds
// only its keys, defaults and package body. Interface thread only.
#pragma once

#include <QString>

#include "settings/setting_kind.h"
#include "settings/settings_change_source.h"

namespace platform {
class TMemIniFile;
}

namespace settings {

inline const QString kGeneralSection = QStringLiteral("General");

class TCustomSettingsFile : public TSettingsChangeSource {
public:
    TSettingKind Kind() const { return kind_; }
    const TSettingKindInfo &KindInfo() const { return SettingKindInfo(kind_); }

    void CreateEmptyFile(const QString &Path) const;
    void LoadFromFile(const QString &Path);
    void SaveToFile(const QString &Path) const;

    // The state of New and Close: SetDefaults for scalar kinds, Clear for
    // list kinds. Fires nothing.
    virtual void Reset() = 0;

protected:
    explicit TCustomSettingsFile(TSettingKind kind) : kind_(kind) {}

    // Assign the fields directly (no setter), so that nothing fires.
    virtual void ReadFrom(const platform::TMemIniFile &Ini) = 0;
    virtual void WriteTo(platform::TMemIniFile &Ini) const = 0;

private:
    TSettingKind kind_;
};

// A kind that holds one record of values.
class TScalarSettingsFile : public TCustomSettingsFile {
public:
    virtual void SetDefaults() = 0;
    void Reset() override { SetDefaults(); }

protected:
    using TCustomSettingsFile::TCustomSettingsFile;
};

}  // namespace settings
