// A program of a schedule: played RepeatTimes times (PlayTimeType 0) or for
// PlayTime seconds (1), laid out as windows (owned, hooked) of which the one
// at MainWindowIndex (-1: none) is the main window. Moving or deleting the
// main window carries the index along or clears it; moving or deleting any
// other window leaves the number as it is, so readers treat a value outside
// 0..count-1 as no main window.
//
// Events: setters fire OnChange, OnChange2, then OnModified, only on a change.
// A new window reaches OnWindowAdded2 (the layout panel) before OnWindowAdded
// (the project tree).
#pragma once

#include "model/child_list.h"
#include "model/item_event.h"
#include "model/notifying_item.h"
#include "model/project_tables.h"
#include "model/region_screen_property.h"
#include "model/window_item.h"

#include <QDomElement>
#include <QObject>
#include <QString>
#include <cstdint>

namespace model {

class TScriptItem;
class TRegionItem;

class TProgramItem : public TNotifyingItem<TProgramItem> {
public:
    explicit TProgramItem(TScriptItem *script);
    ~TProgramItem() override;

    TScriptItem *Script() const { return script_; }
    const QString &Caption() const { return caption_; }
    std::uint8_t PlayTimeType() const { return playTimeType_; }
    int RepeatTimes() const { return repeatTimes_; }
    int PlayTime() const { return playTime_; }
    int MainWindowIndex() const { return mainWindowIndex_; }

    void SetCaption(const QString &value);
    void SetPlayTimeType(std::uint8_t value);
    void SetRepeatTimes(int value);
    void SetPlayTime(int value);
    void SetMainWindowIndex(int value);

    int GetWindowCount() const { return windows_.Count(); }
    TWindowItem *GetWindow(int index) const { return windows_.Get(index); }
    int IndexOfWindow(const TWindowItem *window) const { return windows_.IndexOf(window); }

    // A new window with the rectangle and filter type, not transparent:
    // OnWindowAdded2, OnWindowAdded, Modified.
    TWindowItem *AddNewWindow(const TWindowRect &rect, int filterType);
    // OnWindowDeleted, OnWindowDeleted2, free; clears MainWindowIndex (no
    // event) when it named this window; Modified.
    bool DeleteWindow(int index);
    // Carries MainWindowIndex along when it named the moved window;
    // OnWindowMoved, OnWindowMoved2, Modified.
    void MoveWindow(int curIndex, int newIndex);
    void FreeWindows() { windows_.Clear(); }

    // Clips each window to width x height: an edge beyond the screen comes
    // back to it, and a window wholly beyond it becomes an 8-pixel strip at
    // the edge. Left and top edges below 0 stay.
    void ClipWindows(int width, int height);

    TRegionItem *GetScreenProperty(TRegionScreenProperty &prop) const;

    // Runs the program dialog; true when confirmed.
    bool Edit(QObject *owner);

    // Frees the windows, reads the current program row and its windows, and
    // moves the program table on. Fires nothing.
    void LoadFromDataSet(const TProjectTables &tables);
    void SaveToDataSet(const TProjectTables &tables) const;

    // Frees the windows, reads the values present and each "windows" child
    // as a new window (appended and announced before it is read, hooked
    // after); fires Changed and Modified at the end. A window that fails to
    // read is dropped (announced by the deleted events) and the error passes on.
    void LoadFromXml(const QDomElement &node);
    void SaveToXml(QDomElement &node) const;

    TItemIndexEvent OnWindowAdded;
    TItemIndexEvent OnWindowAdded2;
    TItemIndexEvent OnWindowDeleted;
    TItemIndexEvent OnWindowDeleted2;
    TItemMoveEvent OnWindowMoved;
    TItemMoveEvent OnWindowMoved2;

private:

    TScriptItem *script_;
    QString caption_;
    std::uint8_t playTimeType_ = 0;
    int repeatTimes_ = 1;
    int playTime_ = 1800;
    TChildList<TWindowItem> windows_;
    int mainWindowIndex_ = -1;
};

}  // namespace model
