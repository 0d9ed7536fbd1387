// The comma-separated lists of the upload dialogs: the file and address
// edits, what the browse buttons write into them, and the lines of a batch
// file. One notation for all of them:
// - fields are separated by commas and by blanks outside double quotes;
// - a field in double quotes keeps its blanks and commas, a doubled quote
//   inside it stands for one quote;
// - empty fields are dropped (a trailing comma names nothing).
// JoinCommaText writes fields so that SplitCommaText reads each back as one
// field: a field holding a blank, a comma or a quote is quoted.
#pragma once

#include <QString>
#include <QStringList>

namespace publish {

QStringList SplitCommaText(const QString &text);
QString JoinCommaText(const QStringList &fields);

}  // namespace publish
