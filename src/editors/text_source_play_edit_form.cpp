/*
 * Common base for item forms whose text comes either from a file or from a memo. Two radio buttons
 * hold the choice, and editing either source selects its button. A derived form calls
 * AddSourceRows while it builds its layout, then LoadSource and SaveText from its own load and
 * save methods. The choice itself is written by SaveFileName.
 */
#include "editors/text_source_play_edit_form.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "core/ui/named.h"
#include "editors/file_name_edit_form.h"
#include "editors/memo_text.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// Stored in the item's AspectRatio field, which for these forms tells where the text comes from.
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
    rdo1 = Named(new QRadioButton("File:", this), "rdo1");
    rdo1->setChecked(true);
    rdo2 = Named(new QRadioButton("Text:", this), "rdo2");
    mem1 = Named(new QPlainTextEdit(this), "mem1");
    mem1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(mem1, &QPlainTextEdit::textChanged, this, &TTextSourcePlayEditForm::mem1Change);
}

// Each radio button takes the place of the row's label, in front of the field it selects.
void TTextSourcePlayEditForm::AddSourceRows()
{
    Fields()->addRow(rdo1, FileNamePanel());
    Fields()->addRow(rdo2, mem1);
}

void TTextSourcePlayEditForm::mem1Change()
{
    // Filling the memo in LoadSource also emits textChanged. Without this test, loading an item
    // that uses a file would switch it to "Text:" and replace its caption.
    if (Loading())
        return;
    rdo2->setChecked(true);
    SetCaptionFrom(MemoText(mem1));
}

void TTextSourcePlayEditForm::FileNameChanged(const QString &) { rdo1->setChecked(true); }

// Any stored value but 1 selects the file. The item separates lines with CR LF and the memo is
// given LF; replace works in place, so it runs on a copy of the item's text.
void TTextSourcePlayEditForm::LoadSource(const model::TPlayItem &item)
{
    (item.AspectRatio() == kTypedText ? rdo2 : rdo1)->setChecked(true);
    mem1->setPlainText(QString(item.InternalText()).replace(kLineBreak, QStringLiteral("\n")));
}

// In text mode the file name is cleared, so the item keeps no path that it does not use. The
// reverse does not hold: SaveText stores the memo in both modes.
void TTextSourcePlayEditForm::SaveFileName(model::TPlayItem &item) const
{
    if (rdo1->isChecked()) {
        item.SetAspectRatio(kFromFile);
        TCustomPlayItemEditForm::SaveFileName(item);
    } else {
        item.SetAspectRatio(kTypedText);
        item.SetFileName(QString());
    }
}

void TTextSourcePlayEditForm::SaveText(model::TPlayItem &item) const { item.SetInternalText(MemoText(mem1)); }

}  // namespace editors
