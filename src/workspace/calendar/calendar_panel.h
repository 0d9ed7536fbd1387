// One week of a region's schedules: seven day columns from Sunday, twelve
// two-hour rows, and one block per schedule period and day on which the
// period applies, placed at its time of day (calendar_layout.h). One custom
// painted widget; the blocks are data of its script items, painted and
// hit-tested in the order they were made, the later on top (a block wholly
// under a later one is not painted at all).
//
// SetRegion follows the region's content through the project's notifier
// (schedules added, deleted, moved) and makes a script item, which follows
// its schedule's changes, per schedule; a new region or week, a moved
// schedule and freeing the panel free the script items, and the panel keeps
// to the events of the content it shows. So the shown region must outlive
// its display, or SetRegion(nullptr) be called first.
//
// Pressing a block reports its schedule through OnScriptSelected; a
// double-click on a block edits the first selected schedule through the
// model's dialog, in a queued call after the mouse handler has returned
// (the edit makes the blocks anew). Today's column is shaded when today,
// from the suite's clock, lies in the shown week. Interface thread only.
#pragma once

#include "platform/translator.h"
#include "workspace/calendar/calendar_block_text.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace model {
class TItem;
class TProjectNotifier;
class TRegionItem;
class TScriptItem;
struct TChangeEvent;
}  // namespace model

namespace workspace {

class TCalendarScriptItem;
struct TCalendarDrawItem;

class TCalendarPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCalendarPanel(model::TProjectNotifier &notifier, QWidget *parent = nullptr);
    ~TCalendarPanel() override;

    // Shows the region's schedules for the week from `weekStart` (a Sunday)
    // with `script` selected; the blocks are made anew only when the region
    // or the week differs.
    void SetRegion(model::TRegionItem *region, model::TScriptItem *script, double weekStart);
    // Every script item is selected exactly when its schedule is `script`.
    void SelectScript(model::TScriptItem *script);

    model::TRegionItem *Region() const { return region_; }
    double WeekStart() const { return weekStart_; }
    // The schedule of the first selected script item, or null.
    model::TScriptItem *SelectedScript() const;
    int ScriptItemCount() const { return static_cast<int>(items_.size()); }
    const TCalendarScriptItem &ScriptItem(int index) const { return *items_.at(index); }
    // The script item of the topmost block at `pos`, or null.
    TCalendarScriptItem *ScriptItemAt(const QPoint &pos) const;

    std::function<void(TCalendarPanel *sender, model::TScriptItem *script)> OnScriptSelected;

    // For the script items.
    model::TProjectNotifier &Notifier() const { return notifier_; }
    const platform::TTranslator &Translator() const { return translator_; }
    void BlocksCreated(TCalendarScriptItem *item);
    void ScriptItemFreed(TCalendarScriptItem *item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void HandleModelChange(const model::TChangeEvent &change);
    void CreateScriptItems();
    void FreeScriptItems();
    void HandleScriptAdded(model::TItem *sender, model::TItem *item, int index);
    void HandleScriptDeleted(model::TItem *sender, model::TItem *item, int index);
    void HandleScriptMoved(model::TItem *sender, model::TItem *item, int curIndex, int newIndex);
    void EditSelectedScript();
    // The blocks that can be seen, from the top down.
    std::vector<const TCalendarDrawItem *> VisibleBlocks() const;
    void PaintGrid(QPainter &painter);
    void PaintBlock(QPainter &painter, const TCalendarDrawItem &block);

    model::TProjectNotifier &notifier_;
    model::TRegionItem *region_ = nullptr;
    double weekStart_ = 0;
    std::vector<std::unique_ptr<TCalendarScriptItem>> items_;
    // The script items in the order their blocks were made, the last on top.
    std::vector<TCalendarScriptItem *> stack_;
    platform::TTranslator translator_{QStringLiteral("TCalendarPanel")};
    QFont font_;
    TCalendarBlockText captions_;
};

}  // namespace workspace
