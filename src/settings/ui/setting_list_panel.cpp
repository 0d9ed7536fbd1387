/*
 * Keeps the rows of a tree widget in step with a list of entries that the panel reaches only
 * through its callbacks. Reload rebuilds the rows, while Add and Delete change the document first
 * and then the matching row. Every change of selection ends in SelectionChanged, which passes the
 * row or -1 to OnSelect. The callbacks must be set before Reload or a button click, since calling
 * an empty std::function throws.
 */
#include "settings/ui/setting_list_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace settings::ui {

TSettingListPanel::TSettingListPanel(const QString &listName, const QStringList &columns, const QList<int> &widths,
                                     QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    editorArea_ = new QWidget(this);
    auto *left = new QVBoxLayout(editorArea_);
    areaLayout_ = left;
    left->setContentsMargins(0, 0, 0, 0);
    editorLayout_ = new QVBoxLayout;
    left->addLayout(editorLayout_);
    left->addStretch();
    auto *buttons = new QHBoxLayout;
    addButton_ = new QPushButton("Add Item", editorArea_);
    addButton_->setObjectName("btnAdd");
    deleteButton_ = new QPushButton("Delete Item", editorArea_);
    deleteButton_->setObjectName("btnDelete");
    buttons->addWidget(addButton_);
    buttons->addWidget(deleteButton_);
    left->addLayout(buttons);
    layout->addWidget(editorArea_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(listName);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAlternatingRowColors(false);
    // A style sheet for the items' borders takes their selection colours
    // with it: they are named again, or a selected row shows white on white.
    list_->setStyleSheet("QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
                         "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }");
    list_->setHeaderLabels(columns);
    list_->header()->setStretchLastSection(true);
    for (int i = 0; i < widths.size(); ++i)
        list_->setColumnWidth(i, widths[i]);
    layout->addWidget(list_, 1);

    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    connect(addButton_, &QPushButton::clicked, this, [this] { Add(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { Delete(); });
}

void TSettingListPanel::FillEditorArea()
{
    // The area's layout holds the editor layout at index 0, the stretch at 1 and the buttons at 2.
    // With factors 1 and 0, spare height goes to the editors instead of the stretch.
    areaLayout_->setStretchFactor(editorLayout_, 1);
    areaLayout_->setStretch(areaLayout_->indexOf(editorLayout_) + 1, 0);
}

void TSettingListPanel::Reload()
{
    // Clearing and selecting would each emit itemSelectionChanged, and OnSelect would run on a
    // half-built list. With the signals held back, the call at the end reports the final selection
    // once.
    const QSignalBlocker blocker(list_);
    list_->clear();
    QList<QTreeWidgetItem *> rows;
    const int count = ItemCount();
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows << new QTreeWidgetItem(RowTexts(i));
    list_->addTopLevelItems(rows);
    if (count > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    SelectionChanged();
}

int TSettingListPanel::Selected() const
{
    const QList<QTreeWidgetItem *> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.first());
}

// The row must exist: topLevelItem gives null for an index out of range, and the item is used
// directly.
void TSettingListPanel::RefreshRow(int row)
{
    QTreeWidgetItem *item = list_->topLevelItem(row);
    const QStringList texts = RowTexts(row);
    for (int i = 0; i < texts.size(); ++i)
        item->setText(i, texts[i]);
}

void TSettingListPanel::SelectionChanged() { OnSelect(Selected()); }

void TSettingListPanel::Add()
{
    AddNewItem();
    // AddNewItem must append, because the last entry is taken as the new one: with 3 entries
    // before the call, the count is now 4 and the row is 3.
    const int row = ItemCount() - 1;
    auto *item = new QTreeWidgetItem(RowTexts(row));
    list_->addTopLevelItem(item);
    // The signals are not blocked here, so this selection alone brings the new entry to OnSelect.
    list_->setCurrentItem(item);
}

void TSettingListPanel::Delete()
{
    // Read before the entry goes, as the same index is needed twice: for the document and for the
    // list.
    const int row = Selected();
    if (row < 0)
        return;
    DeleteItem(row);
    {
        // The row goes before anything asks which entry is selected.
        const QSignalBlocker blocker(list_);
        // takeTopLevelItem hands ownership of the item to the caller, so it has to be deleted
        // here.
        delete list_->takeTopLevelItem(row);
    }
    // Reports whichever row the list has selected after the removal, or -1 when none is left.
    SelectionChanged();
}

}  // namespace settings::ui
