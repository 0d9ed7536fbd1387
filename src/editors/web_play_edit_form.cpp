/*
 * Edits a web item that shows either one address or a list of local files, one of which can be
 * marked as the default. SetWebMode is the single place that matches the radio buttons and the
 * enabled fields to the mode. The default is held as a mark in the table row itself, so it moves
 * with its row when others are removed, and it becomes an index again on saving. The item keeps
 * the mode in AspectRatio, that index in Orientation and the joined names in InternalText.
 */
#include "editors/web_play_edit_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ui/editor_choosers.h"
#include "core/ui/field_color.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/media_edit_controls.h"
#include "editors/web_local_files.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// The first two are the stored mode values, the last two the columns of the file table.
constexpr int kAddressMode = 0;
constexpr int kLocalFilesMode = 1;
constexpr int kMarkColumn = 0;
constexpr int kNameColumn = 1;

}  // namespace

TWebPlayEditForm::TWebPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Web, "Web...")
{
    rdo1 = Named(new QRadioButton("URL:", this), "rdo1");
    edt2 = Named(new QLineEdit(this), "edt2");
    rdo2 = Named(new QRadioButton("Local Files:", this), "rdo2");
    // The untranslated captions are kept, because TranslateColumns needs them as fallback at each
    // change of language.
    columns_ = QStringList{QString(), "File Name"};
    lsv1 = Named(new QTableWidget(0, 2, this), "lsv1");
    // This call creates the header items. TranslateColumns uses them without a null test, so it
    // must not run earlier.
    lsv1->setHorizontalHeaderLabels(columns_);
    lsv1->setColumnWidth(kMarkColumn, 20);
    lsv1->horizontalHeader()->setStretchLastSection(true);
    lsv1->verticalHeader()->hide();
    lsv1->setShowGrid(true);
    lsv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsv1->setSelectionMode(QAbstractItemView::SingleSelection);
    lsv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btn1 = Named(new QPushButton("Add", this), "btn1");
    btn2 = Named(new QPushButton("Remove", this), "btn2");
    btn3 = Named(new QPushButton("Set Default", this), "btn3");
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");

    auto *files = new QGridLayout;
    files->addWidget(lsv1, 0, 0, 4, 1);
    int row = 0;
    for (QPushButton *button : {btn1, btn2, btn3}) {
        // In a dialog, push buttons are auto-default, and Enter in the address field could
        // otherwise press "Add".
        button->setAutoDefault(false);
        files->addWidget(button, row++, 1);
    }
    // The table spans rows 0 to 3 and the buttons fill 0 to 2. The empty row 3 takes the spare
    // height and keeps the buttons together at the top.
    files->setRowStretch(3, 1);
    Fields()->addRow(rdo1, edt2);
    Fields()->addRow(rdo2, files);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl2"), edt3);

    // clicked comes from the user, not from setChecked, so SetWebMode can check the buttons
    // without being called again.
    connect(rdo1, &QRadioButton::clicked, this, &TWebPlayEditForm::rdo1Click);
    connect(rdo2, &QRadioButton::clicked, this, &TWebPlayEditForm::rdo2Click);
    connect(btn1, &QPushButton::clicked, this, &TWebPlayEditForm::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TWebPlayEditForm::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TWebPlayEditForm::btn3Click);
    connect(lsv1, &QTableWidget::cellDoubleClicked, this, &TWebPlayEditForm::lsv1DblClick);
    setMinimumSize(431, 284);
    FinishPlayItemForm();
    FormTranslator().AfterLanguageChange = [this] { TranslateColumns(); };
    TranslateColumns();
    SetWebMode(kAddressMode);
}

// Looks up "lsv1.Columns[0]" and "lsv1.Columns[1]" and passes the original caption as the fallback
// for each.
void TWebPlayEditForm::TranslateColumns()
{
    for (int i = 0; i < columns_.size(); ++i)
        lsv1->horizontalHeaderItem(i)->setText(FormTranslator().Translator().Lookup(
            QStringLiteral("lsv1.Columns[%1]").arg(i), columns_[i]));
}

// Applies a mode to the whole form. A value other than 0 or 1, which may come from a loaded item,
// clears both buttons, leaves the address field enabled and the list disabled, and keeps the field
// colours as they were. ClearRadios is needed because exclusive radio buttons cannot simply be
// unchecked one by one.
void TWebPlayEditForm::SetWebMode(int mode)
{
    const bool address = mode == kAddressMode;
    const bool local = mode == kLocalFilesMode;
    if (address)
        rdo1->setChecked(true);
    else if (local)
        rdo2->setChecked(true);
    else
        ClearRadios({rdo1, rdo2});
    edt2->setEnabled(!local);
    for (QWidget *control : {static_cast<QWidget *>(lsv1), static_cast<QWidget *>(btn1),
                             static_cast<QWidget *>(btn2), static_cast<QWidget *>(btn3)})
        control->setEnabled(local);
    if (address || local) {
        core::SetFieldColor(edt2, address);
        core::SetFieldColor(lsv1, local);
    }
}

void TWebPlayEditForm::rdo1Click() { SetWebMode(kAddressMode); }

void TWebPlayEditForm::rdo2Click() { SetWebMode(kLocalFilesMode); }

// Appends a row and fills both columns even when there is no mark, since the other methods use
// item() without a null test. The table takes ownership of the new items.
void TWebPlayEditForm::AddRow(const QString &fileName, bool marked)
{
    const int row = lsv1->rowCount();
    lsv1->insertRow(row);
    lsv1->setItem(row, kMarkColumn, new QTableWidgetItem(marked ? DefaultMark : QString()));
    lsv1->setItem(row, kNameColumn, new QTableWidgetItem(fileName));
}

// Rewrites the mark of each row, so the old default loses it in the same pass and at most one row
// stays marked.
void TWebPlayEditForm::MarkRow(int row)
{
    for (int i = 0; i < lsv1->rowCount(); ++i)
        lsv1->item(i, kMarkColumn)->setText(i == row ? DefaultMark : QString());
}

void TWebPlayEditForm::btn1Click()
{
    QStringList fileNames;
    if (!core::Choosers().ChooseOpenFiles(this, fileNames))
        return;
    // The row count is read anew for each file, so just the first file added to an empty table
    // becomes the default. Adding a, b and c to an empty list marks a; adding them to a filled one
    // marks none of them.
    for (const QString &fileName : fileNames)
        AddRow(fileName, lsv1->rowCount() == 0);
}

void TWebPlayEditForm::btn2Click()
{
    const int row = lsv1->currentRow();
    // A row can be current without being selected, so both are tested. Removing the marked row
    // leaves no default, and the item is then saved with -1.
    if (row >= 0 && lsv1->item(row, kMarkColumn)->isSelected())
        lsv1->removeRow(row);
}

void TWebPlayEditForm::btn3Click()
{
    const int row = lsv1->currentRow();
    if (row >= 0 && lsv1->item(row, kMarkColumn)->isSelected())
        MarkRow(row);
}

// Double-clicking a row works like selecting it and pressing "Set Default".
void TWebPlayEditForm::lsv1DblClick() { btn3Click(); }

void TWebPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    edt2->setText(item.FileName());
    // AddRow appends, so the rows of an earlier load have to go first.
    lsv1->setRowCount(0);
    const QStringList names = TWebLocalFiles::Split(item.InternalText());
    // The stored index is compared with each position; -1 or an index past the end leaves the list
    // unmarked.
    for (int i = 0; i < names.size(); ++i)
        AddRow(names[i], i == item.Orientation());
    SetWebMode(item.AspectRatio());
    edt3->SetSeconds(item.StayTime());
}

void TWebPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(edt2->text());
    item.SetAspectRatio(rdo1->isChecked() ? kAddressMode : kLocalFilesMode);
    // Stays -1 when no row is marked. With rows a, b and c and the mark on b, the loop ends with
    // 1.
    int marked = -1;
    QStringList names;
    for (int i = 0; i < lsv1->rowCount(); ++i) {
        if (lsv1->item(i, kMarkColumn)->text() == DefaultMark)
            marked = i;
        names << lsv1->item(i, kNameColumn)->text();
    }
    item.SetOrientation(marked);
    // The address and the file list are saved in both modes, so the source not in use is still
    // there when the item is edited again.
    item.SetInternalText(TWebLocalFiles::Join(names));
    item.SetStayTime(edt3->Seconds());
}

// The stay time is the one default written; address and files are left out.
void TWebPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("StayTime", edt3->Seconds());
}

}  // namespace editors
