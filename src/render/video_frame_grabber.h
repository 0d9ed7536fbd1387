// TVideo2ImageUtility: one frame of a video file, three seconds in, as a
// 24-bit picture at the video's own size (the still-image converter scales it
// down to a thumbnail).
//
// FFmpeg opens the file (libavformat, local files only: no network or other
// protocol that a file's content could name), takes its best video stream
// (an attached cover picture does not count as video), seeks to the key frame
// at or before 3 s, decodes (libavcodec) up to the first frame at or after
// 3 s and converts it with libswscale to RGB24. A video shorter than 3 s gives
// its last frame. The whole grab has a time limit (15 s unless the caller
// gives another); reading and decoding stop once it has passed, so a damaged
// file never hangs the converter.
//
// One object per grab: created, GrabFrame once, freed. Failures raise
// EVideoGrabError with the converter's messages: "Can not initialize grabber
// filter." (no memory for the decoder's buffers), "Error when render file."
// (cannot open or decode), "Error when get media type." (no video stream),
// "Error when get buffer." (no frame decoded), "Error when create dib
// section." / "Error when get dib pointer." (the frame cannot be converted),
// "Time limit reached when grab frame.".
#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QString>

#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace render {

class TVideo2ImageUtility {
public:
    static constexpr int DefaultTimeLimitMs = 15000;
    // Position of the grabbed frame, in microseconds.
    static constexpr long long SeekPosition = 3000000;

    explicit TVideo2ImageUtility(int timeLimitMs = DefaultTimeLimitMs);
    ~TVideo2ImageUtility();
    TVideo2ImageUtility(const TVideo2ImageUtility &) = delete;
    TVideo2ImageUtility &operator=(const TVideo2ImageUtility &) = delete;

    // Fills bitmap (Format_RGB888) with the frame; raises EVideoGrabError.
    void GrabFrame(const QString &fileName, QImage &bitmap);

private:
    struct TFormatCloser {
        void operator()(AVFormatContext *context) const;
    };
    struct TCodecFreer {
        void operator()(AVCodecContext *context) const;
    };
    struct TFrameFreer {
        void operator()(AVFrame *frame) const;
    };
    struct TPacketFreer {
        void operator()(AVPacket *packet) const;
    };

    void OpenFile(const QString &fileName);
    void OpenDecoder();
    // Seeks the stream to the key frame at or before `position` (stream time
    // base); false when the demuxer could not seek.
    bool SeekTo(long long position);
    // Decodes from the current position; true when a frame is in lastFrame_.
    bool DecodeUpTo(long long position);
    // Takes every frame the decoder holds; true once one reaches `position`.
    bool ReceiveFrames(long long position);
    void CopyCurrentBuffer(QImage &bitmap) const;
    void CheckTimeLimit() const;

    static int Interrupt(void *opaque);

    QDeadlineTimer deadline_;
    int timeLimitMs_;
    int stream_ = -1;
    std::unique_ptr<AVFormatContext, TFormatCloser> format_;
    std::unique_ptr<AVCodecContext, TCodecFreer> codec_;
    std::unique_ptr<AVFrame, TFrameFreer> frame_;
    std::unique_ptr<AVFrame, TFrameFreer> lastFrame_;
    std::unique_ptr<AVPacket, TPacketFreer> packet_;
    bool haveFrame_ = false;
};

}  // namespace render
