/*
 * Drives a V4L2 device node through ioctl calls behind the TVideoInputDevice interface.
 * OpenV4l2VideoInputDevice opens the node and hands its descriptor to the object that it returns,
 * and the methods then send their requests on that descriptor. Tuner calls address tuner 0 and
 * read it afresh each time, so no device state is cached here.
 */
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_descriptor.h"
#include "platform/v4l2_video_input_device.h"

namespace platform {

namespace {

// Repeats a request that a signal interrupted, so callers see only real refusals.
int Ioctl(int fd, unsigned long request, void *argument)
{
    int result;
    do
        result = ::ioctl(fd, request, argument);
    while (result < 0 && errno == EINTR);
    return result;
}

class TV4l2VideoInputDevice : public TVideoInputDevice {
public:
    explicit TV4l2VideoInputDevice(int fd) : fd_(fd) {}

    QList<TVideoInput> Inputs() override
    {
        QList<TVideoInput> inputs;
        for (__u32 index = 0;; ++index) {
            v4l2_input input;
            std::memset(&input, 0, sizeof input);
            input.index = index;
            // The driver refuses the first index past its last input, which is what ends the loop.
            if (Ioctl(fd_.get(), VIDIOC_ENUMINPUT, &input) < 0)
                break;
            const char *name = reinterpret_cast<const char *>(input.name);
            // The length is bounded by the array, so a name that fills it without a closing NUL is
            // not read past its end.
            inputs.append({QString::fromUtf8(name, qsizetype(strnlen(name, sizeof input.name))),
                           input.type == V4L2_INPUT_TYPE_TUNER});
        }
        return inputs;
    }

    bool SelectInput(int Index) override { return Ioctl(fd_.get(), VIDIOC_S_INPUT, &Index) == 0; }

    bool HasTuner() override
    {
        v4l2_tuner tuner;
        return ReadTuner(tuner) && tuner.type == V4L2_TUNER_ANALOG_TV;
    }

    // Tuner frequencies count in 62.5 kHz, or in 62.5 Hz on tuners that say so.
    bool SetFrequency(qint64 Hertz) override
    {
        v4l2_tuner tuner;
        // The tuner's capability flags are needed first, as they decide the unit below.
        if (!ReadTuner(tuner))
            return false;
        v4l2_frequency frequency;
        std::memset(&frequency, 0, sizeof frequency);
        frequency.tuner = 0;
        frequency.type = V4L2_TUNER_ANALOG_TV;
        // The unit is held in tenths of a hertz to keep 62.5 a whole number: 55250000 Hz gives
        // 552500000 / 625000 = 884, or 884000 on a low-unit tuner.
        const qint64 unit10 = (tuner.capability & V4L2_TUNER_CAP_LOW) ? 625 : 625000;
        frequency.frequency = __u32(Hertz * 10 / unit10);
        return Ioctl(fd_.get(), VIDIOC_S_FREQUENCY, &frequency) == 0;
    }

private:
    bool ReadTuner(v4l2_tuner &tuner)
    {
        std::memset(&tuner, 0, sizeof tuner);
        tuner.index = 0;
        return Ioctl(fd_.get(), VIDIOC_G_TUNER, &tuner) == 0;
    }

    TFileDescriptor fd_;
};

}  // namespace

std::unique_ptr<TVideoInputDevice> OpenV4l2VideoInputDevice(const QString &Path)
{
    const int fd = ::open(Path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::make_unique<TV4l2VideoInputDevice>(fd);
}

}  // namespace platform
