/*
 * Finds a device's input for a wanted source by tuner flag or name, and tunes a channel through a
 * frequency lookup; the two calls are independent, and both turn a refusal by the device into an
 * EMediaError.
 */
#include "preview/media/capture_input_routing.h"

#include "platform/tv_channel_table.h"
#include "platform/video_input_device.h"
#include "preview/media/media_errors.h"

namespace preview {

namespace {

bool IsSource(const platform::TVideoInput &Input, int Source)
{
    QString name = Input.Name.toLower();
    name.remove(QLatin1Char('-'));
    switch (Source) {
    case 0:
        return Input.IsTuner;
    case 1:
        return name.contains(QLatin1String("composite"));
    case 2:
        return name.contains(QLatin1String("svideo"));
    default:
        return false;
    }
}

}  // namespace

void RouteCrossbar(platform::TVideoInputDevice &Device, int Source)
{
    const QList<platform::TVideoInput> inputs = Device.Inputs();
    if (inputs.size() <= 1)
        return;
    for (int index = 0; index < inputs.size(); ++index)
        if (IsSource(inputs[index], Source)) {
            // The first match decides: if the device refuses it, later inputs of the same source
            // are not tried and control drops to the throw.
            if (!Device.SelectInput(index))
                break;
            return;
        }
    throw EMediaError("Error when route pin.");
}

void TuneChannel(platform::TVideoInputDevice &Device, int Channel)
{
    if (Channel <= 0 || !Device.HasTuner())
        return;
    const std::optional<qint64> frequency = platform::TvChannelFrequency(Channel);
    // The missing frequency is tested first, so the optional is read only when it holds a value.
    if (!frequency || !Device.SetFrequency(*frequency))
        throw EMediaError("Error when put channel.");
}

}  // namespace preview
