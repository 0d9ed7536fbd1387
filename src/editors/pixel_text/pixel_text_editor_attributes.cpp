/*
 * Passes each read and write to a handler and stores nothing itself, so a write without a handler
 * has no effect.
 */
#include "editors/pixel_text/pixel_text_editor_attributes.h"

namespace editors {

QVariant TPixelTextEditorAttributes::Get(int kind) const
{
    QVariant value;
    // The cast lets a const read supply the non-const sender that the handler signature requires.
    if (OnGetAttribute)
        OnGetAttribute(const_cast<TPixelTextEditorAttributes *>(this), kind, value);
    return value;
}

void TPixelTextEditorAttributes::Set(int kind, const QVariant &value)
{
    if (OnSetAttribute)
        OnSetAttribute(this, kind, value);
}

QString TPixelTextEditorAttributes::Text() const
{
    QString text;
    if (OnGetText)
        OnGetText(const_cast<TPixelTextEditorAttributes *>(this), text);
    return text;
}

void TPixelTextEditorAttributes::SetText(const QString &text)
{
    if (OnSetText)
        OnSetText(this, text);
}

}  // namespace editors
