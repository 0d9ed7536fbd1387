#include "workspace/time_field.h"

#include "core/time_utility.h"

namespace workspace {

namespace {

// An optional third hour digit in front of two required ones.
const QString TimeMask = QStringLiteral("099:99:99;_");

}  // namespace

TTimeField::TTimeField(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(TimeMask);
    SetSeconds(0);
}

void TTimeField::SetSeconds(int seconds)
{
    const QString text = core::TTimeUtility::SecondsToStr(seconds);
    // The mask fills from the left: a blank takes the unused hour digit.
    setText(text.indexOf(QLatin1Char(':')) < 3 ? QLatin1Char('_') + text : text);
}

int TTimeField::Seconds() const { return core::TTimeUtility::StrToSeconds(text()); }

}  // namespace workspace
