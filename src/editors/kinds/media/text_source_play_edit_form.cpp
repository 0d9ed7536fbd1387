/*
 * Lets the user pick between a text file and typed text, and keeps the two radios in step with
 * whichever input was edited last. LoadSource restores the choice and the memo, while saving is
 * split: SaveFileName stores the choice with the file name, and SaveText stores the memo. A
 * derived form calls AddSourceRows while laying out its rows, and SaveText from its own saving.
 */
#include "editors/kinds/media/text_source_play_edit_form.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "editors/controls/file_name_edit_form.h"
#include "editors/controls/memo_text.h"
#include "core/ui/named.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

constexpr std::uint8_t kFromFile = 0;
constexpr std::uint8_t kTypedText = 1;
const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

TTextSourcePlayEditForm::TTextSourcePlayEditForm(QWidget *owner, model::TWindowItem *window,
                                                 model::TPlayItemType kind, const QString &title)
    : TCustomPlayItemEditForm(owner, window, kind, title)
{
    AddFileNameField("Text Files (*.txt)|*.txt|All Files|*.*",
                     TFileNameEditForm::ppDynamic | TFileNameEditForm::ppNotify | TFileNameEditForm::ppLocal,
                     TFileRow::Placed);
    fileRadio_ = Named(new QRadioButton("File:", this), "rdo1");
    fileRadio_->setChecked(true);
    textRadio_ = Named(new QRadioButton("Text:", this), "rdo2");
    textMemo_ = Named(new QPlainTextEdit(this), "mem1");
    textMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(textMemo_, &QPlainTextEdit::textChanged, this, &TTextSourcePlayEditForm::mem1Change);
}

void TTextSourcePlayEditForm::AddSourceRows()
{
    // Both radios go into the same form layout and so share a parent, which is what makes checking
    // one clear the other.
    Fields()->addRow(fileRadio_, FileNamePanel());
    Fields()->addRow(textRadio_, textMemo_);
}

void TTextSourcePlayEditForm::mem1Change()
{
    // Setting the memo's text emits textChanged too; without this test, loading an item that uses
    // a file would tick "Text:".
    if (Loading())
        return;
    textRadio_->setChecked(true);
    SetCaptionFrom(MemoText(textMemo_));
}

void TTextSourcePlayEditForm::FileNameChanged(const QString &) { fileRadio_->setChecked(true); }

// AspectRatio holds the source for these kinds: 1 ticks "Text:", any other value "File:". The
// replacement works on a copy, as replace changes the string it is called on.
void TTextSourcePlayEditForm::LoadSource(const model::TPlayItem &item)
{
    (item.AspectRatio() == kTypedText ? textRadio_ : fileRadio_)->setChecked(true);
    textMemo_->setPlainText(QString(item.InternalText()).replace(kLineBreak, QStringLiteral("\n")));
}

void TTextSourcePlayEditForm::SaveFileName(model::TPlayItem &item) const
{
    if (fileRadio_->isChecked()) {
        item.SetAspectRatio(kFromFile);
        TCustomPlayItemEditForm::SaveFileName(item);
    } else {
        // The inherited saving is skipped here, so a path left in the field does not reach the
        // item.
        item.SetAspectRatio(kTypedText);
        item.SetFileName(QString());
    }
}

void TTextSourcePlayEditForm::SaveText(model::TPlayItem &item) const { item.SetInternalText(MemoText(textMemo_)); }

}  // namespace editors
