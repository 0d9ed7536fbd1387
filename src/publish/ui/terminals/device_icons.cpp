/*
 * Draws a fixed list of 16-pixel icons with QPainter and maps a terminal's type strings to
 * positions in it. DeviceIcons builds the list once, and TerminalIcon returns an index into it, so
 * the order of the list and the numbers in TerminalIcon must change together.
 */
#include "publish/ui/terminals/device_icons.h"

#include <QPainter>
#include <QPixmap>

namespace publish {

namespace {

// A screen with a coloured face and a short mark for the kind.
QIcon Terminal(const QColor &face, const QString &mark)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(face);
    // The outline adds a pixel to the width, so the screen spans x 0 to 15, the whole pixmap.
    p.drawRect(0, 1, 15, 11);
    p.drawLine(5, 14, 10, 14);
    p.drawLine(7, 12, 7, 14);
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(1, 2, 14, 10), Qt::AlignCenter, mark);
    return QIcon(pixmap);
}

QIcon City()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(180, 150, 110));
    p.drawRect(1, 6, 5, 9);
    p.drawRect(6, 2, 5, 13);
    p.drawRect(11, 8, 4, 7);
    return QIcon(pixmap);
}

QIcon Region()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(120, 90, 20));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(1, 4, 14, 10);
    p.drawRect(1, 2, 6, 2);
    return QIcon(pixmap);
}

}  // namespace

const QList<QIcon> &DeviceIcons()
{
    // Built on the first call and kept. QPixmap needs a running QGuiApplication, so that call must
    // not come before the application object exists.
    static const QList<QIcon> icons{
        City(),
        Region(),
        Terminal(QColor(90, 90, 90), "P"),
        Terminal(QColor(150, 150, 150), "T"),
        Terminal(QColor(0, 90, 180), "W"),
        Terminal(QColor(0, 140, 160), "CE"),
        Terminal(QColor(200, 120, 0), "L"),
        Terminal(QColor(170, 80, 0), "LA"),
        Terminal(QColor(60, 150, 40), "A"),
        Terminal(QColor(180, 30, 30), "X"),
        Terminal(QColor(140, 30, 110), "G"),
        Terminal(QColor(80, 50, 150), "D"),
        Terminal(QColor(30, 100, 60), "O"),
    };
    return icons;
}

// Compares exactly, with case. The device type decides first; the platform counts only for
// "DORUNPLAYER".
int TerminalIcon(const QString &deviceType, const QString &platformType)
{
    if (deviceType == QLatin1String("TEST"))
        return 3;
    if (deviceType == QLatin1String("DORUNPLAYER")) {
        static const QStringList platforms{"WIN32", "WINCE", "LINUX", "LINUX_ARM", "ANDROID"};
        const qsizetype at = platforms.indexOf(platformType);
        // The list order matches icons 4 to 8: "LINUX" at position 2 gives 6. An unlisted platform
        // gets the generic icon 2.
        return at < 0 ? 2 : 4 + static_cast<int>(at);
    }
    static const QStringList controllers{"DORUNPLAYER_XIXUN", "XIXUN_G", "DBSTAR_ARM9", "ONBONBX"};
    const qsizetype at = controllers.indexOf(deviceType);
    // Same scheme from 9 on: "XIXUN_G" at position 1 gives 10.
    return at < 0 ? -1 : 9 + static_cast<int>(at);
}

}  // namespace publish
