// "Web..." (kind 8): caption, "URL:" with the address as typed (FileName,
// AspectRatio 0) or "Local Files:" with a list of files (InternalText, in
// the TWebLocalFiles form, AspectRatio 1) of which the row marked "*" is
// opened first (Orientation, -1 for none), and a masked stay time
// (StayTime). The address never sets the caption and is kept in local-files
// mode. "Add" appends the chosen files and marks a row only when it lands
// first in an empty list; "Remove" deletes the selected row and marks no
// other; "Set Default" or a double click marks the selected row alone.
// Defaults: "StayTime".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace core {
class TTimeEdit;
}

namespace editors {


class TWebPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    static inline const QString DefaultMark = QStringLiteral("*");

    TWebPlayEditForm(QWidget *owner, model::TWindowItem *window);

    // 0 the address, 1 the local files; any other mode ticks neither button,
    // leaves the address enabled and the list off, and keeps the colours.
    void SetWebMode(int mode);

    void rdo1Click();
    void rdo2Click();
    void btn1Click();
    void btn2Click();
    void btn3Click();
    void lsv1DblClick();

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    void AddRow(const QString &fileName, bool marked);
    void MarkRow(int row);
    void TranslateColumns();

    QRadioButton *urlRadio_;
    QLineEdit *urlEdit_;
    QRadioButton *localFilesRadio_;
    QTableWidget *localFileList_;
    QPushButton *addButton_;
    QPushButton *removeButton_;
    QPushButton *setDefaultButton_;
    core::TTimeEdit *stayTimeEdit_;
    QStringList columns_;
};

}  // namespace editors
