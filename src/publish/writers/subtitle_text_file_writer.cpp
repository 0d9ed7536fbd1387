/*
 * Writes the script lines of a subtitle item and leaves the text itself to TTextMediaConverter,
 * which stores the copy and returns the name to write. SourceFiles asks the same class, so both
 * follow one rule on where the text comes from.
 */
#include "publish/writers/subtitle_text_file_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/text_media_converter.h"

namespace publish {

void TSubtitleTextFileWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    const QString member = TTextMediaConverter::TextMember(a, item.InternalText());
    // FileName supplies "origfilename" even when the text is kept in the project.
    a.Line({{"filename", member}, {"origfilename", TPlayItemAttributes::FileNameOf(item.FileName())}});
    a.Line(a.Font());
    a.Line(a.Outline());
    a.Line(a.MovingText(true));
    a.Line({{"displaylinenumber", item.EntrySpeed()}});
    a.Line(a.PlayTime());
    a.Line(a.BackgroundTwoColours());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

QStringList TSubtitleTextFileWriter::SourceFiles(const model::TPlayItem &Item) const
{
    return TTextMediaConverter::SourceFiles(Item);
}

}  // namespace publish
