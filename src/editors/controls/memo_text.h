// The text of a memo as the play items keep it: lines joined by CR LF, as
// the terminals' players and the package writer read multi-line texts.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace editors {

inline QString MemoText(const QPlainTextEdit *memo)
{
    return memo->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

}  // namespace editors
