// A region of the screen tree. The root stands for the whole screen; a child
// either takes its parent's screen settings (UseParentScreenSettings, the
// default) or has its own. Every region owns one content (created and freed
// with it) and its child regions; Parent is not owned and is null only for
// the root. The project database object owns the root and so the tree.
//
// Events: setters fire OnChange, OnChange2, then OnModified, only on a
// change; a change anywhere below climbs as Modified to the root.
#pragma once

#include "model/child_list.h"
#include "model/content_item.h"
#include "model/item_event.h"
#include "model/notifying_item.h"
#include "model/project_tables.h"
#include "model/region_screen_property.h"

#include <QObject>
#include <QString>
#include <memory>

namespace model {

class TRegionItem : public TNotifyingItem<TRegionItem> {
public:
    explicit TRegionItem(TRegionItem *parent);
    ~TRegionItem() override;

    TRegionItem *Parent() const { return parent_; }
    TContentItem *Content() const { return content_.get(); }
    const QString &RegionName() const { return regionName_; }
    const QString &RegionCode() const { return regionCode_; }
    bool UseParentScreenSettings() const { return useParentScreenSettings_; }
    // The region's own screen values (see GetScreenProperty for the effective ones).
    int ScreenWidth() const { return own_.ScreenWidth; }
    int ScreenHeight() const { return own_.ScreenHeight; }
    std::uint8_t ScreenOrientation() const { return own_.ScreenOrientation; }
    bool TextAntialiasing() const { return own_.TextAntialiasing; }

    void SetRegionName(const QString &value);
    void SetRegionCode(const QString &value);
    void SetUseParentScreenSettings(bool value);
    // Stores the four own screen values when any differs (Changed, then
    // Modified), and in every case then clips the windows of the tree below.
    void SetScreenProperty(const TRegionScreenProperty &prop);

    // The settings of the first region, from this one up, that does not take
    // its parent's (the root always uses its own); returns that region.
    TRegionItem *GetScreenProperty(TRegionScreenProperty &prop) const;
    // The codes from the root down to this region, concatenated.
    QString GetFullRegionCode() const;

    int GetChildCount() const { return children_.Count(); }
    TRegionItem *GetChild(int index) const { return children_.Get(index); }
    int IndexOfChild(const TRegionItem *region) const { return children_.IndexOf(region); }

    // A new child with the name and code, edited in the region dialog; on OK
    // appended (OnChildAdded, Modified) and returned, else freed and null.
    TRegionItem *AddChildWithDialog(QObject *owner, const QString &name, const QString &code);
    // OnChildDeleted (the child still exists), free, Modified.
    bool DeleteChild(int index);

    // Runs the region dialog; when confirmed, clips the windows.
    bool Edit(QObject *owner);

    // Child regions first, in order, then this content's windows against this
    // region's effective screen.
    void ClipWindows();

    // Reads this region from the current region row, its content and then
    // "childcount" child regions from the following rows (the tree in
    // pre-order), without events. A child that fails to load is freed; the
    // children read before it stay, and the error passes on.
    void LoadFromDataSet(const TProjectTables &tables);
    // Appends the region row, the content's rows, then each child region's.
    void SaveToDataSet(const TProjectTables &tables) const;

    // Frees the child regions and the content's schedules, without events;
    // name, code and screen settings stay.
    void Clear();
    void FreeChildren() { children_.Clear(); }

    TItemIndexEvent OnChildAdded;
    TItemIndexEvent OnChildDeleted;

private:
    TRegionItem *parent_;
    QString regionName_;
    QString regionCode_;
    bool useParentScreenSettings_ = true;
    TRegionScreenProperty own_;
    std::unique_ptr<TContentItem> content_;
    TChildList<TRegionItem> children_;
};

}  // namespace model
