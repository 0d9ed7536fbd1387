// A schedule of a region's content: priority 1 (highest) to 5 (lowest), a
// filter text, its periods (owned; hooked for both change and modification)
// and its programs (owned, hooked). Adding a period fires the schedule's
// Changed; there is no period-added event.
//
// Events: setters fire OnChange, OnChange2, then OnModified, only on a change.
#pragma once

#include "model/child_list.h"
#include "model/item_event.h"
#include "model/notifying_item.h"
#include "model/period_item.h"
#include "model/period_list.h"
#include "model/program_item.h"
#include "model/project_tables.h"
#include "model/region_screen_property.h"

#include <QDomElement>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace model {

class TContentItem;
class TRegionItem;

class TScriptItem : public TNotifyingItem<TScriptItem> {
public:
    explicit TScriptItem(TContentItem *content);
    ~TScriptItem() override;

    TContentItem *Content() const { return content_; }
    std::uint8_t Priority() const { return priority_; }
    const QString &FilterText() const { return filterText_; }

    void SetPriority(std::uint8_t value);
    void SetFilterText(const QString &value);

    int GetPeriodCount() const { return periods_.Count(); }
    TPeriodItem *GetPeriod(int index) const { return periods_.Get(index); }
    int GetProgramCount() const { return programs_.Count(); }
    TProgramItem *GetProgram(int index) const { return programs_.Get(index); }
    int IndexOfProgram(const TProgramItem *program) const { return programs_.IndexOf(program); }

    // Hooks a new default period, appends it, fires Changed, then Modified.
    TPeriodItem *AddNewPeriod();
    TPeriodItem *AddPeriod(std::unique_ptr<TPeriodItem> period);
    // Frees the periods without any event.
    void ClearPeriods() { periods_.Clear(); }

    // A new program with the caption: OnProgramAdded, Modified.
    TProgramItem *AddNewProgram(const QString &caption);
    // Runs the program dialog on a new program; adds it on OK, else null.
    TProgramItem *AddProgramWithDialog(QObject *owner, const QString &caption);
    bool DeleteProgram(int index);
    void MoveProgram(int curIndex, int newIndex);
    void FreePrograms() { programs_.Clear(); }

    void ClipWindows(int width, int height);
    TRegionItem *GetScreenProperty(TRegionScreenProperty &prop) const;

    // Runs the schedule dialog; true when confirmed.
    bool Edit(QObject *owner);

    // Frees periods and programs, reads the current schedule row (files from
    // before the filter text have no "filtertext": it stays empty), its
    // periods and programs, and moves the script table on. Fires nothing.
    void LoadFromDataSet(const TProjectTables &tables);
    void SaveToDataSet(const TProjectTables &tables) const;

    // Frees periods and programs, reads the values present, each "period"
    // child as a new period (appended, Changed, read, hooked) and each
    // "programs" child as a new program (appended, OnProgramAdded, read,
    // hooked); fires Changed and Modified at the end. A period or program that
    // fails to read is dropped (announced by Changed or OnProgramDeleted) and
    // the error passes on.
    void LoadFromXml(const QDomElement &node);
    void SaveToXml(QDomElement &node) const;

    TItemIndexEvent OnProgramAdded;
    TItemIndexEvent OnProgramDeleted;
    TItemMoveEvent OnProgramMoved;

private:
    void HookPeriod(TPeriodItem *period);
    TProgramItem *AppendProgram(std::unique_ptr<TProgramItem> program);

    TContentItem *content_;
    std::uint8_t priority_ = 3;
    QString filterText_;
    TChildList<TProgramItem> programs_;
    TPeriodList<TPeriodItem> periods_;
};

}  // namespace model
