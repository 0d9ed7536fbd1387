// Re-encodes a video file for the XiXun controller with the outside encoder
// mencoder (found beside the program first, then on the PATH): MPEG-4 video
// (FourCC FMP4) at 3000 kbit/s, MP3 audio, brightened and scaled to the
// window's size with a height of at least 48 pixels. The encoder is started
// with an argument list (never through a shell), without standard handles,
// in the program's folder, and is waited for up to TimeLimit without
// processing events; a run that takes longer is killed.
#pragma once

#include <QString>
#include <QStringList>

namespace publish {

class TXiXunVideoEncoder {
public:
    static constexpr int kMinimumHeight = 48;
    // Two hours: a long clip at full size takes minutes.
    static constexpr int kDefaultTimeLimit = 2 * 60 * 60 * 1000;

    // The encoder's full path, or empty when neither place has it.
    static QString ProgramPath();

    QString Program = ProgramPath();
    // Milliseconds.
    int TimeLimit = kDefaultTimeLimit;

    // Writes Target from Source. Raises EVideoEncodeError: "Error when run
    // mencoder.exe." when the encoder cannot be started, "Error when compress
    // video \"<name>\", exception \"<name>\"." when a fault ended it, "Error
    // when compress video \"<name>\"." when it failed or ran out of time.
    void Encode(const QString &Source, const QString &Target, int Width, int Height) const;

    static QStringList Arguments(const QString &Source, const QString &Target, int Width, int Height);
    // The name of the fault behind a signal that ended the encoder.
    static QString FaultName(int Signal);
};

}  // namespace publish
