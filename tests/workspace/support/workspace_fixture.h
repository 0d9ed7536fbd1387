// Shared pieces of the workspace tests: scripted item dialogs registered with
// the model, projects with the default content, and a whole-tree comparison
// of the project tree with its model.
#pragma once

#include "core/app_data_utility.h"
#include "model/file_manager.h"
#include "core/fake_file_prompts.h"
#include "model/region_item.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class QTreeWidget;

// Failure messages show Qt strings and rectangles readably.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

namespace workspacetest {

// Registers dialogs that record each call as "<kind>:<owner's object name>",
// apply the edit given for the kind, and answer `confirm`. Unregisters them
// when freed.
class FakeItemDialogs {
public:
    FakeItemDialogs();
    ~FakeItemDialogs();

    bool confirm = true;
    std::function<void(model::TRegionItem *)> editRegion;
    std::function<void(model::TScriptItem *)> editScript;
    std::function<void(model::TProgramItem *)> editProgram;
    QStringList calls;
};

// A project filled with the default content ("All", "Content", one schedule
// with one period, "Default Program" with one 1024 x 768 window). Needs an
// application data folder (core::TAppDataUtilityScope) for its whole life.
class DefaultProject {
public:
    DefaultProject();
    ~DefaultProject();

    model::TFileDB &FileDB() const { return manager_->FileDB(); }
    model::TRegionItem *Root() const { return FileDB().Root(); }
    model::TContentItem *Content() const { return Root()->Content(); }
    model::TScriptItem *Script(int index) const { return Content()->GetScript(index); }

private:
    coretest::FakeFilePrompts prompts_;
    std::unique_ptr<model::TFileManager> manager_;
};

// The tree as indented lines ("  " per level) of node texts.
QStringList TreeLines(const QTreeWidget &tree);

// Every node, in order, holds the item the model has at its place and shows
// that item's text; the tree has no other nodes.
testing::AssertionResult TreeEqualsModel(const QTreeWidget &tree, const model::TRegionItem &root);

// Where the tests put the pictures of their windows: DORUN_GRAB_DIR when
// set, else the test's own home.
QString GrabFolder();

// A period with a time range (times as "hh:nn" texts).
model::TPeriodItem *AddTimedPeriod(model::TScriptItem *script, const QString &start, const QString &stop);

}  // namespace workspacetest
