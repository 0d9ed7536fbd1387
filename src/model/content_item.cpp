/*
 * Keeps a region's schedules and passes their changes upwards. Edits go through scripts_, which
 * fires the added, deleted or moved events, and Modified follows once the list is in its new
 * state. A schedule's own OnModified is hooked to HandleScriptModified, so its edits come out of
 * the same OnModified. Loading from the tables goes round these events.
 */
#include "model/content_item.h"

#include "model/data_set_columns.h"
#include "model/region_item.h"
#include "storage/data_set.h"

namespace model {

// The list stores the addresses of this object's events and the hook stores `this`, so the object
// must stay where it was built. The events are declared before scripts_ and therefore outlive it.
TContentItem::TContentItem(TRegionItem *region)
    : region_(region)
    , scripts_(this,
               {{&OnScriptAdded, &OnScriptAdded2},
                {&OnScriptDeleted, &OnScriptDeleted2},
                {&OnScriptMoved, &OnScriptMoved2}},
               [this](TScriptItem *script) { script->OnModified.Bind(this, &TContentItem::HandleScriptModified); })
{
}

TContentItem::~TContentItem() = default;

void TContentItem::SetCaption(const QString &value)
{
    if (caption_ == value)
        return;
    caption_ = value;
    Changed();
    Modified();
}

void TContentItem::Changed() { OnChange(this, this); }
void TContentItem::Modified() { OnModified(this); }
void TContentItem::HandleScriptModified(TItem *) { Modified(); }

TScriptItem *TContentItem::AppendScript(std::unique_ptr<TScriptItem> script)
{
    TScriptItem *added = scripts_.AddChild(std::move(script));
    Modified();
    return added;
}

TScriptItem *TContentItem::AddNewScript()
{
    return AppendScript(std::make_unique<TScriptItem>(this));
}

TScriptItem *TContentItem::AddScriptWithDialog(QObject *owner)
{
    // The schedule is not hooked until AppendScript, so changes made in the dialog do not mark the
    // content modified, and a cancel frees it without any event.
    auto script = std::make_unique<TScriptItem>(this);
    if (!script->Edit(owner))
        return nullptr;
    return AppendScript(std::move(script));
}

bool TContentItem::DeleteScript(int index)
{
    // The schedule has already left the list when the deleted events run: on deleting index 1 of
    // 3, GetScriptCount gives 2 and GetScript(1) is the former third.
    scripts_.DeleteChild(index);
    Modified();
    return true;
}

void TContentItem::MoveScript(int curIndex, int newIndex)
{
    scripts_.MoveChild(curIndex, newIndex);
    Modified();
}

void TContentItem::ClipWindows(int width, int height)
{
    for (int i = 0; i < scripts_.Count(); ++i)
        scripts_.Get(i)->ClipWindows(width, height);
}

void TContentItem::LoadFromDataSet(const TProjectTables &tables)
{
    scripts_.Clear();
    storage::TDataSet &contents = *tables.Content;
    caption_ = ReadText(contents, "caption");
    const int scriptCount = ReadInteger(contents, "scriptcount");
    for (int i = 0; i < scriptCount; ++i) {
        RequireRow(*tables.Script, "script");
        auto script = std::make_unique<TScriptItem>(this);
        script->LoadFromDataSet(tables);
        scripts_.AppendLoaded(std::move(script));
    }
    // Moved on last, after this row has been read. If a schedule fails to load, the table stays on
    // this row and the schedules read so far remain.
    contents.Next();
}

void TContentItem::SaveToDataSet(const TProjectTables &tables) const
{
    storage::TDataSet &contents = *tables.Content;
    contents.Append();
    WriteText(contents, "caption", caption_);
    // The row stores no key to its schedules, just their number, so they must be written in list
    // order, straight after one another, for loading to find them.
    WriteInteger(contents, "scriptcount", scripts_.Count());
    contents.Post();
    for (int i = 0; i < scripts_.Count(); ++i)
        scripts_.Get(i)->SaveToDataSet(tables);
}

TRegionItem *TContentItem::GetScreenProperty(TRegionScreenProperty &prop) const
{
    return ParentScreenProperty(region_, prop);
}

}  // namespace model
