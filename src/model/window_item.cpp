/*
 * Holds a window's layout values with its play and spot lists, and moves them to and from table
 * rows and XML. The lists fire the window's events and hook each child they add, so a later change
 * in a child comes back up as the window's own Modified. Editing methods change a list first and
 * call Modified last. Loading from tables stays silent, while loading from XML announces the
 * children and ends with Changed and Modified. In the tables a window's children are found by row
 * order and the stored counts, so saving and loading must walk them in the same order.
 */
#include "model/window_item.h"

#include "model/program_item.h"
#include "model/xml_elements.h"
#include "model/data_set_columns.h"
#include "storage/data_set.h"

namespace model {

namespace {

// LoadFromXml compares with exactly "true", so any other spelling written here would read back as
// false.
QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

// The three groups are the added, deleted and moved events. The spots' added group is empty
// because OnSpotAdded carries the spot itself rather than an index, so AddSpot and LoadFromXml
// fire it themselves.
TWindowItem::TWindowItem(TProgramItem *program)
    : program_(program)
    , plays_(this, {{&OnPlayAdded, &OnPlayAdded2}, {&OnPlayDeleted, &OnPlayDeleted2}, {&OnPlayMoved}},
             [this](TPlayItem *play) { HookModified(play->OnModified); })
    , spots_(this, {{}, {&OnSpotDeleted}, {}},
             [this](TSpotItem *spot) { spot->OnChange.Bind(this, &TWindowItem::HandleSpotChange); })
{
}

TWindowItem::~TWindowItem()
{
    spots_.Clear();
    plays_.Clear();
}

void TWindowItem::Changed()
{
    TNotifyingItem::Changed();
    OnChange3(this, this);
}

void TWindowItem::SetRect(const TWindowRect &rect) { Store(rect_, rect); }
void TWindowItem::SetFlag(int value) { StoreModifiedOnly(flag_, value); }
void TWindowItem::SetTransparent(bool value) { Store(transparent_, value); }
void TWindowItem::SetFilterType(int value) { Store(filterType_, value); }

bool TWindowItem::IsMainWindow() const
{
    if (!program_)
        return false;
    const int index = program_->IndexOfWindow(this);
    // The test for a negative index keeps a window its program does not list from matching the -1
    // that SetMainWindow stores for "no main window".
    return index >= 0 && index == program_->MainWindowIndex();
}

void TWindowItem::SetMainWindow(bool value)
{
    if (!program_)
        return;
    // With main index 2, false on window 2 stores -1, false on window 1 returns without an event,
    // and true on window 1 stores 1.
    int wanted;
    if (value)
        wanted = program_->IndexOfWindow(this);
    else if (IsMainWindow())
        wanted = -1;
    else
        return;
    if (wanted == program_->MainWindowIndex())
        return;
    program_->SetMainWindowIndex(wanted);
    Changed();
    Modified();
}

void TWindowItem::HandleSpotChange(TItem *, TItem *spot)
{
    // The cast holds because only spots are bound to this handler. Listeners get the spot's
    // present index, looked up at the time of the change.
    OnSpotChanged(this, this, spots_.IndexOf(static_cast<TSpotItem *>(spot)));
    Modified();
}

TPlayItem *TWindowItem::AddNewPlay()
{
    return InsertPlay(std::make_unique<TPlayItem>(), -1);
}

TPlayItem *TWindowItem::InsertPlay(std::unique_ptr<TPlayItem> play, int index)
{
    TPlayItem *added = plays_.AddChild(std::move(play), index);
    Modified();
    return added;
}

bool TWindowItem::DeletePlay(int index)
{
    plays_.DeleteChild(index);
    Modified();
    return true;
}

bool TWindowItem::DeleteAllPlays()
{
    while (!plays_.Empty())
        plays_.DeleteChild(0);
    // Fires even when the list was already empty.
    Modified();
    return true;
}

void TWindowItem::MovePlay(int curIndex, int newIndex)
{
    plays_.MoveChild(curIndex, newIndex);
    Modified();
}

TSpotItem *TWindowItem::AddSpot(std::unique_ptr<TSpotItem> spot)
{
    TSpotItem *added = spots_.AddChild(std::move(spot));
    // Fired after the append, so a listener can already find the spot with IndexOfSpot.
    OnSpotAdded(this, this, added);
    Modified();
    return added;
}

bool TWindowItem::DeleteSpot(int index)
{
    spots_.DeleteChild(index);
    Modified();
    return true;
}

void TWindowItem::MoveSpot(int curIndex, int newIndex)
{
    spots_.MoveChild(curIndex, newIndex);
    Modified();
}

TRegionItem *TWindowItem::GetScreenProperty(TRegionScreenProperty &prop) const
{
    return ParentScreenProperty(program_, prop);
}

void TWindowItem::LoadFromDataSet(const TProjectTables &tables)
{
    plays_.Clear();
    spots_.Clear();
    storage::TDataSet &windows = *tables.Window;
    // The members are assigned directly, since the setters would fire events.
    fullScreen_ = ReadBoolean(windows, "fullscreen");
    rect_.Left = ReadInteger(windows, "left");
    rect_.Top = ReadInteger(windows, "top");
    rect_.Right = ReadInteger(windows, "right");
    rect_.Bottom = ReadInteger(windows, "bottom");
    flag_ = ReadInteger(windows, "flag");
    transparent_ = ReadBoolean(windows, "transparent");
    filterType_ = ReadInteger(windows, "filtertype");
    const int playCount = ReadInteger(windows, "playcount");
    for (int i = 0; i < playCount; ++i) {
        // The count comes from the window row, not from the play table, so each pass checks for a
        // play row before reading it.
        RequireRow(*tables.Play, "play");
        auto play = std::make_unique<TPlayItem>();
        play->LoadFromDataSet(*tables.Play, *tables.PlayPeriod, *tables.RelatedPlayPlay);
        plays_.AppendLoaded(std::move(play));
    }
    const int spotCount = ReadInteger(windows, "spotcount");
    // Each spot load moves the spot table on. With spot counts 2 and 3, the first window takes
    // rows 1 and 2 and the next takes rows 3 to 5.
    for (int i = 0; i < spotCount; ++i) {
        RequireRow(*tables.Spot, "spot");
        auto spot = std::make_unique<TSpotItem>();
        spot->LoadFromDataSet(*tables.Spot, *tables.SpotPeriod);
        spots_.AppendLoaded(std::move(spot));
    }
    // Moving on only now keeps this window's row current until "spotcount" has been read, after
    // the plays.
    windows.Next();
}

void TWindowItem::SaveToDataSet(const TProjectTables &tables) const
{
    storage::TDataSet &windows = *tables.Window;
    windows.Append();
    WriteBoolean(windows, "fullscreen", fullScreen_);
    WriteInteger(windows, "left", rect_.Left);
    WriteInteger(windows, "top", rect_.Top);
    WriteInteger(windows, "right", rect_.Right);
    WriteInteger(windows, "bottom", rect_.Bottom);
    WriteInteger(windows, "flag", flag_);
    WriteBoolean(windows, "transparent", transparent_);
    WriteInteger(windows, "filtertype", filterType_);
    // The counts tell the loader where this window's share of the child tables ends.
    WriteInteger(windows, "playcount", plays_.Count());
    WriteInteger(windows, "spotcount", spots_.Count());
    windows.Post();
    for (int i = 0; i < plays_.Count(); ++i)
        plays_.Get(i)->SaveToDataSet(*tables.Play, *tables.PlayPeriod, *tables.RelatedPlayPlay);
    for (int i = 0; i < spots_.Count(); ++i)
        spots_.Get(i)->SaveToDataSet(*tables.Spot, *tables.SpotPeriod);
}

void TWindowItem::SaveToXml(QDomElement &node) const
{
    AddTextElement(node, "fullscreen", BoolText(fullScreen_));
    AddTextElement(node, "left", QString::number(rect_.Left));
    AddTextElement(node, "top", QString::number(rect_.Top));
    AddTextElement(node, "right", QString::number(rect_.Right));
    AddTextElement(node, "bottom", QString::number(rect_.Bottom));
    AddTextElement(node, "flag", QString::number(flag_));
    AddTextElement(node, "transparent", BoolText(transparent_));
    AddListElement(node, "plays", "play", plays_);
    AddListElement(node, "spots", "spot", spots_);
}

void TWindowItem::LoadFromXml(const QDomElement &node)
{
    plays_.Clear();
    // A missing element leaves its member as it was. A number text that does not parse throws,
    // with the values above it already stored.
    ReadElementBoolean(node, "fullscreen", "true", fullScreen_);
    ReadElementInteger(node, "left", rect_.Left);
    ReadElementInteger(node, "top", rect_.Top);
    ReadElementInteger(node, "right", rect_.Right);
    ReadElementInteger(node, "bottom", rect_.Bottom);
    ReadElementInteger(node, "flag", flag_);
    ReadElementBoolean(node, "transparent", "true", transparent_);

    const QDomElement plays = ChildElement(node, "plays");
    // Child names are not checked: each element under "plays" becomes a play item. Without a
    // "plays" element the null element has no children and the loop does not run.
    for (QDomElement child = plays.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        plays_.AppendRead(std::make_unique<TPlayItem>(), [&](TPlayItem &play) { play.LoadFromXml(child); });

    const QDomElement spots = ChildElement(node, "spots");
    for (QDomElement child = spots.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto spot = std::make_unique<TSpotItem>();
        spot->LoadFromXml(child);
        // The spot is hooked only after it has been read, so the Changed at the end of its own
        // load does not reach HandleSpotChange. Going through the list instead of AddSpot avoids a
        // Modified for each spot.
        OnSpotAdded(this, this, spots_.AddChild(std::move(spot)));
    }
    Changed();
    Modified();
}

}  // namespace model
