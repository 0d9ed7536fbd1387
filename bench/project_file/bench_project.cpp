/*
 * Builds the benchmark's project in memory, under a root region the caller owns. FillProject adds
 * one script with a period, then programs and windows until the wanted number of play items is
 * reached, and passes each new item with its running number to FillPlay. The values depend on that
 * number alone, so equal counts give equal content, which comparing the files of two builds relies
 * on.
 */
#include "bench_project.h"

#include "model/content_item.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"

namespace benchproject {

using namespace model;

namespace {

constexpr int kPlaysPerWindow = 100;
constexpr int kWindowsPerProgram = 5;

void FillPlay(TPlayItem &play, int i)
{
    play.SetPlayItemType(static_cast<std::uint8_t>(i % 2 ? 16 : 1));
    play.SetCaption(QStringLiteral("Play item %1").arg(i));
    // Padded to five digits: i = 7 gives clip00007.mp4.
    play.SetFileName(QStringLiteral("/media/show/clip%1.mp4").arg(i, 5, 10, QLatin1Char('0')));
    // Most texts are short and kept as they are; every fourth is long
    // enough to be stored compressed.
    play.SetInternalText(i % 4 ? QStringLiteral("Welcome %1").arg(i)
                               : QStringLiteral("[Text]\r\nLine1 = Opening hours %1\r\nLine2 = Opening hours %1\r\n"
                                                "Line3 = Opening hours %1\r\nStyle = 2\r\n")
                                     .arg(i));
    play.SetEntryEffect(static_cast<std::uint8_t>(i % 20));
    play.SetEntrySpeed(i % 5);
    play.SetFontName(QStringLiteral("Liberation Sans"));
    play.SetFontSize(12 + i % 24);
    play.SetFontBold(i % 3 == 0);
    play.SetFontColor(0x00FF00 + i);
    play.SetStayTime(5 + i % 30);
    play.SetPlayTime(60 + i % 120);
    play.SetBackgroundImage(QStringLiteral("back%1.png").arg(i % 10));
}

}  // namespace

void FillProject(TRegionItem &root, int plays)
{
    root.SetRegionName("All");
    root.SetRegionCode("R");
    TScriptItem *script = root.Content()->AddNewScript();
    TPeriodItem *period = script->AddNewPeriod();
    period->SetStartDate(45000);
    period->SetStopDate(45365);
    int made = 0;
    // All three loops stop on the same count: 1200 plays make two programs of 500 and a third with
    // two windows. With 0 plays only the script and its period are made.
    for (int p = 0; made < plays; ++p) {
        TProgramItem *program = script->AddNewProgram(QStringLiteral("Program %1").arg(p));
        for (int w = 0; w < kWindowsPerProgram && made < plays; ++w) {
            TWindowItem *window = program->AddNewWindow({w * 64, 0, w * 64 + 64, 32}, TWindowItem::kAllKinds);
            for (int i = 0; i < kPlaysPerWindow && made < plays; ++i)
                FillPlay(*window->AddNewPlay(), made++);
        }
    }
}

}  // namespace benchproject
