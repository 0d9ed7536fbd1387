#include "workspace/tree/window_select_form.h"

#include "core/config_manager.h"
#include "core/ui/form_translator.h"
#include "core/ui/shown_errors.h"
#include "model/clipboard_controller.h"
#include "model/file_db.h"
#include "workspace/tree/project_tree_texts.h"
#include "workspace/tree/tree_node_lookup.h"
#include "workspace/tree/tree_node_path.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <vector>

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
    explicit TUpdateBracket(QWidget *widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
    ~TUpdateBracket() { widget_->setUpdatesEnabled(true); }

private:
    QWidget *widget_;
};

// Moves a child from `index` one `step`, when the place exists.
bool MoveBy(int index, int count, int step, const std::function<void(int, int)> &move)
{
    const int target = index + step;
    if (index < 0 || target < 0 || target >= count)
        return false;
    move(index, target);
    return true;
}

bool HasSibling(QTreeWidgetItem *node, int step)
{
    if (!node)
        return false;
    const int index = node->parent() ? node->parent()->indexOfChild(node) + step
                                     : node->treeWidget()->indexOfTopLevelItem(node) + step;
    const int count = node->parent() ? node->parent()->childCount() : node->treeWidget()->topLevelItemCount();
    return index >= 0 && index < count;
}

void CollectExpanded(QTreeWidgetItem *node, std::vector<QTreeWidgetItem *> &expanded)
{
    if (node->isExpanded())
        expanded.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        CollectExpanded(node->child(i), expanded);
}

// The rectangle of a window over the region's whole effective screen.
model::TWindowRect ScreenRect(const TRegionItem &region)
{
    model::TRegionScreenProperty screen;
    region.GetScreenProperty(screen);
    return model::TWindowRect{0, 0, screen.ScreenWidth, screen.ScreenHeight};
}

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
    QStyle *style = this->style();
    images_ = {style->standardIcon(QStyle::SP_ComputerIcon), style->standardIcon(QStyle::SP_DirIcon),
               style->standardIcon(QStyle::SP_FileDialogDetailedView), style->standardIcon(QStyle::SP_MediaPlay),
               style->standardIcon(QStyle::SP_TitleBarNormalButton)};
    CreateControls();
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TWindowSelectForm"));
    translator_->AfterLanguageChange = [this] { RefreshTexts(); };
    UpdateButtons();
}

TWindowSelectForm::~TWindowSelectForm()
{
    UnhookAll();
    // The tree goes after this form; what it reports on its way out has no listener.
    tree_->blockSignals(true);
}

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
    tree_->setExpandsOnDoubleClick(false);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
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
    cutItem_ = AddMenuItem(QStringLiteral("CutItem"), QStringLiteral("Cut"), [this] { CopySelection(true); });
    copyItem_ = AddMenuItem(QStringLiteral("CopyItem"), QStringLiteral("Copy"), [this] { CopySelection(false); });
    pasteItem_ = AddMenuItem(QStringLiteral("PasteItem"), QStringLiteral("Paste"), [this] { PasteSelection(); });
    connect(popup_, &QMenu::aboutToShow, this, [this] { UpdatePopup(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(tree_);
}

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

QAction *TWindowSelectForm::AddMenuItem(const QString &name, const QString &caption,
                                        const std::function<void()> &command)
{
    QAction *action = popup_->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [command] { core::RunHandlingErrors(command); });
    return action;
}

QString TWindowSelectForm::Text(const char *key, const char *englishDefault) const
{
    return translator_->Translator().Lookup(QLatin1String(key), QLatin1String(englishDefault));
}

// --- Building ---------------------------------------------------------------

void TWindowSelectForm::BuildTree()
{
    {
        TUpdateBracket bracket(tree_);
        const QSignalBlocker blocker(tree_);
        tree_->clear();
        tree_->addTopLevelItem(MakeRegionNodes(project_.Root()));
        tree_->expandAll();
    }
    FireSelectionChange(nullptr, nullptr, nullptr, nullptr);
    QTreeWidgetItem *node = tree_->topLevelItem(0);
    for (int depth = 0; depth < 3 && node->childCount() > 0; ++depth)
        node = node->child(0);
    SelectNode(node);
    UpdateButtons();
}

void TWindowSelectForm::ClearTree()
{
    {
        TUpdateBracket bracket(tree_);
        FireSelectionChange(nullptr, nullptr, nullptr, nullptr);
        UnhookAll();
        const QSignalBlocker blocker(tree_);
        tree_->clear();
    }
    UpdateButtons();
}

QTreeWidgetItem *TWindowSelectForm::NewNode(model::TItem *item, TImage image, const QString &text)
{
    auto *node = new TProjectTreeNode(item);
    node->setText(0, text);
    node->setIcon(0, images_[image]);
    return node;
}

QTreeWidgetItem *TWindowSelectForm::MakeRegionNodes(TRegionItem *region)
{
    QTreeWidgetItem *node = NewNode(region, RegionImage, RegionNodeText(*region));
    ListenTo(region, true);
    TContentItem *content = region->Content();
    QTreeWidgetItem *contentNode = NewNode(content, ContentImage, content->Caption());
    ListenTo(content, true);
    node->addChild(contentNode);
    QList<QTreeWidgetItem *> scripts;
    for (int i = 0; i < content->GetScriptCount(); ++i)
        scripts << MakeScriptNodes(content->GetScript(i));
    contentNode->addChildren(scripts);
    for (int i = 0; i < region->GetChildCount(); ++i)
        node->addChild(MakeRegionNodes(region->GetChild(i)));
    return node;
}

QTreeWidgetItem *TWindowSelectForm::MakeScriptNodes(TScriptItem *script)
{
    QTreeWidgetItem *node = NewNode(script, ScheduleImage, ScheduleNodeText(*script, translator_->Translator()));
    ListenTo(script, true);
    QList<QTreeWidgetItem *> programs;
    for (int i = 0; i < script->GetProgramCount(); ++i)
        programs << MakeProgramNodes(script->GetProgram(i));
    node->addChildren(programs);
    return node;
}

QTreeWidgetItem *TWindowSelectForm::MakeProgramNodes(TProgramItem *program)
{
    QTreeWidgetItem *node = NewNode(program, ProgramImage, program->Caption());
    ListenTo(program, true);
    QList<QTreeWidgetItem *> windows;
    for (int i = 0; i < program->GetWindowCount(); ++i)
        windows << MakeWindowNode(program->GetWindow(i), i);
    node->addChildren(windows);
    return node;
}

QTreeWidgetItem *TWindowSelectForm::MakeWindowNode(TWindowItem *window, int index)
{
    ListenTo(window, true);
    return NewNode(window, WindowImage, WindowNodeText(*window, index, translator_->Translator()));
}

QString TWindowSelectForm::NodeText(model::TItem *item) const
{
    if (auto *region = dynamic_cast<TRegionItem *>(item))
        return RegionNodeText(*region);
    if (auto *content = dynamic_cast<TContentItem *>(item))
        return content->Caption();
    if (auto *script = dynamic_cast<TScriptItem *>(item))
        return ScheduleNodeText(*script, translator_->Translator());
    if (auto *program = dynamic_cast<TProgramItem *>(item))
        return program->Caption();
    auto *window = dynamic_cast<TWindowItem *>(item);
    return WindowNodeText(*window, window->Program()->IndexOfWindow(window), translator_->Translator());
}

void TWindowSelectForm::RefreshTexts()
{
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        (*it)->setText(0, NodeText(NodeItem(*it)));
}

// --- Listeners ----------------------------------------------------------------

template <auto Handler, class... Args>
void TWindowSelectForm::Listen(model::TEvent<Args...> &slot, bool on)
{
    // A handler that holds only this form fits the slot without an allocation.
    if (on)
        slot.Assign([this](Args... args) { (this->*Handler)(args...); });
    else
        slot.Clear();
}

void TWindowSelectForm::ListenTo(TRegionItem *region, bool on)
{
    Listen<&TWindowSelectForm::HandleChildAdded>(region->OnChildAdded, on);
    Listen<&TWindowSelectForm::HandleChildDeleted>(region->OnChildDeleted, on);
    Listen<&TWindowSelectForm::HandleChange>(region->OnChange, on);
}

void TWindowSelectForm::ListenTo(TContentItem *content, bool on)
{
    Listen<&TWindowSelectForm::HandleScriptAdded>(content->OnScriptAdded, on);
    Listen<&TWindowSelectForm::HandleScriptDeleted>(content->OnScriptDeleted, on);
    Listen<&TWindowSelectForm::HandleScriptMoved>(content->OnScriptMoved, on);
    Listen<&TWindowSelectForm::HandleChange>(content->OnChange, on);
}

void TWindowSelectForm::ListenTo(TScriptItem *script, bool on)
{
    Listen<&TWindowSelectForm::HandleChange>(script->OnChange, on);
    Listen<&TWindowSelectForm::HandleProgramAdded>(script->OnProgramAdded, on);
    Listen<&TWindowSelectForm::HandleProgramDeleted>(script->OnProgramDeleted, on);
    Listen<&TWindowSelectForm::HandleProgramMoved>(script->OnProgramMoved, on);
}

void TWindowSelectForm::ListenTo(TProgramItem *program, bool on)
{
    Listen<&TWindowSelectForm::HandleChange>(program->OnChange, on);
    Listen<&TWindowSelectForm::HandleWindowAdded>(program->OnWindowAdded, on);
    Listen<&TWindowSelectForm::HandleWindowDeleted>(program->OnWindowDeleted, on);
    Listen<&TWindowSelectForm::HandleWindowMoved>(program->OnWindowMoved, on);
}

void TWindowSelectForm::ListenTo(TWindowItem *window, bool on)
{
    Listen<&TWindowSelectForm::HandleChange>(window->OnChange, on);
}

void TWindowSelectForm::StopListening(model::TItem *item)
{
    if (auto *region = dynamic_cast<TRegionItem *>(item))
        ListenTo(region, false);
    else if (auto *content = dynamic_cast<TContentItem *>(item))
        ListenTo(content, false);
    else if (auto *script = dynamic_cast<TScriptItem *>(item))
        ListenTo(script, false);
    else if (auto *program = dynamic_cast<TProgramItem *>(item))
        ListenTo(program, false);
    else if (auto *window = dynamic_cast<TWindowItem *>(item))
        ListenTo(window, false);
}

void TWindowSelectForm::UnhookAll()
{
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        StopListening(NodeItem(*it));
}

// --- Model events ---------------------------------------------------------------

void TWindowSelectForm::HandleChildAdded(model::TItem *, model::TItem *item, int index)
{
    auto *parent = dynamic_cast<TRegionItem *>(item);
    QTreeWidgetItem *parentNode = FindRegionNode(*tree_, *parent);
    QTreeWidgetItem *node = MakeRegionNodes(parent->GetChild(index));
    parentNode->insertChild(ChildRegionNodeIndex(index), node);
    ExpandNode(node);
    SelectNode(node->child(0));
}

void TWindowSelectForm::HandleChildDeleted(model::TItem *, model::TItem *item, int index)
{
    DeleteChildNode(FindRegionNode(*tree_, *dynamic_cast<TRegionItem *>(item)), ChildRegionNodeIndex(index));
}

void TWindowSelectForm::HandleScriptAdded(model::TItem *, model::TItem *item, int index)
{
    auto *content = dynamic_cast<TContentItem *>(item);
    QTreeWidgetItem *parentNode = FindContentNode(*tree_, *content);
    QTreeWidgetItem *node = MakeScriptNodes(content->GetScript(index));
    parentNode->insertChild(index, node);
    SelectNode(node);
}

void TWindowSelectForm::HandleScriptDeleted(model::TItem *, model::TItem *item, int index)
{
    DeleteChildNode(FindContentNode(*tree_, *dynamic_cast<TContentItem *>(item)), index);
}

void TWindowSelectForm::HandleScriptMoved(model::TItem *, model::TItem *item, int curIndex, int newIndex)
{
    auto *content = dynamic_cast<TContentItem *>(item);
    MoveChildNode(FindContentNode(*tree_, *content), curIndex, newIndex, content->GetScriptCount());
    UpdateButtons();
}

void TWindowSelectForm::HandleProgramAdded(model::TItem *, model::TItem *item, int index)
{
    auto *script = dynamic_cast<TScriptItem *>(item);
    QTreeWidgetItem *parentNode = FindScriptNode(*tree_, *script);
    QTreeWidgetItem *node = MakeProgramNodes(script->GetProgram(index));
    parentNode->insertChild(index, node);
    ExpandNode(parentNode);
    SelectNode(node);
}

void TWindowSelectForm::HandleProgramDeleted(model::TItem *, model::TItem *item, int index)
{
    DeleteChildNode(FindScriptNode(*tree_, *dynamic_cast<TScriptItem *>(item)), index);
}

void TWindowSelectForm::HandleProgramMoved(model::TItem *, model::TItem *item, int curIndex, int newIndex)
{
    auto *script = dynamic_cast<TScriptItem *>(item);
    MoveChildNode(FindScriptNode(*tree_, *script), curIndex, newIndex, script->GetProgramCount());
    UpdateButtons();
}

void TWindowSelectForm::HandleWindowAdded(model::TItem *, model::TItem *item, int index)
{
    auto *program = dynamic_cast<TProgramItem *>(item);
    QTreeWidgetItem *parentNode = FindProgramNode(*tree_, *program);
    QTreeWidgetItem *node = MakeWindowNode(program->GetWindow(index), index);
    parentNode->insertChild(index, node);
    ExpandNode(parentNode);
    SelectNode(node);
}

void TWindowSelectForm::HandleWindowDeleted(model::TItem *, model::TItem *item, int index)
{
    auto *program = dynamic_cast<TProgramItem *>(item);
    DeleteChildNode(FindProgramNode(*tree_, *program), index);
    RewriteWindowTexts(*program);
}

void TWindowSelectForm::HandleWindowMoved(model::TItem *, model::TItem *item, int curIndex, int newIndex)
{
    auto *program = dynamic_cast<TProgramItem *>(item);
    MoveChildNode(FindProgramNode(*tree_, *program), curIndex, newIndex, program->GetWindowCount());
    RewriteWindowTexts(*program);
    UpdateButtons();
}

void TWindowSelectForm::HandleChange(model::TItem *sender, model::TItem *)
{
    if (QTreeWidgetItem *node = FindItemNode(*tree_, *sender))
        node->setText(0, NodeText(sender));
}

void TWindowSelectForm::DeleteChildNode(QTreeWidgetItem *parent, int index)
{
    // The tree reports no change of the current node when the node goes
    // with an ancestor, so the selection is reported here in every case:
    // no view may keep an item that is about to be freed.
    delete parent->child(index);
    HandleSelection();
}

void TWindowSelectForm::MoveChildNode(QTreeWidgetItem *parent, int curIndex, int newIndex, int modelCount)
{
    QTreeWidgetItem *node = parent->child(curIndex);
    if (!node)
        return;
    const int beforeIndex = MoveInsertBefore(curIndex, newIndex, modelCount);
    QTreeWidgetItem *before = beforeIndex >= 0 ? parent->child(beforeIndex) : nullptr;

    // Taking a node out forgets its subtree's expansion and may move the
    // selection; both come back as they were.
    std::vector<QTreeWidgetItem *> expanded;
    CollectExpanded(node, expanded);
    QTreeWidgetItem *current = tree_->currentItem();
    const QSignalBlocker blocker(tree_);
    parent->takeChild(curIndex);
    parent->insertChild(before ? parent->indexOfChild(before) : parent->childCount(), node);
    for (QTreeWidgetItem *item : expanded)
        item->setExpanded(true);
    if (current)
        tree_->setCurrentItem(current);
}

void TWindowSelectForm::RewriteWindowTexts(const TProgramItem &program)
{
    QTreeWidgetItem *node = FindProgramNode(*tree_, program);
    for (int i = 0; i < node->childCount() && i < program.GetWindowCount(); ++i)
        node->child(i)->setText(0, WindowNodeText(*program.GetWindow(i), i, translator_->Translator()));
}

void TWindowSelectForm::ExpandNode(QTreeWidgetItem *node)
{
    node->setExpanded(true);
}

void TWindowSelectForm::SelectNode(QTreeWidgetItem *node)
{
    tree_->setCurrentItem(node);
}

// --- Selection --------------------------------------------------------------------

QTreeWidgetItem *TWindowSelectForm::SelectedNode() const
{
    return tree_->currentItem();
}

template <class T>
T *TWindowSelectForm::Selected() const
{
    return FindUpItem<T>(SelectedNode());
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

void TWindowSelectForm::SelectWindow(TProgramItem *program, TWindowItem *window)
{
    if (window)
        SelectNode(FindWindowNode(*tree_, *window));
    else if (program)
        SelectNode(FindProgramNode(*tree_, *program));
}

void TWindowSelectForm::HandleSelection()
{
    FireSelectionChange(Selected<TRegionItem>(), Selected<TScriptItem>(), Selected<TProgramItem>(),
                        Selected<TWindowItem>());
    UpdateButtons();
}

void TWindowSelectForm::FireSelectionChange(TRegionItem *region, TScriptItem *script, TProgramItem *program,
                                            TWindowItem *window)
{
    if (OnSelectionChange)
        OnSelectionChange(this, region, script, program, window);
}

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

void TWindowSelectForm::UpdatePopup()
{
    QTreeWidgetItem *selected = SelectedNode();
    QTreeWidgetItem *regionNode = FindUp<TRegionItem>(selected);
    QTreeWidgetItem *contentNode = FindUp<TContentItem>(selected);
    QTreeWidgetItem *scriptNode = FindUp<TScriptItem>(selected);
    QTreeWidgetItem *programNode = FindUp<TProgramItem>(selected);
    QTreeWidgetItem *windowNode = FindUp<TWindowItem>(selected);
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
    cutItem_->setEnabled(contentNode);
    copyItem_->setEnabled(contentNode);

    using Kind = model::TClipboardKind;
    const Kind kind = model::TClipboardController::GetClipboardKind();
    pasteItem_->setEnabled((kind == Kind::Script && contentNode) || (kind == Kind::Program && scriptNode) ||
                           (kind == Kind::Window && programNode) || (kind == Kind::Play && windowNode));

    // A window node has no default entry.
    QAction *defaultItem = nullptr;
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
    if (!node)
        return;
    SelectNode(node);
    popup_->popup(tree_->viewport()->mapToGlobal(pos));
}

void TWindowSelectForm::HandleDoubleClick()
{
    QTreeWidgetItem *node = SelectedNode();
    if (!node)
        return;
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
        return node && node->isExpanded();
    case Qt::Key_Right:
        return node && !node->isExpanded() && node->childCount() > 0;
    default:
        return false;
    }
}

// --- Commands -------------------------------------------------------------------

model::TRegionItem *TWindowSelectForm::NewRegion()
{
    TRegionItem *region = Selected<TRegionItem>();
    if (!region)
        return nullptr;
    TRegionItem *child = region->AddChildWithDialog(this, Text("NewRegion", "New Region"), QStringLiteral("00"));
    if (child)
        child->Content()->SetCaption(Text("Content", "Content"));
    return child;
}

bool TWindowSelectForm::ModifyRegion()
{
    TRegionItem *region = Selected<TRegionItem>();
    return region && region->Edit(this);
}

bool TWindowSelectForm::DeleteRegion()
{
    TRegionItem *region = Selected<TRegionItem>();
    if (!region || !region->Parent())
        return false;
    return region->Parent()->DeleteChild(region->Parent()->IndexOfChild(region));
}

model::TScriptItem *TWindowSelectForm::NewSchedule()
{
    TRegionItem *region = Selected<TRegionItem>();
    TContentItem *content = Selected<TContentItem>();
    if (!region || !content)
        return nullptr;
    TScriptItem *script = content->AddScriptWithDialog(this);
    if (!script)
        return nullptr;
    script->AddNewProgram(Text("NewProgram", "New Program"))->AddNewWindow(ScreenRect(*region), TWindowItem::kAllKinds);
    return script;
}

bool TWindowSelectForm::ModifySchedule()
{
    TScriptItem *script = Selected<TScriptItem>();
    return script && script->Edit(this);
}

bool TWindowSelectForm::DeleteSchedule()
{
    TScriptItem *script = Selected<TScriptItem>();
    TContentItem *content = Selected<TContentItem>();
    return script && content && content->DeleteScript(content->IndexOfScript(script));
}

bool TWindowSelectForm::MoveSchedule(int step)
{
    TScriptItem *script = Selected<TScriptItem>();
    TContentItem *content = Selected<TContentItem>();
    return script && content &&
           MoveBy(content->IndexOfScript(script), content->GetScriptCount(), step,
                  [content](int from, int to) { content->MoveScript(from, to); });
}

bool TWindowSelectForm::MoveScheduleUp() { return MoveSchedule(-1); }

bool TWindowSelectForm::MoveScheduleDown() { return MoveSchedule(1); }

model::TProgramItem *TWindowSelectForm::NewProgram()
{
    TRegionItem *region = Selected<TRegionItem>();
    TScriptItem *script = Selected<TScriptItem>();
    if (!region || !script)
        return nullptr;
    TProgramItem *program = script->AddProgramWithDialog(this, Text("NewProgram", "New Program"));
    if (!program)
        return nullptr;
    program->AddNewWindow(ScreenRect(*region), TWindowItem::kAllKinds);
    return program;
}

bool TWindowSelectForm::ModifyProgram()
{
    TProgramItem *program = Selected<TProgramItem>();
    return program && program->Edit(this);
}

bool TWindowSelectForm::DeleteProgram()
{
    TProgramItem *program = Selected<TProgramItem>();
    TScriptItem *script = Selected<TScriptItem>();
    return program && script && script->DeleteProgram(script->IndexOfProgram(program));
}

bool TWindowSelectForm::MoveProgram(int step)
{
    TProgramItem *program = Selected<TProgramItem>();
    TScriptItem *script = Selected<TScriptItem>();
    return program && script &&
           MoveBy(script->IndexOfProgram(program), script->GetProgramCount(), step,
                  [script](int from, int to) { script->MoveProgram(from, to); });
}

bool TWindowSelectForm::MoveProgramUp() { return MoveProgram(-1); }

bool TWindowSelectForm::MoveProgramDown() { return MoveProgram(1); }

model::TWindowItem *TWindowSelectForm::NewWindow()
{
    TRegionItem *region = Selected<TRegionItem>();
    TProgramItem *program = Selected<TProgramItem>();
    if (!region || !program)
        return nullptr;
    const model::TWindowRect rect =
        program->GetWindowCount() > 0 ? model::TWindowRect{0, 0, 100, 100} : ScreenRect(*region);
    return program->AddNewWindow(rect, TWindowItem::kAllKinds);
}

bool TWindowSelectForm::DeleteWindow()
{
    TWindowItem *window = Selected<TWindowItem>();
    TProgramItem *program = Selected<TProgramItem>();
    return window && program && program->DeleteWindow(program->IndexOfWindow(window));
}

bool TWindowSelectForm::MoveWindow(int step)
{
    TWindowItem *window = Selected<TWindowItem>();
    TProgramItem *program = Selected<TProgramItem>();
    return window && program &&
           MoveBy(program->IndexOfWindow(window), program->GetWindowCount(), step,
                  [program](int from, int to) { program->MoveWindow(from, to); });
}

bool TWindowSelectForm::MoveWindowUp() { return MoveWindow(-1); }

bool TWindowSelectForm::MoveWindowDown() { return MoveWindow(1); }

bool TWindowSelectForm::CopySelection(bool cut)
{
    TContentItem *content = Selected<TContentItem>();
    if (!content)
        return false;
    using model::TClipboardController;
    if (TWindowItem *window = Selected<TWindowItem>()) {
        TClipboardController::CopyWindow(*window);
        if (cut)
            DeleteWindow();
    } else if (TProgramItem *program = Selected<TProgramItem>()) {
        TClipboardController::CopyProgram(*program);
        if (cut)
            DeleteProgram();
    } else if (TScriptItem *script = Selected<TScriptItem>()) {
        TClipboardController::CopyScript(*script);
        if (cut)
            DeleteSchedule();
    } else {
        std::vector<const TScriptItem *> scripts;
        for (int i = 0; i < content->GetScriptCount(); ++i)
            scripts.push_back(content->GetScript(i));
        TClipboardController::CopyScripts(scripts);
        if (cut)
            for (int i = content->GetScriptCount() - 1; i >= 0; --i)
                content->DeleteScript(i);
    }
    return true;
}

bool TWindowSelectForm::PasteSelection()
{
    using model::TClipboardController;
    using Kind = model::TClipboardKind;
    switch (TClipboardController::GetClipboardKind()) {
    case Kind::Script:
        if (TContentItem *content = Selected<TContentItem>()) {
            TClipboardController::PasteScripts(*content);
            return true;
        }
        break;
    case Kind::Program:
        if (TScriptItem *script = Selected<TScriptItem>()) {
            TClipboardController::PastePrograms(*script);
            return true;
        }
        break;
    case Kind::Window:
        if (TProgramItem *program = Selected<TProgramItem>()) {
            TClipboardController::PasteWindows(*program);
            return true;
        }
        break;
    case Kind::Play:
        if (TWindowItem *window = Selected<TWindowItem>()) {
            TClipboardController::PastePlays(*window);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool TWindowSelectForm::MoveSelected(int step)
{
    model::TItem *own = NodeItem(SelectedNode());
    if (dynamic_cast<TScriptItem *>(own))
        return MoveSchedule(step);
    if (dynamic_cast<TProgramItem *>(own))
        return MoveProgram(step);
    if (dynamic_cast<TWindowItem *>(own))
        return MoveWindow(step);
    return false;
}

bool TWindowSelectForm::MoveSelectedUp() { return MoveSelected(-1); }

bool TWindowSelectForm::MoveSelectedDown() { return MoveSelected(1); }

}  // namespace workspace
