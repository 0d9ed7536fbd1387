// framewell SOURCE TARGET: writes a small still picture of the source file to
// the target as a 24-bit bitmap file. Exit code 0 when the target was
// written, 1 otherwise (also when fewer than two arguments are given).
// Standard output carries the banner and nothing else.
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>

#include "core/app_data_utility.h"
#include "main_processor.h"
#include "platform/file_size_signal.h"

namespace {

const char kBanner[] =
    "framewell - still-image converter\n"
    "Writes a thumbnail of a video, picture, office, rich-text or text file.\n"
    "\n";

}  // namespace

int main(int argc, char **argv)
{
    platform::IgnoreFileSizeSignal();
    std::fputs(kBanner, stdout);
    std::fflush(stdout);
    if (argc < 3)
        return 1;
    const QString sourceFile = QString::fromLocal8Bit(argv[1]);
    const QString targetFile = QString::fromLocal8Bit(argv[2]);

    // The converter never shows a window; Qt only gets the program name, so
    // no file name is taken for one of its own options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    // A picture or a video needs no platform plugin and no fonts: only a
    // document starts the GUI application.
    std::unique_ptr<QCoreApplication> application;
    if (TMainProcessor::DrawsDocument(sourceFile))
        application = std::make_unique<QGuiApplication>(qtArgc, argv);
    else
        application = std::make_unique<QCoreApplication>(qtArgc, argv);

    bool converted = false;
    try {
        core::TAppDataUtilityScope appData;
        auto processor = std::make_unique<TMainProcessor>();
        MainProcessor = processor.get();
        converted = processor->Convert(sourceFile, targetFile);
        MainProcessor = nullptr;
    } catch (const std::exception &) {
        MainProcessor = nullptr;
    }
    return converted ? 0 : 1;
}
