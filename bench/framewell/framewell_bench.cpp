// Time per thumbnail of the converter, a whole process per run as the editor
// starts it: a 1080p H.264 clip against "ffmpeg -ss 3 -i CLIP -frames:v 1
// OUT.bmp" on the same clip in the same run, 1920 x 1080 JPEG and PNG
// pictures against ImageMagick's "convert SRC -resize 200x200 BMP3:OUT"
// (Debian's imagemagick package), and a text source.
// Usage: framewell_bench [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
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

// Median milliseconds of `runs` runs.
double Measure(int runs, const QString &program, const QStringList &arguments)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!Run(program, arguments)) {
            std::fprintf(stderr, "failed: %s %s\n", qPrintable(program), qPrintable(arguments.join(' ')));
            return -1;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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

    const double clip = Measure(runs, framewell, {path("clip.mp4"), path("clip.bmp")});
    const double ffmpeg =
        Measure(runs, "ffmpeg", {"-v", "error", "-y", "-ss", "3", "-i", path("clip.mp4"), "-frames:v", "1",
                                 path("ffmpeg.bmp")});
    const double jpeg = Measure(runs, framewell, {path("photo.jpg"), path("jpeg.bmp")});
    const double png = Measure(runs, framewell, {path("photo.png"), path("png.bmp")});
    const double plain = Measure(runs, framewell, {path("note.txt"), path("text.bmp")});
    // The program of the package itself, not a wrapper found earlier on the PATH.
    const QString convert = QFileInfo::exists("/usr/bin/convert") ? "/usr/bin/convert" : "convert";
    const double jpegConvert =
        Measure(runs, convert, {path("photo.jpg"), "-resize", "200x200", "BMP3:" + path("convert-jpeg.bmp")});
    const double pngConvert =
        Measure(runs, convert, {path("photo.png"), "-resize", "200x200", "BMP3:" + path("convert-png.bmp")});

    std::printf("median of %d runs, milliseconds per thumbnail\n", runs);
    std::printf("1080p H.264 clip, framewell        %8.1f\n", clip);
    std::printf("1080p H.264 clip, ffmpeg -ss 3     %8.1f\n", ffmpeg);
    std::printf("ratio framewell / ffmpeg           %8.2f  (goal at most 1.0)\n", clip / ffmpeg);
    std::printf("1920x1080 JPEG picture             %8.1f\n", jpeg);
    std::printf("1920x1080 JPEG, ImageMagick        %8.1f\n", jpegConvert);
    std::printf("ratio framewell / ImageMagick      %8.2f  (goal at most 1.0)\n", jpeg / jpegConvert);
    std::printf("1920x1080 PNG picture              %8.1f\n", png);
    std::printf("1920x1080 PNG, ImageMagick         %8.1f\n", pngConvert);
    std::printf("ratio framewell / ImageMagick      %8.2f  (goal at most 1.0)\n", png / pngConvert);
    std::printf("text file                          %8.1f\n", plain);
    return 0;
}
