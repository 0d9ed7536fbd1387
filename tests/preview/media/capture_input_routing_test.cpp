// Routing a capture device's input and tuning its channel, on a fake device.
#include <gtest/gtest.h>

#include "platform/tv_channel_table.h"
#include "platform/video_input_device.h"
#include "preview/media/capture_input_routing.h"
#include "preview/media/media_errors.h"
#include "preview/support/preview_test_support.h"

namespace preview {
namespace {

// Records what the code under test asks of a device and refuses on demand. Selected starts at -1
// and Frequency at 0, so a value left unchanged shows that no request was accepted.
class TFakeVideoInputDevice : public platform::TVideoInputDevice {
public:
    QList<platform::TVideoInput> Inputs() override { return InputList; }
    bool SelectInput(int Index) override
    {
        if (RefuseInput)
            return false;
        Selected = Index;
        return true;
    }
    bool HasTuner() override { return Tuner; }
    bool SetFrequency(qint64 Hertz) override
    {
        if (RefuseFrequency)
            return false;
        Frequency = Hertz;
        return true;
    }

    QList<platform::TVideoInput> InputList;
    bool Tuner = false;
    bool RefuseInput = false;
    bool RefuseFrequency = false;
    int Selected = -1;
    qint64 Frequency = 0;
};

const QList<platform::TVideoInput> kCard = {{"Television", true}, {"Composite1", false}, {"S-Video", false}};

TEST(CaptureInputRoutingTest, SelectsTheInputOfTheSource)
{
    // Source 0 is television, 1 composite and 2 S-Video; on this card they stand in the same order
    // as the inputs.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const auto &[source, input] : cases) {
        TFakeVideoInputDevice device;
        device.InputList = kCard;
        RouteCrossbar(device, source);
        EXPECT_EQ(device.Selected, input) << source;
    }
    TFakeVideoInputDevice device;
    // Here S-Video is the second input, so the source number cannot serve as the index. The name
    // has to match despite its case, the missing hyphen and the number at the end.
    device.InputList = {{"composite", false}, {"SVIDEO 2", false}};
    RouteCrossbar(device, 2);
    EXPECT_EQ(device.Selected, 1);
}

TEST(CaptureInputRoutingTest, ADeviceWithOneInputIsNotRouted)
{
    for (const QList<platform::TVideoInput> &inputs :
         {QList<platform::TVideoInput>{}, QList<platform::TVideoInput>{{"Camera 1", false}}}) {
        TFakeVideoInputDevice device;
        device.InputList = inputs;
        // With one input or none there is nothing to choose, so even a source the device lacks is
        // no error.
        for (int source : {0, 1, 2})
            EXPECT_NO_THROW(RouteCrossbar(device, source));
        EXPECT_EQ(device.Selected, -1);
    }
}

TEST(CaptureInputRoutingTest, AMissingOrRefusedInputCannotBeRouted)
{
    TFakeVideoInputDevice lacking;
    lacking.InputList = {{"Television", true}, {"Composite", false}};
    TFakeVideoInputDevice refusing;
    refusing.InputList = kCard;
    refusing.RefuseInput = true;
    // A source without a matching input, a device that refuses, and a number that is no source at
    // all end in the same error.
    const std::pair<TFakeVideoInputDevice *, int> cases[] = {{&lacking, 2}, {&refusing, 1}, {&lacking, 3}};
    for (const auto &[device, source] : cases) {
        try {
            RouteCrossbar(*device, source);
            ADD_FAILURE() << source;
        } catch (const EMediaError &e) {
            EXPECT_EQ(e.Message(), "Error when route pin.");
        }
    }
}

TEST(CaptureInputRoutingTest, TunesAChannelOnlyWhereThereIsATuner)
{
    TFakeVideoInputDevice tuner;
    tuner.Tuner = true;
    // Channel 0 leaves the frequency untouched and is no error.
    TuneChannel(tuner, 0);
    EXPECT_EQ(tuner.Frequency, 0);
    TuneChannel(tuner, 4);
    EXPECT_EQ(tuner.Frequency, 67250000);
    TFakeVideoInputDevice camera;
    // Without a tuner the call returns quietly, though channel 4 is valid.
    TuneChannel(camera, 4);
    EXPECT_EQ(camera.Frequency, 0);

    TFakeVideoInputDevice refusing;
    refusing.Tuner = true;
    refusing.RefuseFrequency = true;
    // Channels 1 and 70 have no carrier and fail on a working tuner; channel 10 has one, but the
    // device refuses it.
    const std::pair<TFakeVideoInputDevice *, int> failing[] = {{&tuner, 1}, {&tuner, 70}, {&refusing, 10}};
    for (const auto &[device, channel] : failing) {
        try {
            TuneChannel(*device, channel);
            ADD_FAILURE() << channel;
        } catch (const EMediaError &e) {
            EXPECT_EQ(e.Message(), "Error when put channel.");
        }
    }
}

TEST(CaptureInputRoutingTest, ChannelsHaveTheirVideoCarriers)
{
    // These are the first and last channels of the runs 2 to 6, 7 to 13 and 14 to 69. Channels in
    // the upper two lie 6 MHz apart: 175.25 + 6 x 6 = 211.25 and 471.25 + 55 x 6 = 801.25.
    const std::pair<int, qint64> cases[] = {{2, 55250000},  {6, 83250000},  {7, 175250000},
                                            {13, 211250000}, {14, 471250000}, {69, 801250000}};
    for (const auto &[channel, hertz] : cases)
        EXPECT_EQ(platform::TvChannelFrequency(channel), hertz) << channel;
    // Numbers outside 2 to 69 give no value at all rather than a frequency of 0.
    for (int channel : {-1, 0, 1, 70})
        EXPECT_FALSE(platform::TvChannelFrequency(channel).has_value()) << channel;
}

}  // namespace
}  // namespace preview
