/*
 * Shows one folder at a time in a flat list, with a combo box of places above it. Choosing a place
 * and double-clicking a folder both end in SetFolder, which moves the model and view and then
 * makes the combo box agree. A double-clicked file leaves through OnFileSelected.
 */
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
    places_ = Named(new QComboBox(this), "cboPlaces");
    model_ = new TFileExplorerModel(this);
    // NoDot without NoDotDot hides "." but keeps "..", the way up to the parent folder.
    model_->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDot | QDir::Hidden);
    model_->setReadOnly(true);
    files_ = Named(new QTreeView(this), "lvFiles");
    files_->setModel(model_);
    files_->setRootIsDecorated(false);
    // Folders are entered, not unfolded in place; a double-click is therefore left to
    // ItemDoubleClicked.
    files_->setItemsExpandable(false);
    files_->setSortingEnabled(true);
    files_->sortByColumn(0, Qt::AscendingOrder);
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    files_->setSelectionBehavior(QAbstractItemView::SelectRows);
    files_->setDragEnabled(true);
    files_->setDragDropMode(QAbstractItemView::DragOnly);
    files_->setDefaultDropAction(Qt::CopyAction);
    files_->setExpandsOnDoubleClick(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(places_);
    layout->addWidget(files_);

    FillPlaces();
    connect(places_, &QComboBox::activated, this,
            [this](int index) { SetFolder(places_->itemData(index, FolderRole).toString()); });
    connect(files_, &QTreeView::doubleClicked, this, &TFileExplorerForm::ItemDoubleClicked);
    // Comes after FillPlaces, so that the home folder is found among the places and not added as a
    // visited one.
    SetFolder(QDir::homePath());
}

void TFileExplorerForm::FillPlaces()
{
    auto add = [this](const QString &caption, const QString &folder) {
        places_->addItem(caption);
        places_->setItemData(places_->count() - 1, folder, FolderRole);
    };
    add(QDir::homePath(), QDir::homePath());
    add(QStringLiteral("/"), QStringLiteral("/"));
    // The root volume is skipped because "/" is already listed.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isRoot())
            add(volume.displayName() == volume.rootPath()
                    ? volume.rootPath()
                    : QStringLiteral("%1 (%2)").arg(volume.displayName(), volume.rootPath()),
                volume.rootPath());
}

void TFileExplorerForm::SetFolder(const QString &folder)
{
    // Resolves ".." and extra slashes, "/home/user/.." becoming "/home", so that the comparison
    // with the places' folders works.
    const QString path = QDir::cleanPath(folder);
    files_->setRootIndex(model_->setRootPath(path));
    ShowFolderInPlaces(path);
}

QString TFileExplorerForm::Folder() const { return model_->rootPath(); }

// Keeps at most one visited entry. Going from "/" to "/srv/media" inserts that folder at the top;
// going back to "/" removes it and selects the fixed entry.
void TFileExplorerForm::ShowFolderInPlaces(const QString &folder)
{
    const QSignalBlocker block(places_);
    // Runs backwards because removing an entry shifts those behind it.
    for (int i = places_->count() - 1; i >= 0; --i)
        if (places_->itemData(i, VisitedRole).toBool())
            places_->removeItem(i);
    for (int i = 0; i < places_->count(); ++i) {
        if (places_->itemData(i, FolderRole).toString() == folder) {
            places_->setCurrentIndex(i);
            return;
        }
    }
    places_->insertItem(0, folder);
    places_->setItemData(0, folder, FolderRole);
    places_->setItemData(0, true, VisitedRole);
    places_->setCurrentIndex(0);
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
    // Calling an empty std::function would throw, so a pane without a handler ignores files.
    if (OnFileSelected)
        OnFileSelected(this, path);
}

}  // namespace workspace
