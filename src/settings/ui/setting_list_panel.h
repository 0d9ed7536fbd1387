// The list pattern of the list kinds' windows: a report-style list of the
// document's entries (read-only, grid lines, whole rows, the selection kept
// visible), an editor area for the selected entry and the buttons "Add Item"
// and "Delete Item". Rows follow the document's order, so a row's index is
// its entry's index. The panel holds no entry data: it asks its kind.
//  - Reload refills the list; an empty list shows no entry (OnSelect(-1)),
//    otherwise the first row is selected, which shows its entry.
//  - Selecting a row calls OnSelect(row), losing the selection OnSelect(-1).
//  - "Add Item" calls AddNewItem, appends the new entry's row and selects it;
//    "Delete Item" deletes the selected entry and its row (nothing without a
//    selection).
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace settings::ui {

class TSettingListPanel : public QWidget {
public:
    // listName: the list's object name ("lsv1"); the last column fills the rest.
    TSettingListPanel(const QString &listName, const QStringList &columns, const QList<int> &widths,
                      QWidget *parent);

    QTreeWidget *List() const { return list_; }
    // The kind puts its editors here, above the two buttons.
    QVBoxLayout *EditorLayout() const { return editorLayout_; }
    QWidget *EditorArea() const { return editorArea_; }
    // The kind's editors take the area's whole height above the buttons.
    void FillEditorArea();

    std::function<int()> ItemCount;
    std::function<QStringList(int)> RowTexts;
    std::function<void(int)> OnSelect;
    std::function<void()> AddNewItem;
    std::function<void(int)> DeleteItem;

    void Reload();
    // The selected row, -1 for none.
    int Selected() const;
    void RefreshRow(int row);

private:
    void SelectionChanged();
    void Add();
    void Delete();

    QTreeWidget *list_;
    QWidget *editorArea_;
    QVBoxLayout *areaLayout_;
    QVBoxLayout *editorLayout_;
    QPushButton *addButton_;
    QPushButton *deleteButton_;
};

}  // namespace settings::ui
