/*
 * Moves one timed-play item between its fields and its section of the ini file. ReadFrom and
 * WriteTo use the same thirteen key names and must be changed together, or a saved value would
 * come back as its default. Dates and times go through the shared helpers in both directions.
 */
#include "settings/timed_play_file.h"

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_ini_values.h"

namespace settings {

void TTimedPlayItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    // The clock is read once, so two missing dates get the same value even when midnight passes
    // between the reads.
    const double now = core::NowDays();
    playType_ = Ini.ReadInteger(Section, "PlayType", 0);
    startDate_ = ReadDate(Ini, Section, "StartDate", now);
    stopDate_ = ReadDate(Ini, Section, "StopDate", now);
    enableTime1_ = Ini.ReadBool(Section, "EnableTime1", false);
    time1_ = ReadTime(Ini, Section, "Time1");
    enableTime2_ = Ini.ReadBool(Section, "EnableTime2", false);
    time2_ = ReadTime(Ini, Section, "Time2");
    enableTime3_ = Ini.ReadBool(Section, "EnableTime3", false);
    time3_ = ReadTime(Ini, Section, "Time3");
    playTimeType_ = Ini.ReadInteger(Section, "PlayTimeType", 0);
    repeatTimes_ = Ini.ReadInteger(Section, "RepeatTimes", 1);
    playTime_ = Ini.ReadInteger(Section, "PlayTime", 0);
    fileName_ = Ini.ReadString(Section, "FileName", QString());
}

void TTimedPlayItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    // Every key is written whatever the play type or the enable flags say. An item switched to
    // immediate play, saved and loaded keeps its dates and times for a later switch back.
    Ini.WriteInteger(Section, "PlayType", playType_);
    WriteDate(Ini, Section, "StartDate", startDate_);
    WriteDate(Ini, Section, "StopDate", stopDate_);
    Ini.WriteBool(Section, "EnableTime1", enableTime1_);
    WriteTime(Ini, Section, "Time1", time1_);
    Ini.WriteBool(Section, "EnableTime2", enableTime2_);
    WriteTime(Ini, Section, "Time2", time2_);
    Ini.WriteBool(Section, "EnableTime3", enableTime3_);
    WriteTime(Ini, Section, "Time3", time3_);
    Ini.WriteInteger(Section, "PlayTimeType", playTimeType_);
    Ini.WriteInteger(Section, "RepeatTimes", repeatTimes_);
    Ini.WriteInteger(Section, "PlayTime", playTime_);
    Ini.WriteString(Section, "FileName", fileName_);
}

}  // namespace settings
