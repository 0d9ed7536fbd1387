// The sign list of the two send-to-sign dialogs: the signs of players.ini
// (TPlayerList) as rows with ticks ("Sign Name", "IP"), "Select All" and the
// buttons "Add", "Edit" and "Delete". Every row is ticked after loading.
// "Add" and "Edit" (or a double click) open "Sign..."; "Delete" removes the
// selected sign at once; each change saves the whole list. "Select All" ticks
// or unticks every row; a row's tick sets it to checked when all rows are
// ticked (also with no row), unchecked when none is, partly otherwise,
// without ticking rows in turn. A failure to save goes to the application's
// exception handler. Needs AppDataUtility.
#pragma once

#include <QWidget>

#include "publish/player/player_list.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace publish {

class TSelectAllBox;

class TSignListPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSignListPanel(QWidget *parent = nullptr);

    // Reloads the list from players.ini and shows it, every row ticked.
    void LoadPlayers();
    // The ticked signs in list order.
    QList<TPlayerInfo> TickedPlayers() const;

    void Add();
    void Edit();
    void Delete();
    void SelectAll(bool ticked);

    const TPlayerList &Players() const { return players_; }
    QTreeWidget *SignList() const { return signList_; }
    QCheckBox *SelectAllBox() const { return selectAll_; }
    QPushButton *AddButton() const { return addButton_; }
    QPushButton *EditButton() const { return editButton_; }
    QPushButton *DeleteButton() const { return deleteButton_; }

private:
    QTreeWidgetItem *AddRow(const TPlayerInfo &player);
    void Save() const;
    // Runs a command of the panel's buttons, handing a failure on.
    void Command(void (TSignListPanel::*command)());

    TPlayerList players_;
    QTreeWidget *signList_ = nullptr;
    QCheckBox *selectAll_ = nullptr;
    TSelectAllBox *selectAllRows_ = nullptr;
    QPushButton *addButton_ = nullptr;
    QPushButton *editButton_ = nullptr;
    QPushButton *deleteButton_ = nullptr;
};

}  // namespace publish
