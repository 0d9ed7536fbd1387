// Times, in one run and each as the median of several passes, the window
// layout panel for a 3840 x 2160 screen with eight windows (one selected,
// one the main window) inside a scroll area whose viewport is 3840 x 2160:
// - at each of the nine zooms, one full paint of the panel's exposed part
//   (the whole panel up to 3840 x 2160, else the 3840 x 2160 part around
//   the middle), as a ratio to one plain fillRect of the same area painted
//   on the same widget through the same repaint (goal at most 3); beside it
//   the same paint after the whole area was marked changed ("fresh"),
//   which differs only for the panels small enough to keep their picture;
// - one drag step at zoom 100: a pointer motion that moves the selected
//   window through the model, and the repaint that follows, in
//   microseconds and as a ratio to the full-area fillRect.
#include "bench_measure.h"
#include "core/config_manager.h"
#include "model/content_item.h"
#include "model/program_item.h"
#include "model/project_notifier.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_panel.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Median;

constexpr int kPasses = 31;
constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;

double Once(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double Microseconds(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < kPasses; ++i)
        times.push_back(Once(work));
    return Median(times);
}

// While installed, the widget's paint is one plain fill of the area asked for.
class TPlainFill : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QPainter painter(static_cast<QWidget *>(watched));
        painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), QColor(38, 38, 38));
        return true;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    model::TProjectNotifier notifier;
    model::TRegionItem region(nullptr);
    model::TRegionScreenProperty screen;
    screen.ScreenWidth = kScreenWidth;
    screen.ScreenHeight = kScreenHeight;
    region.SetScreenProperty(screen);
    model::TProgramItem *program = region.Content()->AddNewScript()->AddNewProgram(QStringLiteral("Bench"));
    // Eight windows in a 4 x 2 grid of cells, each inset so the screen
    // and its dots show between them.
    for (int i = 0; i < 8; ++i) {
        const int left = (i % 4) * 960 + 60;
        const int top = (i / 4) * 1080 + 60;
        program->AddNewWindow(model::TWindowRect{left, top, left + 840, top + 960}, model::TWindowItem::kAllKinds);
    }
    program->GetWindow(5)->SetMainWindow(true);
    model::TWindowItem *selected = program->GetWindow(2);

    QScrollArea area;
    auto *panel = new workspace::TWindowEditPanel(notifier);
    area.setWidget(panel);
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.resize(kScreenWidth + area.verticalScrollBar()->sizeHint().width(),
                kScreenHeight + area.horizontalScrollBar()->sizeHint().height());
    area.show();
    panel->SetItems(&region, program, selected);
    QApplication::processEvents();

    TPlainFill plain;
    std::printf("window layout panel, %d x %d screen, 8 windows, viewport %d x %d\n", kScreenWidth, kScreenHeight,
                area.viewport()->width(), area.viewport()->height());
    std::printf("%6s %12s %12s %12s %8s %12s %8s\n", "zoom", "area", "paint us", "fill us", "ratio", "fresh us",
                "ratio");
    double worst = 0;
    for (int zoom : {20, 40, 60, 80, 100, 150, 200, 300, 400}) {
        panel->SetZoom(zoom);
        QApplication::processEvents();
        area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum() / 2);
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum() / 2);
        QApplication::processEvents();
        const QRect exposed = panel->visibleRegion().boundingRect();
        // Taken in turns, so that the load of the machine weighs on both alike.
        std::vector<double> paints;
        std::vector<double> fills;
        std::vector<double> freshes;
        for (int pass = 0; pass < kPasses; ++pass) {
            paints.push_back(Once([&] { panel->repaint(exposed); }));
            freshes.push_back(Once([&] {
                panel->InvalidateArea(exposed);
                panel->repaint(exposed);
            }));
            panel->installEventFilter(&plain);
            fills.push_back(Once([&] { panel->repaint(exposed); }));
            panel->removeEventFilter(&plain);
        }
        const double paint = Median(paints);
        const double fill = Median(fills);
        const double fresh = Median(freshes);
        const double ratio = paint / fill;
        worst = std::max(worst, ratio);
        std::printf("%5d%% %5dx%-6d %12.1f %12.1f %8.2f %12.1f %8.2f\n", zoom, exposed.width(), exposed.height(),
                    paint, fill, ratio, fresh, fresh / fill);
    }
    std::printf("worst ratio %.2f (goal <= 3)\n", worst);

    panel->SetZoom(100);
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QRect exposed = panel->visibleRegion().boundingRect();
    panel->installEventFilter(&plain);
    const double fill = Microseconds([&] { panel->repaint(exposed); });
    panel->removeEventFilter(&plain);
    const QRect bounds = panel->DrawItem(2)->Bounds();
    const QPoint start = bounds.center();
    QTest::mousePress(panel, Qt::LeftButton, {}, start);
    QTest::mouseMove(panel, start + QPoint(10, 0));
    QApplication::processEvents();
    int step = 0;
    const double drag = Microseconds([&] {
        // Back and forth by 8 pixels, so every step moves the window.
        const QPoint at = panel->DrawItem(2)->Bounds().center() + QPoint(step++ % 2 ? -8 : 8, 0);
        QTest::mouseMove(panel, at);
        QApplication::processEvents();
    });
    QTest::mouseRelease(panel, Qt::LeftButton, {}, start);
    std::printf("drag step at 100%%: %.1f us (%.2f x the full-area fill of %.1f us); window now at %d,%d\n", drag,
                drag / fill, fill, selected->Left(), selected->Top());
    panel->SetItems(nullptr, nullptr, nullptr);
    return 0;
}
