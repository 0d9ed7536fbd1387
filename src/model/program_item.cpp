/*
 * Keeps a program's play settings and its owned windows, and carries them to and from table rows
 * and XML. Adding, deleting and moving go through windows_, which announces them, and end with
 * Modified. Both loaders first clear the windows and then assign the fields directly, so no setter
 * events fire; the table loader stays silent, while the XML loader ends with one Changed and one
 * Modified.
 */
#include "model/program_item.h"

#include "model/item_edit_dialogs.h"
#include "model/script_item.h"
#include "model/xml_elements.h"
#include "model/data_set_columns.h"
#include "storage/data_set.h"

namespace model {

TProgramItem::TProgramItem(TScriptItem *script)
    : script_(script)
    , windows_(this,
               {{&OnWindowAdded2, &OnWindowAdded},
                {&OnWindowDeleted, &OnWindowDeleted2},
                {&OnWindowMoved, &OnWindowMoved2}},
               [this](TWindowItem *window) { HookModified(window->OnModified); })
{
}

TProgramItem::~TProgramItem() = default;

void TProgramItem::SetCaption(const QString &value) { Store(caption_, value); }
void TProgramItem::SetPlayTimeType(std::uint8_t value) { Store(playTimeType_, value); }
void TProgramItem::SetRepeatTimes(int value) { Store(repeatTimes_, value); }
void TProgramItem::SetPlayTime(int value) { Store(playTime_, value); }
void TProgramItem::SetMainWindowIndex(int value) { Store(mainWindowIndex_, value); }

TWindowItem *TProgramItem::AddNewWindow(const TWindowRect &rect, int filterType)
{
    auto window = std::make_unique<TWindowItem>(this);
    // The values are set before AddChild, so listeners to the added events see a finished window.
    window->SetRect(rect);
    window->SetFilterType(filterType);
    window->SetTransparent(false);
    TWindowItem *added = windows_.AddChild(std::move(window));
    Modified();
    return added;
}

bool TProgramItem::DeleteWindow(int index)
{
    windows_.DeleteChild(index);
    // Assigned directly, not through SetMainWindowIndex, so no change event fires. It runs after
    // DeleteChild, so listeners to the deleted events still read the old index.
    if (index == mainWindowIndex_)
        mainWindowIndex_ = -1;
    Modified();
    return true;
}

void TProgramItem::MoveWindow(int curIndex, int newIndex)
{
    windows_.Move(curIndex, newIndex);
    // Corrected between the move and its announcement, so listeners already read the new value:
    // with main window 2, MoveWindow(2, 0) makes it 0 before they run.
    if (curIndex == mainWindowIndex_)
        mainWindowIndex_ = newIndex;
    windows_.AnnounceMoved(curIndex, newIndex);
    Modified();
}

void TProgramItem::ClipWindows(int width, int height)
{
    for (int i = 0; i < windows_.Count(); ++i) {
        TWindowItem *window = windows_.Get(i);
        TWindowRect rect = window->Rect();
        // On a screen 1920 wide, edges 1800 and 2000 become 1800 and 1920, while 2000 and 2100
        // become 1912 and 1920.
        if (rect.Right > width) {
            rect.Right = width;
            if (rect.Left > width)
                rect.Left = width - 8;
        }
        if (rect.Bottom > height) {
            rect.Bottom = height;
            if (rect.Top > height)
                rect.Top = height - 8;
        }
        window->SetRect(rect);
    }
}

TRegionItem *TProgramItem::GetScreenProperty(TRegionScreenProperty &prop) const
{
    return ParentScreenProperty(script_, prop);
}

bool TProgramItem::Edit(QObject *owner)
{
    return TItemEditDialogs::ExecuteProgramEditForm(owner, this);
}

void TProgramItem::LoadFromDataSet(const TProjectTables &tables)
{
    windows_.Clear();
    storage::TDataSet &programs = *tables.Program;
    caption_ = ReadText(programs, "caption");
    playTimeType_ = ReadByte(programs, "playtimetype");
    repeatTimes_ = ReadInteger(programs, "repeattimes");
    playTime_ = ReadInteger(programs, "playtime");
    const int windowCount = ReadInteger(programs, "windowcount");
    for (int i = 0; i < windowCount; ++i) {
        // The count comes from the program row, so the window table is checked before each window
        // is read.
        RequireRow(*tables.Window, "window");
        auto window = std::make_unique<TWindowItem>(this);
        window->LoadFromDataSet(tables);
        windows_.AppendLoaded(std::move(window));
    }
    // The program table still stands on this program's row, because Next comes only after the last
    // column is read.
    mainWindowIndex_ = ReadInteger(programs, "mainwindowindex");
    programs.Next();
}

void TProgramItem::SaveToDataSet(const TProjectTables &tables) const
{
    storage::TDataSet &programs = *tables.Program;
    programs.Append();
    WriteText(programs, "caption", caption_);
    WriteInteger(programs, "playtimetype", playTimeType_);
    WriteInteger(programs, "repeattimes", repeatTimes_);
    WriteInteger(programs, "playtime", playTime_);
    WriteInteger(programs, "windowcount", windows_.Count());
    WriteInteger(programs, "mainwindowindex", mainWindowIndex_);
    // The row is complete before the windows write theirs; its windowcount tells the loader how
    // many of those rows to take.
    programs.Post();
    for (int i = 0; i < windows_.Count(); ++i)
        windows_.Get(i)->SaveToDataSet(tables);
}

void TProgramItem::SaveToXml(QDomElement &node) const
{
    AddTextElement(node, "caption", caption_);
    AddTextElement(node, "playtimetype", QString::number(playTimeType_));
    AddTextElement(node, "repeattimes", QString::number(repeatTimes_));
    AddTextElement(node, "playtime", QString::number(playTime_));
    AddListElement(node, "windows", "window", windows_);
    AddTextElement(node, "mainwindowindex", QString::number(mainWindowIndex_));
}

void TProgramItem::LoadFromXml(const QDomElement &node)
{
    windows_.Clear();
    ReadElementText(node, "caption", caption_);
    ReadElementInteger(node, "playtimetype", playTimeType_);
    ReadElementInteger(node, "repeattimes", repeatTimes_);
    ReadElementInteger(node, "playtime", playTime_);

    const QDomElement windows = ChildElement(node, "windows");
    // Every child element is read as a window, whatever its tag name.
    for (QDomElement child = windows.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        windows_.AppendRead(std::make_unique<TWindowItem>(this),
                            [&](TWindowItem &window) { window.LoadFromXml(child); });
    }

    // Listeners told of the windows above still saw the earlier index, which also stays when this
    // element is absent.
    ReadElementInteger(node, "mainwindowindex", mainWindowIndex_);
    Changed();
    Modified();
}

}  // namespace model
