// Draws the pictures of the logo overlays and of the logo window:
//  - into CLOCK_FOLDER the clock pictures a terminal draws its clock overlay
//    from: CLOCK_FACE.png (a dial, 128 x 128), CLOCK_HOUR.png,
//    CLOCK_MINUTE.png and CLOCK_SECOND.png (hands on a 128 x 128 canvas,
//    pointing at twelve, turned about the centre), CLOCK_DIGIT_0.png ...
//    CLOCK_DIGIT_9.png and CLOCK_COLON.png (seven-segment glyphs, 32 x 48);
//  - into MONITOR_FOLDER the window's monitor pictures: monitor0.png (a
//    landscape monitor on its stand, 363 x 266) and monitor90.png and
//    monitor270.png (the same monitor turned for the two portrait
//    orientations, 266 x 363). The screen of each lies where the window's
//    preview expects it: an eighth of the picture in from the left, top and
//    right, a quarter up from the bottom.
// The output is committed in share/clock/ and src/settings/ui/pictures/.
//
// Usage: logo_picture_generator CLOCK_FOLDER MONITOR_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <functional>
#include <cstdio>

namespace {

const QColor Rim(60, 66, 80);
const QColor Dial(250, 250, 246);
const QColor Tick(40, 44, 56);
const QColor Second(214, 48, 40);
const QColor Segment(255, 176, 0);
const QColor Bezel(46, 50, 60);
const QColor Screen(28, 72, 128);
const QColor Stand(120, 126, 140);

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

bool Save(const QImage &image, const QDir &folder, const QString &name)
{
    if (image.save(folder.filePath(name)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

QImage Face()
{
    QImage image = Canvas(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Rim, 6));
    p.setBrush(Dial);
    p.drawEllipse(QPointF(64, 64), 58, 58);
    for (int i = 0; i < 60; ++i) {
        const double a = i * M_PI / 30;
        const bool hour = i % 5 == 0;
        p.setPen(QPen(Tick, hour ? 4 : 1.5, Qt::SolidLine, Qt::RoundCap));
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(QPointF(64, 64) + d * (hour ? 42 : 47), QPointF(64, 64) + d * 51);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Tick);
    p.drawEllipse(QPointF(64, 64), 4, 4);
    return image;
}

QImage Hand(double length, double width, const QColor &color)
{
    QImage image = Canvas(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(64 - width / 2, 64 + length / 6);
    path.lineTo(64 - width / 4, 64 - length);
    path.lineTo(64 + width / 4, 64 - length);
    path.lineTo(64 + width / 2, 64 + length / 6);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    return image;
}

// Segments a..g of a seven-segment glyph, as bits 0..6.
QImage Glyph(unsigned segments, bool colon)
{
    QImage image = Canvas(32, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Segment);
    if (colon) {
        p.drawEllipse(QPointF(16, 16), 4, 4);
        p.drawEllipse(QPointF(16, 32), 4, 4);
        return image;
    }
    const QRectF bars[] = {
        {7, 3, 18, 5},  {24, 7, 5, 16}, {24, 25, 5, 16}, {7, 40, 18, 5},
        {3, 25, 5, 16}, {3, 7, 5, 16},  {7, 21.5, 18, 5},
    };
    for (int i = 0; i < 7; ++i)
        if (segments & (1u << i))
            p.drawRoundedRect(bars[i], 2, 2);
    return image;
}

// A monitor of w x h: the bezel around the screen area, then the neck (of
// `neck` pixels) and the foot (`foot` above the bottom) in the bottom
// quarter; the power light where `light` puts it beside the screen.
QImage DrawMonitor(int w, int h, double neck, double foot, double bezelBottom,
                   const std::function<QPointF(const QRectF &)> &light)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF screen(w / 8, h / 8, w - 2 * (w / 8), h - 3 * (h / 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Stand);
    p.drawRect(QRectF(w / 2.0 - 16, screen.bottom() + 10, 32, neck));
    p.drawRoundedRect(QRectF(w / 2.0 - 70, h - foot, 140, 12), 6, 6);
    p.setBrush(Bezel);
    p.drawRoundedRect(screen.adjusted(-12, -12, 12, bezelBottom), 8, 8);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0, Screen.lighter(150));
    glass.setColorAt(1, Screen);
    p.setBrush(glass);
    p.drawRect(screen);
    p.setBrush(QColor(120, 200, 120));
    p.drawEllipse(light(screen), 2.5, 2.5);
    return image;
}

QImage Monitor()
{
    return DrawMonitor(363, 266, 36, 18, 14,
                       [](const QRectF &screen) { return QPointF(screen.right() - 4, screen.bottom() + 8); });
}

// The portrait monitors: the stand stays below the screen, so the screen of
// the turned picture is drawn anew rather than the whole picture rotated.
// The power light turns with the monitor: on the side it was turned to.
QImage PortraitMonitor(bool clockwise)
{
    return DrawMonitor(266, 363, 50, 22, 12, [clockwise](const QRectF &screen) {
        return QPointF(clockwise ? screen.left() - 8 : screen.right() + 8, screen.bottom() - 4);
    });
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CLOCK_FOLDER MONITOR_FOLDER\n", argv[0]);
        return 2;
    }
    QDir clock(QString::fromLocal8Bit(argv[1]));
    QDir monitor(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(clock.path()) || !QDir().mkpath(monitor.path()))
        return 1;
    bool ok = Save(Face(), clock, "CLOCK_FACE.png");
    ok = Save(Hand(30, 9, Tick), clock, "CLOCK_HOUR.png") && ok;
    ok = Save(Hand(44, 6, Tick), clock, "CLOCK_MINUTE.png") && ok;
    ok = Save(Hand(50, 3, Second), clock, "CLOCK_SECOND.png") && ok;
    const unsigned digits[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    for (int d = 0; d < 10; ++d)
        ok = Save(Glyph(digits[d], false), clock, QStringLiteral("CLOCK_DIGIT_%1.png").arg(d)) && ok;
    ok = Save(Glyph(0, true), clock, "CLOCK_COLON.png") && ok;
    ok = Save(Monitor(), monitor, "monitor0.png") && ok;
    ok = Save(PortraitMonitor(true), monitor, "monitor90.png") && ok;
    ok = Save(PortraitMonitor(false), monitor, "monitor270.png") && ok;
    return ok ? 0 : 1;
}
