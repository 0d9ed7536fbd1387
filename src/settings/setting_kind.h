// The sixteen kinds of terminal setting documents, one row each in the order
// in which the editor creates their managers and windows, with every fixed
// text of a kind: the class names, the main window's action that shows its
// window, the document's folder and default file in the data folder, the
// settings key of its last document, the count key of a new empty file, the
// manager's texts, the dialog filter and the new-document name, and the
// package it is exported as. Code outside this table never
// spells a kind's text; it asks the row.
#pragma once

#include <array>
#include <cstddef>

#include <QString>

#include "core/config_manager.h"

namespace settings {

enum class TSettingKind {
    PlayControl,
    PlayPeriod,
    PlayFilter,
    DynamicContent,
    Timing,
    Logo,
    Volume,
    Network,
    Reboot,
    Sensor,
    Power,
    Led,
    LedScreenParameter,
    WatchDog,
    TouchScreen,
    TimedPlay,
};

inline constexpr std::size_t kSettingKindCount = 16;

// What ExportConfigure writes: a setting package (configure.xml and
// configure.info under SettingsPackagePassword), an LED configure package
// (operation.xml and the controller files under LedConfigurePackagePassword),
// or nothing.
enum class TSettingPackageKind { Setting, LedConfigure, None };

struct TSettingKindInfo {
    TSettingKind Kind;
    // The manager's name is also its TCustomManager class name.
    const char *Manager;
    const char *Document;
    const char *Window;
    // The main window's Sign Configuration action that shows the window.
    const char *Action;
    // Folder of the default document in the data folder, and its file name.
    const char *Folder;
    const char *DefaultFile;
    // The key of section "General" of the editor's settings file that holds
    // the path of the document open last.
    const char *SettingsKeyName;
    QString core::TConfigManager::*SettingsKey;
    // The only key of a new empty document (section "General", value 0).
    const char *EmptyFileKey;
    const char *Version;
    // The About box's line; its six digits are the package's format.
    const char *Description;
    const char *ProgressText;
    const char *FolderError;
    // Begins the dialog filter "<title> Files (*.<ext>)|*.<ext>|All Files (*.*)|*.*||".
    const char *FilterTitle;
    const char *DefaultExt;
    // The translation key of the new-document name and its English text.
    const char *NewFileNameKey;
    const char *NewFileName;
    TSettingPackageKind Package;
    // The root element's configuretype and version in configure.xml (the
    // LED screen parameters: the command version of operation.xml).
    const char *ConfigureType;
    const char *Format;
    // Raised when an existing package cannot be replaced.
    const char *DeleteError;
};

namespace kind_table {

using core::TConfigManager;
using P = TSettingPackageKind;
using K = TSettingKind;

inline constexpr std::array<TSettingKindInfo, kSettingKindCount> kRows = {{
    {K::PlayControl, "TPlayControlManager", "TPlayControlFile", "TPlayControlEditForm", "Act_PlayControlConfiguration",
     "playcontrol", "playcontrol.dpc", "RecentPlayControlFile", &TConfigManager::RecentPlayControlFile, "ItemCount",
     "0.17", "VERSION: 170209", "Loading play control file...", "Error when create play control path.", "Play Control",
     "*.dpc", "NewPlayControl", "playcontrol", P::Setting, "playcontrol", "170209",
     "Error when delete Play Control file."},
    {K::PlayPeriod, "TPlayPeriodManager", "TPlayPeriodFile", "TPlayPeriodEditForm", "Act_PlayPeriodConfiguration",
     "playperiod", "playperiod.dpp", "RecentPlayPeriodFile", &TConfigManager::RecentPlayPeriodFile, "PeriodItemCount",
     "0.04", "VERSION: 151102", "Loading PlayPeriod file...", "Error when create play period path.", "Play Period",
     "*.dpp", "NewPlayPeriod", "playperiod", P::Setting, "playperiod", "151102", "Error when delete configure file."},
    {K::PlayFilter, "TPlayFilterManager", "TPlayFilterFile", "TPlayFilterEditForm", "Act_PlayFilterConfiguration",
     "playfilter", "playpilter.dpf", "RecentPlayFilterFile", &TConfigManager::RecentPlayFilterFile, "PeriodItemCount",
     "0.14", "VERSION: 160323", "Loading play filter file...", "Error when create play filter path.", "Play Filter",
     "*.dpf", "NewPlayFilter", "PlayFilter", P::Setting, "playfilter", "160323", "Error when delete configure file."},
    {K::DynamicContent, "TDynamicContentManager", "TDynamicContentFile", "TDynamicContentEditForm",
     "Act_DynamicContentConfiguration", "dynamiccontent", "dynamiccontent.ddc", "RecentDynamicContentFile",
     &TConfigManager::RecentDynamicContentFile, "ItemCount", "0.06", "VERSION: 151102",
     "Loading dynamic content file...", "Error when create dynamic content path.", "Dynamic Content", "*.ddc",
     "NewDynamicContent", "dynamiccontent", P::Setting, "dynamiccontent", "151102",
     "Error when delete dynamic content file."},
    {K::Timing, "TTimingManager", "TTimingFile", "TTimingEditForm", "Act_TimingConfiguration", "timing", "timing.dti",
     "RecentTimingFile", &TConfigManager::RecentTimingFile, "ItemCount", "0.04", "VERSION: 151102",
     "Loading timing file...", "Error when create Timing path.", "Timing", "*.dti", "NewTiming", "timing", P::Setting,
     "timing", "151102", "Error when delete Timing file."},
    {K::Logo, "TLogoManager", "TLogoFile", "TLogoEditForm", "Act_LogoConfiguration", "logo", "logo.dlo",
     "RecentLogoFile", &TConfigManager::RecentLogoFile, "ItemCount", "0.01", "VERSION: 151102", "Loading logo file...",
     "Error when create logo path.", "Logo", "*.dlo", "NewLogo", "logo", P::Setting, "logo", "151102",
     "Error when delete configure file."},
    {K::Volume, "TVolumeManager", "TVolumeFile", "TVolumeEditForm", "Act_VolumeConfiguration", "volume", "volume.dvo",
     "RecentVolumeFile", &TConfigManager::RecentVolumeFile, "ItemCount", "0.01", "VERSION: 151102",
     "Loading volume file...", "Error when create volume path.", "Volume", "*.dvo", "NewVolume", "volume", P::Setting,
     "volume", "151102", "Error when delete configure file."},
    {K::Network, "TNetworkManager", "TNetworkFile", "TNetworkEditForm", "Act_NetworkConfiguration", "network",
     "network.dno", "RecentNetworkFile", &TConfigManager::RecentNetworkFile, "ItemCount", "0.01", "VERSION: 151102",
     "Loading network file...", "Error when create network path.", "Network", "*.dno", "NewNetwork", "network",
     P::Setting, "network", "151102", "Error when delete network file."},
    {K::Reboot, "TRebootManager", "TRebootFile", "TRebootEditForm", "Act_RebootConfiguration", "reboot", "reboot.dsh",
     "RecentRebootFile", &TConfigManager::RecentRebootFile, "ItemCount", "0.01", "VERSION: 170901",
     "Loading reboot file...", "Error when create reboot path.", "Reboot", "*.dsh", "NewReboot", "reboot", P::Setting,
     "reboot", "170901", "Error when delete reboot file."},
    {K::Sensor, "TSensorManager", "TSensorFile", "TSensorEditForm", "Act_SensorConfiguration", "sensor", "sensor.dse",
     "RecentSensorFile", &TConfigManager::RecentSensorFile, "ItemCount", "0.12", "VERSION: 151102",
     "Loading sensor file...", "Error when create Sensor path.", "Sensor", "*.dse", "NewSensor", "sensor", P::Setting,
     "sensor", "151102", "Error when delete Sensor file."},
    {K::Power, "TPowerManager", "TPowerFile", "TPowerEditForm", "Act_PowerConfiguration", "power", "power.dpo",
     "RecentPowerFile", &TConfigManager::RecentPowerFile, "ItemCount", "0.11", "VERSION: 151102",
     "Loading power file...", "Error when create power path.", "Power", "*.dpo", "NewPower", "power", P::Setting,
     "power", "151102", "Error when delete power file."},
    {K::Led, "TLedManager", "TLedFile", "TLedEditForm", "Act_LedConfiguration", "led", "led.dle", "RecentLedFile",
     &TConfigManager::RecentLedFile, "BrightnessPeriodItemCount", "0.14", "VERSION: 151109", "Loading led file...",
     "Error when create Led path.", "Led", "*.dle", "NewLed", "led", P::Setting, "led", "151109",
     "Error when delete configure file."},
    {K::LedScreenParameter, "TLedScreenParameterManager", "TLedScreenParameterFile", "TLedScreenParameterEditForm",
     "Act_LedScreenParameterConfiguration", "ledscreenparameter", "ledscreenparameter.dsp",
     "RecentLedScreenParameterFile", &TConfigManager::RecentLedScreenParameterFile, "ItemCount", "0.01",
     "VERSION: 180604", "Loading led screen parameter file...", "Error when create led screen parameter path.",
     "Led Screen Parameter", "*.dsp", "NewLedScreenParameter", "Screen Parameter", P::LedConfigure, "", "180604",
     "Error when delete configure file."},
    {K::WatchDog, "TWatchDogManager", "TWatchDogFile", "TWatchDogEditForm", "Act_WatchDogConfiguration", "watchdog",
     "watchdog.dwd", "RecentWatchDogFile", &TConfigManager::RecentWatchDogFile, "ItemCount", "0.07", "VERSION: 151102",
     "Loading watchdog file...", "Error when create watchdog path.", "WatchDog", "*.dwd", "NewWatchDog", "watchdog",
     P::Setting, "watchdog", "151102", "Error when delete watchdog file."},
    {K::TouchScreen, "TTouchScreenManager", "TTouchScreenFile", "TTouchScreenEditForm", "Act_TouchScreenConfiguration",
     "touchscreen", "touchscreen.dts", "RecentTouchScreenFile", &TConfigManager::RecentTouchScreenFile, "ItemCount",
     "0.14", "VERSION: 151118", "Loading touch screen file...", "Error when create Touch Screen path.", "TouchScreen",
     "*.dts", "NewTouchScreen", "touchscreen", P::Setting, "touchscreen", "151118",
     "Error when delete Touch Screen file."},
    {K::TimedPlay, "TTimedPlayManager", "TTimedPlayFile", "TTimedPlayEditForm", "Act_TimedPlayConfiguration",
     "timedplay", "timedplay.dtp", "RecentTimedPlayFile", &TConfigManager::RecentTimedPlayFile, "ItemCount", "0.01", "",
     "Loading timed play file...", "Error when create timed play path.", "TimedPlay", "*.dtp", "NewTimedPlay",
     "timedplay", P::None, "", "", ""},
}};

}  // namespace kind_table

// Every row, in creation order.
inline constexpr const std::array<TSettingKindInfo, kSettingKindCount> &SettingKinds() { return kind_table::kRows; }

inline constexpr const TSettingKindInfo &SettingKindInfo(TSettingKind kind)
{
    return kind_table::kRows[static_cast<std::size_t>(kind)];
}

// The row's text as a QString (the table's texts are UTF-8).
inline QString KindText(const char *text) { return QString::fromUtf8(text); }

}  // namespace settings
