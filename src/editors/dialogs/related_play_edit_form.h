// "Related Play...": the related window (cbo1: entry 0 none, entry i + 1
// window i of the program, "Window A (left,top,width,height)") and the
// related items (lsv1, one row each: caption, type text, file name), which
// the dialog edits as its own deep copies. "New" (btn1) pops up one entry
// per kind; a new item gets its kind's defaults, then its own dialog (no
// owner, the related window), and is added only on OK. "Edit", "Delete",
// "Move Up" and "Move Down" act on the selected row. Choosing no window
// frees every item and disables the list and its buttons.
//
// On OK the caller's index and list are replaced (the list then owns the
// items). Confirmed with no window entry chosen (a stored index that names
// no window), the index it was opened with stays, so -1 is never stored.
#pragma once

#include "core/ui/custom_edit_form.h"
#include "model/play_item_type.h"
#include "model/play_list_edit_dialogs.h"

class QComboBox;
class QMenu;
class QPushButton;
class QTableWidget;

namespace editors {

class TRelatedPlayEditForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    explicit TRelatedPlayEditForm(model::TWindowItem *window, QWidget *parent = nullptr);
    ~TRelatedPlayEditForm() override;

    void FillWindowList();
    model::TWindowItem *GetRelatedWindow() const;
    void EnableItemControls(bool enabled);
    void LoadRelatedPlays(int index, const model::TPlayItemCopies &plays);
    void SaveRelatedPlays(int &index, model::TPlayItemCopies &plays);
    QString GetPlayItemTypeText(std::uint8_t code) const;

    // The "New" entries' work: a new item of the kind, added on OK.
    void NewPlay(model::TPlayItemType kind);
    void EditSelectedPlay();
    void DeleteSelectedPlay();
    void MoveSelectedPlay(int step);

    void cbo1Change();
    void btn1Click();
    void btn2Click() { EditSelectedPlay(); }
    void btn3Click() { DeleteSelectedPlay(); }
    void btn4Click() { MoveSelectedPlay(-1); }
    void btn5Click() { MoveSelectedPlay(1); }

    const model::TPlayItemCopies &Plays() const { return plays_; }
    QMenu *KindMenu() const { return kindMenu_; }

private:
    void AddRow(const model::TPlayItem &play);
    void FillRow(int row, const model::TPlayItem &play);
    int SelectedRow() const;
    void TranslateColumns();

    model::TWindowItem *window_;
    model::TPlayItemCopies plays_;
    int loadedIndex_ = 0;
    QComboBox *windowBox_;
    QTableWidget *playList_;
    QPushButton *newButton_;
    QPushButton *editButton_;
    QPushButton *deleteButton_;
    QPushButton *moveUpButton_;
    QPushButton *moveDownButton_;
    QMenu *kindMenu_;
    QStringList columns_;
};

// True on OK, when index and list hold the edited ones. The dialog has no
// owner of its own; it stands over the active window.
bool ExecuteRelatedPlayEditForm(QObject *owner, model::TWindowItem *window, int &index,
                                model::TPlayItemCopies &plays);

}  // namespace editors
