#include "workspace_fixture.h"

#include "model/item_edit_dialogs.h"
#include "platform/translator.h"
#include "support/test_folders.h"
#include "workspace/tree/project_tree_texts.h"
#include "workspace/tree/tree_node_lookup.h"

#include <QTime>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace workspacetest {

using model::TItemEditDialogs;

namespace {

// A missing owner gets a name of its own, so a recorded call tells it from an owner whose object
// name is empty.
QString OwnerName(QObject *owner)
{
    return owner ? owner->objectName() : QStringLiteral("none");
}

// One node the tree should have. The item is only pointed to, so the model must stay unchanged
// while the list is in use.
struct Expected {
    const model::TItem *item;
    QString text;
    int depth;
};

// Appends the region's nodes parent first, the order in which a tree iterator visits them. For a
// region at depth 0 the content is at 1, schedules at 2, programs at 3 and windows at 4.
void Expect(const model::TRegionItem &region, int depth, std::vector<Expected> &out)
{
    const platform::TTranslator translator(QStringLiteral("TWindowSelectForm"));
    out.push_back({&region, workspace::RegionNodeText(region), depth});
    const model::TContentItem *content = region.Content();
    out.push_back({content, content->Caption(), depth + 1});
    for (int s = 0; s < content->GetScriptCount(); ++s) {
        const model::TScriptItem *script = content->GetScript(s);
        out.push_back({script, workspace::ScheduleNodeText(*script, translator), depth + 2});
        for (int p = 0; p < script->GetProgramCount(); ++p) {
            const model::TProgramItem *program = script->GetProgram(p);
            out.push_back({program, program->Caption(), depth + 3});
            for (int w = 0; w < program->GetWindowCount(); ++w)
                out.push_back({program->GetWindow(w),
                               workspace::WindowNodeText(*program->GetWindow(w), w, translator), depth + 4});
        }
    }
    // Child regions come after the whole content branch and on the same level as the content, so
    // the order of these two parts must match the tree.
    for (int i = 0; i < region.GetChildCount(); ++i)
        Expect(*region.GetChild(i), depth + 1, out);
}

// Counts the ancestors; a top-level node has no parent and gets 0.
int Depth(const QTreeWidgetItem *node)
{
    int depth = 0;
    for (node = node->parent(); node; node = node->parent())
        ++depth;
    return depth;
}

QString Line(int depth, const QString &text)
{
    return QString(2 * depth, u' ') + text;
}

}  // namespace

// The registered functions capture this object, so it must not be moved or copied while they are
// in use. They read the edit functions and the answer when a dialog opens, so a test can set them
// after construction.
FakeItemDialogs::FakeItemDialogs()
{
    TItemEditDialogs::SetRegionEditForm([this](QObject *owner, model::TRegionItem *region) {
        calls << QStringLiteral("region:") + OwnerName(owner);
        // Calling an empty std::function would throw, so a test may leave the edit out.
        if (editRegion)
            editRegion(region);
        return confirm;
    });
    TItemEditDialogs::SetScriptEditForm([this](QObject *owner, model::TScriptItem *script) {
        calls << QStringLiteral("script:") + OwnerName(owner);
        if (editScript)
            editScript(script);
        return confirm;
    });
    TItemEditDialogs::SetProgramEditForm([this](QObject *owner, model::TProgramItem *program) {
        calls << QStringLiteral("program:") + OwnerName(owner);
        if (editProgram)
            editProgram(program);
        return confirm;
    });
}

// Clears the registrations because they point to this object. Dialogs registered before it are not
// restored.
FakeItemDialogs::~FakeItemDialogs()
{
    TItemEditDialogs::SetRegionEditForm(nullptr);
    TItemEditDialogs::SetScriptEditForm(nullptr);
    TItemEditDialogs::SetProgramEditForm(nullptr);
}

// The manager receives the address of prompts_, which the class declares first, so the prompts are
// built before the manager and destroyed after it.
DefaultProject::DefaultProject()
    : manager_(std::make_unique<model::TFileManager>(&prompts_))
{
    manager_->CreateDefaultContent();
}

DefaultProject::~DefaultProject() = default;

QStringList TreeLines(const QTreeWidget &tree)
{
    QStringList lines;
    // The iterator accepts only a non-const tree; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it)
        lines << Line(Depth(*it), (*it)->text(0));
    return lines;
}

// Texts are compared first because two differing lists of lines make the most readable message.
// Items follow, since two nodes with equal texts could still hold each other's item.
testing::AssertionResult TreeEqualsModel(const QTreeWidget &tree, const model::TRegionItem &root)
{
    std::vector<Expected> expected;
    Expect(root, 0, expected);
    QStringList want;
    for (const Expected &e : expected)
        want << Line(e.depth, e.text);
    const QStringList have = TreeLines(tree);
    if (have != want)
        return testing::AssertionFailure() << "tree:\n"
                                           << have.join(u'\n').toStdString() << "\nmodel:\n"
                                           << want.join(u'\n').toStdString();
    // The line lists are equal by now, so both have one entry per node and the index stays in
    // range.
    int i = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it, ++i)
        if (workspace::NodeItem(*it) != expected[i].item)
            return testing::AssertionFailure() << "node " << i << " (" << have[i].toStdString()
                                               << ") holds another item";
    return testing::AssertionSuccess();
}

QString GrabFolder()
{
    return qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome());
}

// The model takes times as fractions of a day: "06:00" is 21,600,000 of 86,400,000 ms, or 0.25. A
// text that does not parse gives an invalid QTime, which counts as 0, midnight.
model::TPeriodItem *AddTimedPeriod(model::TScriptItem *script, const QString &start, const QString &stop)
{
    model::TPeriodItem *period = script->AddNewPeriod();
    period->SetTimeType(1);
    period->SetStartTime(QTime::fromString(start, QStringLiteral("hh:mm")).msecsSinceStartOfDay() / 86400000.0);
    period->SetStopTime(QTime::fromString(stop, QStringLiteral("hh:mm")).msecsSinceStartOfDay() / 86400000.0);
    return period;
}

}  // namespace workspacetest
