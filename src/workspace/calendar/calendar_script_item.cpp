/*
 * Turns the periods of one schedule into a week of calendar blocks and keeps them current.
 * Construction subscribes to the project notifier and builds the blocks; a change of that schedule
 * builds them again and then restores the selection. The panel is told after each build and once
 * more on destruction.
 */
#include "workspace/calendar/calendar_script_item.h"

#include "model/project_notifier.h"
#include "model/script_item.h"
#include "workspace/calendar/calendar_layout.h"
#include "workspace/calendar/calendar_panel.h"
#include "workspace/calendar/calendar_period.h"

namespace workspace {

TCalendarScriptItem::TCalendarScriptItem(TCalendarPanel &panel, model::TScriptItem &script, double weekStart)
    : panel_(panel)
    , script_(script)
    , weekStart_(weekStart)
{
    // The lambda holds `this` but the connection's context is the panel, so the destructor must
    // disconnect it, or a later change would call into a freed object.
    following_ = QObject::connect(&panel_.Notifier(), &model::TProjectNotifier::Changed, &panel_,
                                  [this](const model::TChangeEvent &change) {
                                      if (change.Kind == model::TChangeEvent::TKind::Changed &&
                                          change.Source == &script_)
                                          HandleScriptChange(change.Sender, change.Item);
                                  });
    CreateBlocks();
}

TCalendarScriptItem::~TCalendarScriptItem()
{
    QObject::disconnect(following_);
    panel_.ScriptItemFreed(this);
}

void TCalendarScriptItem::SetSelected(bool selected)
{
    selected_ = selected;
    for (TCalendarDrawItem &block : blocks_) {
        if (block.Selected == selected)
            continue;
        block.Selected = selected;
        panel_.update(block.Rect);
    }
}

void TCalendarScriptItem::CreateBlocks()
{
    blocks_.clear();
    // Room for the largest case, every period on all seven days.
    blocks_.reserve(7 * script_.GetPeriodCount());
    const int periods = script_.GetPeriodCount();
    std::vector<QString> texts;
    texts.reserve(periods);
    for (int p = 0; p < periods; ++p)
        texts.push_back(CalendarPeriodText(*script_.GetPeriod(p), panel_.Translator()));
    for (int day = 0; day < 7; ++day)
        for (int p = 0; p < periods; ++p)
            if (PeriodAppliesOn(*script_.GetPeriod(p), weekStart_ + day))
                blocks_.push_back(TCalendarDrawItem{day, texts[p], p, false, QRect()});
    // Blocks start with an empty rectangle, so they are placed before the panel hears of them.
    PlaceBlocks();
    panel_.BlocksCreated(this);
}

void TCalendarScriptItem::PlaceBlocks()
{
    const QSize size = panel_.size();
    for (TCalendarDrawItem &block : blocks_)
        block.Rect = CalendarBlockRect(size, block.Column, *script_.GetPeriod(block.PeriodIndex));
}

void TCalendarScriptItem::HandleScriptChange(model::TItem *, model::TItem *)
{
    CreateBlocks();
    // New blocks start unselected; this hands them the state kept in selected_.
    SetSelected(selected_);
    panel_.update();
}

}  // namespace workspace
