// Draws the weather player's 22 condition icons, 128 x 128 pixels with an
// alpha channel, from a few shapes (sun, cloud, drops, flakes, bolt, mist
// lines, specks) and writes them as WEATHER_<CONDITION>.png, the condition in
// upper case, plus WEATHER_UNKNOWN.png. The output is committed in
// share/weather/.
//
// Usage: weather_icon_generator OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Shared palette, so a change here shows in several icons. SunRim also outlines the lightning
// bolt; colours needed by a single icon are written in its own drawing.
const QColor SunColor(255, 196, 32);
const QColor SunRim(240, 140, 0);
const QColor LightCloud(236, 240, 246);
const QColor DarkCloud(120, 128, 144);
const QColor CloudRim(90, 100, 120);
const QColor Drop(40, 120, 230);
const QColor Flake(170, 220, 255);
const QColor Bolt(255, 220, 0);

// Everything scales from the radius except the 3 pixel rim. Rays reach 1.75 times the radius plus
// a round cap, so radius 30 needs about 55 pixels around the centre.
void Sun(QPainter &p, QPointF centre, double radius)
{
    p.setPen(QPen(SunRim, radius / 6, Qt::SolidLine, Qt::RoundCap));
    // Eight rays, 45 degrees apart, start at 1.3 times the radius, which leaves a gap between them
    // and the disc.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.3,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.75);
    }
    p.setPen(QPen(SunRim, 3));
    p.setBrush(SunColor);
    p.drawEllipse(centre, radius, radius);
}

// The origin is not the top left corner: the shape spans -10 to 74 across and -10 to 38 down,
// times the scale. At origin (22, 18) and scale 1.05 the bottom edge is near y = 58, which decides
// where drops or flakes can start.
void Cloud(QPainter &p, QPointF origin, double scale, const QColor &fill)
{
    QPainterPath path;
    path.addEllipse(origin + QPointF(10, 22) * scale, 20 * scale, 16 * scale);
    path.addEllipse(origin + QPointF(32, 12) * scale, 24 * scale, 22 * scale);
    path.addEllipse(origin + QPointF(56, 22) * scale, 18 * scale, 15 * scale);
    path.addRoundedRect(QRectF(origin + QPointF(-6, 18) * scale, QSizeF(78, 20) * scale), 10 * scale, 10 * scale);
    // Must be set before simplified(), which merges the overlapping parts into one outline. The
    // default odd-even rule would turn the overlaps into holes.
    path.setFillRule(Qt::WindingFill);
    p.setPen(QPen(CloudRim, 3));
    p.setBrush(fill);
    p.drawPath(path.simplified());
}

// Spreads the drops evenly from x = 34 to 94, each slanting 8 pixels left over a fall of 22.
void Drops(QPainter &p, double top, int count)
{
    p.setPen(QPen(Drop, 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        // Three drops start at 34, 64 and 94. The max() avoids a division by zero for a single
        // drop, which lands at 34.
        const double x = 34 + i * 60.0 / std::max(1, count - 1);
        p.drawLine(QPointF(x, top), QPointF(x - 8, top + 22));
    }
}

void Flakes(QPainter &p, double top, int count)
{
    p.setPen(QPen(Flake, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        // Same spacing as the drops, but every second flake sits 8 pixels lower.
        const QPointF c(34 + i * 60.0 / std::max(1, count - 1), top + 12 + (i % 2) * 8);
        // Three strokes through the centre, 60 degrees apart, give six arms.
        for (int k = 0; k < 3; ++k) {
            const double a = k * M_PI / 3;
            const QPointF d(std::cos(a) * 9, std::sin(a) * 9);
            p.drawLine(c - d, c + d);
        }
    }
}

// The bolt extends from 10 left to 18 right of the given point and 52 below it. Starting at y = 74
// puts the tip at 126, so it cannot start much lower in a 128 pixel icon.
void LightningBolt(QPainter &p, QPointF at)
{
    const QPolygonF bolt({at + QPointF(8, 0), at + QPointF(-10, 28), at + QPointF(2, 28), at + QPointF(-6, 52),
                          at + QPointF(18, 18), at + QPointF(6, 18), at + QPointF(16, 0)});
    p.setPen(QPen(SunRim, 2));
    p.setBrush(Bolt);
    p.drawPolygon(bolt);
}

void Lines(QPainter &p, const QColor &color, double top, int count, double width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const double y = top + i * 16;
        // Odd rows shift right by 12 at equal length: 16 to 100, then 28 to 112.
        const double indent = (i % 2) * 12;
        p.drawLine(QPointF(16 + indent, y), QPointF(112 - 12 + indent, y));
    }
}

// Places the specks on a spiral around the icon's centre. With 22 specks of size 4 the outermost
// reaches 56.2 + 4 = 60.2 pixels, inside the 64 available; a higher count may run off the edge.
void Specks(QPainter &p, const QColor &color, int count, double size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < count; ++i) {
        const double a = i * 2.4;
        const double r = 10 + i * 2.2;
        p.drawEllipse(QPointF(64 + std::cos(a) * r, 64 + std::sin(a) * r), size, size);
    }
}

void Unknown(QPainter &p)
{
    p.setPen(QPen(QColor(90, 90, 90), 4));
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(64, 64), 50, 50);
    // If this family is not installed, Qt substitutes another and the glyph changes. The pixel
    // size keeps it independent of screen resolution.
    QFont font("DejaVu Sans");
    font.setPixelSize(72);
    font.setBold(true);
    p.setFont(font);
    // Text is drawn with the pen, so the outline's pen has to be replaced first.
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRectF(0, 0, 128, 128), Qt::AlignCenter, "?");
}

using Drawing = std::function<void(QPainter &)>;

// Pairs each condition, as used in the file name, with its drawing. Calls within a drawing run
// back to front: later shapes cover earlier ones, so a sun comes before its cloud.
std::vector<std::pair<const char *, Drawing>> Icons()
{
    // Captured by value in the drawings below, because they run after this function has returned
    // and a reference would dangle.
    const auto sunBehind = [](QPainter &p) { Sun(p, QPointF(86, 38), 20); };
    return {
        {"CHANCE_OF_RAIN", [=](QPainter &p) { sunBehind(p); Cloud(p, QPointF(20, 34), 1.0, LightCloud); Drops(p, 82, 3); }},
        {"CHANCE_OF_SNOW", [=](QPainter &p) { sunBehind(p); Cloud(p, QPointF(20, 34), 1.0, LightCloud); Flakes(p, 80, 3); }},
        {"CHANCE_OF_STORM", [=](QPainter &p) { sunBehind(p); Cloud(p, QPointF(20, 34), 1.0, DarkCloud); LightningBolt(p, QPointF(58, 74)); }},
        {"CHANCE_OF_TSTORM", [=](QPainter &p) { sunBehind(p); Cloud(p, QPointF(20, 34), 1.0, DarkCloud); LightningBolt(p, QPointF(62, 74)); Drops(p, 84, 2); }},
        {"CLOUDY", [](QPainter &p) { Cloud(p, QPointF(8, 16), 0.8, DarkCloud); Cloud(p, QPointF(26, 44), 1.1, LightCloud); }},
        {"DUST", [](QPainter &p) { Specks(p, QColor(170, 120, 60), 22, 4); Lines(p, QColor(200, 160, 100), 96, 2, 4); }},
        {"FLURRIES", [](QPainter &p) { Cloud(p, QPointF(22, 18), 1.05, LightCloud); Flakes(p, 78, 2); }},
        {"FOGGY", [](QPainter &p) { Cloud(p, QPointF(22, 14), 1.0, LightCloud); Lines(p, QColor(180, 184, 196), 74, 4, 8); }},
        {"HAZE", [](QPainter &p) { Sun(p, QPointF(64, 46), 24); Lines(p, QColor(210, 190, 150), 84, 3, 7); }},
        {"ICY", [](QPainter &p) {
             p.setPen(QPen(QColor(60, 140, 200), 3));
             p.setBrush(QColor(190, 230, 255));
             for (int i = 0; i < 5; ++i) {
                 const double x = 20 + i * 22;
                 // Icicles hang from y = 24, with tips alternating between 104 and 80. The fifth
                 // starts at x = 108 and ends at 126, so a sixth would not fit.
                 p.drawPolygon(QPolygonF({QPointF(x, 24), QPointF(x + 18, 24), QPointF(x + 9, 104 - (i % 2) * 24)}));
             }
         }},
        {"MIST", [](QPainter &p) { Lines(p, QColor(200, 206, 216), 30, 5, 5); }},
        {"MOSTLY_CLOUDY", [](QPainter &p) { Sun(p, QPointF(40, 40), 18); Cloud(p, QPointF(26, 40), 1.1, LightCloud); }},
        {"MOSTLY_SUNNY", [](QPainter &p) { Sun(p, QPointF(54, 50), 28); Cloud(p, QPointF(52, 74), 0.65, LightCloud); }},
        {"PARTLY_CLOUDY", [](QPainter &p) { Sun(p, QPointF(48, 44), 24); Cloud(p, QPointF(38, 56), 0.9, LightCloud); }},
        {"RAIN", [](QPainter &p) { Cloud(p, QPointF(22, 18), 1.05, LightCloud); Drops(p, 74, 4); }},
        {"SLEET", [](QPainter &p) { Cloud(p, QPointF(22, 18), 1.05, LightCloud); Drops(p, 74, 2); Flakes(p, 84, 3); }},
        {"SMOKE", [](QPainter &p) {
             p.setPen(QPen(QColor(110, 110, 110), 10, Qt::SolidLine, Qt::RoundCap));
             // With a brush set, drawPath would also fill the area between each open curve and the
             // straight line joining its ends.
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 3; ++i) {
                 QPainterPath path(QPointF(28 + i * 30, 112));
                 path.cubicTo(QPointF(8 + i * 30, 84), QPointF(48 + i * 30, 60), QPointF(28 + i * 30, 20));
                 p.drawPath(path);
             }
         }},
        {"SNOW", [](QPainter &p) { Cloud(p, QPointF(22, 18), 1.05, LightCloud); Flakes(p, 72, 4); }},
        {"STORM", [](QPainter &p) { Cloud(p, QPointF(22, 18), 1.05, DarkCloud); LightningBolt(p, QPointF(56, 64)); }},
        {"SUNNY", [](QPainter &p) { Sun(p, QPointF(64, 64), 30); }},
        {"THUNDERSTORM", [](QPainter &p) { Cloud(p, QPointF(22, 18), 1.05, DarkCloud); LightningBolt(p, QPointF(60, 64)); Drops(p, 76, 2); }},
        {"UNKNOWN", [](QPainter &p) { Unknown(p); }},
    };
}

}  // namespace

int main(int argc, char **argv)
{
    // Needed before any text is drawn, since fonts depend on it. It also removes Qt's own options,
    // such as -platform, from argc and argv, so the check below counts only what remains.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: weather_icon_generator OUTPUT_FOLDER\n");
        return 2;
    }
    // The folder is not created here; if it does not exist, the first save fails.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto &[name, draw] : Icons()) {
        QImage icon(128, 128, QImage::Format_RGBA8888);
        // A new QImage holds uninitialised pixels, so it must be cleared before painting.
        icon.fill(Qt::transparent);
        {
            // A fresh painter per icon keeps pen, brush and font from carrying over to the next.
            // The inner block ends it before the image is saved.
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter);
        }
        const QString path = folder.filePath(QStringLiteral("WEATHER_%1.png").arg(QLatin1String(name)));
        // Stops at the first failure with status 1, leaving icons already written in place. Status
        // 2 is kept for wrong usage.
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
