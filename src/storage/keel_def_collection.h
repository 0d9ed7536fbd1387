// TKeelDefCollection: an owned, ordered collection of named definitions
// (fields, indexes, tables). Names are found without regard to case. An item
// added without a name is named after characters 2 to 6 of its class name and
// its ID + 1 ("KeelF1" for the first field definition). The collection owns
// its items; references stay valid until Clear or destruction.
#pragma once

#include "storage/keel_field_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace storage {

class TKeelDefItem {
public:
    virtual ~TKeelDefItem() = default;
    std::string Name;
    std::int32_t ID = 0;
    // The class name the automatic name is taken from ("TKeelFieldDef").
    virtual const char *ClassName() const = 0;
};

template <class T>
class TKeelDefCollection {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    T &Items(std::int32_t index) const { return *items_.at(static_cast<std::size_t>(index)); }
    T &operator[](std::int32_t index) const { return Items(index); }

    // The new item has the next ID; without a name it gets the automatic one.
    T &Add(const std::string &name = {})
    {
        auto item = std::make_unique<T>();
        item->ID = nextID_++;
        item->Name = name.empty() ? std::string(item->ClassName()).substr(1, 5) + std::to_string(item->ID + 1) : name;
        items_.push_back(std::move(item));
        return *items_.back();
    }

    std::int32_t IndexOf(const std::string &name) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (SameName(items_[i]->Name, name))
                return static_cast<std::int32_t>(i);
        return -1;
    }

    void Clear()
    {
        items_.clear();
        nextID_ = 0;
    }

    // Replaces the content by copies of Source's items.
    void Assign(const TKeelDefCollection &source)
    {
        Clear();
        for (const auto &item : source.items_)
            Add(item->Name).Assign(*item);
    }

private:
    std::vector<std::unique_ptr<T>> items_;
    std::int32_t nextID_ = 0;
};

}  // namespace storage
