#include "core/ui/time_edit.h"

#include "core/time_utility.h"

#include <algorithm>

namespace core {

namespace {

constexpr QChar kBlank = u'_';

// Hour places for a time text: two, or all the digits of a longer time.
// Qt's mask letters: "0" is a digit that may stay open, "9" one that must be
// given.
QString MaskFor(const QString &text)
{
    const int hourDigits = std::max<int>(2, static_cast<int>(text.indexOf(u':')));
    return u'0' + QString(hourDigits - 1, u'9') + QStringLiteral(":99:99;") + kBlank;
}

}  // namespace

TTimeEdit::TTimeEdit(TKind kind, QWidget *parent) : QLineEdit(parent), kind_(kind)
{
    if (kind_ == TKind::Masked)
        SetSeconds(0);
}

void TTimeEdit::SetSeconds(int seconds)
{
    const QString text = TTimeUtility::SecondsToStr(seconds);
    if (kind_ == TKind::Masked) {
        const QString mask = MaskFor(text);
        if (inputMask() != mask)
            setInputMask(mask);
    }
    setText(text);
}

QString TTimeEdit::TimeText() const
{
    if (kind_ == TKind::Free)
        return text();
    return displayText().replace(kBlank, u' ');
}

int TTimeEdit::Seconds() const
{
    const QString text = TimeText();
    if (kind_ == TKind::Masked && !hasAcceptableInput())
        throw TimeUtilityException('"' + text + "\" is not a valid time!");
    return TTimeUtility::StrToSeconds(text);
}

}  // namespace core
