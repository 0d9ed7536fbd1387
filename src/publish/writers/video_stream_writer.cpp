/*
 * Writes the script lines of a video stream; the address goes in as stored, and nothing is copied
 * or listed.
 */
#include "publish/writers/video_stream_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

void TVideoStreamWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    a.Line(a.Head());
    a.Line({{"url", a.Item.FileName()}});
    a.Line(a.Aspect());
    a.Line({{"staytime", a.Item.StayTime()}});
}

}  // namespace publish
