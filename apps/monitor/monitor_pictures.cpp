/*
 * Paints the small pictures with QPainter at run time instead of loading image files. The device
 * pictures come from one table, are painted together on the first request and then kept, while the
 * program icon and the close symbol are painted afresh on each call. Since QPixmap needs a running
 * QGuiApplication, nothing here may be called before that object exists.
 */
#include "monitor_pictures.h"

#include <QPainter>
#include <array>

namespace monitor {

namespace {

// One table row: a Latin-1 label and an ARGB colour. Colour 0 marks an entry that stays blank.
struct TPictureLook {
    const char *label;
    QRgb colour;
};

// By image index: test terminal, the player editions by platform, the XiXun
// controllers and the DBSTAR box.
constexpr std::array<TPictureLook, 12> Looks{{
    {"", 0},
    {"", 0},
    {"P", 0xff607d8b},
    {"T", 0xff9e9e9e},
    {"W", 0xff1e88e5},
    {"CE", 0xff3949ab},
    {"L", 0xfffb8c00},
    {"LA", 0xffef6c00},
    {"A", 0xff43a047},
    {"X", 0xff8e24aa},
    {"G", 0xff6a1b9a},
    {"D", 0xff00897b},
}};

QPixmap DrawDevice(const TPictureLook &look)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    // A blank entry still returns a transparent 16 x 16 pixmap, so the entries after it keep their
    // indexes.
    if (look.colour == 0)
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(look.colour));
    // The body spans y 1.5 to 12.5 and the text box below y 1 to 13, so both are centred on y 7
    // and the label sits in the middle of the body.
    painter.drawRoundedRect(QRectF(0.5, 1.5, 15, 11), 2, 2);
    painter.fillRect(QRectF(5, 13, 6, 2), QColor::fromRgba(look.colour));
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 1, 16, 12), Qt::AlignCenter, QString::fromLatin1(look.label));
    return picture;
}

}  // namespace

const QList<QPixmap> &DevicePictures()
{
    // Built by the first call only; later calls return a reference to the same list.
    static const QList<QPixmap> pictures = [] {
        QList<QPixmap> list;
        for (const TPictureLook &look : Looks)
            list << DrawDevice(look);
        return list;
    }();
    return pictures;
}

QPixmap DevicePicture(int imageIndex)
{
    const QList<QPixmap> &pictures = DevicePictures();
    // An index such as -1 or 12 gives a null pixmap, whereas 0 and 1 give a transparent one that
    // isn't null.
    return imageIndex >= 0 && imageIndex < pictures.size() ? pictures[imageIndex] : QPixmap();
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 32, 48, 64}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shapes are laid out on a 16-unit grid and scaled by s. At size 32, s is 2, so the
        // screen outline starts at (2, 4) and measures 28 x 18.
        const qreal s = size / 16.0;
        painter.setPen(QPen(QColor(0x26, 0x32, 0x38), s));
        painter.setBrush(QColor(0x29, 0x79, 0xff));
        painter.drawRoundedRect(QRectF(1 * s, 2 * s, 14 * s, 9 * s), 1.5 * s, 1.5 * s);
        painter.setPen(QPen(Qt::white, 1.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(3 * s, 7 * s), QPointF(6 * s, 7 * s), QPointF(7.5 * s, 4.5 * s),
                                        QPointF(9 * s, 9 * s), QPointF(10.5 * s, 6.5 * s), QPointF(13 * s, 6.5 * s)}));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x26, 0x32, 0x38));
        painter.drawRect(QRectF(6 * s, 11 * s, 4 * s, 2 * s));
        painter.drawRect(QRectF(4 * s, 13 * s, 8 * s, 1.5 * s));
        // The painter would otherwise live until the end of the loop body; painting has to be
        // finished before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

QPixmap ClosePicture()
{
    QPixmap picture(25, 25);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 160));
    painter.drawEllipse(QRectF(1, 1, 23, 23));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Both strokes run between 8 and 17, so they cross at 12.5, the centre of the circle.
    painter.drawLine(QPointF(8, 8), QPointF(17, 17));
    painter.drawLine(QPointF(17, 8), QPointF(8, 17));
    return picture;
}

}  // namespace monitor
