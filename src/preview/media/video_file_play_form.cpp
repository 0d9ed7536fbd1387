/*
 * Plays one item at a time, a GIF through QMovie and other files through the base's media player,
 * and reports its end once. PlayItem sets Playing_, while Finish and StopItem clear it, so a
 * second or late end signal reports nothing. For media files a track bar can appear once the
 * duration is known; Timer1_ then feeds it the position, and its moves return through Seek.
 */
#include "preview/media/video_file_play_form.h"

#include <QMovie>

#include "core/config_manager.h"
#include "core/date_time_text.h"
#include "core/log_manager.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "preview/media/media_errors.h"

namespace preview {

TVideoFilePlayForm::TVideoFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TMediaPlayForm(Context, Mute, ZoomPercent)
{
    setWindowTitle(QStringLiteral("Video File..."));
    Timer1_.SetInterval(1000);
    connect(&Timer1_, &core::TClockTimer::Timeout, this, [this] { Timer1Timer(); });
}

// The track bar is a child of another widget and could outlive this form, with an OnSeek that
// still points to it, so it is freed here.
TVideoFilePlayForm::~TVideoFilePlayForm() { StopItem(); }

void TVideoFilePlayForm::PlayItem(model::TWindowItem &, const model::TPlayItem &PlayItem)
{
    StopItem();
    NewItem(PlayItem.AspectRatio());
    // Set after StopItem, which clears it, and before playback starts, so that an immediate end
    // still counts.
    Playing_ = true;
    if (PlayItem.PlayItemType() == model::PlayItemTypeCode(model::TPlayItemType::GifImageFile)) {
        PlayGif(PlayItem.FileName());
        return;
    }
    QMediaPlayer &media = OpenMedia(QUrl::fromLocalFile(PlayItem.FileName()), PlayItem.FileName());
    if (core::ConfigManager && core::ConfigManager->ShowTrackBarPreviewVideoFile)
        connect(&media, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
            // The duration can be announced more than once; this keeps one bar and waits for a
            // known length.
            if (duration > 0 && !TrackBar_)
                ShowTrackBar(duration);
        });
    Timer1_.Start();
}

void TVideoFilePlayForm::StopItem()
{
    Playing_ = false;
    Timer1_.Stop();
    if (Movie_) {
        Movie_->disconnect(this);
        Movie_->stop();
        Movie_.reset();
    }
    CloseMedia();
    FreeTrackBar();
}

void TVideoFilePlayForm::PlayGif(const QString &FileName)
{
    Movie_ = std::make_unique<QMovie>(FileName);
    LastMovieFrame_ = -1;
    if (!Movie_->isValid()) {
        ReportRenderFailure(FileName);
        return;
    }
    Movie_->setCacheMode(QMovie::CacheNone);
    connect(Movie_.get(), &QMovie::frameChanged, this, [this](int frame) { MovieFrameChanged(frame); });
    connect(Movie_.get(), &QMovie::finished, this, [this] { Finish(); });
    connect(Movie_.get(), &QMovie::error, this, [this, FileName] { ReportRenderFailure(FileName); });
    Movie_->start();
}

// A pass is over when the movie comes back to a frame it has shown; that
// frame stays unpainted, so the pass's last frame remains on screen.
void TVideoFilePlayForm::MovieFrameChanged(int Frame)
{
    // Frames 0, 1, 2 and then 0 end the pass at the second 0. Equality counts too, so a one-frame
    // movie that repeats also ends; the start value -1 lets frame 0 through.
    if (Frame <= LastMovieFrame_) {
        Movie_->setPaused(true);
        Finish();
        return;
    }
    LastMovieFrame_ = Frame;
    ShowPicture(Movie_->currentImage());
}

void TVideoFilePlayForm::MediaStatusChanged(QMediaPlayer::MediaStatus Status)
{
    if (Status == QMediaPlayer::EndOfMedia)
        Finish();
}

void TVideoFilePlayForm::Finish()
{
    if (!Playing_)
        return;
    // Cleared before the call, so that a handler which starts the next item does not have its flag
    // reset afterwards.
    Playing_ = false;
    NotifyFinished();
}

void TVideoFilePlayForm::Seek(int Seconds)
{
    if (!Media() || !Media()->isSeekable())
        throw EMediaError("Error when seek media.");
    Media()->setPosition(qint64(Seconds) * 1000);
}

void TVideoFilePlayForm::ShowTrackBar(qint64 Duration)
{
    // The bar lies below the surface's bottom edge, where a child of the surface would be clipped,
    // so it hangs on the surface's parent. Without that ancestor there is no bar.
    QWidget *window = parentWidget();
    QWidget *surface = window ? window->parentWidget() : nullptr;
    QWidget *host = surface ? surface->parentWidget() : nullptr;
    if (!host)
        return;
    auto *bar = new TPreviewTrackBarForm(int(core::RoundHalfEven(double(Duration) / 1000)));
    // Qt's setParent also drops the window flags and hides the widget, so the bar becomes an
    // ordinary child and needs the show below.
    bar->setParent(host);
    bar->setGeometry(surface->x(), surface->y() + surface->height(), surface->width(), bar->height());
    bar->OnSeek = [this](QObject *, int Position) {
        // This runs inside the slider's signal, and exceptions must not pass through Qt's signal
        // delivery; a failed seek is therefore logged and playback goes on.
        try {
            Seek(Position);
        } catch (const EMediaError &e) {
            if (core::LogManager)
                core::LogManager->WriteLog(e.Message());
        }
    };
    bar->show();
    bar->raise();
    TrackBar_ = bar;
}

void TVideoFilePlayForm::FreeTrackBar()
{
    delete TrackBar_.data();
    TrackBar_.clear();
}

void TVideoFilePlayForm::Timer1Timer()
{
    if (TrackBar_ && Media())
        TrackBar_->SetPosition(int(core::RoundHalfEven(double(Media()->position()) / 1000)));
}

}  // namespace preview
