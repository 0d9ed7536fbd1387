/*
 * Makes short clips with ffmpeg and shows them in a preview window that uses the standard players.
 * Open builds the project, the optional outer host, the surface and the form in that order, and
 * Close takes the widgets down in reverse. Items are added after Open, because Add needs its
 * window. Brightness then judges a grabbed picture without comparing exact pixels.
 */
#include "media_test_support.h"

#include <QTest>

#include "model/play_item.h"
#include "model/program_item.h"
#include "model/window_item.h"
#include "preview/standard_play_forms.h"
#include "support/test_folders.h"
#include "support/test_media.h"

namespace previewtest {

QString MakeClip(const QString &name, double seconds, const QStringList &outputOptions, const QString &size,
                 int rate)
{
    const QString path = testsupport::TestHome() + "/" + name;
    const QString source = QStringLiteral("testsrc=size=%1:rate=%2:duration=%3").arg(size).arg(rate).arg(seconds);
    testsupport::RunFfmpeg(QStringList{"-f", "lavfi", "-i", source} + outputOptions + QStringList{path});
    return path;
}

QString MakeMp4(const QString &name, double seconds)
{
    return MakeClip(name, seconds, {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

QString MakeMpeg(const QString &name, double seconds)
{
    return MakeClip(name, seconds, {"-c:v", "mpeg1video", "-f", "mpeg"});
}

QString MakeGif(const QString &name, double seconds)
{
    // A loop value of 0 makes the GIF repeat for ever, so the file itself never ends the playing.
    return MakeClip(name, seconds, {"-loop", "0"}, "80x60", 10);
}

bool WaitUntil(const std::function<bool()> &condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// QRect's right and bottom are the last pixels inside, hence the <= in both loops. An area without
// pixels gives 0 instead of a division by zero. The area must lie within the image.
int Brightness(const QImage &image, const QRect &area)
{
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
            ++count;
        }
    return count ? int(sum / count) : 0;
}

MediaPreviewTest::~MediaPreviewTest() { Close(); }

void MediaPreviewTest::Close()
{
    // Children go before their parents: a parent deleted first would delete the child too, and its
    // unique_ptr would delete it again.
    form.reset();
    surface.reset();
    host.reset();
}

void MediaPreviewTest::Open(int width, int height, bool inHost)
{
    // The old form must be gone before its project is replaced, since it refers to a window of
    // that project.
    Close();
    project = std::make_unique<TProject>(1920, 1080);
    window = AddWindow(project->AddProgram("P"), 0, 0, width, height);
    if (inHost) {
        host = std::make_unique<QWidget>();
        host->resize(width + 20, height + 60);
    }
    surface = std::make_unique<TStateHost>();
    if (host)
        surface->setParent(host.get());
    surface->setGeometry(10, 5, width, height);
    const preview::TPreviewServices services{&preview::StandardPlayForms(), preview::TPlayContext::Standard()};
    form = std::make_unique<preview::TPreviewWindowForm>(surface.get(), 100, window, services);
    form->setGeometry(0, 0, width, height);
    surface->Window = form.get();
    // The list plays once and then stops instead of wrapping.
    form->OnLoop = [](QObject *, bool &Continue) { Continue = false; };
    if (host)
        host->show();
    else
        surface->show();
}

model::TPlayItem *MediaPreviewTest::Add(model::TPlayItemType kind, const QString &fileName, std::uint8_t aspect)
{
    model::TPlayItem *play = AddPlay(window, kind, "item", 1, fileName);
    play->SetAspectRatio(aspect);
    return play;
}

model::TPlayItem *MediaPreviewTest::AddStayingItem()
{
    model::TPlayItem *play = AddPlay(window, model::TPlayItemType::FlashFile, "staying", 1, "staying.swf");
    play->SetPlayTimeType(1);
    play->SetPlayTime(1000000);
    return play;
}

}  // namespace previewtest
