// Lines of a video file (kind 1): head; the file line (its media copy listed
// for the player editions, flags 1, whatever the exclusion list says); when
// the export is for the XiXun controller too, "filename_xixun" naming the
// copy re-encoded at the window's size (flags 2); aspect; "aspect" "4:3";
// "mute" (EntrySpeed 1); "orientation" (the item's Orientation: 0 the
// screen's, 2 "90", 3 "270", else "0").
//
// A source used by several items at the same encoded size is re-encoded once
// per export and its copy listed once: the export remembers the result in
// the export context's ConvertedFiles.
#pragma once

#include "publish/media/xixun_video_encoder.h"
#include "publish/script_text.h"
#include "publish/writers/play_item_writer.h"

namespace publish {

class TVideoFileWriter : public TPlayItemWriter {
public:
    TVideoFileWriter() = default;
    explicit TVideoFileWriter(const TXiXunVideoEncoder &Encoder) : encoder_(Encoder) {}

    QString TypeName() const override { return QStringLiteral("videofile"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
    QStringList SourceFiles(const model::TPlayItem &Item) const override;

    // The file name of the re-encoded copy of the item's file in its window.
    // Raises EVideoEncodeError ("Error when move file ..." when the result
    // cannot take its digest name) and the digest's errors.
    QString ReencodeVideoForXiXun(TPlayItemAttributes &Attributes) const;

private:
    TAttributes FileLine(TPlayItemAttributes &Attributes) const;

    TXiXunVideoEncoder encoder_;
};

}  // namespace publish
