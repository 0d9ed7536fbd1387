// The project tree: the open project's regions, contents, schedules, programs
// and windows as nodes (each holding its item in Qt::UserRole), six tool
// buttons ("New Schedule...", "Delete Schedule", "New Program", "Delete
// Program", "Move Up", "Move Down") and a popup menu with the commands.
//
// The nodes follow the model through the first event slots of every item
// they show (TProjectTreeNodes), installed in BuildTree and cleared again in
// ClearTree and when the form is freed; so the project must outlive the
// form, or ClearTree be called before the project is cleared. After every
// model event the node texts and order equal the model. OnSelectionChange
// reports the region, schedule, program and window of the selected node
// (each may be null).
//
// Nodes expand and collapse only through their branch indicator or the
// form's own expanding (after a build and when an item is added): a
// double-click and the keyboard neither expand nor collapse.
//
// The commands act on the selection through TProjectCommands and return what
// they created or edited (null when nothing) or whether they did something; a
// command whose item is not selected does nothing. Their exceptions pass on
// to the caller; under a button, a popup entry or a double-click they reach
// the application's exception handler. Edits run the model's item dialogs
// with this form as owner. Interface thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QIcon;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class TFormTranslator;
}

namespace model {
class TFileDB;
class TItem;
class TRegionItem;
class TContentItem;
class TScriptItem;
class TProgramItem;
class TWindowItem;
}  // namespace model

namespace workspace {

class TProjectCommands;
class TProjectTreeNodes;
struct TProjectSelection;

class TWindowSelectForm : public QWidget {
    Q_OBJECT
public:
    using TSelectionChangeEvent =
        std::function<void(TWindowSelectForm *sender, model::TRegionItem *region, model::TScriptItem *script,
                           model::TProgramItem *program, model::TWindowItem *window)>;

    explicit TWindowSelectForm(model::TFileDB &project, QWidget *parent = nullptr);
    ~TWindowSelectForm() override;

    // Rebuilds the nodes from the project's root region, expanded, and
    // selects the first program of the first schedule (or as deep as the
    // project goes).
    void BuildTree();
    // Reports an empty selection, clears the listeners and all nodes.
    void ClearTree();

    model::TScriptItem *GetSelectedScript() const;
    // Selects the schedule's node; null does nothing.
    void SelectScript(model::TScriptItem *script);
    // Selects the window's node, or the program's when `window` is null.
    void SelectWindow(model::TProgramItem *program, model::TWindowItem *window);

    model::TRegionItem *NewRegion();
    bool ModifyRegion();
    // The root region is never deleted.
    bool DeleteRegion();
    // A confirmed schedule gets the program "New Program" with one window
    // over the region's effective screen.
    model::TScriptItem *NewSchedule();
    bool ModifySchedule();
    bool DeleteSchedule();
    bool MoveScheduleUp();
    bool MoveScheduleDown();
    // A confirmed program gets one window over the effective screen.
    model::TProgramItem *NewProgram();
    bool ModifyProgram();
    bool DeleteProgram();
    bool MoveProgramUp();
    bool MoveProgramDown();
    // (0, 0, 100, 100) when the program has windows, else the whole screen.
    model::TWindowItem *NewWindow();
    bool DeleteWindow();
    bool MoveWindowUp();
    bool MoveWindowDown();
    // Copies (and with `cut` deletes) the deepest of the selected window,
    // program and schedule, or else all schedules of the selected content.
    bool CopySelection(bool cut);
    // Pastes the clipboard's schedules, programs, windows or play items into
    // the selected content, schedule, program or window.
    bool PasteSelection();
    // Moves the selected node's own schedule, program or window one place.
    bool MoveSelectedUp();
    bool MoveSelectedDown();

    QTreeWidget *Tree() const { return tree_; }
    QMenu *PopupMenu() const { return popup_; }

    TSelectionChangeEvent OnSelectionChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    QToolButton *AddButton(const QString &name, const QString &hint, const QIcon &icon,
                           const std::function<void()> &command);
    QAction *AddMenuItem(const QString &name, const QString &caption, const std::function<void()> &command);

    // The item of the first node, from the selected one up, of class T.
    template <class T>
    T *Selected() const;
    QTreeWidgetItem *SelectedNode() const;
    TProjectSelection Selection() const;
    void SelectNode(QTreeWidgetItem *node);

    void HandleSelection();
    void FireSelectionChange(model::TRegionItem *region, model::TScriptItem *script, model::TProgramItem *program,
                             model::TWindowItem *window);
    void UpdateButtons();
    void UpdatePopup();
    void ShowPopup(const QPoint &pos);
    void HandleDoubleClick();

    model::TFileDB &project_;
    QToolButton *newScheduleButton_ = nullptr;
    QToolButton *deleteScheduleButton_ = nullptr;
    QToolButton *newProgramButton_ = nullptr;
    QToolButton *deleteProgramButton_ = nullptr;
    QToolButton *moveUpButton_ = nullptr;
    QToolButton *moveDownButton_ = nullptr;
    QTreeWidget *tree_ = nullptr;
    QMenu *popup_ = nullptr;
    QAction *newRegionItem_ = nullptr;
    QAction *modifyRegionItem_ = nullptr;
    QAction *deleteRegionItem_ = nullptr;
    QAction *newScheduleItem_ = nullptr;
    QAction *modifyScheduleItem_ = nullptr;
    QAction *deleteScheduleItem_ = nullptr;
    QAction *moveScheduleUpItem_ = nullptr;
    QAction *moveScheduleDownItem_ = nullptr;
    QAction *newProgramItem_ = nullptr;
    QAction *modifyProgramItem_ = nullptr;
    QAction *deleteProgramItem_ = nullptr;
    QAction *moveProgramUpItem_ = nullptr;
    QAction *moveProgramDownItem_ = nullptr;
    QAction *newWindowItem_ = nullptr;
    QAction *deleteWindowItem_ = nullptr;
    QAction *moveWindowUpItem_ = nullptr;
    QAction *moveWindowDownItem_ = nullptr;
    QAction *cutItem_ = nullptr;
    QAction *copyItem_ = nullptr;
    QAction *pasteItem_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
    std::unique_ptr<TProjectTreeNodes> nodes_;
    std::unique_ptr<TProjectCommands> commands_;
};

}  // namespace workspace
