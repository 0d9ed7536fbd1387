// What every setting document and list item shares: the change event and
// the one setter helper through which every value is changed. A value set
// to what it already holds fires nothing, so the document is marked modified
// only by real changes; reading a file assigns the fields directly and fires
// nothing either.
#pragma once

#include <functional>

namespace settings {

class TSettingsChangeSource {
public:
    virtual ~TSettingsChangeSource() = default;
    TSettingsChangeSource(const TSettingsChangeSource &) = delete;
    TSettingsChangeSource &operator=(const TSettingsChangeSource &) = delete;

    // Fired by every real change; the manager (for an item, its list) hooks it.
    std::function<void()> OnChange;

protected:
    TSettingsChangeSource() = default;

    // Compares, stores and fires OnChange; true when the value changed.
    template <class T, class V>
    bool SetValue(T &field, const V &value)
    {
        if (field == value)
            return false;
        field = value;
        DoChange();
        return true;
    }

    void DoChange()
    {
        if (OnChange)
            OnChange();
    }
};

}  // namespace settings
