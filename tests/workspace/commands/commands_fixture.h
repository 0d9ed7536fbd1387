// Shared pieces of the command tests: a small project built without a file,
// item dialogs that note their calls, and the selection the project tree
// would hand over for an item.
#pragma once

#include "model/item_edit_dialogs.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "workspace/commands/project_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace model {
inline void PrintTo(const TWindowRect &r, std::ostream *os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
}  // namespace model

namespace commandstest {

// A root region with a screen of its own, its content, one schedule and the
// program "P" without windows.
struct TProject {
    explicit TProject(int width = 1024, int height = 768) : Root(std::make_unique<model::TRegionItem>(nullptr))
    {
        model::TRegionScreenProperty screen;
        screen.ScreenWidth = width;
        screen.ScreenHeight = height;
        Root->SetScreenProperty(screen);
        Script = Root->Content()->AddNewScript();
        Program = Script->AddNewProgram(QStringLiteral("P"));
    }
    model::TWindowItem *AddWindow(int left, int top, int right, int bottom)
    {
        return Program->AddNewWindow(model::TWindowRect{left, top, right, bottom}, model::TWindowItem::kAllKinds);
    }
    model::TContentItem *Content() const { return Root->Content(); }

    std::unique_ptr<model::TRegionItem> Root;
    model::TScriptItem *Script = nullptr;
    model::TProgramItem *Program = nullptr;
};

// Registers item dialogs that note "<kind>:<owner's name>" and answer
// Confirm; unregisters them when freed.
class TFakeDialogs {
public:
    TFakeDialogs()
    {
        model::TItemEditDialogs::SetRegionEditForm([this](QObject *owner, model::TRegionItem *) {
            return Note("region", owner);
        });
        model::TItemEditDialogs::SetScriptEditForm([this](QObject *owner, model::TScriptItem *) {
            return Note("script", owner);
        });
        model::TItemEditDialogs::SetProgramEditForm([this](QObject *owner, model::TProgramItem *) {
            return Note("program", owner);
        });
    }
    ~TFakeDialogs()
    {
        model::TItemEditDialogs::SetRegionEditForm(nullptr);
        model::TItemEditDialogs::SetScriptEditForm(nullptr);
        model::TItemEditDialogs::SetProgramEditForm(nullptr);
    }

    bool Confirm = true;
    QStringList Calls;

private:
    bool Note(const char *kind, QObject *owner)
    {
        Calls << QString::fromLatin1(kind) + u':' + (owner ? owner->objectName() : QStringLiteral("none"));
        return Confirm;
    }
};

// What the project tree hands over with the item's node selected: the item
// and the item of each class from it up.
inline workspace::TProjectSelection SelectionOf(model::TItem *item)
{
    workspace::TProjectSelection selection;
    selection.Item = item;
    selection.Window = dynamic_cast<model::TWindowItem *>(item);
    selection.Program = selection.Window ? selection.Window->Program() : dynamic_cast<model::TProgramItem *>(item);
    selection.Script = selection.Program ? selection.Program->Script() : dynamic_cast<model::TScriptItem *>(item);
    selection.Content = selection.Script ? selection.Script->Content() : dynamic_cast<model::TContentItem *>(item);
    selection.Region = selection.Content ? selection.Content->Region() : dynamic_cast<model::TRegionItem *>(item);
    return selection;
}

// A fresh clipboard for each test.
class CommandsTest : public testing::Test {
protected:
    CommandsTest() { QGuiApplication::clipboard()->clear(); }
};

}  // namespace commandstest
