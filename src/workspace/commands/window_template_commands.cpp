/*
 * Moves a window layout between a template file and a program, together with the region's screen
 * settings. Applying sets the screen first, then calls the optional callback, and then fits the
 * windows to the template by position; saving gathers the same values in window order and writes
 * them out.
 */
#include "workspace/commands/window_template_commands.h"

#include "model/program_item.h"
#include "model/region_item.h"
#include "model/window_item.h"
#include "workspace/templates/window_template.h"

namespace workspace {

void TWindowTemplateCommands::ApplyTemplate(model::TRegionItem &Region, model::TProgramItem &Program,
                                            const QString &FileName, const std::function<void()> &ScreenApplied)
{
    TWindowTemplate windowTemplate;
    // Loading precedes every change, so an exception here leaves region and program as they were.
    windowTemplate.LoadFromFile(FileName);

    Region.SetUseParentScreenSettings(false);
    model::TRegionScreenProperty screen;
    screen.ScreenWidth = windowTemplate.ScreenWidth;
    screen.ScreenHeight = windowTemplate.ScreenHeight;
    screen.ScreenOrientation = windowTemplate.ScreenOrientation;
    // This value does not come from the template, and SaveTemplate does not store it.
    screen.TextAntialiasing = true;
    Region.SetScreenProperty(screen);
    if (ScreenApplied)
        ScreenApplied();

    for (int i = 0; i < windowTemplate.GetCount(); ++i) {
        TWindowTemplateItem item;
        windowTemplate.GetWindow(i, item);
        const model::TWindowRect rect{item.Left, item.Top, item.Right, item.Bottom};
        // Existing windows are reused by position and get only a new rectangle and filter type.
        // With three windows and a template of two, windows 0 and 1 are adjusted and the third is
        // deleted below.
        if (i < Program.GetWindowCount()) {
            model::TWindowItem *window = Program.GetWindow(i);
            window->SetRect(rect);
            window->SetFilterType(item.FilterType);
        } else {
            Program.AddNewWindow(rect, item.FilterType);
        }
    }
    // Removing from the end leaves the windows just fitted at their indices. A template without
    // windows empties the program.
    while (Program.GetWindowCount() > windowTemplate.GetCount())
        Program.DeleteWindow(Program.GetWindowCount() - 1);
}

void TWindowTemplateCommands::SaveTemplate(const model::TRegionItem &Region, const model::TProgramItem &Program,
                                           const QString &FileName)
{
    TWindowTemplate windowTemplate;
    model::TRegionScreenProperty screen;
    Region.GetScreenProperty(screen);
    windowTemplate.ScreenWidth = screen.ScreenWidth;
    windowTemplate.ScreenHeight = screen.ScreenHeight;
    windowTemplate.ScreenOrientation = screen.ScreenOrientation;
    for (int i = 0; i < Program.GetWindowCount(); ++i) {
        const model::TWindowItem *window = Program.GetWindow(i);
        windowTemplate.AddWindow(
            TWindowTemplateItem{window->Left(), window->Top(), window->Right(), window->Bottom(), window->FilterType()});
    }
    windowTemplate.SaveToFile(FileName);
}

}  // namespace workspace
