/*
 * Collects named values in call order and later writes them to the store in one pass. The type
 * held by each QVariant, set by the method that added it, picks the store call.
 */
#include "editors/default_parameter_writer.h"

#include "core/default_parameter_settings.h"

namespace editors {

void TDefaultParameterWriter::Integer(const char *key, int value)
{
    values_.push_back({QString::fromLatin1(key), QVariant(value)});
}

void TDefaultParameterWriter::String(const char *key, const QString &value)
{
    values_.push_back({QString::fromLatin1(key), QVariant(value)});
}

void TDefaultParameterWriter::Bool(const char *key, bool value)
{
    values_.push_back({QString::fromLatin1(key), QVariant(value)});
}

// Does not empty the list, so a second call writes the same values again.
void TDefaultParameterWriter::WriteTo(core::TDefaultParameterSettings &store, model::TPlayItemType kind) const
{
    const std::uint8_t code = model::PlayItemTypeCode(kind);
    for (const TValue &each : values_) {
        switch (each.value.typeId()) {
        case QMetaType::Bool:
            store.WriteBool(code, each.key, each.value.toBool());
            break;
        case QMetaType::Int:
            store.WriteInteger(code, each.key, each.value.toInt());
            break;
        // Values added through String end here.
        default:
            store.WriteString(code, each.key, each.value.toString());
            break;
        }
    }
}

}  // namespace editors
