// TNormalPlayEditForm ("Edit Play..."): the play-list editor of a window in
// play-list mode. It wraps the play list panel in a scroll box under a tool
// bar and offers new items by kind (only the kinds the window's filter
// allows, and the few that are always allowed), new file items through a
// file dialog, media-list import and export, the statistics, modify, delete,
// move, cut, copy and paste (Ctrl+X, C, V while the focus is inside the
// editor), and "Spot Mode", which asks the host for the spot editor.
//
// Drops: files dragged from the suite's own file explorer onto the list go
// in after the tile under the pointer (appended elsewhere); files from
// another program are appended; the drop action is Link or Copy, never Move.
// Selected tiles dragged onto another tile move there.
//
// Failures of adding files are shown: a warning per file for the file
// dialog and the media-list import (the others still go in), an error box
// for drops, which end at the failing file.
#pragma once

#include "workspace/play_list/custom_play_edit_form.h"
#include "workspace/play_list/play_item_edit_panel.h"

#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QMimeData;
class QScrollArea;
class QToolButton;

namespace core {
class TFormTranslator;
}

namespace workspace {

class TNormalPlayEditForm : public TCustomPlayEditForm {
    Q_OBJECT

public:
    TNormalPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                        const TPlayEditServices &services);
    ~TNormalPlayEditForm() override;

    // Exceptions pass out; the new items are selected in any case.
    void ReleaseWindow() override;
    void AddFiles(const QStringList &files, int index) override;
    void AddFile(const QString &fileName, int index) override;

    TPlayItemEditPanel &Panel() const { return *panel_; }
    QScrollArea &ScrollBox() const { return *scrollBox_; }
    QMenu &KindMenu() const { return *kindMenu_; }
    QMenu &PopupMenu() const { return *popupMenu_; }

    // The "All Supported Files" filter of the file dialog, in the "|" form.
    QString OpenFilter() const;

    // What the file dialog, the media-list commands and a drop from another
    // program do with their files.
    void AddChosenFiles(const QStringList &files);
    void ImportMediaListFile(const QString &fileName);
    void ExportMediaListFile(const QString &fileName);
    void HandleDrop(const QStringList &files);

    // The drag rules over the panel (point in panel coordinates; onPanel
    // false for the scroll box around it); source: the drag's source in this
    // program, null for another program. DragOver answers the action, or
    // Qt::IgnoreAction when refused.
    Qt::DropAction DragOver(const QMimeData &data, QObject *source, const QPoint &point, bool onPanel,
                            Qt::DropActions possible);
    void DragDrop(const QMimeData &data, QObject *source, const QPoint &point, bool onPanel);

    void UpdateButtons();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void BuildToolBar();
    void BuildMenus();
    void HandleSelectionChange(const TPlayItemEditPanel::TPlays &plays);
    void HandleEnsureVisible(int top, int bottom);
    void NewKindItem(model::TPlayItemType kind);
    void SelectNewItems(int oldCount, int index);
    void ChooseFiles();
    void ChooseMediaListToImport();
    void ChooseMediaListToExport();
    void ShowStatistics();
    void UpdatePaste();
    QAction *AddAction(QMenu &menu, const char *name, const QString &text);
    void PanelDragEvent(QDragMoveEvent *event, bool onPanel);
    void PanelDropEvent(QDropEvent *event, bool onPanel);

    QScrollArea *scrollBox_ = nullptr;
    TPlayItemEditPanel *panel_ = nullptr;
    QMenu *kindMenu_ = nullptr;
    QMenu *popupMenu_ = nullptr;
    QToolButton *modifyButton_ = nullptr;
    QToolButton *deleteButton_ = nullptr;
    QToolButton *upButton_ = nullptr;
    QToolButton *downButton_ = nullptr;
    QAction *modifyAction_ = nullptr;
    QAction *deleteAction_ = nullptr;
    QAction *cutAction_ = nullptr;
    QAction *copyAction_ = nullptr;
    QAction *pasteAction_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace workspace
