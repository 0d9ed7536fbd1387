// Base of the list kinds: an owned, ordered list of items (TItem derives from
// TSettingsItem and starts with its defaults). The count lies under the
// kind's count key in section "General", item i in the section of the kind's
// prefix followed by i ("PeriodItem_0"). Adding or deleting an item and any
// change of an item fire the document's OnChange; Clear and loading fire
// nothing, because items are hooked only once they have been read.
// A kind with values of its own in "General" (the logo's orientation) reads,
// writes and clears them in ReadGeneral, WriteGeneral and ClearGeneral.
//
// The items are a TSettingsItemList: a damaged count is cut on load as it
// describes.
#pragma once

#include <QString>
#include <type_traits>

#include "platform/mem_ini_file.h"
#include "settings/custom_settings_file.h"
#include "settings/settings_item.h"
#include "settings/settings_item_list.h"

namespace settings {

template <class TItem>
class TListSettingsFile : public TCustomSettingsFile {
    static_assert(std::is_base_of_v<TSettingsItem, TItem>, "list items derive from TSettingsItem");

public:
    void Reset() override { Clear(); }

    // Frees every item (and clears the kind's own values); fires nothing.
    void Clear()
    {
        items_.Clear();
        ClearGeneral();
    }
    int GetItemCount() const { return items_.Count(); }
    TItem &GetItem(int Index) const { return items_.Get(Index); }
    TItem &AddNewItem() { return items_.AddNew(); }
    void DeleteItem(int Index) { items_.Delete(Index); }

protected:
    // The count lies under the kind's empty-file key; sectionPrefix: "Item_"...
    TListSettingsFile(TSettingKind kind, const QString &sectionPrefix)
        : TCustomSettingsFile(kind), sectionPrefix_(sectionPrefix)
    {
    }

    virtual void ReadGeneral(const platform::TMemIniFile &) {}
    virtual void WriteGeneral(platform::TMemIniFile &) const {}
    // Keys of "General" that follow the count and the item sections.
    virtual void WriteGeneralAfterItems(platform::TMemIniFile &) const {}
    virtual void ClearGeneral() {}

    QString SectionName(int Index) const { return sectionPrefix_ + QString::number(Index); }

    void ReadFrom(const platform::TMemIniFile &Ini) override
    {
        Clear();
        ReadGeneral(Ini);
        items_.Load(Ini, Ini.ReadInteger(kGeneralSection, CountKey(), 0),
                    [this, &Ini](TItem &item, int i) { item.ReadFrom(Ini, SectionName(i)); });
    }

    void WriteTo(platform::TMemIniFile &Ini) const override
    {
        WriteGeneral(Ini);
        Ini.WriteInteger(kGeneralSection, CountKey(), GetItemCount());
        for (int i = 0; i < GetItemCount(); ++i)
            GetItem(i).WriteTo(Ini, SectionName(i));
        WriteGeneralAfterItems(Ini);
    }

private:
    QString CountKey() const { return KindText(KindInfo().EmptyFileKey); }

    QString sectionPrefix_;
    TSettingsItemList<TItem> items_{[this] { DoChange(); }};
};

}  // namespace settings
