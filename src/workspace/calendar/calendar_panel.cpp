/*
 * Shows a week of schedules and keeps it in step with the model. items_ owns one script item per
 * schedule in the content's order, while stack_ lists the same items by when their blocks were
 * made and decides what lies on top. Script items report through BlocksCreated and
 * ScriptItemFreed, which keep stack_ current. Notifier events become an insertion, an erasure or a
 * full rebuild of the items. Painting works through the blocks from the bottom up, and hit-testing
 * searches them from the top down.
 */
#include "workspace/calendar/calendar_panel.h"

#include "core/clock.h"
#include "core/date_time_text.h"
#include "core/ui/shown_errors.h"
#include "model/project_notifier.h"
#include "model/region_item.h"
#include "workspace/calendar/calendar_layout.h"
#include "workspace/calendar/calendar_script_item.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace workspace {

namespace {

// The panel's texts draw in one small, fixed size on every platform.
QFont PanelFont()
{
    QFont font;
    font.setPixelSize(8);
    return font;
}

const QColor kTodayColor(223, 223, 223);
const QColor kLineColor(192, 192, 192);
const QColor kBlockColor(187, 206, 246);
const QColor kSelectedPen(247, 149, 83);
const QColor kBlockPen(130, 130, 130);

void DrawCentred(QPainter &painter, const QFontMetrics &metrics, const QRect &cell, const QString &text)
{
    const int x = (cell.left() + cell.right() - metrics.horizontalAdvance(text)) / 2;
    const int y = (cell.top() + cell.bottom() - metrics.height()) / 2;
    // drawText places the baseline, so the ascent is added to the top of the line.
    painter.drawText(x, y + metrics.ascent(), text);
}

}  // namespace

// font_ is declared before captions_, so it is ready when captions_ is built from it.
TCalendarPanel::TCalendarPanel(model::TProjectNotifier &notifier, QWidget *parent)
    : QWidget(parent), notifier_(notifier), font_(PanelFont()), captions_(font_)
{
    setObjectName(QStringLiteral("CalendarPanel"));
    // PaintGrid fills the whole panel, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(font_);
    connect(&notifier_, &model::TProjectNotifier::Changed, this, &TCalendarPanel::HandleModelChange);
}

TCalendarPanel::~TCalendarPanel()
{
    disconnect(&notifier_, nullptr, this, nullptr);
    // Left to the member destructors, the items would outlive stack_, which is destroyed before
    // items_, and ScriptItemFreed would then work on a dead vector.
    FreeScriptItems();
}

void TCalendarPanel::SetRegion(model::TRegionItem *region, model::TScriptItem *script, double weekStart)
{
    if (region != region_ || weekStart != weekStart_) {
        region_ = region;
        weekStart_ = weekStart;
        FreeScriptItems();
        if (region_) {
            notifier_.Follow(*region_->Content());
            CreateScriptItems();
        }
    }
    SelectScript(script);
    update();
}

void TCalendarPanel::SelectScript(model::TScriptItem *script)
{
    // A null script matches no item and so clears the selection.
    for (const auto &item : items_)
        item->SetSelected(&item->Script() == script);
}

model::TScriptItem *TCalendarPanel::SelectedScript() const
{
    // Goes by the order of the schedules, not by which block lies on top.
    for (const auto &item : items_)
        if (item->Selected())
            return &item->Script();
    return nullptr;
}

TCalendarScriptItem *TCalendarPanel::ScriptItemAt(const QPoint &pos) const
{
    // Both loops run backwards, as the last item stacked, and the last block within it, lies on
    // top.
    for (auto item = stack_.rbegin(); item != stack_.rend(); ++item) {
        const std::vector<TCalendarDrawItem> &blocks = (*item)->Blocks();
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
            if (block->Rect.contains(pos))
                return *item;
    }
    return nullptr;
}

void TCalendarPanel::BlocksCreated(TCalendarScriptItem *item)
{
    // Taking the item out first moves one that makes its blocks again to the top, instead of
    // listing it twice.
    ScriptItemFreed(item);
    stack_.push_back(item);
}

void TCalendarPanel::ScriptItemFreed(TCalendarScriptItem *item)
{
    auto found = std::find(stack_.begin(), stack_.end(), item);
    // An item not in the stack is normal: one making its first blocks, or one freed after the
    // stack was cleared.
    if (found != stack_.end())
        stack_.erase(found);
}

void TCalendarPanel::HandleModelChange(const model::TChangeEvent &change)
{
    using TKind = model::TChangeEvent::TKind;
    // The handlers use the event's index on the shown region's content, so an event from another
    // content would change the wrong item.
    if (!region_ || change.Source != region_->Content())
        return;
    if (change.Kind == TKind::ChildAdded)
        HandleScriptAdded(change.Sender, change.Item, change.Index);
    else if (change.Kind == TKind::ChildDeleted)
        HandleScriptDeleted(change.Sender, change.Item, change.Index);
    else if (change.Kind == TKind::ChildMoved)
        HandleScriptMoved(change.Sender, change.Item, change.Index, change.NewIndex);
}

void TCalendarPanel::CreateScriptItems()
{
    model::TContentItem *content = region_->Content();
    items_.reserve(content->GetScriptCount());
    // Item i stands for schedule i; the handlers for added and deleted schedules rely on this
    // match.
    for (int i = 0; i < content->GetScriptCount(); ++i)
        items_.push_back(std::make_unique<TCalendarScriptItem>(*this, *content->GetScript(i), weekStart_));
}

void TCalendarPanel::FreeScriptItems()
{
    // Freed together, so the stack is emptied once rather than item by item.
    stack_.clear();
    items_.clear();
}

void TCalendarPanel::HandleScriptAdded(model::TItem *, model::TItem *, int index)
{
    model::TScriptItem *script = region_->Content()->GetScript(index);
    // Inserted at the schedule's own index, so the later items move up and stay matched to their
    // schedules.
    items_.insert(items_.begin() + index, std::make_unique<TCalendarScriptItem>(*this, *script, weekStart_));
    SelectScript(script);
    update();
}

void TCalendarPanel::HandleScriptDeleted(model::TItem *, model::TItem *, int index)
{
    // Erasing also frees the script item; an index outside the list changes nothing.
    if (index >= 0 && index < ScriptItemCount())
        items_.erase(items_.begin() + index);
    update();
}

void TCalendarPanel::HandleScriptMoved(model::TItem *, model::TItem *, int, int newIndex)
{
    // Making everything anew, rather than moving one entry, also renews the stacking order.
    FreeScriptItems();
    CreateScriptItems();
    SelectScript(region_->Content()->GetScript(newIndex));
    update();
}

void TCalendarPanel::EditSelectedScript()
{
    core::RunHandlingErrors([this] {
        // The selection is read when the queued call runs, so if it has been cleared since the
        // double-click, nothing opens.
        if (model::TScriptItem *script = SelectedScript())
            script->Edit(nullptr);
    });
}

void TCalendarPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Captions are keyed by block size, so the old layouts would only take up room.
    captions_.Clear();
    for (const auto &item : items_)
        item->PlaceBlocks();
}

void TCalendarPanel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // A press only reports the schedule; the selection changes when SelectScript or SetRegion is
    // called.
    if (TCalendarScriptItem *item = ScriptItemAt(event->position().toPoint()))
        if (OnScriptSelected)
            OnScriptSelected(this, &item->Script());
}

void TCalendarPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    // Qt drops the queued call if the panel is destroyed before it runs.
    if (ScriptItemAt(event->position().toPoint()))
        QMetaObject::invokeMethod(this, &TCalendarPanel::EditSelectedScript, Qt::QueuedConnection);
}

void TCalendarPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font_);
    PaintGrid(painter);
    const std::vector<const TCalendarDrawItem *> shown = VisibleBlocks();
    // The list runs from the top down, so it is painted in reverse to leave the topmost block
    // last.
    for (auto block = shown.rbegin(); block != shown.rend(); ++block)
        PaintBlock(painter, **block);
}

std::vector<const TCalendarDrawItem *> TCalendarPanel::VisibleBlocks() const
{
    // Every block fills its whole rectangle, so one that lies inside a later
    // block's rectangle cannot be seen; leaving it out keeps a week of many
    // alike schedules cheap to paint. Blocks of different days never meet.
    std::vector<const TCalendarDrawItem *> shown;
    // One list per day column, 0 to 6; at() below throws for any other column.
    std::array<std::vector<QRect>, 7> above;
    for (auto item = stack_.rbegin(); item != stack_.rend(); ++item) {
        const std::vector<TCalendarDrawItem> &blocks = (*item)->Blocks();
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
            if (block->Rect.isEmpty())
                continue;
            std::vector<QRect> &day = above.at(block->Column);
            // A block from 9 to 10 under a later one from 8 to 12 is left out; one from 9 to 13
            // stays. Only single rectangles are tested, so a block hidden by two others together
            // is still painted.
            if (std::any_of(day.begin(), day.end(), [&](const QRect &r) { return r.contains(block->Rect); }))
                continue;
            // Blocks left out need no entry: whatever lies inside one also lies inside the
            // rectangle that hides it.
            day.push_back(block->Rect);
            // The pointers lead into the script items' own vectors, so they hold only until blocks
            // are made again.
            shown.push_back(&*block);
        }
    }
    return shown;
}

void TCalendarPanel::PaintGrid(QPainter &painter)
{
    const TCalendarGrid grid(size());
    painter.fillRect(rect(), Qt::white);
    // Column 0 holds the hour labels, so 0 can mean that today is not in this week.
    if (const int today = CalendarTodayColumn(weekStart_, core::Clock().Now()))
        painter.fillRect(QRect(QPoint(grid.X(today), 0), QPoint(grid.X(today + 1), grid.Y(14))), kTodayColor);

    painter.setPen(QPen(kLineColor, 0, Qt::DotLine));
    for (int i = 0; i <= 8; ++i)
        painter.drawLine(grid.X(i), 0, grid.X(i), grid.Y(14));
    for (int i = 0; i <= 14; ++i)
        if (i != 1)
            painter.drawLine(0, grid.Y(i), grid.X(8), grid.Y(i));

    static const std::array<const char *, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const QFontMetrics metrics(font_);
    painter.setPen(Qt::black);
    for (int d = 0; d < 7; ++d) {
        DrawCentred(painter, metrics, grid.Cell(d + 1, 0), translator_.Lookup(days[d], days[d]));
        DrawCentred(painter, metrics, grid.Cell(d + 1, 1), core::FormatDateTime(QStringLiteral("m/d"), weekStart_ + d));
    }
    // The first two rows are headings, so band 9 is drawn in row 11 and reads 18:00.
    for (int band = 0; band < 12; ++band)
        DrawCentred(painter, metrics, grid.Cell(0, band + 2), QString::number(2 * band) + QStringLiteral(":00"));
}

void TCalendarPanel::PaintBlock(QPainter &painter, const TCalendarDrawItem &block)
{
    if (block.Rect.isEmpty())
        return;
    painter.fillRect(block.Rect, kBlockColor);
    painter.setPen(block.Selected ? kSelectedPen : kBlockPen);
    // With a pen one pixel wide, drawRect reaches one pixel past the rectangle's right and bottom,
    // so it is shrunk to keep the border inside the block.
    painter.drawRect(block.Rect.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    // The caption keeps clear of the border; a block 2 pixels high leaves no height for it, and
    // Draw returns at once.
    captions_.Draw(painter, block.Rect.adjusted(1, 1, -1, -1), block.Text);
}

}  // namespace workspace
