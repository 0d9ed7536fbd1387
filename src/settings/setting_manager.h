// The manager of one setting kind, over its document type TFile: each
// kind's manager is an alias of it (TPlayControlManager is
// TSettingManager<TPlayControlFile>). TFile derives from TScalarSettingsFile
// or TListSettingsFile, names its row as `static constexpr TSettingKind Kind`
// and is made without arguments.
//
// ExportConfigure (TargetFile) exists for the kinds whose row says they are
// exported as a setting package: it packs the document as it is in memory
// (saved or not), with the kind's step
//     void WriteConfigureXml(TConfigureXml &Xml) const;
// of TFile writing the body lines, the summary and the kind's own members;
// for the kinds exported as an LED configure package TFile writes it with
//     void ExportLedConfigurePackage(const QString &TargetFile) const;
#pragma once

#include <memory>
#include <type_traits>

#include "settings/configure_xml.h"
#include "settings/custom_setting_manager.h"
#include "settings/custom_settings_file.h"

namespace settings {

template <class TFile>
class TSettingManager : public TCustomSettingManager {
    static_assert(std::is_base_of_v<TCustomSettingsFile, TFile>, "setting documents derive from TCustomSettingsFile");

public:
    using TDocument = TFile;
    static constexpr TSettingKind Kind = TFile::Kind;

    TSettingManager() : TCustomSettingManager(Kind, std::make_unique<TFile>()) {}

    TFile &SettingsFile() const { return static_cast<TFile &>(Document()); }

    void ExportConfigure(const QString &TargetFile) const
        requires(SettingKindInfo(TFile::Kind).Package == TSettingPackageKind::Setting)
    {
        ExportSettingPackage(KindInfo(), TargetFile, [this](TConfigureXml &Xml) { SettingsFile().WriteConfigureXml(Xml); });
    }

    // The kinds exported as an LED configure package write it themselves.
    void ExportConfigure(const QString &TargetFile) const
        requires(SettingKindInfo(TFile::Kind).Package == TSettingPackageKind::LedConfigure)
    {
        SettingsFile().ExportLedConfigurePackage(TargetFile);
    }
};

}  // namespace settings
