/*
 * Draws the tile pictures and the two small marks in code, once, and then hands out references to
 * the stored images. A lookup goes from the kind number through the tile-kind table to a picture
 * name, and from that name to the image; a miss at either step ends in the same fallback image.
 */
#include "workspace/play_list/sys_thumbnail_cache.h"

#include "workspace/play_list/tile_kinds.h"

#include <QPainter>
#include <QPainterPath>

namespace workspace {

namespace {

struct TPictureStyle {
    const char *name;
    const char *label;
    QRgb colour;
    int width;
};

// The names are the lookup keys and must match the Icon names of the tile kinds; a name without a
// match yields the fallback.
constexpr TPictureStyle kPictures[] = {
    {"video", "VIDEO", qRgb(52, 101, 164), 68},       {"videosignal", "SIGNAL", qRgb(32, 74, 135), 84},
    {"flash", "FLASH", qRgb(204, 0, 0), 68},          {"web", "WEB", qRgb(78, 154, 6), 68},
    {"image", "IMAGE", qRgb(245, 121, 0), 68},        {"text", "TEXT", qRgb(85, 87, 83), 68},
    {"rss", "RSS", qRgb(237, 130, 20), 68},           {"word", "W", qRgb(41, 84, 155), 68},
    {"excel", "X", qRgb(29, 111, 66), 68},            {"database", "DB", qRgb(117, 80, 123), 68},
    {"clock", "CLOCK", qRgb(143, 89, 2), 68},         {"weather", "SUN", qRgb(52, 154, 214), 68},
    {"sensor", "SENSOR", qRgb(92, 53, 102), 68},      {"externalprogram", "EXE", qRgb(46, 52, 54), 68},
};

constexpr int kPictureHeight = 68;

// Paints a coloured plate 4 pixels inside the edges, a translucent highlight on its upper part and
// the label below that. At width 68 the plate is 60 wide.
QImage DrawPicture(const TPictureStyle &style)
{
    QImage image(style.width, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(style.colour));
    p.drawRoundedRect(QRectF(4, 4, style.width - 8, kPictureHeight - 8), 8, 8);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(8, 8, style.width - 16, 20), 5, 5);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    // The shapes were drawn without a pen; the label needs one to be visible.
    p.setPen(Qt::white);
    p.drawText(QRect(0, 30, style.width, 28), Qt::AlignCenter, QString::fromLatin1(style.label));
    return image;
}

// A small calendar page: the item has a display schedule.
QImage DrawPlayPeriodMark()
{
    QImage image(18, 13, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0, 84, 166));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 15, 11);
    p.fillRect(2, 2, 14, 3, QColor(0, 84, 166));
    // Gives x 4, 8, 12 and y 7, 10: six day squares below the header bar.
    for (int x = 4; x < 16; x += 4)
        for (int y = 7; y < 12; y += 3)
            p.fillRect(x, y, 2, 2, QColor(0, 84, 166));
    return image;
}

// Two linked frames: the item has related plays.
QImage DrawRelatedPlayMark()
{
    QImage image(18, 13, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0, 128, 0));
    p.setBrush(QColor(200, 240, 200));
    p.drawRect(1, 1, 9, 7);
    // Drawn second, so it covers the lower right corner of the first frame.
    p.drawRect(7, 4, 9, 7);
    return image;
}

}  // namespace

TSysThumbnailCache::TSysThumbnailCache()
    : playPeriod_(DrawPlayPeriodMark()), relatedPlay_(DrawRelatedPlayMark())
{
    for (const TPictureStyle &style : kPictures)
        pictures_[QString::fromLatin1(style.name)] = DrawPicture(style);
}

// The cache is built on the first call, which must come after the QGuiApplication exists because
// the constructor draws text.
TSysThumbnailCache &TSysThumbnailCache::Instance()
{
    static TSysThumbnailCache cache;
    return cache;
}

const QImage &TSysThumbnailCache::Picture(const QString &name) const
{
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? none_ : found->second;
}

const QImage &TSysThumbnailCache::GetIcon(std::uint8_t kind) const
{
    // The top bit is masked off before the lookup, so 0x83 finds the same entry as 3.
    const TTileKind *entry = TTileKinds::Standard().Find(kind & 0x7F);
    return entry ? Picture(entry->Icon) : none_;
}

}  // namespace workspace
