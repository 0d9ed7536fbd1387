/*
 * Writes the script lines of a video signal, with Orientation reused as the choice of input.
 */
#include "publish/writers/video_signal_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

void TVideoSignalWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    a.Line(a.Head());
    // Only the tuner has a channel. A value outside 0 to 2 writes no source line, but "staytime"
    // still follows.
    switch (a.Item.Orientation()) {
    case 0:
        a.Line({{"videosource", "tuner"}});
        a.Line({{"channel", a.Item.MoveSpeed()}});
        break;
    case 1:
        a.Line({{"videosource", "composite"}});
        break;
    case 2:
        a.Line({{"videosource", "s-video"}});
        break;
    }
    a.Line({{"staytime", a.Item.StayTime()}});
}

}  // namespace publish
