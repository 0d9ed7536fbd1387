// "File Explorer": the pane from which media files are double-clicked or
// dragged into the play list. A list of places (the home folder, "/" and the
// mounted volumes, with the folder shown now) above a detail view of one
// folder's folders and files, sorted, several selectable. Double-clicking a
// folder (".." included) enters it; double-clicking a file fires
// OnFileSelected with its full path. Dragging items hands over their file
// URLs to copy or link to, never to move.
#pragma once

#include <QFileSystemModel>
#include <QWidget>

#include <functional>

class QComboBox;
class QTreeView;

namespace workspace {

// The explorer's folder model: drags offer copying and linking only.
class TFileExplorerModel : public QFileSystemModel {
    Q_OBJECT
public:
    using QFileSystemModel::QFileSystemModel;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::LinkAction; }
};

class TFileExplorerForm : public QWidget {
    Q_OBJECT
public:
    explicit TFileExplorerForm(QWidget *parent = nullptr);

    // Shows the folder's content.
    void SetFolder(const QString &folder);
    QString Folder() const;
    // A double-click on the item at index.
    void ItemDoubleClicked(const QModelIndex &index);

    QComboBox *Places() const { return places_; }
    QTreeView *Files() const { return files_; }
    TFileExplorerModel *Model() const { return model_; }

    // (Sender, FileName): a file, not a folder, was double-clicked.
    std::function<void(QObject *sender, const QString &fileName)> OnFileSelected;

private:
    void FillPlaces();
    void ShowFolderInPlaces(const QString &folder);

    QComboBox *places_;
    QTreeView *files_;
    TFileExplorerModel *model_;
};

}  // namespace workspace
