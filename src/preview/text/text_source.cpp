/*
 * Resolves an item to its text by trying the project's own copy, then the notify marker, and opens
 * a file only when neither applies.
 */
#include "preview/text/text_source.h"

#include "core/text_file_reader.h"
#include "model/play_item.h"
#include "model/play_item_fields.h"

namespace preview {

QString TTextSource::Text(const model::TPlayItem &PlayItem)
{
    if (model::IsTextKeptInProject(PlayItem))
        return PlayItem.InternalText();
    if (PlayItem.FileName().contains(QLatin1String("notify:")))
        return QStringLiteral("<NOTIFY TEXT>");
    return core::TTextFileReader::ReadTextFile(PlayItem.FileName());
}

}  // namespace preview
