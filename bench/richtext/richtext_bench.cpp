// Times the office conversions (each starts LibreOffice with a fresh profile),
// the same requests answered by the conversion cache (in the same run and
// after a restart of the cache), and drawing an RTF text written by
// LibreOffice. The cache lives in a temporary data folder. Prints one line a
// measurement.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

#include "core/app_data_utility.h"
#include "render/draw_rtf_text.h"
#include "render/file_convert_manager.h"
#include "render/office_conversion.h"
#include "render/office_process.h"

namespace {

// Replaces whatever the file held. The QFile goes out of scope on return, which flushes and closes
// it, so a converter started next finds the whole content. A failed open or a short write throws,
// and main turns that into exit code 1.
void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Discards whatever the call returns, so callers bring results out through variables their lambdas
// capture by reference. 2,500,000 ns come back as 2.5.
template <typename Call>
double Milliseconds(Call call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv)
{
    // Must precede the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const QString dir = folder.path();
    try {
        WriteFile(dir + "/letter.txt", "A small letter.\nWith a second line.\n");
        // The inputs are themselves made by conversion, outside the timing; the returned path is
        // what the measured calls read.
        const QString doc = render::TOfficeProcess::Convert(dir + "/letter.txt", "doc:MS Word 97", "doc", dir);
        WriteFile(dir + "/sheet.csv", "Name,Value\nAlpha,1\nBeta,22\nGamma,333\n");
        const QString xls = render::TOfficeProcess::Convert(dir + "/sheet.csv", "xls", "xls", dir);

        for (int run = 1; run <= 3; ++run) {
            QByteArray rtf;
            const double docMs = Milliseconds([&] { render::ConvertDocToRtf(doc, dir + "/letter.rtf", rtf); });
            QImage bitmap;
            const double xlsMs = Milliseconds([&] { render::ConvertXlsToBitmap(xls, dir + "/sheet.bmp", bitmap); });
            std::printf("run %d: ConvertDocToRtf %.0f ms, ConvertXlsToBitmap %.0f ms\n", run, docMs, xlsMs);
        }

        // Set before the scope below is made, so that a data folder taken from this variable lies
        // inside the temporary folder and is deleted with it.
        qputenv("XDG_DATA_HOME", (dir + "/data").toLocal8Bit());
        core::TAppDataUtilityScope dataFolder;
        for (int run = 1; run <= 2; ++run) {
            // A new object each pass: the second starts with nothing in memory and has only what
            // Load finds in the data folder.
            render::TFileConvertManager cache;
            cache.Load();
            QByteArray text;
            QImage bitmap;
            const double firstDoc = Milliseconds([&] { cache.ConvertDoc(doc, text); });
            const double firstXls = Milliseconds([&] { cache.ConvertXls(xls, bitmap); });
            // Both requests are repeated on the same object, so each second figure shows an answer
            // given after the first one was handled.
            const double secondDoc = Milliseconds([&] { cache.ConvertDoc(doc, text); });
            const double secondXls = Milliseconds([&] { cache.ConvertXls(xls, bitmap); });
            std::printf("cache %s: ConvertDoc %.1f ms then %.1f ms, ConvertXls %.1f ms then %.1f ms\n",
                        run == 1 ? "empty" : "after restart", firstDoc, secondDoc, firstXls, secondXls);
        }

        QByteArray rtf;
        render::ReadFileToString(dir + "/letter.rtf", rtf);
        QImage canvas(600, 200, QImage::Format_RGB32);
        constexpr int kDraws = 200;
        const double drawMs = Milliseconds([&] {
            for (int i = 0; i < kDraws; ++i) {
                // The painter is made anew for each draw, so its setup and end count too. A total
                // of 50 ms over 200 draws prints as 0.250 ms.
                QPainter painter(&canvas);
                QRect rect(0, 0, 600, 200);
                render::DrawRtfText(painter, rect, rtf, render::DrawRtfFlagWordWrap, 100);
            }
        });
        std::printf("DrawRtfText of the converted letter: %.3f ms a call\n", drawMs / kDraws);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
