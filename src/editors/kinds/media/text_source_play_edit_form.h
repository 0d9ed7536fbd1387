// What the text-file and subtitle dialogs share: the text comes from a file
// ("File:", AspectRatio 0, the file-name field with the text filter and all
// three prefixes) or is typed ("Text:", AspectRatio 1, the memo mem1). The
// memo is kept in InternalText in both modes, with CR LF line breaks; in
// "Text:" mode FileName is saved empty and the field is not checked.
// Unless loading, choosing a file ticks "File:" (the caption follows the
// file name), and typing in the memo ticks "Text:" and makes the caption
// the first 50 characters of the memo. The file name loads before the
// caption. The kinds lay out the rows (SourceRows) and finish the form.
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QPlainTextEdit;
class QRadioButton;

namespace editors {

class TTextSourcePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    void mem1Change();

protected:
    TTextSourcePlayEditForm(QWidget *owner, model::TWindowItem *window, model::TPlayItemType kind,
                            const QString &title);

    // The "File:" and "Text:" rows of the "Info:" group.
    void AddSourceRows();
    // The source and the memo.
    void LoadSource(const model::TPlayItem &item);
    // InternalText := the memo.
    void SaveText(model::TPlayItem &item) const;

    void SaveFileName(model::TPlayItem &item) const override;
    void FileNameChanged(const QString &name) override;

private:
    QRadioButton *fileRadio_;
    QRadioButton *textRadio_;
    QPlainTextEdit *textMemo_;
};

}  // namespace editors
