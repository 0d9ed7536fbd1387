// "Save as Default Parameter": a kind's dialog names its keys and values
// here in its order, reading every control as it goes; only when all of
// them have been read does WriteTo put them into the store, under the
// section of the kind code, so a value that cannot be read leaves the store
// as it was. Times are whole seconds, colours their values, list choices
// the codes the dialog stores; a settings-text value goes under its field's
// store key.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "model/play_item_type.h"
#include "model/setting_field.h"

namespace core {
class TDefaultParameterSettings;
}

namespace editors {

class TDefaultParameterWriter {
public:
    void Integer(const char *key, int value);
    void String(const char *key, const QString &value);
    void Bool(const char *key, bool value);
    // Only for a field that has a store key.
    template <model::TSettingType Type>
    void Put(const model::TSetting<Type> &setting, const typename model::TSetting<Type>::Value &value)
    {
        Q_ASSERT(setting.Field.StoreKey);
        if constexpr (Type == model::TSettingType::Bool)
            Bool(setting.Field.StoreKey, value);
        else if constexpr (Type == model::TSettingType::Text)
            String(setting.Field.StoreKey, value);
        else
            Integer(setting.Field.StoreKey, value);
    }

    bool Empty() const { return values_.empty(); }
    void WriteTo(core::TDefaultParameterSettings &store, model::TPlayItemType kind) const;

private:
    struct TValue {
        QString key;
        QVariant value;
    };
    std::vector<TValue> values_;
};

}  // namespace editors
