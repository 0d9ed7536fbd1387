/*
 * Holds the one picture to show, a decoder frame or an image handed over, and paints it on black.
 * Each kind displaces the other: a sink frame empties Image_, ShowPicture empties Frame_, and both
 * drop Painted_, the scaled copy. A player calls NewItem first, which also rearms the failure
 * report, and then OpenMedia or ShowPicture. The sink stays for the form's life while media
 * players come and go.
 */
#include "preview/media/media_play_form.h"

#include <QPainter>
#include <QVideoSink>

#include "preview/media/video_frame_picture.h"

namespace preview {

TMediaPlayForm::TMediaPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TCustomPlayForm(Context, Mute, ZoomPercent), Sink_(new QVideoSink(this))
{
    // Frames may come from the decoder's thread: queued to the interface
    // thread, each only replaces the one waiting to be painted.
    connect(Sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        Frame_ = frame;
        Image_ = QImage();
        Painted_ = QImage();
        update();
    });
}

TMediaPlayForm::~TMediaPlayForm() { CloseMedia(); }

void TMediaPlayForm::NewItem(std::uint8_t AspectRatio)
{
    CloseMedia();
    ClearPicture();
    FailureReported_ = false;
    KeepAspect_ = AspectRatio == 0;
}

QMediaPlayer &TMediaPlayForm::OpenMedia(const QUrl &Source, const QString &Name)
{
    CloseMedia();
    Media_ = std::make_unique<QMediaPlayer>();
    QMediaPlayer *media = Media_.get();
    media->setVideoSink(Sink_);
    // Connected before setSource so that an early failure is heard. One bad source may signal both
    // an error and InvalidMedia; ReportFailure lets only the first through.
    connect(media, &QMediaPlayer::errorOccurred, this, [this, Name] { ReportRenderFailure(Name); });
    connect(media, &QMediaPlayer::mediaStatusChanged, this, [this, Name](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia)
            ReportRenderFailure(Name);
        else
            MediaStatusChanged(status);
    });
    media->setSource(Source);
    media->play();
    return *media;
}

void TMediaPlayForm::CloseMedia()
{
    if (!Media_)
        return;
    // Disconnected before stop, so that status changes caused by stopping do not reach the form as
    // news of an item already given up.
    Media_->disconnect(this);
    Media_->stop();
    Media_.reset();
}

void TMediaPlayForm::ShowPicture(const QImage &Image)
{
    Frame_ = QVideoFrame();
    Image_ = Image;
    Painted_ = QImage();
    update();
}

void TMediaPlayForm::ClearPicture() { ShowPicture(QImage()); }

void TMediaPlayForm::ReportFailure(const QString &Message)
{
    if (FailureReported_)
        return;
    FailureReported_ = true;
    NotifyFailed(Message);
}

void TMediaPlayForm::ReportRenderFailure(const QString &Name)
{
    ReportFailure(QStringLiteral("Error when render file %1.").arg(Name));
}

QImage TMediaPlayForm::Picture() const
{
    if (Image_.isNull() && Frame_.isValid())
        return Frame_.toImage();
    return Image_;
}

QRect TMediaPlayForm::PictureRect() const
{
    const QSize source = Image_.isNull() ? Frame_.size() : Image_.size();
    if (!KeepAspect_ || source.isEmpty())
        return rect();
    // A 1920 x 1080 source in an 800 x 600 client area becomes 800 x 450 and is placed at (0, 75).
    const QSize fitted = source.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void TMediaPlayForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect target = PictureRect();
    if (Frame_.isValid()) {
        // The frame is scaled again only after a new frame or a size change; other repaints reuse
        // the copy.
        if (Painted_.size() != target.size())
            Painted_ = FramePicture(Frame_, target.size());
        painter.drawImage(target.topLeft(), Painted_);
    } else if (!Image_.isNull()) {
        painter.drawImage(target, Image_);
    }
}

}  // namespace preview
