#include "workspace/file_explorer_form.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/ui/named.h"

namespace workspace {

using core::Named;

namespace {

// Places entries carry their folder; the entry of a folder entered by the
// user is marked so that the next one replaces it.
constexpr int FolderRole = Qt::UserRole;
constexpr int VisitedRole = Qt::UserRole + 1;

}  // namespace

TFileExplorerForm::TFileExplorerForm(QWidget *parent) : QWidget(parent)
{
    setWindowTitle("File Explorer");
    cboPlaces = Named(new QComboBox(this), "cboPlaces");
    model_ = new TFileExplorerModel(this);
    model_->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDot | QDir::Hidden);
    model_->setReadOnly(true);
    lvFiles = Named(new QTreeView(this), "lvFiles");
    lvFiles->setModel(model_);
    lvFiles->setRootIsDecorated(false);
    lvFiles->setItemsExpandable(false);
    lvFiles->setSortingEnabled(true);
    lvFiles->sortByColumn(0, Qt::AscendingOrder);
    lvFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFiles->setDragEnabled(true);
    lvFiles->setDragDropMode(QAbstractItemView::DragOnly);
    lvFiles->setDefaultDropAction(Qt::CopyAction);
    lvFiles->setExpandsOnDoubleClick(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(cboPlaces);
    layout->addWidget(lvFiles);

    FillPlaces();
    connect(cboPlaces, &QComboBox::activated, this,
            [this](int index) { SetFolder(cboPlaces->itemData(index, FolderRole).toString()); });
    connect(lvFiles, &QTreeView::doubleClicked, this, &TFileExplorerForm::ItemDoubleClicked);
    SetFolder(QDir::homePath());
}

void TFileExplorerForm::FillPlaces()
{
    auto add = [this](const QString &caption, const QString &folder) {
        cboPlaces->addItem(caption);
        cboPlaces->setItemData(cboPlaces->count() - 1, folder, FolderRole);
    };
    add(QDir::homePath(), QDir::homePath());
    add(QStringLiteral("/"), QStringLiteral("/"));
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isRoot())
            add(volume.displayName() == volume.rootPath()
                    ? volume.rootPath()
                    : QStringLiteral("%1 (%2)").arg(volume.displayName(), volume.rootPath()),
                volume.rootPath());
}

void TFileExplorerForm::SetFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    lvFiles->setRootIndex(model_->setRootPath(path));
    ShowFolderInPlaces(path);
}

QString TFileExplorerForm::Folder() const { return model_->rootPath(); }

void TFileExplorerForm::ShowFolderInPlaces(const QString &folder)
{
    const QSignalBlocker block(cboPlaces);
    for (int i = cboPlaces->count() - 1; i >= 0; --i)
        if (cboPlaces->itemData(i, VisitedRole).toBool())
            cboPlaces->removeItem(i);
    for (int i = 0; i < cboPlaces->count(); ++i) {
        if (cboPlaces->itemData(i, FolderRole).toString() == folder) {
            cboPlaces->setCurrentIndex(i);
            return;
        }
    }
    cboPlaces->insertItem(0, folder);
    cboPlaces->setItemData(0, folder, FolderRole);
    cboPlaces->setItemData(0, true, VisitedRole);
    cboPlaces->setCurrentIndex(0);
}

void TFileExplorerForm::ItemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString path = model_->filePath(index);
    if (model_->isDir(index)) {
        SetFolder(path);
        return;
    }
    if (OnFileSelected)
        OnFileSelected(this, path);
}

}  // namespace workspace
