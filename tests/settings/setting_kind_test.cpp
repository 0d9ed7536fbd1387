// One walk over the kind table: sixteen rows in creation order, the names
// that follow from each kind, the settings key each row points at, and the
// package columns, with the texts that are this system's own choice.
#include <QSet>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "settings/setting_kind.h"
#include "settings_fixture.h"

namespace settingstest {
namespace {

using settings::KindText;
using settings::SettingKinds;
using settings::TSettingKind;
using settings::TSettingPackageKind;

class SettingKindTest : public SettingsFixture {};

// The stem of the class names: "TPlayControlManager" -> "PlayControl".
QString Stem(const settings::TSettingKindInfo &row) { return KindText(row.Manager).mid(1).chopped(7); }

TEST_F(SettingKindTest, EveryRowFollowsTheKindsPattern)
{
    ASSERT_EQ(SettingKinds().size(), 16u);
    QSet<QString> folders;
    for (std::size_t i = 0; i < SettingKinds().size(); ++i) {
        const settings::TSettingKindInfo &row = SettingKinds()[i];
        SCOPED_TRACE(row.Manager);
        EXPECT_EQ(static_cast<std::size_t>(row.Kind), i);
        EXPECT_EQ(&settings::SettingKindInfo(row.Kind), &row);
        const QString stem = Stem(row);
        EXPECT_EQ(KindText(row.Manager), "T" + stem + "Manager");
        EXPECT_EQ(KindText(row.Document), "T" + stem + "File");
        EXPECT_EQ(KindText(row.Window), "T" + stem + "EditForm");
        EXPECT_EQ(KindText(row.Action), "Act_" + stem + "Configuration");
        EXPECT_EQ(KindText(row.SettingsKeyName), "Recent" + stem + "File");
        EXPECT_EQ(KindText(row.NewFileNameKey), "New" + stem);
        const QString extension = KindText(row.DefaultExt).mid(1);
        EXPECT_TRUE(KindText(row.DefaultExt).startsWith("*."));
        EXPECT_TRUE(KindText(row.DefaultFile).endsWith(extension));
        EXPECT_TRUE(KindText(row.ProgressText).startsWith("Loading ") && KindText(row.ProgressText).endsWith(" file..."));
        EXPECT_TRUE(KindText(row.FolderError).startsWith("Error when create ")
                    && KindText(row.FolderError).endsWith(" path."));
        folders.insert(KindText(row.Folder));
        const bool timedPlay = row.Kind == TSettingKind::TimedPlay;
        EXPECT_EQ(KindText(row.Description), timedPlay ? QString() : "VERSION: " + KindText(row.Format));
        EXPECT_EQ(row.Package == TSettingPackageKind::None, timedPlay);
        EXPECT_EQ(row.Package == TSettingPackageKind::LedConfigure, row.Kind == TSettingKind::LedScreenParameter);
        if (row.Package == TSettingPackageKind::Setting) {
            EXPECT_TRUE(KindText(row.DeleteError).startsWith("Error when delete ")
                        && KindText(row.DeleteError).endsWith(" file."));
        }
    }
    EXPECT_EQ(folders.size(), 16);
}

TEST_F(SettingKindTest, PackageColumnsOfTheSettingPackageKinds)
{
    struct Row {
        TSettingKind kind;
        const char *type;
        const char *format;
        const char *deleteError;
    };
    const Row rows[] = {
        {TSettingKind::PlayControl, "playcontrol", "170209", "Error when delete Play Control file."},
        {TSettingKind::PlayPeriod, "playperiod", "151102", "Error when delete configure file."},
        {TSettingKind::PlayFilter, "playfilter", "160323", "Error when delete configure file."},
        {TSettingKind::DynamicContent, "dynamiccontent", "151102", "Error when delete dynamic content file."},
        {TSettingKind::Timing, "timing", "151102", "Error when delete Timing file."},
        {TSettingKind::Logo, "logo", "151102", "Error when delete configure file."},
        {TSettingKind::Volume, "volume", "151102", "Error when delete configure file."},
        {TSettingKind::Network, "network", "151102", "Error when delete network file."},
        {TSettingKind::Reboot, "reboot", "170901", "Error when delete reboot file."},
        {TSettingKind::Sensor, "sensor", "151102", "Error when delete Sensor file."},
        {TSettingKind::Power, "power", "151102", "Error when delete power file."},
        {TSettingKind::Led, "led", "151109", "Error when delete configure file."},
        {TSettingKind::WatchDog, "watchdog", "151102", "Error when delete watchdog file."},
        {TSettingKind::TouchScreen, "touchscreen", "151118", "Error when delete Touch Screen file."},
    };
    int settingKinds = 0;
    for (const settings::TSettingKindInfo &row : SettingKinds())
        settingKinds += row.Package == TSettingPackageKind::Setting;
    EXPECT_EQ(settingKinds, 14);
    for (const Row &r : rows) {
        const settings::TSettingKindInfo &row = settings::SettingKindInfo(r.kind);
        SCOPED_TRACE(row.Manager);
        EXPECT_EQ(row.Package, TSettingPackageKind::Setting);
        EXPECT_STREQ(row.ConfigureType, r.type);
        EXPECT_STREQ(row.Format, r.format);
        EXPECT_STREQ(row.DeleteError, r.deleteError);
    }
}

TEST_F(SettingKindTest, TextsOfThisSystemsOwnWording)
{
    using settings::SettingKindInfo;
    EXPECT_STREQ(SettingKindInfo(TSettingKind::PlayFilter).FolderError, "Error when create play filter path.");
    EXPECT_STREQ(SettingKindInfo(TSettingKind::WatchDog).ProgressText, "Loading watchdog file...");
    EXPECT_STREQ(SettingKindInfo(TSettingKind::WatchDog).FolderError, "Error when create watchdog path.");
    EXPECT_STREQ(SettingKindInfo(TSettingKind::DynamicContent).DeleteError, "Error when delete dynamic content file.");
    EXPECT_STREQ(SettingKindInfo(TSettingKind::WatchDog).DeleteError, "Error when delete watchdog file.");
    EXPECT_STREQ(SettingKindInfo(TSettingKind::PlayFilter).DefaultFile, "playpilter.dpf");
    EXPECT_STREQ(SettingKindInfo(TSettingKind::Led).EmptyFileKey, "BrightnessPeriodItemCount");
}

TEST_F(SettingKindTest, EachRowPointsAtItsOwnSettingsKey)
{
    for (const settings::TSettingKindInfo &row : SettingKinds())
        config_.get()->*row.SettingsKey = "/documents/" + KindText(row.Folder);
    config_->SaveToFile(core::TConfigManager::SettingsFileName());
    const platform::TIniFile ini(core::TConfigManager::SettingsFileName());
    for (const settings::TSettingKindInfo &row : SettingKinds())
        EXPECT_EQ(ini.ReadString("General", KindText(row.SettingsKeyName), QString()), "/documents/" + KindText(row.Folder));
}

}  // namespace
}  // namespace settingstest
