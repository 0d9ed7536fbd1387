/*
 * Builds a tree of regions, each owning one content and its child regions, and resolves inherited
 * screen settings and full codes along the parent links. Modifications climb the tree through the
 * hooks made in the constructor. Confirmed edits and new screen properties end in clipping the
 * windows of the whole subtree. Saving and loading both go row, content, children, and must stay
 * in step.
 */
#include "model/region_item.h"

#include "model/data_set_columns.h"
#include "model/item_edit_dialogs.h"
#include "storage/data_set.h"

namespace model {

TRegionItem::TRegionItem(TRegionItem *parent)
    : parent_(parent)
    , content_(std::make_unique<TContentItem>(this))
    , children_(this, {{&OnChildAdded}, {&OnChildDeleted}, {}},
                [this](TRegionItem *child) { HookModified(child->OnModified); })
{
    HookModified(content_->OnModified);
}

TRegionItem::~TRegionItem()
{
    // Frees the content and then the children while the region's other members still exist.
    content_.reset();
    children_.Clear();
}

void TRegionItem::SetRegionName(const QString &value) { Store(regionName_, value); }
void TRegionItem::SetRegionCode(const QString &value) { Store(regionCode_, value); }
void TRegionItem::SetUseParentScreenSettings(bool value) { Store(useParentScreenSettings_, value); }

void TRegionItem::SetScreenProperty(const TRegionScreenProperty &prop)
{
    Store(own_, prop);
    // Clips to the effective size, so while the parent's settings are in use the new own values do
    // not alter it.
    ClipWindows();
}

TRegionItem *TRegionItem::GetScreenProperty(TRegionScreenProperty &prop) const
{
    const TRegionItem *region = this;
    // Stops at the first region that uses its own settings, or at the root even when its flag is
    // set. The result is the region whose values were taken.
    while (region->parent_ && region->useParentScreenSettings_)
        region = region->parent_;
    prop = region->own_;
    return const_cast<TRegionItem *>(region);
}

QString TRegionItem::GetFullRegionCode() const
{
    // Codes join from the root down: root 01, child 02 and grandchild 03 give 010203.
    return parent_ ? parent_->GetFullRegionCode() + regionCode_ : regionCode_;
}

TRegionItem *TRegionItem::AddChildWithDialog(QObject *owner, const QString &name, const QString &code)
{
    auto child = std::make_unique<TRegionItem>(this);
    child->SetRegionName(name);
    child->SetRegionCode(code);
    // The child knows its parent but is not in the list yet; on Cancel it is freed here, with no
    // added event and no Modified.
    if (!child->Edit(owner))
        return nullptr;
    TRegionItem *added = children_.AddChild(std::move(child));
    Modified();
    return added;
}

bool TRegionItem::DeleteChild(int index)
{
    children_.DeleteChild(index);
    Modified();
    return true;
}

bool TRegionItem::Edit(QObject *owner)
{
    if (!TItemEditDialogs::ExecuteRegionEditForm(owner, this))
        return false;
    ClipWindows();
    return true;
}

void TRegionItem::ClipWindows()
{
    // Each child resolves its own screen, so one with its own settings is clipped to that size and
    // not to this region's.
    for (int i = 0; i < children_.Count(); ++i)
        children_.Get(i)->ClipWindows();
    TRegionScreenProperty prop;
    GetScreenProperty(prop);
    content_->ClipWindows(prop.ScreenWidth, prop.ScreenHeight);
}

void TRegionItem::LoadFromDataSet(const TProjectTables &tables)
{
    children_.Clear();
    storage::TDataSet &regions = *tables.Region;
    RequireRow(regions, "region");
    regionName_ = ReadText(regions, "regionname");
    regionCode_ = ReadText(regions, "regioncode");
    useParentScreenSettings_ = ReadBoolean(regions, "useparentscreensettings");
    own_.ScreenWidth = ReadInteger(regions, "screenwidth");
    own_.ScreenHeight = ReadInteger(regions, "screenheight");
    own_.ScreenOrientation = ReadByte(regions, "screenorientation");
    own_.TextAntialiasing = ReadBoolean(regions, "textantialiasing");
    const int childCount = ReadInteger(regions, "childcount");
    // Moves on before any child loads, because children read their rows from this same table;
    // childcount therefore has to be read first.
    regions.Next();
    RequireRow(*tables.Content, "content");
    content_->LoadFromDataSet(tables);
    for (int i = 0; i < childCount; ++i) {
        auto child = std::make_unique<TRegionItem>(this);
        child->LoadFromDataSet(tables);
        children_.AppendLoaded(std::move(child));
    }
}

void TRegionItem::SaveToDataSet(const TProjectTables &tables) const
{
    storage::TDataSet &regions = *tables.Region;
    regions.Append();
    WriteText(regions, "regionname", regionName_);
    WriteText(regions, "regioncode", regionCode_);
    WriteBoolean(regions, "useparentscreensettings", useParentScreenSettings_);
    WriteInteger(regions, "screenwidth", own_.ScreenWidth);
    WriteInteger(regions, "screenheight", own_.ScreenHeight);
    WriteInteger(regions, "screenorientation", own_.ScreenOrientation);
    WriteBoolean(regions, "textantialiasing", own_.TextAntialiasing);
    WriteInteger(regions, "childcount", children_.Count());
    regions.Post();
    content_->SaveToDataSet(tables);
    for (int i = 0; i < children_.Count(); ++i)
        children_.Get(i)->SaveToDataSet(tables);
}

void TRegionItem::Clear()
{
    // The region's name, code and screen settings stay; the content object is emptied, not
    // replaced.
    children_.Clear();
    content_->Clear();
}

}  // namespace model
