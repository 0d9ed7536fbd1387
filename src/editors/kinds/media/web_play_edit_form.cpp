/*
 * Edits a web item that shows either an address or a list of local files, one of which can be
 * marked as the default. SetWebMode is the one place that switches between the two, setting
 * radios, enabling and colours together; the radio clicks and loading go through it. The table
 * itself is the only store of the files and of the mark, which is plain text in the first column.
 * Saving reads both back from the rows and writes address and files whatever the mode, so
 * switching modes loses neither.
 */
#include "editors/kinds/media/web_play_edit_form.h"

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
#include "editors/controls/media_edit_controls.h"
#include "editors/default_parameter_writer.h"
#include "editors/kinds/media/web_local_files.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// These modes are stored in the item's AspectRatio.
constexpr int kAddressMode = 0;
constexpr int kLocalFilesMode = 1;
constexpr int kMarkColumn = 0;
constexpr int kNameColumn = 1;

}  // namespace

TWebPlayEditForm::TWebPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Web, "Web...")
{
    urlRadio_ = Named(new QRadioButton("URL:", this), "rdo1");
    urlEdit_ = Named(new QLineEdit(this), "edt2");
    localFilesRadio_ = Named(new QRadioButton("Local Files:", this), "rdo2");
    columns_ = QStringList{QString(), "File Name"};
    localFileList_ = Named(new QTableWidget(0, 2, this), "lsv1");
    // This also creates the header items that TranslateColumns later changes without a null check.
    localFileList_->setHorizontalHeaderLabels(columns_);
    localFileList_->setColumnWidth(kMarkColumn, 20);
    localFileList_->horizontalHeader()->setStretchLastSection(true);
    localFileList_->verticalHeader()->hide();
    localFileList_->setShowGrid(true);
    localFileList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    localFileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    localFileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addButton_ = Named(new QPushButton("Add", this), "btn1");
    removeButton_ = Named(new QPushButton("Remove", this), "btn2");
    setDefaultButton_ = Named(new QPushButton("Set Default", this), "btn3");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");

    auto *files = new QGridLayout;
    files->addWidget(localFileList_, 0, 0, 4, 1);
    int row = 0;
    for (QPushButton *button : {addButton_, removeButton_, setDefaultButton_}) {
        // An auto-default button in a dialog can be pressed by Enter typed in another field, which
        // would open the file chooser or alter the list.
        button->setAutoDefault(false);
        files->addWidget(button, row++, 1);
    }
    // The table spans four rows and the buttons fill the first three; the stretch in the last one
    // takes the spare height and keeps the buttons together at the top.
    files->setRowStretch(3, 1);
    Fields()->addRow(urlRadio_, urlEdit_);
    Fields()->addRow(localFilesRadio_, files);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl2"), stayTimeEdit_);

    // clicked comes only from the user, not from setChecked, so SetWebMode can tick the radios
    // without calling itself again.
    connect(urlRadio_, &QRadioButton::clicked, this, &TWebPlayEditForm::rdo1Click);
    connect(localFilesRadio_, &QRadioButton::clicked, this, &TWebPlayEditForm::rdo2Click);
    connect(addButton_, &QPushButton::clicked, this, &TWebPlayEditForm::btn1Click);
    connect(removeButton_, &QPushButton::clicked, this, &TWebPlayEditForm::btn2Click);
    connect(setDefaultButton_, &QPushButton::clicked, this, &TWebPlayEditForm::btn3Click);
    connect(localFileList_, &QTableWidget::cellDoubleClicked, this, &TWebPlayEditForm::lsv1DblClick);
    setMinimumSize(431, 284);
    FinishPlayItemForm();
    // The column titles are looked up again after each language change, and once right below for
    // the first display.
    FormTranslator().AfterLanguageChange = [this] { TranslateColumns(); };
    TranslateColumns();
    SetWebMode(kAddressMode);
}

// columns_ keeps the untranslated titles, so each lookup starts from them and not from an earlier
// translation. The keys are lsv1.Columns[0] and lsv1.Columns[1].
void TWebPlayEditForm::TranslateColumns()
{
    for (int i = 0; i < columns_.size(); ++i)
        localFileList_->horizontalHeaderItem(i)->setText(FormTranslator().Translator().Lookup(
            QStringLiteral("lsv1.Columns[%1]").arg(i), columns_[i]));
}

// A mode other than 0 or 1 can arrive from a stored item: it clears both radios, leaves the
// address field enabled and disables the list and its buttons.
void TWebPlayEditForm::SetWebMode(int mode)
{
    const bool address = mode == kAddressMode;
    const bool local = mode == kLocalFilesMode;
    if (address)
        urlRadio_->setChecked(true);
    else if (local)
        localFilesRadio_->setChecked(true);
    else
        ClearRadios({urlRadio_, localFilesRadio_});
    urlEdit_->setEnabled(!local);
    for (QWidget *control : {static_cast<QWidget *>(localFileList_), static_cast<QWidget *>(addButton_),
                             static_cast<QWidget *>(removeButton_), static_cast<QWidget *>(setDefaultButton_)})
        control->setEnabled(local);
    // An unknown mode leaves the field colours as they were.
    if (address || local) {
        core::SetFieldColor(urlEdit_, address);
        core::SetFieldColor(localFileList_, local);
    }
}

void TWebPlayEditForm::rdo1Click() { SetWebMode(kAddressMode); }

void TWebPlayEditForm::rdo2Click() { SetWebMode(kLocalFilesMode); }

// Both cells always get an item, even for an empty mark; MarkRow, saving and the buttons use
// item() without a null check.
void TWebPlayEditForm::AddRow(const QString &fileName, bool marked)
{
    const int row = localFileList_->rowCount();
    localFileList_->insertRow(row);
    localFileList_->setItem(row, kMarkColumn, new QTableWidgetItem(marked ? DefaultMark : QString()));
    localFileList_->setItem(row, kNameColumn, new QTableWidgetItem(fileName));
}

// Rewrites the mark of each row, so at most one row carries it afterwards.
void TWebPlayEditForm::MarkRow(int row)
{
    for (int i = 0; i < localFileList_->rowCount(); ++i)
        localFileList_->item(i, kMarkColumn)->setText(i == row ? DefaultMark : QString());
}

void TWebPlayEditForm::btn1Click()
{
    QStringList fileNames;
    if (!core::Choosers().ChooseOpenFiles(this, fileNames))
        return;
    // The row count is tested anew for each file: three files added to an empty list mark only the
    // first, and files added to a filled list get no mark.
    for (const QString &fileName : fileNames)
        AddRow(fileName, localFileList_->rowCount() == 0);
}

void TWebPlayEditForm::btn2Click()
{
    const int row = localFileList_->currentRow();
    // The current row can outlast its selection, so the row must also be selected. Removing the
    // marked row passes the mark to no other row.
    if (row >= 0 && localFileList_->item(row, kMarkColumn)->isSelected())
        localFileList_->removeRow(row);
}

void TWebPlayEditForm::btn3Click()
{
    const int row = localFileList_->currentRow();
    if (row >= 0 && localFileList_->item(row, kMarkColumn)->isSelected())
        MarkRow(row);
}

// Double-clicking a row selects it first, so the button's handler finds it.
void TWebPlayEditForm::lsv1DblClick() { btn3Click(); }

void TWebPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    urlEdit_->setText(item.FileName());
    localFileList_->setRowCount(0);
    const QStringList names = TWebLocalFiles::Split(item.InternalText());
    // Orientation is the index of the default file; a value outside the list, such as -1, marks no
    // row.
    for (int i = 0; i < names.size(); ++i)
        AddRow(names[i], i == item.Orientation());
    SetWebMode(item.AspectRatio());
    stayTimeEdit_->SetSeconds(item.StayTime());
}

void TWebPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(urlEdit_->text());
    item.SetAspectRatio(urlRadio_->isChecked() ? kAddressMode : kLocalFilesMode);
    // Stays -1 when no row is marked, which marks nothing on the next load.
    int marked = -1;
    QStringList names;
    for (int i = 0; i < localFileList_->rowCount(); ++i) {
        if (localFileList_->item(i, kMarkColumn)->text() == DefaultMark)
            marked = i;
        names << localFileList_->item(i, kNameColumn)->text();
    }
    item.SetOrientation(marked);
    item.SetInternalText(TWebLocalFiles::Join(names));
    item.SetStayTime(stayTimeEdit_->Seconds());
}

// The address and the files belong to the single item; only the stay time is written as a default
// here.
void TWebPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
}

}  // namespace editors
