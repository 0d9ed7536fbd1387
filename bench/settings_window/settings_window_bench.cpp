// Times opening a play-period document of many entries until the window's
// list is filled, against opening the same file in a manager without a
// window, in the same run; prints both medians and their ratio.
// Usage: settings_window_bench [entries] [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_measure.h"
#include "bench_settings.h"
#include "settings/play_period_file.h"
#include "settings/ui/play_period_edit_form.h"
#include "settings/ui/setting_package_senders.h"

namespace {

// Builds an INI text in memory: the count first, then sections numbered from 0. Entry 3661 starts
// at 01:01:01 and, with 3661 * 7 = 25627 seconds, stops at 07:07:07.
void WriteDocument(const QString &path, int entries)
{
    QByteArray text = "[General]\r\nPeriodItemCount=" + QByteArray::number(entries) + "\r\n";
    for (int i = 0; i < entries; ++i) {
        const int start = i % 86400;
        // The remainder keeps the time within one day, so a stop can precede its start: entry
        // 12343 gives 86401 % 86400 = 1, which is 00:00:01, against a start of 03:25:43.
        const int stop = (i * 7) % 86400;
        text += "[PeriodItem_" + QByteArray::number(i) + "]\r\n";
        text += QString::asprintf("StartTime=%02d:%02d:%02d\r\nStopTime=%02d:%02d:%02d\r\n", start / 3600,
                                  start / 60 % 60, start % 60, stop / 3600, stop / 60 % 60, stop % 60)
                    .toLatin1();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write the document");
}

// The checks inside the work are timed with it. A failed one ends the process through qFatal, so
// no sample is recorded for it.
double Seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;

    bench::TBenchSettings home;
    const QString document = home.FilePath("long.dpp");
    WriteDocument(document, entries);

    // Two separate managers, so that opening in the plain one does not involve the form, which is
    // tied to the other.
    settings::TPlayPeriodManager plain;
    settings::TPlayPeriodManager shown;
    const settings::ui::TSettingPackageSenders senders;
    settings::ui::TPlayPeriodEditForm form(shown, senders);
    // Shown, as the operator has it open.
    form.show();
    // Found by object name once, outside the timing, and reused in every round.
    auto *list = form.findChild<QTreeWidget *>("lsv1");

    std::vector<double> withoutWindow, withWindow;
    // Each round times both ways in turn, so a slow spell of the machine tends to touch both
    // medians.
    for (int round = 0; round < rounds; ++round) {
        withoutWindow.push_back(Seconds([&] {
            if (!plain.HandleOpen(document))
                qFatal("open failed");
        }));
        withWindow.push_back(Seconds([&] {
            // Nothing here runs the event loop between the open and the count, so the list must be
            // full when HandleOpen returns. A wrong count stops the run instead of yielding a
            // time.
            if (!shown.HandleOpen(document) || list->topLevelItemCount() != entries)
                qFatal("open with the window failed");
        }));
    }
    const double reference = bench::Median(withoutWindow);
    const double measured = bench::Median(withWindow);
    std::printf("play-period document of %d entries, median of %d rounds\n", entries, rounds);
    std::printf("  open without a window:          %8.2f ms\n", reference * 1e3);
    std::printf("  open until the list is filled:  %8.2f ms\n", measured * 1e3);
    std::printf("  ratio:                          %8.2f (goal <= 2)\n", measured / reference);
    return 0;
}
