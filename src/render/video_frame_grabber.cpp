/*
 * Takes one picture out of a video by running FFmpeg's open, seek, decode and scale steps in a
 * fixed order under one deadline. GrabFrame drives them, and each step leaves its result in a
 * member for the next: format_ and stream_, then codec_, then lastFrame_, with haveFrame_ telling
 * whether that frame holds a picture. The deadline acts in two places, in the callback FFmpeg
 * polls during input and in checks between packets. Failures leave as EVideoGrabError, while the
 * FFmpeg objects held in members are released by their deleters.
 */
#include "render/video_frame_grabber.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libswscale/swscale.h>
}

#include "render/video_frame_grabber_errors.h"

#include <cstring>

namespace render {

namespace {

// Larger frames than this are refused before any picture memory is taken.
constexpr int kMaxFrameSide = 16384;

const char kRenderError[] = "Error when render file.";
const char kTimeLimitError[] = "Time limit reached when grab frame.";

}  // namespace

void TVideo2ImageUtility::TFormatCloser::operator()(AVFormatContext *context) const
{
    // FFmpeg's closing and freeing functions take the address of a pointer and set it to null;
    // here and in the deleters below that is only the parameter's own copy.
    avformat_close_input(&context);
}

void TVideo2ImageUtility::TCodecFreer::operator()(AVCodecContext *context) const
{
    avcodec_free_context(&context);
}

void TVideo2ImageUtility::TFrameFreer::operator()(AVFrame *frame) const { av_frame_free(&frame); }

void TVideo2ImageUtility::TPacketFreer::operator()(AVPacket *packet) const { av_packet_free(&packet); }

TVideo2ImageUtility::TVideo2ImageUtility(int timeLimitMs)
    : timeLimitMs_(timeLimitMs), frame_(av_frame_alloc()), lastFrame_(av_frame_alloc()), packet_(av_packet_alloc())
{
    // A throw here skips the destructor, but the unique_ptr members already built still free what
    // they hold.
    if (!frame_ || !lastFrame_ || !packet_)
        throw EVideoGrabError("Can not initialize grabber filter.");
}

TVideo2ImageUtility::~TVideo2ImageUtility() = default;

// FFmpeg polls this while it reads; a nonzero answer aborts the running call with an error, which
// the callers then turn into the time limit message. The opaque pointer is the grabber itself, so
// it must stay at its address while format_ is open.
int TVideo2ImageUtility::Interrupt(void *opaque)
{
    return static_cast<const TVideo2ImageUtility *>(opaque)->deadline_.hasExpired() ? 1 : 0;
}

void TVideo2ImageUtility::CheckTimeLimit() const
{
    if (deadline_.hasExpired())
        throw EVideoGrabError(kTimeLimitError);
}

void TVideo2ImageUtility::GrabFrame(const QString &fileName, QImage &bitmap)
{
    // Must come before any file access: a default QDeadlineTimer counts as expired, so Interrupt
    // would abort the first read.
    deadline_ = QDeadlineTimer(timeLimitMs_);
    OpenFile(fileName);
    OpenDecoder();

    const AVStream *stream = format_->streams[stream_];
    const long long start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // Streams need not begin at zero, so the offset is added to the stream's start. With a time
    // base of 1/90000 and a start of 126000, 3000000 microseconds become 270000 ticks and the
    // position is 396000.
    const long long position = start + av_rescale_q(SeekPosition, AV_TIME_BASE_Q, stream->time_base);
    const bool sought = SeekTo(position);
    if (!DecodeUpTo(position) && sought) {
        // A demuxer that sought past the end of a short video gives no frame
        // there; its frames before the position are read from the start.
        avcodec_flush_buffers(codec_.get());
        // The first pass ended by draining the decoder, which then takes no packets until it is
        // flushed; hence the flush ahead of this second pass.
        SeekTo(start);
        DecodeUpTo(position);
    }
    if (!haveFrame_)
        throw EVideoGrabError(deadline_.hasExpired() ? kTimeLimitError : "Error when get buffer.");
    CopyCurrentBuffer(bitmap);
}

void TVideo2ImageUtility::OpenFile(const QString &fileName)
{
    // Allocated by hand so that the interrupt callback is in place before avformat_open_input does
    // its first read.
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        throw EVideoGrabError(kRenderError);
    context->interrupt_callback.callback = &TVideo2ImageUtility::Interrupt;
    context->interrupt_callback.opaque = this;
    AVDictionary *options = nullptr;
    // A playlist or concatenation script inside the file may name further
    // inputs; they may only be local files.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = avformat_open_input(&context, fileName.toUtf8().constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        // Asked first, so that an open aborted by Interrupt is reported as a time limit and not as
        // a render error.
        CheckTimeLimit();
        throw EVideoGrabError(kRenderError);
    }
    // Ownership passes only now, because avformat_open_input frees the context itself when it
    // fails; holding it earlier would free it twice.
    format_.reset(context);
    if (avformat_find_stream_info(format_.get(), nullptr) < 0) {
        CheckTimeLimit();
        throw EVideoGrabError(kRenderError);
    }
    CheckTimeLimit();
}

void TVideo2ImageUtility::OpenDecoder()
{
    const AVCodec *decoder = nullptr;
    stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || (format_->streams[stream_]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        throw EVideoGrabError("Error when get media type.");
    if (!decoder)
        throw EVideoGrabError(kRenderError);
    // Lets the demuxer drop the packets of other streams early; DecodeUpTo still compares the
    // stream index of what it reads.
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (int(i) != stream_)
            format_->streams[i]->discard = AVDISCARD_ALL;
    }
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar) < 0)
        throw EVideoGrabError(kRenderError);
    // Zero lets FFmpeg choose the number of threads, and it has to be set before the decoder is
    // opened.
    codec_->thread_count = 0;
    if (avcodec_open2(codec_.get(), decoder, nullptr) < 0)
        throw EVideoGrabError(kRenderError);
}

bool TVideo2ImageUtility::SeekTo(long long position)
{
    return av_seek_frame(format_.get(), stream_, position, AVSEEK_FLAG_BACKWARD) >= 0;
}

// Sends one packet, then empties the decoder, so that it has room for the next. At the end of
// input the null packet makes it give up the frames it still holds back; from then on one frame
// before the position is enough for true.
bool TVideo2ImageUtility::DecodeUpTo(long long position)
{
    haveFrame_ = false;
    av_frame_unref(lastFrame_.get());
    for (;;) {
        CheckTimeLimit();
        const int read = av_read_frame(format_.get(), packet_.get());
        // End of file and read errors both land here. Only an expired deadline raises; otherwise
        // the frames decoded so far still count.
        if (read < 0) {
            CheckTimeLimit();
            break;
        }
        const bool ours = packet_->stream_index == stream_;
        // A damaged packet is skipped; the decoder picks up at the next one.
        if (ours)
            avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
        if (ours && ReceiveFrames(position))
            return true;
    }
    avcodec_send_packet(codec_.get(), nullptr);
    ReceiveFrames(position);
    return haveFrame_;
}

// Each frame replaces the one before in lastFrame_, so the latest survives if none reaches the
// position. For position 270000 and frames at 264000, 267000 and 270000, the third ends the loop.
// A frame without a timestamp cannot be compared and is accepted at once.
bool TVideo2ImageUtility::ReceiveFrames(long long position)
{
    while (avcodec_receive_frame(codec_.get(), frame_.get()) == 0) {
        const long long timestamp = frame_->best_effort_timestamp;
        // av_frame_move_ref does not release what its target holds, so the old picture is dropped
        // first.
        av_frame_unref(lastFrame_.get());
        av_frame_move_ref(lastFrame_.get(), frame_.get());
        haveFrame_ = true;
        if (timestamp == AV_NOPTS_VALUE || timestamp >= position)
            return true;
    }
    return false;
}

void TVideo2ImageUtility::CopyCurrentBuffer(QImage &bitmap) const
{
    const AVFrame &frame = *lastFrame_;
    if (frame.width <= 0 || frame.height <= 0 || frame.width > kMaxFrameSide || frame.height > kMaxFrameSide)
        throw EVideoGrabError("Error when create dib section.");
    SwsContext *scaler = sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                        frame.height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        throw EVideoGrabError("Error when create dib section.");
    // libswscale writes whole vector blocks, past the end of a tight row, so
    // it converts into a padded frame that is then copied row by row.
    std::unique_ptr<AVFrame, TFrameFreer> rgb(av_frame_alloc());
    if (rgb) {
        rgb->format = AV_PIX_FMT_RGB24;
        rgb->width = frame.width;
        rgb->height = frame.height;
    }
    if (!rgb || av_frame_get_buffer(rgb.get(), 0) < 0) {
        // The scaler is a plain pointer, so each way out after its creation has to free it.
        sws_freeContext(scaler);
        throw EVideoGrabError("Error when get dib pointer.");
    }
    const int rows = sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, rgb->data, rgb->linesize);
    sws_freeContext(scaler);
    if (rows != frame.height)
        throw EVideoGrabError("Error when get buffer.");
    QImage picture(frame.width, frame.height, QImage::Format_RGB888);
    if (picture.isNull())
        throw EVideoGrabError("Error when get dib pointer.");
    // Row lengths differ between the two buffers, so one block copy would skew the picture: at
    // width 101 a row has 303 bytes of pixels, QImage pads it to 304, and FFmpeg's linesize may be
    // larger still.
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(picture.scanLine(y), rgb->data[0] + qsizetype(y) * rgb->linesize[0], std::size_t(frame.width) * 3);
    // Assigned last, so a failed grab leaves the caller's picture untouched.
    bitmap = picture;
}

}  // namespace render
