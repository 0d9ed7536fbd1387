// The child list of a project item: owns its entries, hands out plain
// pointers, and checks every index ("List index out of bounds (%d)").
// Events and hooks are the owning item's business; this holds storage only.
#pragma once

#include "model/model_errors.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace model {

template <class T>
class TOwnedList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    T *Get(int index) const
    {
        Check(index, Count());
        return items_[index].get();
    }

    int IndexOf(const T *item) const
    {
        for (int i = 0; i < Count(); ++i) {
            if (items_[i].get() == item)
                return i;
        }
        return -1;
    }

    // Returns the new index.
    int Append(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    void Insert(int index, std::unique_ptr<T> item)
    {
        Check(index, Count() + 1);
        items_.insert(items_.begin() + index, std::move(item));
    }

    // Takes the entry out of the list; the caller decides when it dies.
    std::unique_ptr<T> Take(int index)
    {
        Check(index, Count());
        std::unique_ptr<T> item = std::move(items_[index]);
        items_.erase(items_.begin() + index);
        return item;
    }

    // A list move: remove at `curIndex`, insert at `newIndex`.
    void Move(int curIndex, int newIndex)
    {
        Check(curIndex, Count());
        Check(newIndex, Count());
        std::unique_ptr<T> item = std::move(items_[curIndex]);
        items_.erase(items_.begin() + curIndex);
        items_.insert(items_.begin() + newIndex, std::move(item));
    }

    // Frees every entry, last first.
    void Clear()
    {
        while (!items_.empty())
            items_.pop_back();
    }

private:
    static void Check(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    }

    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace model
