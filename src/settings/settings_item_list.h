// An owned, ordered list of the items of a setting document (the list kinds'
// items, the network's periods, a dynamic-content address's times). Adding
// or deleting an item and any change of an item call the owner's Changed;
// Clear and Load fire nothing, because items are hooked only once they have
// been read. Load reads a stored count below 0 as 0 and cuts one above the
// file's line count to it (a real list has at least one line per item), so
// that a damaged count cannot make a load create billions of items.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/mem_ini_file.h"

namespace settings {

template <class TItem>
class TSettingsItemList {
public:
    explicit TSettingsItemList(std::function<void()> Changed) : changed_(std::move(Changed)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    TItem &Get(int Index) const { return *items_.at(static_cast<std::size_t>(Index)); }
    TItem &AddNew()
    {
        items_.push_back(std::make_unique<TItem>());
        TItem &item = *items_.back();
        Hook(item);
        changed_();
        return item;
    }
    void Delete(int Index)
    {
        items_.at(static_cast<std::size_t>(Index));  // raises for an index out of range
        items_.erase(items_.begin() + Index);
        changed_();
    }
    void Clear() { items_.clear(); }

    // Replaces the items by Count new ones, item i filled by Read(item, i).
    template <class TRead>
    void Load(const platform::TMemIniFile &Ini, int Count, TRead Read)
    {
        items_.clear();
        Count = std::max(0, std::min(Count, Ini.LineCount()));
        items_.reserve(static_cast<std::size_t>(Count));
        for (int i = 0; i < Count; ++i) {
            auto item = std::make_unique<TItem>();
            Read(*item, i);
            items_.push_back(std::move(item));
        }
        for (const auto &item : items_)
            Hook(*item);
    }

private:
    void Hook(TItem &item)
    {
        item.OnChange = [this] { changed_(); };
    }

    std::function<void()> changed_;
    std::vector<std::unique_ptr<TItem>> items_;
};

}  // namespace settings
