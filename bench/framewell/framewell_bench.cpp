// Time per thumbnail of the converter, a whole process per run as the editor
// starts it: a 1080p H.264 clip against "ffmpeg -ss 3 -i CLIP -frames:v 1
// OUT.bmp" on the same clip in the same run, 1920 x 1080 JPEG and PNG
// pictures against ImageMagick's "convert SRC -thumbnail 200x200 BMP3:OUT"
// (Debian's imagemagick package; -thumbnail is what one makes thumbnails
// with), and a text source. The runs of each pair alternate; each round's
// ratio counts.
// Usage: framewell_bench [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "bench_measure.h"

#include <cstdio>
#include <vector>

namespace {

bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Milliseconds of one run; -1 when it failed.
double Milliseconds(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    if (!Run(program, arguments)) {
        std::fprintf(stderr, "failed: %s %s\n", qPrintable(program), qPrintable(arguments.join(' ')));
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

struct TPair {
    bench::TSpread Ours, Reference, Ratio;
};

// `runs` rounds of our run, then the reference's.
TPair Measure(int runs, const QString &program, const QStringList &arguments, const QString &reference,
              const QStringList &referenceArguments)
{
    std::vector<double> ours, theirs, ratios;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(Milliseconds(program, arguments));
        theirs.push_back(Milliseconds(reference, referenceArguments));
        ratios.push_back(ours.back() / theirs.back());
    }
    return {bench::Spread(ours), bench::Spread(theirs), bench::Spread(ratios)};
}

void Print(const char *ours, const char *reference, const char *goal, const TPair &pair)
{
    std::printf("%-34s %8.1f  [%.1f, %.1f]\n", ours, pair.Ours.Median, pair.Ours.Lowest, pair.Ours.Highest);
    std::printf("%-34s %8.1f  [%.1f, %.1f]\n", reference, pair.Reference.Median, pair.Reference.Lowest,
                pair.Reference.Highest);
    std::printf("%-34s %8.2f  [%.2f, %.2f]  (goal %s)\n", "ratio", pair.Ratio.Median, pair.Ratio.Lowest,
                pair.Ratio.Highest, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QTemporaryDir folder;
    const auto path = [&](const char *name) { return folder.path() + "/" + name; };
    const QString framewell = QCoreApplication::applicationDirPath() + "/framewell";

    if (!Run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=25:d=10", "-c:v",
                        "libx264", "-preset", "medium", "-pix_fmt", "yuv420p", path("clip.mp4")})) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    QImage photo(1920, 1080, QImage::Format_RGB32);
    {
        QPainter painter(&photo);
        painter.fillRect(photo.rect(), QLinearGradient(0, 0, 1920, 1080));
        for (int i = 0; i < 200; ++i)
            painter.fillRect(i * 9, (i * 37) % 1000, 40, 80, QColor::fromHsv((i * 17) % 360, 200, 220));
    }
    photo.save(path("photo.jpg"), "JPEG", 90);
    photo.save(path("photo.png"), "PNG");
    QFile text(path("note.txt"));
    text.open(QIODevice::WriteOnly);
    for (int i = 0; i < 200; ++i)
        text.write("A line of the text file that the thumbnail shows\r\n");
    text.close();

    // The program of the package itself, not a wrapper found earlier on the PATH.
    const QString convert = QFileInfo::exists("/usr/bin/convert") ? "/usr/bin/convert" : "convert";
    const TPair clip = Measure(runs, framewell, {path("clip.mp4"), path("clip.bmp")}, "ffmpeg",
                               {"-v", "error", "-y", "-ss", "3", "-i", path("clip.mp4"), "-frames:v", "1",
                                path("ffmpeg.bmp")});
    const TPair jpeg = Measure(runs, framewell, {path("photo.jpg"), path("jpeg.bmp")}, convert,
                               {path("photo.jpg"), "-thumbnail", "200x200", "BMP3:" + path("convert-jpeg.bmp")});
    const TPair png = Measure(runs, framewell, {path("photo.png"), path("png.bmp")}, convert,
                              {path("photo.png"), "-thumbnail", "200x200", "BMP3:" + path("convert-png.bmp")});
    std::vector<double> plain;
    for (int i = 0; i < runs; ++i)
        plain.push_back(Milliseconds(framewell, {path("note.txt"), path("text.bmp")}));
    const bench::TSpread textTime = bench::Spread(plain);

    std::printf("%d rounds, milliseconds per thumbnail, medians [lowest, highest]\n", runs);
    Print("1080p H.264 clip, framewell", "1080p H.264 clip, ffmpeg -ss 3", "at most 1.0", clip);
    Print("1920x1080 JPEG picture", "1920x1080 JPEG, ImageMagick", "at most 1.0", jpeg);
    Print("1920x1080 PNG picture", "1920x1080 PNG, ImageMagick", "at most 1.0", png);
    std::printf("%-34s %8.1f  [%.1f, %.1f]\n", "text file", textTime.Median, textTime.Lowest,
                textTime.Highest);
    return 0;
}
