/*
 * Shows the project tree with its buttons and popup menu and turns clicks into calls on the
 * project commands. A change of the tree's current item runs HandleSelection, which tells the
 * listener and then sets the button states; the popup's states are worked out when it is about to
 * open. Commands get a snapshot of the selection, made by climbing from the current node through
 * its parents, so a selected window also stands for its program, schedule, content and region.
 * TProjectTreeNodes reports deleted and moved nodes back to the form, which refreshes itself in
 * answer.
 */
#include "workspace/tree/window_select_form.h"

#include "core/config_manager.h"
#include "core/ui/form_translator.h"
#include "core/ui/shown_errors.h"
#include "model/file_db.h"
#include "workspace/commands/project_commands.h"
#include "workspace/tree/project_tree_nodes.h"
#include "workspace/tree/tree_node_lookup.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace workspace {

using model::TContentItem;
using model::TProgramItem;
using model::TRegionItem;
using model::TScriptItem;
using model::TWindowItem;

namespace {

// The tree's painting is held back while it is filled or emptied.
class TUpdateBracket {
public:
    // Brackets on one widget must not nest: the inner one's destructor would turn painting on
    // again while the outer one is still filling the tree.
    explicit TUpdateBracket(QWidget *widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
    ~TUpdateBracket() { widget_->setUpdatesEnabled(true); }

private:
    QWidget *widget_;
};

// A null node has no sibling, which lets UpdatePopup pass the result of a failed climb straight
// in. Top-level nodes have no parent node, so their index and count come from the tree itself. The
// first of three nodes gives -1 for step -1 (false) and 1 for step 1 (true).
bool HasSibling(QTreeWidgetItem *node, int step)
{
    if (!node)
        return false;
    const int index = node->parent() ? node->parent()->indexOfChild(node) + step
                                     : node->treeWidget()->indexOfTopLevelItem(node) + step;
    const int count = node->parent() ? node->parent()->childCount() : node->treeWidget()->topLevelItemCount();
    return index >= 0 && index < count;
}

// Counts the parents above the node, so a top-level node has depth 0. The node must not be null,
// as its parent is read at once.
int Depth(const QTreeWidgetItem *node)
{
    int depth = 0;
    for (node = node->parent(); node; node = node->parent())
        ++depth;
    return depth;
}

}  // namespace

TWindowSelectForm::TWindowSelectForm(model::TFileDB &project, QWidget *parent) : QWidget(parent), project_(project)
{
    setObjectName(QStringLiteral("WindowSelectForm"));
    setWindowTitle(QStringLiteral("Window Select..."));
    resize(225, 349);
    // The controls come first because the tree is handed to TProjectTreeNodes by reference below.
    // The translator must likewise exist before the nodes and the commands, which are both given
    // its Translator().
    CreateControls();
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TWindowSelectForm"));
    QStyle *style = this->style();
    const TProjectTreeNodes::TImages images = {
        style->standardIcon(QStyle::SP_ComputerIcon), style->standardIcon(QStyle::SP_DirIcon),
        style->standardIcon(QStyle::SP_FileDialogDetailedView), style->standardIcon(QStyle::SP_MediaPlay),
        style->standardIcon(QStyle::SP_TitleBarNormalButton)};
    nodes_ = std::make_unique<TProjectTreeNodes>(*tree_, images, translator_->Translator());
    // A deleted node may have been the selected one or a parent of it, so the listener is told the
    // selection anew.
    nodes_->OnNodeDeleted = [this] { HandleSelection(); };
    // A move can give the selected node a neighbour or take one away, so the two move buttons are
    // set again; the listener is not called for it.
    nodes_->OnNodeMoved = [this] { UpdateButtons(); };
    commands_ = std::make_unique<TProjectCommands>(this, translator_->Translator());
    translator_->AfterLanguageChange = [this] { nodes_->RefreshTexts(); };
    UpdateButtons();
}

TWindowSelectForm::~TWindowSelectForm()
{
    // The tree goes after this form; what it reports on its way out has no
    // listener. The nodes unhook the model as they go.
    tree_->blockSignals(true);
}

// Buttons, tree and menu are children of the form, so Qt frees them with it. The popup must be
// created before the first AddMenuItem call, which adds to it.
void TWindowSelectForm::CreateControls()
{
    QStyle *style = this->style();
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    newScheduleButton_ = AddButton(QStringLiteral("NewScheduleButton"), QStringLiteral("New Schedule..."),
                                   style->standardIcon(QStyle::SP_FileDialogNewFolder), [this] { NewSchedule(); });
    deleteScheduleButton_ = AddButton(QStringLiteral("DeleteScheduleButton"), QStringLiteral("Delete Schedule"),
                                      style->standardIcon(QStyle::SP_TrashIcon), [this] { DeleteSchedule(); });
    newProgramButton_ = AddButton(QStringLiteral("NewProgramButton"), QStringLiteral("New Program"),
                                  style->standardIcon(QStyle::SP_FileIcon), [this] { NewProgram(); });
    deleteProgramButton_ = AddButton(QStringLiteral("DeleteProgramButton"), QStringLiteral("Delete Program"),
                                     style->standardIcon(QStyle::SP_DialogDiscardButton), [this] { DeleteProgram(); });
    moveUpButton_ = AddButton(QStringLiteral("MoveUpButton"), QStringLiteral("Move Up"),
                              style->standardIcon(QStyle::SP_ArrowUp), [this] { MoveSelectedUp(); });
    moveDownButton_ = AddButton(QStringLiteral("MoveDownButton"), QStringLiteral("Move Down"),
                                style->standardIcon(QStyle::SP_ArrowDown), [this] { MoveSelectedDown(); });
    for (QToolButton *button : {newScheduleButton_, deleteScheduleButton_, newProgramButton_, deleteProgramButton_,
                                moveUpButton_, moveDownButton_})
        buttons->addWidget(button);
    buttons->addStretch();

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setIndentation(19);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double-click is taken by HandleDoubleClick to edit the item, so it must not also open or
    // close the node.
    tree_->setExpandsOnDoubleClick(false);
    // With this policy the tree emits customContextMenuRequested instead of handling the request
    // itself; ShowPopup then opens the menu.
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the tree's key presses before the tree does, which is how eventFilter can
    // hold some of them back.
    tree_->installEventFilter(this);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { HandleSelection(); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { HandleDoubleClick(); });
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) { ShowPopup(pos); });

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu"));
    newRegionItem_ = AddMenuItem(QStringLiteral("NewRegionItem"), QStringLiteral("New Region..."), [this] { NewRegion(); });
    modifyRegionItem_ = AddMenuItem(QStringLiteral("ModifyRegionItem"), QStringLiteral("Modify Region..."),
                                    [this] { ModifyRegion(); });
    deleteRegionItem_ = AddMenuItem(QStringLiteral("DeleteRegionItem"), QStringLiteral("Delete Region"),
                                    [this] { DeleteRegion(); });
    popup_->addSeparator();
    newScheduleItem_ = AddMenuItem(QStringLiteral("NewScheduleItem"), QStringLiteral("New Schedule..."),
                                   [this] { NewSchedule(); });
    modifyScheduleItem_ = AddMenuItem(QStringLiteral("ModifyScheduleItem"), QStringLiteral("Modify Schedule..."),
                                      [this] { ModifySchedule(); });
    deleteScheduleItem_ = AddMenuItem(QStringLiteral("DeleteScheduleItem"), QStringLiteral("Delete Schedule"),
                                      [this] { DeleteSchedule(); });
    moveScheduleUpItem_ = AddMenuItem(QStringLiteral("MoveScheduleUpItem"), QStringLiteral("Move Schedule Up"),
                                      [this] { MoveScheduleUp(); });
    moveScheduleDownItem_ = AddMenuItem(QStringLiteral("MoveScheduleDownItem"), QStringLiteral("Move Schedule Down"),
                                        [this] { MoveScheduleDown(); });
    popup_->addSeparator();
    newProgramItem_ = AddMenuItem(QStringLiteral("NewProgramItem"), QStringLiteral("New Program"), [this] { NewProgram(); });
    modifyProgramItem_ = AddMenuItem(QStringLiteral("ModifyProgramItem"), QStringLiteral("Modify Program..."),
                                     [this] { ModifyProgram(); });
    deleteProgramItem_ = AddMenuItem(QStringLiteral("DeleteProgramItem"), QStringLiteral("Delete Program"),
                                     [this] { DeleteProgram(); });
    moveProgramUpItem_ = AddMenuItem(QStringLiteral("MoveProgramUpItem"), QStringLiteral("Move Program Up"),
                                     [this] { MoveProgramUp(); });
    moveProgramDownItem_ = AddMenuItem(QStringLiteral("MoveProgramDownItem"), QStringLiteral("Move Program Down"),
                                       [this] { MoveProgramDown(); });
    popup_->addSeparator();
    newWindowItem_ = AddMenuItem(QStringLiteral("NewWindowItem"), QStringLiteral("New Window"), [this] { NewWindow(); });
    deleteWindowItem_ = AddMenuItem(QStringLiteral("DeleteWindowItem"), QStringLiteral("Delete Window"),
                                    [this] { DeleteWindow(); });
    moveWindowUpItem_ = AddMenuItem(QStringLiteral("MoveWindowUpItem"), QStringLiteral("Move Window Up"),
                                    [this] { MoveWindowUp(); });
    moveWindowDownItem_ = AddMenuItem(QStringLiteral("MoveWindowDownItem"), QStringLiteral("Move Window Down"),
                                      [this] { MoveWindowDown(); });
    popup_->addSeparator();
    // Cut and Copy share one command; the flag decides whether the copied items are deleted as
    // well.
    cutItem_ = AddMenuItem(QStringLiteral("CutItem"), QStringLiteral("Cut"), [this] { CopySelection(true); });
    copyItem_ = AddMenuItem(QStringLiteral("CopyItem"), QStringLiteral("Copy"), [this] { CopySelection(false); });
    pasteItem_ = AddMenuItem(QStringLiteral("PasteItem"), QStringLiteral("Paste"), [this] { PasteSelection(); });
    // The entries' states are worked out afresh at each opening, so nothing has to keep them
    // current while the menu is closed.
    connect(popup_, &QMenu::aboutToShow, this, [this] { UpdatePopup(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(tree_);
}

// The command is copied into the connection, so the caller's lambda may be a temporary. It runs
// inside RunHandlingErrors because an exception must not escape from a slot into Qt's event
// handling.
QToolButton *TWindowSelectForm::AddButton(const QString &name, const QString &hint, const QIcon &icon,
                                          const std::function<void()> &command)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [command] { core::RunHandlingErrors(command); });
    return button;
}

// Entries are appended, so the order of the calls is the order in the menu. The popup owns the
// action, and the command is wrapped as in AddButton.
QAction *TWindowSelectForm::AddMenuItem(const QString &name, const QString &caption,
                                        const std::function<void()> &command)
{
    QAction *action = popup_->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [command] { core::RunHandlingErrors(command); });
    return action;
}

// --- Building ---------------------------------------------------------------

void TWindowSelectForm::BuildTree()
{
    {
        // The bracket has a scope of its own so that painting is on again before the selection is
        // reported and set.
        TUpdateBracket bracket(tree_);
        nodes_->Build(project_.Root());
    }
    // The listener gets an empty selection first, so it lets go of the former items before it
    // hears of new ones.
    FireSelectionChange(nullptr, nullptr, nullptr, nullptr);
    QTreeWidgetItem *node = tree_->topLevelItem(0);
    // At most three steps down the first children: from the root region to its content, then the
    // first schedule, then its first program. A project without schedules stops at the content
    // node, whose child count is 0. Build must have made the top-level node, as it is read without
    // a check.
    for (int depth = 0; depth < 3 && node->childCount() > 0; ++depth)
        node = node->child(0);
    SelectNode(node);
    // Needed although selecting a node usually does the same: the tree emits no change when the
    // node is already the current one.
    UpdateButtons();
}

void TWindowSelectForm::ClearTree()
{
    {
        TUpdateBracket bracket(tree_);
        // Reported while the nodes are still there, so the listener drops its items before the
        // tree is emptied.
        FireSelectionChange(nullptr, nullptr, nullptr, nullptr);
        nodes_->Clear();
    }
    // With no node left to select, this turns the buttons off.
    UpdateButtons();
}

// --- Selection --------------------------------------------------------------------

QTreeWidgetItem *TWindowSelectForm::SelectedNode() const
{
    // The tree's current item is what counts as the selection throughout the form.
    return tree_->currentItem();
}

template <class T>
T *TWindowSelectForm::Selected() const
{
    return FindUpItem<T>(SelectedNode());
}

// The first field is the selected node's own item, the others the nearest item of each class from
// that node upwards. With a program selected, region, content, schedule and program are filled and
// the window is null. The result is a snapshot and does not follow later changes of the selection.
TProjectSelection TWindowSelectForm::Selection() const
{
    return TProjectSelection{NodeItem(SelectedNode()), Selected<TRegionItem>(),  Selected<TContentItem>(),
                             Selected<TScriptItem>(),  Selected<TProgramItem>(), Selected<TWindowItem>()};
}

// Unless the node is already current, the tree emits currentItemChanged from within this call, so
// HandleSelection and the listener have run by the time it returns.
void TWindowSelectForm::SelectNode(QTreeWidgetItem *node)
{
    tree_->setCurrentItem(node);
}

model::TScriptItem *TWindowSelectForm::GetSelectedScript() const
{
    return Selected<TScriptItem>();
}

void TWindowSelectForm::SelectScript(TScriptItem *script)
{
    if (script)
        SelectNode(FindScriptNode(*tree_, *script));
}

// The window takes precedence and the program is then not looked at. When both are null the
// selection stays as it is.
void TWindowSelectForm::SelectWindow(TProgramItem *program, TWindowItem *window)
{
    if (window)
        SelectNode(FindWindowNode(*tree_, *window));
    else if (program)
        SelectNode(FindProgramNode(*tree_, *program));
}

// Reached both from the tree's own signal and from TProjectTreeNodes after a deletion. The content
// is not among the reported items: a selected content node shows up as its region with the other
// three null.
void TWindowSelectForm::HandleSelection()
{
    FireSelectionChange(Selected<TRegionItem>(), Selected<TScriptItem>(), Selected<TProgramItem>(),
                        Selected<TWindowItem>());
    UpdateButtons();
}

void TWindowSelectForm::FireSelectionChange(TRegionItem *region, TScriptItem *script, TProgramItem *program,
                                            TWindowItem *window)
{
    // The listener is optional, and calling an empty std::function would throw.
    if (OnSelectionChange)
        OnSelectionChange(this, region, script, program, window);
}

// New and Delete go by the nearest item upwards, the move buttons by the node's own item. With a
// window selected, Delete Program is on and means the window's program, while Move Up means the
// window itself. Region and content nodes cannot be moved, so both move buttons stay off for them
// even when they have siblings.
void TWindowSelectForm::UpdateButtons()
{
    model::TItem *own = NodeItem(SelectedNode());
    const bool movable = dynamic_cast<TScriptItem *>(own) || dynamic_cast<TProgramItem *>(own) ||
                         dynamic_cast<TWindowItem *>(own);
    newScheduleButton_->setEnabled(Selected<TContentItem>());
    deleteScheduleButton_->setEnabled(Selected<TScriptItem>());
    newProgramButton_->setEnabled(Selected<TScriptItem>());
    deleteProgramButton_->setEnabled(Selected<TProgramItem>());
    moveUpButton_->setEnabled(movable && HasSibling(SelectedNode(), -1));
    moveDownButton_->setEnabled(movable && HasSibling(SelectedNode(), 1));
}

// Each group of entries goes by the nearest node of its class, not by the selected node alone.
// With a window selected, Move Schedule Up is therefore on when the schedule above that window has
// a sibling in front of it.
void TWindowSelectForm::UpdatePopup()
{
    QTreeWidgetItem *selected = SelectedNode();
    QTreeWidgetItem *regionNode = FindUp<TRegionItem>(selected);
    QTreeWidgetItem *contentNode = FindUp<TContentItem>(selected);
    QTreeWidgetItem *scriptNode = FindUp<TScriptItem>(selected);
    QTreeWidgetItem *programNode = FindUp<TProgramItem>(selected);
    QTreeWidgetItem *windowNode = FindUp<TWindowItem>(selected);
    // Without a configuration manager, creating further regions counts as not allowed.
    const bool multipleLevels = core::ConfigManager && core::ConfigManager->AllowCreateMultipleLevelRegion;

    newRegionItem_->setEnabled(regionNode && multipleLevels);
    modifyRegionItem_->setEnabled(regionNode);
    deleteRegionItem_->setEnabled(regionNode);
    newScheduleItem_->setEnabled(contentNode);
    modifyScheduleItem_->setEnabled(scriptNode);
    deleteScheduleItem_->setEnabled(scriptNode);
    newProgramItem_->setEnabled(scriptNode);
    moveScheduleUpItem_->setEnabled(HasSibling(scriptNode, -1));
    moveScheduleDownItem_->setEnabled(HasSibling(scriptNode, 1));
    modifyProgramItem_->setEnabled(programNode);
    deleteProgramItem_->setEnabled(programNode);
    newWindowItem_->setEnabled(programNode);
    moveProgramUpItem_->setEnabled(HasSibling(programNode, -1));
    moveProgramDownItem_->setEnabled(HasSibling(programNode, 1));
    deleteWindowItem_->setEnabled(windowNode);
    moveWindowUpItem_->setEnabled(HasSibling(windowNode, -1));
    moveWindowDownItem_->setEnabled(HasSibling(windowNode, 1));
    // A content node is enough here, because without a selected schedule CopySelection takes all
    // schedules of the content.
    cutItem_->setEnabled(contentNode);
    copyItem_->setEnabled(contentNode);

    pasteItem_->setEnabled(commands_->CanPaste(Selection()));

    // A window node has no default entry.
    QAction *defaultItem = nullptr;
    // The deepest level wins, so the tests must run from window to region: a selected program has
    // a schedule above it too. The region test looks at the node's own item instead of climbing,
    // as a climb from a content node would find its region and offer to modify that.
    if (windowNode)
        defaultItem = nullptr;
    else if (programNode)
        defaultItem = modifyProgramItem_;
    else if (scriptNode)
        defaultItem = modifyScheduleItem_;
    else if (dynamic_cast<TRegionItem *>(NodeItem(selected)))
        defaultItem = modifyRegionItem_;
    popup_->setDefaultAction(defaultItem);
}

void TWindowSelectForm::ShowPopup(const QPoint &pos)
{
    QTreeWidgetItem *node = tree_->itemAt(pos);
    // A click on the empty part of the tree opens no menu and leaves the selection alone.
    if (!node)
        return;
    // The node must be selected before the menu opens, since UpdatePopup and the commands go by
    // the selection and not by the clicked position.
    SelectNode(node);
    // The position is relative to the viewport, the same coordinates itemAt takes, and has to be
    // mapped to the screen for the menu.
    popup_->popup(tree_->viewport()->mapToGlobal(pos));
}

void TWindowSelectForm::HandleDoubleClick()
{
    QTreeWidgetItem *node = SelectedNode();
    if (!node)
        return;
    // Counted from the root region at 0, its content is at 1, that content's schedules at 2, their
    // programs at 3 and the windows at 4. Content and window have no edit command here and end in
    // the default branch.
    switch (Depth(node)) {
    case 0:
        core::RunHandlingErrors([this] { ModifyRegion(); });
        break;
    case 2:
        core::RunHandlingErrors([this] { ModifySchedule(); });
        break;
    case 3:
        core::RunHandlingErrors([this] { ModifyProgram(); });
        break;
    default:
        break;
    }
}

// Returning true swallows the key, false lets the tree handle it. Only key presses on the tree are
// judged here; other events go to the base class.
bool TWindowSelectForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != tree_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The keys with which the tree view would expand or collapse a node.
    const int key = static_cast<QKeyEvent *>(event)->key();
    QTreeWidgetItem *node = SelectedNode();
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Asterisk:
        return true;
    case Qt::Key_Left:
        // Left collapses an expanded node, so it is held back there; on a collapsed node it
        // passes, and the tree can move to the parent.
        return node && node->isExpanded();
    case Qt::Key_Right:
        // Right is held back only where it would expand: on a collapsed node with children. On an
        // expanded node or a leaf it passes and serves to move about.
        return node && !node->isExpanded() && node->childCount() > 0;
    default:
        return false;
    }
}

// --- Commands -------------------------------------------------------------------

model::TRegionItem *TWindowSelectForm::NewRegion() { return commands_->NewRegion(Selection()); }

// Like the other commands, it takes the selection at the moment of the call, so a caller who wants
// a certain item must select it first.
bool TWindowSelectForm::ModifyRegion() { return commands_->ModifyRegion(Selection()); }

bool TWindowSelectForm::DeleteRegion() { return commands_->DeleteRegion(Selection()); }

model::TScriptItem *TWindowSelectForm::NewSchedule() { return commands_->NewSchedule(Selection()); }

bool TWindowSelectForm::ModifySchedule() { return commands_->ModifySchedule(Selection()); }

bool TWindowSelectForm::DeleteSchedule() { return commands_->DeleteSchedule(Selection()); }

// In the move commands -1 means one place towards the front and 1 one place towards the end, the
// same steps HasSibling tests.
bool TWindowSelectForm::MoveScheduleUp() { return commands_->MoveSchedule(Selection(), -1); }

bool TWindowSelectForm::MoveScheduleDown() { return commands_->MoveSchedule(Selection(), 1); }

model::TProgramItem *TWindowSelectForm::NewProgram() { return commands_->NewProgram(Selection()); }

bool TWindowSelectForm::ModifyProgram() { return commands_->ModifyProgram(Selection()); }

bool TWindowSelectForm::DeleteProgram() { return commands_->DeleteProgram(Selection()); }

bool TWindowSelectForm::MoveProgramUp() { return commands_->MoveProgram(Selection(), -1); }

bool TWindowSelectForm::MoveProgramDown() { return commands_->MoveProgram(Selection(), 1); }

model::TWindowItem *TWindowSelectForm::NewWindow() { return commands_->NewWindow(Selection()); }

bool TWindowSelectForm::DeleteWindow() { return commands_->DeleteWindow(Selection()); }

bool TWindowSelectForm::MoveWindowUp() { return commands_->MoveWindow(Selection(), -1); }

bool TWindowSelectForm::MoveWindowDown() { return commands_->MoveWindow(Selection(), 1); }

bool TWindowSelectForm::CopySelection(bool cut) { return commands_->CopySelection(Selection(), cut); }

bool TWindowSelectForm::PasteSelection() { return commands_->PasteSelection(Selection()); }

// Unlike MoveScheduleUp and its like, which act on the nearest item of their class, this one
// concerns the selected node's own item: with a window selected the window moves, not its program.
bool TWindowSelectForm::MoveSelectedUp() { return commands_->MoveSelected(Selection(), -1); }

bool TWindowSelectForm::MoveSelectedDown() { return commands_->MoveSelected(Selection(), 1); }

}  // namespace workspace
