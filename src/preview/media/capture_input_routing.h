// Sets a capture device to the capture item's video source and TV channel
// before its picture starts, in place of a crossbar and a TV tuner.
//
// RouteCrossbar(Source): Source 0 selects the first input fed by the tuner,
// 1 the first whose name says "Composite", 2 the first whose name says
// "S-Video" (letter case and a missing hyphen aside). A device with one
// input or none has nothing to route and is left alone. Otherwise a source
// the device lacks, or an input it refuses, raises "Error when route pin.".
//
// TuneChannel(Channel): on a device with a tuner and for Channel > 0, tunes
// to the channel's frequency (platform::TvChannelFrequency); a channel
// without frequency, or a refusal, raises "Error when put channel.". Channel
// 0 leaves the tuner on its channel; a device without tuner is left alone.
#pragma once

namespace platform {
class TVideoInputDevice;
}

namespace preview {

void RouteCrossbar(platform::TVideoInputDevice &Device, int Source);
void TuneChannel(platform::TVideoInputDevice &Device, int Channel);

}  // namespace preview
