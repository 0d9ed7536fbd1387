#include "editors/time_edit.h"

#include "core/time_utility.h"

namespace editors {

namespace {

// Qt's "0" is an optional digit and "9" a required one.
const QString kMask = QStringLiteral("009:99:99;_");
constexpr QChar kBlank = u'_';

}  // namespace

TTimeEdit::TTimeEdit(TKind kind, QWidget *parent) : QLineEdit(parent), kind_(kind)
{
    if (kind_ == TKind::Masked) {
        setInputMask(kMask);
        SetSeconds(0);
    }
}

void TTimeEdit::SetSeconds(int seconds)
{
    const QString text = core::TTimeUtility::SecondsToStr(seconds);
    if (kind_ == TKind::Free) {
        setText(text);
        return;
    }
    // The mask fills from the left: a blank takes the unused hour digit.
    setText(text.indexOf(u':') < 3 ? kBlank + text : text);
}

QString TTimeEdit::TimeText() const
{
    if (kind_ == TKind::Free)
        return text();
    QString shown = displayText().replace(kBlank, u' ');
    // The third hour digit is room only: unused, it is not part of the text.
    if (shown.startsWith(u' '))
        shown.remove(0, 1);
    return shown;
}

int TTimeEdit::Seconds() const { return core::TTimeUtility::StrToSeconds(TimeText()); }

}  // namespace editors
