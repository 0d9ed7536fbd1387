// The timed-play list: video files a terminal plays immediately or at up to
// three times of day between two dates, each a number of times or for a
// play time. Section "General" holds ItemCount, item i the thirteen keys of
// section "Item_<i>". Reading gives a missing or unreadable key its
// default (RepeatTimes 1, both dates the moment of reading, times
// 00:00:00, the rest zero or empty); AddNewItem gives an item of zeros and
// empty texts. The package writer (timed_play_package_export_controller.h)
// turns the list into a content package.
#pragma once

#include <QString>

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"
#include "settings/settings_item.h"

namespace settings {

class TTimedPlayItem : public TSettingsItem {
public:
    // 0 plays immediately, any other value on time.
    int PlayType() const { return playType_; }
    double StartDate() const { return startDate_; }
    double StopDate() const { return stopDate_; }
    bool EnableTime1() const { return enableTime1_; }
    double Time1() const { return time1_; }
    bool EnableTime2() const { return enableTime2_; }
    double Time2() const { return time2_; }
    bool EnableTime3() const { return enableTime3_; }
    double Time3() const { return time3_; }
    // 0 plays RepeatTimes times, any other value for PlayTime seconds.
    int PlayTimeType() const { return playTimeType_; }
    int RepeatTimes() const { return repeatTimes_; }
    int PlayTime() const { return playTime_; }
    const QString &FileName() const { return fileName_; }

    void SetPlayType(int value) { SetValue(playType_, value); }
    void SetStartDate(double value) { SetValue(startDate_, value); }
    void SetStopDate(double value) { SetValue(stopDate_, value); }
    void SetEnableTime1(bool value) { SetValue(enableTime1_, value); }
    void SetTime1(double value) { SetValue(time1_, value); }
    void SetEnableTime2(bool value) { SetValue(enableTime2_, value); }
    void SetTime2(double value) { SetValue(time2_, value); }
    void SetEnableTime3(bool value) { SetValue(enableTime3_, value); }
    void SetTime3(double value) { SetValue(time3_, value); }
    void SetPlayTimeType(int value) { SetValue(playTimeType_, value); }
    void SetRepeatTimes(int value) { SetValue(repeatTimes_, value); }
    void SetPlayTime(int value) { SetValue(playTime_, value); }
    void SetFileName(const QString &value) { SetValue(fileName_, value); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    int playType_ = 0;
    double startDate_ = 0;
    double stopDate_ = 0;
    bool enableTime1_ = false;
    double time1_ = 0;
    bool enableTime2_ = false;
    double time2_ = 0;
    bool enableTime3_ = false;
    double time3_ = 0;
    int playTimeType_ = 0;
    int repeatTimes_ = 0;
    int playTime_ = 0;
    QString fileName_;
};

class TTimedPlayFile : public TListSettingsFile<TTimedPlayItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::TimedPlay;

    TTimedPlayFile() : TListSettingsFile(Kind, QStringLiteral("Item_")) {}
};

using TTimedPlayManager = TSettingManager<TTimedPlayFile>;

}  // namespace settings
