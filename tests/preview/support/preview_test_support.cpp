/*
 * Provides the parts that the preview tests share: a small project, scripted players, a host that
 * notes states, and picture helpers. A test adds items to a window; a test player writes each
 * request to the journal and ends by the clock, and its finished or failure is posted and
 * delivered when the clock drains events. The journal and the LogManager pointer are global, so
 * the fixture's constructor sets both up for each test. Pictures are compared as 24-bit images.
 */
#include "preview_test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "model/content_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "platform/exception.h"
#include "preview/player/preview_messages.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace previewtest {

using namespace model;

TProject::TProject(int width, int height, std::uint8_t orientation)
    : Region(std::make_unique<TRegionItem>(nullptr))
{
    // The region has no parent, so it must use the screen set below and not look for inherited
    // settings.
    Region->SetUseParentScreenSettings(false);
    TRegionScreenProperty screen;
    screen.ScreenWidth = width;
    screen.ScreenHeight = height;
    screen.ScreenOrientation = orientation;
    Region->SetScreenProperty(screen);
    // Script() takes entry 0, so the content needs this script before a program can be added.
    Region->Content()->AddNewScript();
}

TScriptItem *TProject::Script() const { return Region->Content()->GetScript(0); }

TProgramItem *TProject::AddProgram(const QString &caption, std::uint8_t playTimeType, int repeatTimes, int playTime)
{
    TProgramItem *program = Script()->AddNewProgram(caption);
    program->SetPlayTimeType(playTimeType);
    program->SetRepeatTimes(repeatTimes);
    program->SetPlayTime(playTime);
    return program;
}

TWindowItem *AddWindow(TProgramItem *program, int left, int top, int right, int bottom)
{
    return program->AddNewWindow(TWindowRect{left, top, right, bottom}, TWindowItem::kAllKinds);
}

TPlayItem *AddPlay(TWindowItem *window, TPlayItemType kind, const QString &caption, int stayTime,
                   const QString &fileName)
{
    TPlayItem *play = window->AddNewPlay();
    play->SetPlayItemType(static_cast<std::uint8_t>(kind));
    play->SetCaption(caption);
    play->SetStayTime(stayTime);
    play->SetFileName(fileName);
    return play;
}

QStringList &Journal()
{
    static QStringList journal;
    return journal;
}

TTestPlayForm::TTestPlayForm(const preview::TPlayContext &context, bool mute, int zoom, QString name)
    : TCustomPlayForm(context, mute, zoom), Name(std::move(name))
{
    Timer.SetSingleShot(true);
    // FailLate and Caption are read when the timer fires, so they describe the item that started
    // it last.
    QObject::connect(&Timer, &core::TClockTimer::Timeout, this, [this] {
        if (FailLate)
            NotifyFailed("late failure of " + Caption);
        else
            NotifyFinished();
    });
}

TTestPlayForm::~TTestPlayForm() { Journal().append(Name + " free"); }

void TTestPlayForm::PlayItem(TWindowItem &, const TPlayItem &item)
{
    Journal().append(Name + " play " + item.Caption());
    // The old timer is stopped before anything can raise. Otherwise a failing item would leave the
    // previous one's timer running, and it would later report an end for the wrong item.
    Timer.Stop();
    Caption = item.Caption();
    if (item.FileName() == "fail")
        throw platform::Exception("cannot play " + item.Caption());
    FailLate = item.FileName() == "late";
    // 0 posts a finished at once, 2 starts a timer of 2000 ms, and a negative value starts none,
    // so the item stays until FinishNow or Stop.
    if (item.StayTime() == 0)
        NotifyFinished();
    else if (item.StayTime() > 0)
        Timer.Start(item.StayTime() * 1000);
}

void TTestPlayForm::StopItem()
{
    Journal().append(Name + " stop");
    Timer.Stop();
}

// The table is built on first use and shared by all tests. A kind not added here has no player,
// which tests use to provoke the form's error messages.
const preview::TPlayFormTable &TestPlayers()
{
    static const preview::TPlayFormTable table = [] {
        preview::TPlayFormTable players;
        players.Add(TPlayItemType::VideoFile, std::make_unique<preview::TPlayFormMakerOf<TVideoTestPlayForm>>());
        players.Add(TPlayItemType::ImageFile, std::make_unique<preview::TPlayFormMakerOf<TImageTestPlayForm>>());
        players.Add(TPlayItemType::Text, std::make_unique<preview::TPlayFormMakerOf<TImageTestPlayForm>>());
        return players;
    }();
    return table;
}

preview::TPreviewServices TestServices() { return {&TestPlayers(), preview::TPlayContext::Standard()}; }

TStateHost::TStateHost() { resize(320, 240); }

bool TStateHost::event(QEvent *e)
{
    if (e->type() == preview::WM_PREVIEWSTATE) {
        ++States;
        // The state is read at delivery, so several posts drained together all show the latest
        // state.
        if (Window)
            Seen.append(Window->State());
        return true;
    }
    return QWidget::event(e);
}

PreviewTest::PreviewTest()
{
    // The old logs go before Load, so that LogLines finds messages of this test alone.
    QDir(core::AppDataUtility->AppDataPath() + "logs").removeRecursively();
    Log.Load();
    core::LogManager = &Log;
    Journal().clear();
    // With this set, advancing the clock also delivers posted events, so a finished and the play
    // that follows it happen within one Advance.
    Clock.SetDrainPostedEvents(true);
}

// The global pointer is cleared before the member Log is destroyed, so it never dangles between
// tests.
PreviewTest::~PreviewTest() { core::LogManager = nullptr; }

QStringList PreviewTest::LogLines() const
{
    QFile file(Log.LogFileName(QDateTime::currentDateTime()));
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The message is what follows the first tab; a line without a tab, such as the empty one
        // after the last line end, is skipped.
        const qsizetype tab = line.indexOf('\t');
        if (tab >= 0)
            lines.append(QString::fromUtf8(line.mid(tab + 1)).trimmed());
    }
    return lines;
}

QImage Rgb(const QImage &image) { return image.convertToFormat(QImage::Format_RGB888); }

QImage Gradient(const QSize &size, int blue)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 16) & 255, (y * 16) & 255, blue));
    return image;
}

QImage Solid(const QSize &size, QRgb color)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

QString WriteFile(const QString &name, const QByteArray &bytes)
{
    const QString path = testsupport::TestHome() + "/" + name;
    testsupport::WriteFile(path, bytes);
    return path;
}

void ExpectGolden(const QImage &image, const QString &name)
{
    const QString path = testsupport::FixturesDir() + "/preview/" + name + ".png";
    // In writing mode nothing is compared, so such a run passes whatever the picture looks like,
    // as long as it can be saved.
    if (qEnvironmentVariableIsSet("DORUN_WRITE_GOLDEN")) {
        ASSERT_TRUE(Rgb(image).save(path)) << path.toStdString();
        return;
    }
    const QImage golden(path);
    ASSERT_FALSE(golden.isNull()) << "missing golden " << path.toStdString();
    // Both sides are converted to the same format, so a difference means different pixels and not
    // a different storage format.
    EXPECT_EQ(Rgb(golden), Rgb(image)) << "frame differs from " << path.toStdString();
}

void SaveShot(const QImage &image, const QString &name)
{
    image.save(testsupport::TestHome() + "/" + name + ".png");
    const QString shots = qEnvironmentVariable("DORUN_PREVIEW_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        image.save(shots + "/" + name + ".png");
    }
}

}  // namespace previewtest
