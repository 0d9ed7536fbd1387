// Base of the list kinds: an owned, ordered list of items (TItem derives from
// TSettingsItem and starts with its defaults). The count lies under the
// kind's count key in section "General", item i in the section of the kind's
// prefix followed by i ("PeriodItem_0"). Adding or deleting an item and any
// change of an item fire the document's OnChange; Clear and loading fire
// nothing, because items are hooked only once they have been read.
// A kind with values of its own in "General" (the logo's orientation) reads,
// writes and clears them in ReadGeneral, WriteGeneral and ClearGeneral.
//
// A stored count below 0 reads as 0; one above the file's line count (a real
// list has at least one line per item) is cut to it, so that a damaged count
// cannot make a load create billions of items.
#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/mem_ini_file.h"
#include "settings/custom_settings_file.h"
#include "settings/settings_item.h"

namespace settings {

template <class TItem>
class TListSettingsFile : public TCustomSettingsFile {
    static_assert(std::is_base_of_v<TSettingsItem, TItem>, "list items derive from TSettingsItem");

public:
    void Reset() override { Clear(); }

    // Frees every item (and clears the kind's own values); fires nothing.
    void Clear()
    {
        items_.clear();
        ClearGeneral();
    }
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    TItem &GetItem(int Index) const { return *items_.at(static_cast<std::size_t>(Index)); }
    TItem &AddNewItem()
    {
        items_.push_back(std::make_unique<TItem>());
        TItem &item = *items_.back();
        Hook(item);
        DoChange();
        return item;
    }
    void DeleteItem(int Index)
    {
        items_.at(static_cast<std::size_t>(Index));  // raises for an index out of range
        items_.erase(items_.begin() + Index);
        DoChange();
    }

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
        int count = Ini.ReadInteger(kGeneralSection, CountKey(), 0);
        count = std::max(0, std::min(count, Ini.LineCount()));
        items_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto item = std::make_unique<TItem>();
            item->ReadFrom(Ini, SectionName(i));
            items_.push_back(std::move(item));
        }
        for (const auto &item : items_)
            Hook(*item);
    }

    void WriteTo(platform::TMemIniFile &Ini) const override
    {
        WriteGeneral(Ini);
        Ini.WriteInteger(kGeneralSection, CountKey(), GetItemCount());
        for (int i = 0; i < GetItemCount(); ++i)
            items_[static_cast<std::size_t>(i)]->WriteTo(Ini, SectionName(i));
        WriteGeneralAfterItems(Ini);
    }

private:
    QString CountKey() const { return KindText(KindInfo().EmptyFileKey); }
    void Hook(TItem &item)
    {
        item.OnChange = [this] { DoChange(); };
    }

    QString sectionPrefix_;
    std::vector<std::unique_ptr<TItem>> items_;
};

}  // namespace settings
