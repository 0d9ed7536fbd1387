// The periods an item owns (a schedule's, a play item's or a spot's), in
// order, with what their owners share: reading them from consecutive rows of
// their table, writing them back, and the state tests over all of them.
// Hooking each period and any events stay the owner's business.
#pragma once

#include "model/data_set_columns.h"
#include "model/owned_list.h"

#include <memory>

namespace storage {
class TDataSet;
}

namespace model {

template <class T>
class TPeriodList : public TOwnedList<T> {
public:
    // True when there are periods and every one has a date range that is
    // over at `now` (a day count).
    bool AllOver(double now) const { return All(now, &T::IsOver); }
    // True when there are periods and every one lies wholly ahead of `now`.
    bool AllAhead(double now) const { return All(now, &T::IsAhead); }

    // Appends `count` periods read from the following rows of `table` (named
    // `tableName` when a promised row is missing), each passed to `hook`.
    template <class Hook>
    void LoadFromDataSet(storage::TDataSet &table, int count, const char *tableName, Hook hook)
    {
        for (int i = 0; i < count; ++i) {
            RequireRow(table, tableName);
            auto period = std::make_unique<T>();
            period->LoadFromDataSet(table);
            hook(period.get());
            this->Append(std::move(period));
        }
    }

    // Appends one row per period.
    void SaveToDataSet(storage::TDataSet &table) const
    {
        for (int i = 0; i < this->Count(); ++i)
            this->Get(i)->SaveToDataSet(table);
    }

private:
    bool All(double now, bool (T::*test)(double) const) const
    {
        if (this->Empty())
            return false;
        for (int i = 0; i < this->Count(); ++i) {
            if (!(this->Get(i)->*test)(now))
                return false;
        }
        return true;
    }
};

}  // namespace model
