// Shared pieces of the window editor's tests: a project of one root region
// with its own screen, a schedule and a program; preview players that note
// what they play and end by the suite's clock; the application's exception
// handler catching messages; and the settings the editor reads.
#pragma once

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/manual_clock.h"
#include "model/program_item.h"
#include "model/project_notifier.h"
#include "model/region_item.h"
#include "model/window_item.h"
#include "preview/preview_services.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace model {
inline void PrintTo(const TWindowRect &r, std::ostream *os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
}  // namespace model

namespace workspacetest {

// A root region with its own screen, its content, one schedule and the
// program "P" without windows.
struct TLayoutProject {
    explicit TLayoutProject(int width = 1000, int height = 600);
    model::TWindowItem *AddWindow(int left, int top, int right, int bottom);
    model::TRegionItem *Region() const { return Root.get(); }

    std::unique_ptr<model::TRegionItem> Root;
    model::TProgramItem *Program = nullptr;
};

model::TPlayItem *AddPlay(model::TWindowItem *window, const QString &caption);

// "play <caption>" and "stop" of the test player, in order.
QStringList &PlayJournal();
// Players of the picture kind that note each item and end after StayTime
// seconds of the suite's clock.
preview::TPreviewServices TestPreviewServices();

// Messages that reached the application's exception handler while it lives.
class CaughtErrors {
public:
    CaughtErrors();
    ~CaughtErrors();
    QStringList messages;
};

// A data folder, the settings as core::ConfigManager, a manual clock, an
// empty play journal and the notifier the editors follow the projects
// through (made before the tests' projects and freed after them).
class WindowEditTest : public testing::Test {
protected:
    WindowEditTest();
    ~WindowEditTest() override;

    model::TProjectNotifier notifier_;
    core::TAppDataUtilityScope data_;
    std::unique_ptr<core::TConfigManager> settings_;
    core::TManualClock clock_;
    core::TScopedClock clockScope_{clock_};
    CaughtErrors errors_;
};

QColor Pixel(const QImage &image, int x, int y);
// Saves the picture under the grab folder.
void SaveGrab(const QImage &image, const QString &name);

}  // namespace workspacetest
