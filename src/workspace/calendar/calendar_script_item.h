// The schedule calendar's entry for one schedule of the shown week: its
// blocks (one per period and day on which the period applies, in day order
// and then period order) and whether the schedule is the selected one.
//
// While it exists it follows the schedule's changes through the panel's
// notifier: every change of the schedule makes its blocks anew. It stops
// when freed; the schedule must outlive it.
#pragma once

#include "workspace/calendar/calendar_draw_item.h"

#include <QMetaObject>
#include <vector>

namespace model {
class TItem;
class TScriptItem;
}  // namespace model

namespace workspace {

class TCalendarPanel;

class TCalendarScriptItem {
public:
    TCalendarScriptItem(TCalendarPanel &panel, model::TScriptItem &script, double weekStart);
    ~TCalendarScriptItem();
    TCalendarScriptItem(const TCalendarScriptItem &) = delete;
    TCalendarScriptItem &operator=(const TCalendarScriptItem &) = delete;

    model::TScriptItem &Script() const { return script_; }
    const std::vector<TCalendarDrawItem> &Blocks() const { return blocks_; }
    bool Selected() const { return selected_; }
    // Passes the state to the blocks; a block repaints only when it changes.
    void SetSelected(bool selected);

    // Frees the blocks and makes them anew from the schedule's periods; the
    // new blocks lie over every block made before them.
    void CreateBlocks();
    // Places the blocks on the panel's present size.
    void PlaceBlocks();

private:
    void HandleScriptChange(model::TItem *sender, model::TItem *item);

    TCalendarPanel &panel_;
    model::TScriptItem &script_;
    double weekStart_;
    std::vector<TCalendarDrawItem> blocks_;
    bool selected_ = false;
    QMetaObject::Connection following_;
};

}  // namespace workspace
