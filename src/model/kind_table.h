// The shape of every table by play-item kind (the package writers, the edit
// dialogs, and the preview players and thumbnail makers to come): entries are
// added under a kind of kPlayItemTypes and looked up by the code a play item
// stores. Adding an empty entry (a null pointer, an empty function) removes
// the kind's entry. Lookup answers null for a code without one; each table
// wraps it in its own Find that raises the table's own message, and its
// tests walk kPlayItemTypes to check that every kind has an entry.
//
// A table is filled once (at start-up, or by whoever builds it) and then only
// read.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "model/play_item_type.h"

namespace model {

template <class Entry>
class TKindTable {
public:
    // Replaces an earlier entry of the same kind.
    void Add(TPlayItemType Kind, Entry Value)
    {
        if (Value)
            entries_[PlayItemTypeCode(Kind)] = std::move(Value);
        else
            entries_.erase(PlayItemTypeCode(Kind));
    }

    const Entry *Lookup(std::uint8_t Code) const
    {
        const auto found = entries_.find(Code);
        return found == entries_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::uint8_t, Entry> entries_;
};

}  // namespace model
