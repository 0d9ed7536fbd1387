// The dynamic-content document: addresses of dynamic content, each with its
// own ordered list of update times (duplicates allowed, nothing sorts them).
// File: "General" holds ItemCount and, per address i, "Time_<i>Count";
// "Item_<i>" its URL; "Item_<i>_<j>" its time j as a long time text (a
// missing or unreadable one reads as 00:00:00). A stored time count below 0
// reads as 0 and one above the file's line count is cut to it, as the item
// count is. The package's summary line is always empty.
//
// A time changes through its setter and so marks the document modified like
// every other edit; new times are hooked as those read from a file are.
#pragma once

#include <QString>

#include "settings/list_settings_file.h"
#include "settings/settings_item_list.h"
#include "settings/setting_manager.h"

namespace settings {

class TDynamicContentTimeItem : public TSettingsChangeSource {
public:
    double Time() const { return time_; }
    void SetTime(double value) { SetValue(time_, value); }

private:
    friend class TDynamicContentItem;
    double time_ = 0;
};

class TDynamicContentItem : public TSettingsItem {
public:
    const QString &URL() const { return url_; }
    void SetURL(const QString &value) { SetValue(url_, value); }

    int GetTimeCount() const { return times_.Count(); }
    TDynamicContentTimeItem &GetTime(int Index) const { return times_.Get(Index); }
    TDynamicContentTimeItem &AddNewTime() { return times_.AddNew(); }
    void DeleteTime(int Index) { times_.Delete(Index); }

    // Section: "Item_<i>"; the time count and the time sections follow from it.
    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    QString url_;
    TSettingsItemList<TDynamicContentTimeItem> times_{[this] { DoChange(); }};
};

class TDynamicContentFile : public TListSettingsFile<TDynamicContentItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::DynamicContent;

    TDynamicContentFile() : TListSettingsFile(Kind, QStringLiteral("Item_")) {}

    void WriteConfigureXml(TConfigureXml &Xml) const;
};

using TDynamicContentManager = TSettingManager<TDynamicContentFile>;

}  // namespace settings
