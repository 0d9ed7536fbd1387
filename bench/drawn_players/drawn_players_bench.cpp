// The players that draw their own picture, measured against a reference of the
// same run on a 1920 x 1080 surface at zoom 100:
//  1. a database scroll tick (20 rows of 5 columns in view) and a clock redraw
//     (the analog dial, and the text clock with its default template, font
//     and outline), each as a ratio to the pipeline's
//     floor: a fill of the working picture, its turn and its paint (goal at
//     most 5);
//  2. the interface thread's longest stall, on the real clock, while a
//     database request waits on a peer that never answers (goal below 50 ms),
//     and how long Stop then takes.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench_measure.h"
#include "core/manual_clock.h"
#include "model/content_item.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "preview/data/database_play_form.h"
#include "preview/drawn/drawn_play_form.h"
#include "preview/standard_play_forms.h"
#include "support/http_reply_peer.h"

namespace {

// Size shared by the region, the players, the target and the floor images, so that every ratio
// compares work on the same number of pixels.
constexpr QSize kSurface(1920, 1080);
constexpr int kRuns = 60;

// Calls the step 65 times and takes the median of the last 60 times. Whatever the step does is
// timed, so the steps below that advance the clock also measure what the player does in that
// advance, not just its render.
double MedianMicroseconds(const std::function<void()> &step)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns + 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        // Runs 0 to 4 execute but are not recorded, which keeps first-use costs such as cold
        // caches out of the median.
        if (i >= 5)
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return bench::Median(std::move(times));
}

// The model the players are fed from: one region with one script, program and window. Region owns
// the root of that tree and Window is a plain pointer into it, so the scene has to outlive each
// player that was given the window or one of its items.
struct TScene {
    TScene()
        : Region(std::make_unique<model::TRegionItem>(nullptr))
    {
        // The region is built with a null parent, so it gets a screen size of its own.
        Region->SetUseParentScreenSettings(false);
        model::TRegionScreenProperty screen;
        screen.ScreenWidth = kSurface.width();
        screen.ScreenHeight = kSurface.height();
        Region->SetScreenProperty(screen);
        Region->Content()->AddNewScript();
        Window = Region->Content()->GetScript(0)->AddNewProgram("P")->AddNewWindow(
            model::TWindowRect{0, 0, kSurface.width(), kSurface.height()}, model::TWindowItem::kAllKinds);
    }
    // Appends a further item to the one window on each call; items of earlier players stay there.
    // For a database player, fileName carries the address of the peer.
    model::TPlayItem *Add(model::TPlayItemType kind, const QString &fileName, const QString &settings, int moveSpeed = 0)
    {
        model::TPlayItem *item = Window->AddNewPlay();
        item->SetPlayItemType(model::PlayItemTypeCode(kind));
        item->SetFileName(fileName);
        item->SetInternalText(settings);
        item->SetMoveSpeed(moveSpeed);
        return item;
    }
    // Returns a player that is sized but not yet started; the caller still has to call Play.
    // Resizing first gives the player the full surface from its first picture on.
    std::unique_ptr<preview::TCustomPlayForm> Player(model::TPlayItemType kind, core::TClock &clock)
    {
        auto player = preview::TCustomPlayForm::CreatePlayForm(preview::StandardPlayForms(), {&clock, nullptr}, true,
                                                               100, model::PlayItemTypeCode(kind));
        player->resize(kSurface);
        return player;
    }
    std::unique_ptr<model::TRegionItem> Region;
    model::TWindowItem *Window = nullptr;
};

// Five columns of 18% each, 90% of the width together. The field names f0 to f4 have to match the
// attributes DatabaseReply writes, or the columns would find no data.
QString DatabaseSettings()
{
    QString text = "[General]\r\nQuery = all\r\nRefreshType = 0\r\nRefreshDelay = 0\r\n"
                   "[Item]\r\nFontSize = 36\r\n[Caption]\r\nShow = 1\r\n[FieldItem]\r\nCount = 5\r\n";
    // One arg call replaces each %1 in the text: c = 2 gives FieldName = f2 and Caption = Column
    // 2. The percent sign of 18% is followed by no digit, so arg leaves it as it is.
    for (int c = 0; c < 5; ++c)
        text += QString("[FieldItem_%1]\r\nFieldName = f%1\r\nCaption = Column %1\r\nWidth = 18%\r\n").arg(c);
    return text;
}

// Each cell names its place, so row 3, column 1 becomes f1="cell 3.1". With 0 rows only the empty
// field element remains.
std::string DatabaseReply(int rows)
{
    std::string xml = "<rows><field/>";
    for (int r = 0; r < rows; ++r) {
        xml += "<row";
        for (int c = 0; c < 5; ++c)
            xml += " f" + std::to_string(c) + "=\"cell " + std::to_string(r) + "." + std::to_string(c) + "\"";
        xml += "/>";
    }
    return xml + "</rows>";
}

// Keeps the event loop running until the condition holds, for at most 10 seconds of real time,
// whatever the manual clock says. It returns in both cases without telling which one ended it.
void WaitUntil(const std::function<bool()> &done)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is built, since that is when Qt picks its platform
    // plugin; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QImage target(kSurface, QImage::Format_RGB32);

    // The floor: fill, turn and paint of the surface.
    QImage background(kSurface, QImage::Format_RGB32);
    background.fill(Qt::black);
    const double floor = MedianMicroseconds([&] {
        // The copy is deep, so each run pays for a fresh picture and the fill leaves the
        // background untouched.
        QImage working = background.copy();
        working.fill(QColor(10, 20, 30));
        const QImage output = preview::TDrawnPlayForm::TurnPicture(working, 0);
        QPainter painter(&target);
        painter.drawImage(0, 0, output);
    });

    // Time for these players moves only by Advance, so each step covers the same span however long
    // the run before it took.
    core::TManualClock clock;
    core::TScopedClock scope(clock);
    TScene scene;

    testpeers::HttpReplyPeer peer;
    peer.SetReply(DatabaseReply(5000));
    auto database = scene.Player(model::TPlayItemType::Database, clock);
    database->Play(*scene.Window, *scene.Add(model::TPlayItemType::Database, QString::fromStdString(peer.BaseUrl()),
                                             DatabaseSettings()));
    auto &table = static_cast<preview::TDatabasePlayForm &>(*database);
    // The reply arrives through the event loop; without this wait the first renders would time a
    // table that has no rows yet.
    WaitUntil([&] { return !table.Requesting(); });
    clock.Advance(50);
    const double scroll = MedianMicroseconds([&] {
        clock.Advance(50);
        database->render(&target);
    });
    // Read before the reset below, because table refers to the object that database owns.
    const int rowsInView = table.RowsPerPage();
    database.reset();

    auto analog = scene.Player(model::TPlayItemType::Clock, clock);
    analog->Play(*scene.Window, *scene.Add(model::TPlayItemType::Clock, QString(),
                                           "[ANALOG]\r\nShowSecondNeedle = 1\r\nText1Text = %hour%:%minute%\r\n", 1));
    // The clock moves by 1000 before each render, so no two runs draw the same moment.
    const double dial = MedianMicroseconds([&] {
        clock.Advance(1000);
        analog->render(&target);
    });
    analog.reset();
    auto text = scene.Player(model::TPlayItemType::Clock, clock);
    text->Play(*scene.Window, *scene.Add(model::TPlayItemType::Clock, QString(), "[TEXT]\r\n"));
    const double textClock = MedianMicroseconds([&] {
        clock.Advance(1000);
        text->render(&target);
    });
    text.reset();

    std::printf("floor (fill, turn, paint of 1920x1080): %.0f us\n", floor);
    std::printf("database scroll tick (%d rows x 5 columns in view): %.0f us, ratio %.2f (goal <= 5)\n", rowsInView,
                scroll, scroll / floor);
    std::printf("clock redraw, analog dial: %.0f us, ratio %.2f (goal <= 5)\n", dial, dial / floor);
    std::printf("clock redraw, text clock: %.0f us, ratio %.2f (goal <= 5)\n", textClock, textClock / floor);

    // The interface on the real clock while a request waits on a silent peer.
    core::InstallClock(nullptr);
    testpeers::HttpReplyPeer::Behaviour silent;
    silent.mode = testpeers::HttpReplyPeer::Mode::Silent;
    testpeers::HttpReplyPeer quiet(silent);
    auto waiting = scene.Player(model::TPlayItemType::Database, core::SystemClock());
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 last = 0, stall = 0;
    QTimer beat;
    beat.setInterval(5);
    // The stall is the longest gap between two beats: beats at 100, 105 and 140 ms give 35. The
    // timer's own 5 ms are part of each gap, so even an idle loop does not read 0.
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = elapsed.elapsed();
        stall = std::max(stall, now - last);
        last = now;
    });
    beat.start();
    // Restarts the gap just before Play, so time that Play itself blocks shows up in the next
    // beat.
    last = elapsed.elapsed();
    waiting->Play(*scene.Window, *scene.Add(model::TPlayItemType::Database, QString::fromStdString(quiet.BaseUrl()),
                                            DatabaseSettings()));
    while (elapsed.elapsed() < 3000)
        app.processEvents(QEventLoop::AllEvents, 5);
    // The peer is silent, so Stop meets a request without an answer. No events are processed here,
    // which keeps this time out of the stall.
    QElapsedTimer stopping;
    stopping.start();
    waiting->Stop();
    const qint64 stopMs = stopping.elapsed();
    std::printf("longest interface stall while the request waits (3 s): %lld ms (goal < 50)\n", (long long)stall);
    std::printf("Stop during the request: %lld ms\n", (long long)stopMs);
    return 0;
}
