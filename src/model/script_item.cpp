/*
 * Keeps a schedule's values, periods and programs, and moves them between memory, the project
 * tables and XML. Setters and the add, delete and move calls report through Modified; a period's
 * own changes climb through HookPeriod, a program's through the callback given to programs_.
 * LoadFromDataSet writes the members directly and stays silent, while LoadFromXml announces its
 * work as it goes. The rows written here carry counts and no keys, so loading must take them in
 * the order in which saving wrote them.
 */
#include "model/script_item.h"

#include "model/content_item.h"
#include "model/item_edit_dialogs.h"
#include "model/xml_elements.h"
#include "model/data_set_columns.h"
#include "storage/data_set.h"

namespace model {

// The content is not owned. The program list gets the addresses of this object's events, so both
// must live equally long.
TScriptItem::TScriptItem(TContentItem *content)
    : content_(content)
    , programs_(this, {{&OnProgramAdded}, {&OnProgramDeleted}, {&OnProgramMoved}},
                [this](TProgramItem *program) { HookModified(program->OnModified); })
{
}

TScriptItem::~TScriptItem()
{
    periods_.Clear();
    programs_.Clear();
}

void TScriptItem::SetPriority(std::uint8_t value) { Store(priority_, value); }
void TScriptItem::SetFilterText(const QString &value) { Store(filterText_, value); }

// Adding and both loaders come through here; a period left out would change without the schedule
// passing it on.
void TScriptItem::HookPeriod(TPeriodItem *period)
{
    HookModified(period->OnModified);
    HookChange(period->OnChange);
}

TPeriodItem *TScriptItem::AddNewPeriod()
{
    return AddPeriod(std::make_unique<TPeriodItem>());
}

TPeriodItem *TScriptItem::AddPeriod(std::unique_ptr<TPeriodItem> period)
{
    TPeriodItem *added = period.get();
    HookPeriod(added);
    periods_.Append(std::move(period));
    Changed();
    Modified();
    return added;
}

TProgramItem *TScriptItem::AppendProgram(std::unique_ptr<TProgramItem> program)
{
    TProgramItem *added = programs_.AddChild(std::move(program));
    Modified();
    return added;
}

// The caption is set before the program joins the list, so listeners of OnProgramAdded already see
// it and setting it does not modify the schedule.
TProgramItem *TScriptItem::AddNewProgram(const QString &caption)
{
    auto program = std::make_unique<TProgramItem>(this);
    program->SetCaption(caption);
    return AppendProgram(std::move(program));
}

// The new program has this schedule as its parent but is not in the list while the dialog runs. On
// cancel the unique_ptr frees it and the schedule fires nothing.
TProgramItem *TScriptItem::AddProgramWithDialog(QObject *owner, const QString &caption)
{
    auto program = std::make_unique<TProgramItem>(this);
    program->SetCaption(caption);
    if (!program->Edit(owner))
        return nullptr;
    return AppendProgram(std::move(program));
}

bool TScriptItem::DeleteProgram(int index)
{
    programs_.DeleteChild(index);
    Modified();
    return true;
}

void TScriptItem::MoveProgram(int curIndex, int newIndex)
{
    programs_.MoveChild(curIndex, newIndex);
    // Fires without comparing the indexes, so a move from 2 to 2 also counts as a modification.
    Modified();
}

void TScriptItem::ClipWindows(int width, int height)
{
    for (int i = 0; i < programs_.Count(); ++i)
        programs_.Get(i)->ClipWindows(width, height);
}

TRegionItem *TScriptItem::GetScreenProperty(TRegionScreenProperty &prop) const
{
    return ParentScreenProperty(content_, prop);
}

bool TScriptItem::Edit(QObject *owner)
{
    return TItemEditDialogs::ExecuteScriptEditForm(owner, this);
}

void TScriptItem::LoadFromDataSet(const TProjectTables &tables)
{
    periods_.Clear();
    programs_.Clear();
    storage::TDataSet &scripts = *tables.Script;
    priority_ = ReadByte(scripts, "priority");
    if (HasColumn(scripts, "filtertext"))
        filterText_ = ReadText(scripts, "filtertext");
    // With periodcount 2 and programcount 3, the next 2 period rows and the next 3 programs are
    // taken from wherever those tables stand.
    const int periodCount = ReadInteger(scripts, "periodcount");
    const int programCount = ReadInteger(scripts, "programcount");
    periods_.LoadFromDataSet(*tables.Period, periodCount, "period",
                             [this](TPeriodItem *period) { HookPeriod(period); });
    for (int i = 0; i < programCount; ++i) {
        RequireRow(*tables.Program, "program");
        // Owned locally until it is read, so a program that throws is freed and those before it
        // stay.
        auto program = std::make_unique<TProgramItem>(this);
        program->LoadFromDataSet(tables);
        programs_.AppendLoaded(std::move(program));
    }
    // Comes last because the values and counts above are read from the current row; the next
    // schedule then finds its own.
    scripts.Next();
}

void TScriptItem::SaveToDataSet(const TProjectTables &tables) const
{
    storage::TDataSet &scripts = *tables.Script;
    scripts.Append();
    WriteInteger(scripts, "priority", priority_);
    WriteText(scripts, "filtertext", filterText_);
    WriteInteger(scripts, "periodcount", periods_.Count());
    WriteInteger(scripts, "programcount", programs_.Count());
    scripts.Post();
    periods_.SaveToDataSet(*tables.Period);
    for (int i = 0; i < programs_.Count(); ++i)
        programs_.Get(i)->SaveToDataSet(tables);
}

void TScriptItem::SaveToXml(QDomElement &node) const
{
    AddTextElement(node, "priority", QString::number(priority_));
    AddTextElement(node, "filtertext", filterText_);
    AddListElement(node, "period", "period", periods_);
    AddListElement(node, "programs", "program", programs_);
}

void TScriptItem::LoadFromXml(const QDomElement &node)
{
    periods_.Clear();
    programs_.Clear();
    ReadElementInteger(node, "priority", priority_);
    ReadElementText(node, "filtertext", filterText_);

    const QDomElement periods = ChildElement(node, "period");
    for (QDomElement child = periods.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto owned = std::make_unique<TPeriodItem>();
        TPeriodItem *period = owned.get();
        const int index = periods_.Append(std::move(owned));
        Changed();
        try {
            period->LoadFromXml(child);
        } catch (...) {
            // Held until the block ends, so the period still exists while Changed tells listeners
            // that it has left the list.
            std::unique_ptr<TPeriodItem> dropped = periods_.Take(index);
            Changed();
            throw;
        }
        // Hooked only after reading, so the values the reader sets do not climb as modifications.
        HookPeriod(period);
    }

    const QDomElement programs = ChildElement(node, "programs");
    for (QDomElement child = programs.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        programs_.AppendRead(std::make_unique<TProgramItem>(this),
                             [&](TProgramItem &program) { program.LoadFromXml(child); });
    }
    Changed();
    Modified();
}

}  // namespace model
