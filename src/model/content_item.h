// The content of a region: its caption ("Content") and its schedules (owned,
// hooked, in the user's order). Created and freed with its region. The
// second added/deleted/moved slots belong to the schedule calendar.
#pragma once

#include "model/item.h"
#include "model/item_event.h"
#include "model/child_list.h"
#include "model/project_tables.h"
#include "model/region_screen_property.h"
#include "model/script_item.h"

#include <QObject>
#include <QString>
#include <memory>

namespace model {

class TRegionItem;

class TContentItem : public TItem {
public:
    explicit TContentItem(TRegionItem *region);
    ~TContentItem() override;

    TRegionItem *Region() const { return region_; }
    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &value);

    int GetScriptCount() const { return scripts_.Count(); }
    TScriptItem *GetScript(int index) const { return scripts_.Get(index); }
    int IndexOfScript(const TScriptItem *script) const { return scripts_.IndexOf(script); }

    // A new default schedule: OnScriptAdded, OnScriptAdded2, Modified.
    TScriptItem *AddNewScript();
    // Runs the schedule dialog on a new schedule; adds it on OK, else null.
    TScriptItem *AddScriptWithDialog(QObject *owner);
    bool DeleteScript(int index);
    void MoveScript(int curIndex, int newIndex);

    void ClipWindows(int width, int height);
    TRegionItem *GetScreenProperty(TRegionScreenProperty &prop) const;

    // Frees the schedules, reads the current content row and its schedules,
    // and moves the content table on. Fires nothing.
    void LoadFromDataSet(const TProjectTables &tables);
    void SaveToDataSet(const TProjectTables &tables) const;

    // Free all schedules without events.
    void Clear() { scripts_.Clear(); }
    void FreeScripts() { scripts_.Clear(); }

    void Changed();
    void Modified();

    TItemIndexEvent OnScriptAdded;
    TItemIndexEvent OnScriptAdded2;
    TItemIndexEvent OnScriptDeleted;
    TItemIndexEvent OnScriptDeleted2;
    TItemMoveEvent OnScriptMoved;
    TItemMoveEvent OnScriptMoved2;
    TItemNotifyEvent OnChange;
    TNotifyEvent OnModified;

private:
    void HandleScriptModified(TItem *sender);
    TScriptItem *AppendScript(std::unique_ptr<TScriptItem> script);

    TRegionItem *region_;
    QString caption_ = QStringLiteral("Content");
    TChildList<TScriptItem> scripts_;
};

}  // namespace model
