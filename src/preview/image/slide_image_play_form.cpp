/*
 * Renders a text, document or sheet into one picture and either shows it centred or moves it
 * across the widget. PlayItem prepares Picture_, Step_ and the start Position_; each timer tick
 * moves the position and checks for the end, and paintEvent draws from the same fields. Playing_
 * governs both: without it ticks do nothing and only the background is painted.
 */
#include "preview/image/slide_image_play_form.h"

#include <QFileInfo>
#include <QPainter>

#include "core/clock.h"
#include "core/clock_timer.h"
#include "core/date_time_text.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "render/color_value.h"
#include "render/file_convert_errors.h"
#include "render/file_convert_manager.h"
#include "render/image_utility.h"

namespace preview {

namespace {

render::TFileConvertManager &ConvertManager(const TPlayContext &context)
{
    // Checked only when a conversion is needed, so texts and RTF files play without the cache.
    if (!context.ConvertManager)
        throw render::EFileConvertError("The conversion cache is not loaded.");
    return *context.ConvertManager;
}

}  // namespace

TSlideImagePlayForm::TSlideImagePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TCustomPlayForm(Context, Mute, ZoomPercent), MoveTimer_(std::make_unique<core::TClockTimer>())
{
    setWindowTitle(QStringLiteral("Slide Image..."));
    MoveTimer_->SetInterval(30);
    connect(MoveTimer_.get(), &core::TClockTimer::Timeout, this, &TSlideImagePlayForm::TimerTick);
    // The timer runs as long as the form lives; Playing_ decides whether a tick has any effect.
    MoveTimer_->Start();
}

TSlideImagePlayForm::~TSlideImagePlayForm() = default;

QImage TSlideImagePlayForm::Render(const model::TPlayItem &PlayItem, int width) const
{
    using model::TPlayItemType;
    using render::TImageUtility;
    const qint32 background = PlayItem.BackgroundColor1();
    // Stays a null picture for an unknown item type or file extension, which PlayItem shows as
    // plain background.
    QImage T;
    switch (static_cast<TPlayItemType>(PlayItem.PlayItemType())) {
    case TPlayItemType::Text:
        TImageUtility::RtfToBitmap(PlayItem.InternalText().toUtf8(), width, 0, background, PlayItem.ShowOutline(),
                                   PlayItem.OutlineColor(), T);
        break;
    case TPlayItemType::PixelText:
        TImageUtility::PixelTextToBitmap(PlayItem.InternalText().toUtf8(), width, false, background, T);
        break;
    case TPlayItemType::MSWordFile: {
        const QString extension = QFileInfo(PlayItem.FileName()).suffix().toLower();
        if (extension == QLatin1String("rtf")) {
            TImageUtility::RtfFileToBitmap(PlayItem.FileName(), width, 0, background, false, 0, T);
        } else if (extension == QLatin1String("doc") || extension == QLatin1String("docx")) {
            QByteArray rtf;
            ConvertManager(Context()).ConvertDoc(PlayItem.FileName(), rtf);
            TImageUtility::RtfToBitmap(rtf, width, 0, background, true, 0xFFFFFF, T);
        }
        break;
    }
    case TPlayItemType::MSExcelFile:
        // The requested width is not passed on here, so a sheet comes in its own size and PlayItem
        // may have to scale it.
        ConvertManager(Context()).ConvertXls(PlayItem.FileName(), T);
        break;
    default:
        break;
    }
    return T;
}

void TSlideImagePlayForm::PlayItem(model::TWindowItem &, const model::TPlayItem &PlayItem)
{
    // Taken before the rendering, so a slow conversion counts towards the stay time.
    StartTime_ = Context().Clock->SteadyMilliseconds();
    const int zoom = ZoomPercent();
    // The content is laid out at the unzoomed width and scaled afterwards, so that lines break as
    // they do at 100 percent. A 400 pixel widget at zoom 50 renders 800 pixels wide, and the
    // scaling below brings that back to 400.
    const QImage T = Render(PlayItem, width() * 100 / zoom);
    if (T.width() <= 0 || T.height() <= 0) {
        // Nothing to scale: the slide shows its background only.
        Picture_ = QImage();
    } else if (PlayItem.PlayItemType() == std::uint8_t(model::TPlayItemType::MSExcelFile)
               && PlayItem.RepeatTimes() != 0) {
        // The height follows the widget's width in proportion: a 1000 x 600 sheet on a 500 pixel
        // widget gets the target size 500 x 300.
        render::TImageUtility::ScaleBitmap(T, render::TImageUtility::stFit,
                                           QSize(width(), T.height() * width() / T.width()), zoom, Picture_);
    } else if (zoom == 100) {
        Picture_ = T;
    } else {
        render::TImageUtility::ScaleBitmap(T, render::TImageUtility::stStretch,
                                           QSize(T.width() * zoom / 100, T.height() * zoom / 100), zoom, Picture_);
    }
    BackgroundColor_ = PlayItem.BackgroundColor1();
    MoveMode_ = PlayItem.MoveDirection();
    StayTime_ = PlayItem.StayTime();
    // Pixels per tick, growing with the square of the speed: speed 10 at zoom 100 gives 100 x 100
    // / 100 / 500 = 0.2. Zoom 50 halves it along with the picture. The lower limit keeps a speed
    // of 0 moving, so the item can end.
    Step_ = std::max(double(PlayItem.MoveSpeed() * PlayItem.MoveSpeed() * zoom) / 100 / 500, 0.001);
    // The picture starts just outside the edge it enters by: 1 from the right, 2 from the left, 3
    // from below, 4 from above. Mode 0 does not use the position.
    switch (MoveMode_) {
    case 1:
        Position_ = width();
        break;
    case 2:
        Position_ = -Picture_.width();
        break;
    case 3:
        Position_ = height();
        break;
    case 4:
        Position_ = -Picture_.height();
        break;
    default:
        break;
    }
    Playing_ = true;
    update();
}

void TSlideImagePlayForm::StopItem() { Playing_ = false; }

void TSlideImagePlayForm::TimerTick()
{
    if (!Playing_)
        return;
    bool ended = false;
    switch (MoveMode_) {
    case 0:
        ended = (Context().Clock->SteadyMilliseconds() - StartTime_) / 1000 >= StayTime_;
        break;
    case 1:
        Position_ -= Step_;
        // The picture has left once its right edge reaches 0. A 300 pixel picture on a 500 pixel
        // widget travels 800 pixels, which is 4000 ticks at a step of 0.2.
        ended = Picture_.width() + Position_ <= 0;
        break;
    case 2:
        Position_ += Step_;
        ended = Position_ >= width();
        break;
    case 3:
        Position_ -= Step_;
        ended = Picture_.height() + Position_ <= 0;
        break;
    case 4:
        Position_ += Step_;
        ended = Position_ >= height();
        break;
    default:
        break;
    }
    if (ended) {
        // Cleared before the notification, so that a PlayItem run from within it would not have
        // its own Playing_ overwritten.
        Playing_ = false;
        NotifyFinished();
    }
    update();
}

void TSlideImagePlayForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor background = render::ColorFromValue(BackgroundColor_);
    const int CW = width();
    const int CH = height();
    const int w = Picture_.width();
    const int h = Picture_.height();
    const int x = int(core::RoundHalfEven(Position_));
    if (!Playing_) {
        painter.fillRect(rect(), background);
        return;
    }
    switch (MoveMode_) {
    case 0:
        painter.fillRect(rect(), background);
        painter.drawImage((CW - w) / 2, (CH - h) / 2, Picture_);
        break;
    case 1:
    case 2: {
        // Background strips fill what the picture leaves free along its path. With CW = 500, w =
        // 300 and x = 100 they cover 0 to 99 and 400 to 499.
        if (Position_ > 0)
            painter.fillRect(QRect(0, 0, x, CH), background);
        if (w + Position_ < CW)
            painter.fillRect(QRect(w + x, 0, CW - (w + x), CH), background);
        // g is the free height, split above and below. For CH = 200 and h = 101 the picture starts
        // at row 49 and the lower strip at (101 + 200) / 2 = 150, directly below it. A picture
        // higher than the widget has a negative g and is cut at both edges.
        const int g = CH - h;
        if (g > 0) {
            painter.fillRect(QRect(0, 0, CW, g / 2), background);
            painter.fillRect(QRect(0, (h + CH) / 2, CW, CH - (h + CH) / 2), background);
        }
        painter.drawImage(x, g / 2, Picture_);
        break;
    }
    case 3:
    case 4: {
        // The same layout with the axes exchanged: x is now the vertical position, and g the free
        // width.
        if (Position_ > 0)
            painter.fillRect(QRect(0, 0, CW, x), background);
        if (h + Position_ < CH)
            painter.fillRect(QRect(0, h + x, CW, CH - (h + x)), background);
        const int g = CW - w;
        if (g > 0) {
            painter.fillRect(QRect(0, 0, g / 2, CH), background);
            painter.fillRect(QRect((w + CW) / 2, 0, CW - (w + CW) / 2, CH), background);
        }
        painter.drawImage(g / 2, x, Picture_);
        break;
    }
    default:
        break;
    }
}

}  // namespace preview
