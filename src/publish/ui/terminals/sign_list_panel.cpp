/*
 * Shows the stored signs as a flat list with tick boxes and lets the user add, edit and delete
 * them. Row i of the tree is player i of players_; there is no other link between them, so each
 * change is made at the same position in both. Buttons and double clicks go through Command to
 * Add, Edit or Delete, which change players_, save it and bring the rows up to date. Ticks live in
 * the rows only, and TickedPlayers turns them back into players.
 */
#include "publish/ui/terminals/sign_list_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ui/dorun_application.h"
#include "publish/ui/select_all_box.h"
#include "publish/ui/terminals/send_to_sign_player_info_form.h"

namespace publish {

TSignListPanel::TSignListPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    signList_ = new QTreeWidget(this);
    signList_->setObjectName("lvPlayer");
    signList_->setRootIsDecorated(false);
    signList_->setUniformRowHeights(true);
    signList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    signList_->setSelectionMode(QAbstractItemView::SingleSelection);
    signList_->setHeaderLabels({"Sign Name", "IP"});
    signList_->header()->resizeSection(0, 200);
    layout->addWidget(signList_, 1);

    auto *row = new QHBoxLayout;
    selectAll_ = new QCheckBox("Select All", this);
    selectAll_->setObjectName("chkSelectAll");
    selectAllRows_ = new TSelectAllBox(selectAll_, signList_);
    row->addWidget(selectAll_);
    row->addStretch(1);
    addButton_ = new QPushButton("Add", this);
    addButton_->setObjectName("btnAdd");
    editButton_ = new QPushButton("Edit", this);
    editButton_->setObjectName("btnEdit");
    deleteButton_ = new QPushButton("Delete", this);
    deleteButton_->setObjectName("btnDelete");
    row->addWidget(addButton_);
    row->addWidget(editButton_);
    row->addWidget(deleteButton_);
    layout->addLayout(row);

    connect(addButton_, &QPushButton::clicked, this, [this] { Command(&TSignListPanel::Add); });
    connect(editButton_, &QPushButton::clicked, this, [this] { Command(&TSignListPanel::Edit); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { Command(&TSignListPanel::Delete); });
    connect(signList_, &QTreeWidget::itemDoubleClicked, this, [this] { Command(&TSignListPanel::Edit); });
}

// Runs a button's method and reports a std::exception here, because Qt does not support exceptions
// passing from a slot through its event loop.
void TSignListPanel::Command(void (TSignListPanel::*command)())
{
    try {
        (this->*command)();
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
}

QTreeWidgetItem *TSignListPanel::AddRow(const TPlayerInfo &player)
{
    auto *row = new QTreeWidgetItem({player.PlayerName, player.PlayerIP});
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // Set before the row joins the tree, so the tick raises no itemChanged. A new or reloaded row
    // starts ticked.
    row->setCheckState(0, Qt::Checked);
    signList_->addTopLevelItem(row);
    return row;
}

void TSignListPanel::LoadPlayers()
{
    players_.LoadPlayers();
    {
        // Silences the list while it is refilled. The inner scope ends the block before the Update
        // below, which then runs once for the whole list.
        const QSignalBlocker blocker(signList_);
        signList_->clear();
        for (const TPlayerInfo &player : players_.Players())
            AddRow(player);
    }
    selectAllRows_->Update();
}

QList<TPlayerInfo> TSignListPanel::TickedPlayers() const
{
    QList<TPlayerInfo> ticked;
    for (int i = 0; i < signList_->topLevelItemCount(); ++i)
        if (signList_->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << players_.Player(i);
    return ticked;
}

void TSignListPanel::Save() const { players_.SavePlayers(); }

void TSignListPanel::Add()
{
    QString name, ip;
    if (!ExecuteSendToSignPlayerInfoForm(this, name, ip))
        return;
    players_.Add({name, ip});
    Save();
    // The row is made from the last player and goes to the end of the tree, which keeps the
    // positions equal.
    QTreeWidgetItem *row = AddRow(players_.Players().last());
    signList_->setCurrentItem(row);
    selectAllRows_->Update();
}

void TSignListPanel::Edit()
{
    QTreeWidgetItem *row = signList_->currentItem();
    // The current row can be unselected, so both are tested; otherwise a row without a visible
    // selection would be edited.
    if (!row || !row->isSelected())
        return;
    const int index = signList_->indexOfTopLevelItem(row);
    QString name = players_.Player(index).PlayerName;
    QString ip = players_.Player(index).PlayerIP;
    if (!ExecuteSendToSignPlayerInfoForm(this, name, ip))
        return;
    players_.Replace(index, {name, ip});
    Save();
    // Only the texts change. The row keeps its tick and place, so the "Select All" box needs no
    // update.
    row->setText(0, name);
    row->setText(1, ip);
}

void TSignListPanel::Delete()
{
    QTreeWidgetItem *row = signList_->currentItem();
    if (!row || !row->isSelected())
        return;
    // The index must be taken while the row is still in the tree.
    players_.Delete(signList_->indexOfTopLevelItem(row));
    // Deleting the item also takes it out of the tree, so later rows move up along with their
    // players.
    delete row;
    Save();
    selectAllRows_->Update();
}

void TSignListPanel::SelectAll(bool ticked) { selectAllRows_->SelectAll(ticked); }

}  // namespace publish
