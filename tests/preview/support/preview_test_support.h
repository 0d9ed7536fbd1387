// Shared pieces of the preview tests: a project built through the model, test
// players that record what they are asked and end by the clock, a host that
// counts the states its preview windows post, and golden pictures.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/clock_timer.h"
#include "core/log_manager.h"
#include "core/manual_clock.h"
#include "model/region_item.h"
#include "preview/player/custom_play_form.h"
#include "preview/player/play_form_table.h"
#include "preview/preview_services.h"
#include "preview/preview_window_form.h"

// Lets GoogleTest print Qt strings in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace previewtest {

// A root region with its own screen, its content and one schedule.
struct TProject {
    explicit TProject(int width = 320, int height = 240, std::uint8_t orientation = 0);
    model::TScriptItem *Script() const;
    model::TProgramItem *AddProgram(const QString &caption, std::uint8_t playTimeType = 0, int repeatTimes = 1,
                                    int playTime = 0);
    std::unique_ptr<model::TRegionItem> Region;
};

model::TWindowItem *AddWindow(model::TProgramItem *program, int left, int top, int right, int bottom);
model::TPlayItem *AddPlay(model::TWindowItem *window, model::TPlayItemType kind, const QString &caption,
                          int stayTime = 1, const QString &fileName = QString());

// What the test players were asked, in order: "<player> play <caption>",
// "<player> stop", "<player> free".
QStringList &Journal();

// Plays an item for StayTime seconds of the clock (0 ends at once, below 0
// never). FileName "fail" raises in Play; "late" fails after StayTime seconds
// through the late-failure path.
class TTestPlayForm : public preview::TCustomPlayForm {
public:
    TTestPlayForm(const preview::TPlayContext &context, bool mute, int zoom, QString name);
    ~TTestPlayForm() override;

    // Posts a finished for the current item now, as a timer would.
    void FinishNow() { NotifyFinished(); }

protected:
    void PlayItem(model::TWindowItem &window, const model::TPlayItem &item) override;
    void StopItem() override;

private:
    QString Name;
    bool FailLate = false;
    QString Caption;
    core::TClockTimer Timer;
};

class TVideoTestPlayForm : public TTestPlayForm {
public:
    TVideoTestPlayForm(const preview::TPlayContext &c, bool m, int z) : TTestPlayForm(c, m, z, "video") {}
};
class TImageTestPlayForm : public TTestPlayForm {
public:
    TImageTestPlayForm(const preview::TPlayContext &c, bool m, int z) : TTestPlayForm(c, m, z, "image") {}
};

// Video files play on the video test player, pictures and rich text on the
// image test player.
const preview::TPlayFormTable &TestPlayers();
preview::TPreviewServices TestServices();

// A parent of preview windows that counts the states they post.
class TStateHost : public QWidget {
public:
    TStateHost();
    int States = 0;
    // The state of `window` each time a state reached the host.
    QList<preview::TPreviewState> Seen;
    preview::TPreviewWindowForm *Window = nullptr;

protected:
    bool event(QEvent *e) override;
};

// A manual clock, a log in a fresh data folder as the program's LogManager,
// and an empty journal.
class PreviewTest : public testing::Test {
protected:
    PreviewTest();
    ~PreviewTest() override;
    // The messages logged so far, without their time stamps.
    QStringList LogLines() const;

    core::TAppDataUtilityScope Data;
    core::TLogManager Log;
    core::TManualClock Clock;
    core::TScopedClock ClockScope{Clock};
};

// The picture as a 24-bit image.
QImage Rgb(const QImage &image);
// A picture of `size` whose pixel (x, y) has red x * 16, green y * 16 and
// blue `blue`, so that every pixel of a small picture tells where it came from.
QImage Gradient(const QSize &size, int blue);
QImage Solid(const QSize &size, QRgb color);

// Writes <test home>/<name> (failing the test when it cannot) and answers its path.
QString WriteFile(const QString &name, const QByteArray &bytes);

// Compares with tests/fixtures/preview/<name>.png; with DORUN_WRITE_GOLDEN
// set in the environment the picture is written there instead.
void ExpectGolden(const QImage &image, const QString &name);
// Saves a look at a window under the test home (and under
// DORUN_PREVIEW_SHOTS when set) for a person to view.
void SaveShot(const QImage &image, const QString &name);

}  // namespace previewtest
