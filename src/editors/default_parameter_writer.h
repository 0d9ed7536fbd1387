// "Save as Default Parameter": a kind's dialog names its keys and values
// here in its order, reading every control as it goes; only when all of
// them have been read does WriteTo put them into the store, under the
// section of the kind code, so a value that cannot be read leaves the store
// as it was. Times are whole seconds, colours their values, list choices
// the codes the dialog stores.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "model/play_item_type.h"

namespace core {
class TDefaultParameterSettings;
}

namespace editors {

class TDefaultParameterWriter {
public:
    void Integer(const char *key, int value);
    void String(const char *key, const QString &value);
    void Bool(const char *key, bool value);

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
