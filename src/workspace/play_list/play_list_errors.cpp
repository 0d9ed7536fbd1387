/*
 * Builds the message of the unsupported-file error completely before the base class is
 * constructed, so the exception keeps no reference to the translator.
 */
#include "workspace/play_list/play_list_errors.h"

#include "platform/format_args.h"
#include "platform/translator.h"

namespace workspace {

EUnsupportedFile::EUnsupportedFile(const QString &fileName, const platform::TTranslator &translator)
    : platform::Exception(platform::FormatArgs(
          translator.Lookup(QStringLiteral("UnknownFile"), QStringLiteral("Not support this file format: [%s].")),
          {fileName}))
{
}

}  // namespace workspace
