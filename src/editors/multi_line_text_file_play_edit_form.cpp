/*
 * Edits a multi-line text item whose content is either a file or typed text, together with a list
 * of screen regions. The typed text and the regions are packed as ini text into InternalText, and
 * AspectRatio records which source is chosen. The region list is the only store of the regions
 * while the dialog is open: the four boxes show the selected row and write each edit back to it.
 * Two guards, Loading() and fillingBoxes_, keep values set by code from being taken for user
 * edits.
 */
#include "editors/multi_line_text_file_play_edit_form.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/internal_inifile.h"
#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/background_panels.h"
#include "editors/default_parameter_writer.h"
#include "editors/file_name_edit_form.h"
#include "editors/media_edit_controls.h"
#include "editors/repeat_or_play_time_panels.h"
#include "editors/text_font_rows.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// The index is shared by these keys, the box names, the list columns and the label texts.
// Reordering one of them alone would store a value under the wrong key.
const char *const kRegionKeys[] = {"Left", "Top", "Width", "Height"};
const char *const kRegionBoxNames[] = {"edt6", "edt7", "edt8", "edt9"};

}  // namespace

TMultiLineTextFilePlayEditForm::TMultiLineTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::MultiLineTextFile, "Multi Line Text File...")
{
    // Must come before FileNamePanel() is used below, where the panel is placed beside its radio
    // button.
    AddFileNameField(TextFileFilter,
                     TFileNameEditForm::ppDynamic | TFileNameEditForm::ppNotify | TFileNameEditForm::ppLocal,
                     TFileRow::Placed);
    rdo1 = Named(new QRadioButton("File:", this), "rdo1");
    rdo2 = Named(new QRadioButton("Text:", this), "rdo2");
    // Both radio buttons go into the same form layout and so share a parent, which lets Qt clear
    // one when the other is checked.
    Fields()->addRow(rdo1, FileNamePanel());
    mem1 = Named(new QPlainTextEdit(this), "mem1");
    mem1->setFixedHeight(80);
    Fields()->addRow(rdo2, mem1);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt2", "cbo2"});
    outline_ = NewOutlineRow(this, "chk1", "lblOutlineColor", "cbo3");
    Fields()->addRow(outline_.Row);
    play_ = new TRepeatOrPlayTimePanels(this, Fields(), {"cbo4", "pnl1", "edt3", "pnl2", "edt4"});
    trk1 = NewSpeedBar(this, "trk1");
    Fields()->addRow(Named(new QLabel("Move Speed:", this), "lblMoveSpeed"), trk1);
    background_ = new TBackgroundPanels(this, {"cbo5", "pnl3", "cbo6", "cbo7", "pnl4", "edt5", "btn3"});
    Fields()->addRow(Named(new QLabel("Background:", this), "lblBackground"), background_->NewRow());

    auto *regions = Named(new QGroupBox("Region:", this), "grpRegion");
    auto *regionLayout = new QHBoxLayout(regions);
    lsv1 = Named(new QTreeWidget(regions), "lsv1");
    lsv1->setRootIsDecorated(false);
    lsv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsv1->setHeaderLabels({"Left", "Top", "Width", "Height"});
    for (int column = 0; column < 4; ++column)
        lsv1->header()->resizeSection(column, 80);
    // Four columns of 80 pixels and 8 more, 328 in all, so the columns fit without scrolling
    // sideways.
    lsv1->setMinimumWidth(4 * 80 + 8);
    lsv1->setFixedHeight(120);
    regionLayout->addWidget(lsv1, 1);
    auto *boxes = new QGridLayout;
    const char *const labels[] = {"Left:", "Top:", "Width:", "Height:"};
    for (int i = 0; i < 4; ++i) {
        regionBoxes_[i] = Named(new QLineEdit(regions), kRegionBoxNames[i]);
        boxes->addWidget(Named(new QLabel(labels[i], regions), (QByteArray("lbl") + kRegionBoxNames[i]).constData()),
                         i, 0);
        boxes->addWidget(regionBoxes_[i], i, 1);
        connect(regionBoxes_[i], &QLineEdit::textChanged, this, &TMultiLineTextFilePlayEditForm::RegionBoxChange);
    }
    btn1 = Named(new QPushButton("Append", regions), "btn1");
    btn2 = Named(new QPushButton("Delete", regions), "btn2");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btn1);
    buttons->addWidget(btn2);
    boxes->addLayout(buttons, 4, 0, 1, 2);
    regionLayout->addLayout(boxes);
    Body()->addWidget(regions);

    connect(mem1, &QPlainTextEdit::textChanged, this, &TMultiLineTextFilePlayEditForm::mem1Change);
    connect(lsv1, &QTreeWidget::itemSelectionChanged, this, &TMultiLineTextFilePlayEditForm::RegionSelectionChange);
    connect(btn1, &QPushButton::clicked, this, &TMultiLineTextFilePlayEditForm::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TMultiLineTextFilePlayEditForm::btn2Click);
    // No row exists yet, so this starts the boxes disabled and showing "0".
    EnableRegionBoxes();
    FinishPlayItemForm();
}

TMultiLineTextFilePlayEditForm::~TMultiLineTextFilePlayEditForm() = default;

// A changed file name selects "File:", just as typing in the memo selects "Text:".
void TMultiLineTextFilePlayEditForm::FileNameChanged(const QString &) { rdo1->setChecked(true); }

void TMultiLineTextFilePlayEditForm::mem1Change()
{
    // Loading fills the memo, which fires this handler too. Without the guard it would switch an
    // item that uses a file to "Text:" and replace its caption.
    if (Loading())
        return;
    rdo2->setChecked(true);
    SetCaptionFrom(mem1->toPlainText());
}

void TMultiLineTextFilePlayEditForm::btn1Click()
{
    auto *row = new QTreeWidgetItem(lsv1, {"0", "0", "0", "0"});
    // Selecting the new row runs EnableRegionBoxes through the selection signal, so the boxes are
    // ready for typing at once.
    lsv1->setCurrentItem(row);
    row->setSelected(true);
}

// Deleting a QTreeWidgetItem also takes it out of its list, and with no current row the pointer is
// null and nothing happens.
void TMultiLineTextFilePlayEditForm::btn2Click() { delete lsv1->currentItem(); }

void TMultiLineTextFilePlayEditForm::RegionSelectionChange() { EnableRegionBoxes(); }

void TMultiLineTextFilePlayEditForm::EnableRegionBoxes()
{
    const QList<QTreeWidgetItem *> selected = lsv1->selectedItems();
    QTreeWidgetItem *row = selected.isEmpty() ? nullptr : selected.first();
    // Setting a box fires RegionBoxChange, which copies all four boxes into the selected row.
    // Moving from a row 10, 20, 30, 40 to a row 1, 2, 3, 4 would, after the first box, overwrite
    // the new row with 1, 20, 30, 40 before its other values are read. The flag blocks that.
    fillingBoxes_ = true;
    for (int i = 0; i < 4; ++i) {
        regionBoxes_[i]->setEnabled(row != nullptr);
        regionBoxes_[i]->setText(row ? row->text(i) : QStringLiteral("0"));
    }
    fillingBoxes_ = false;
}

void TMultiLineTextFilePlayEditForm::RegionBoxChange()
{
    const QList<QTreeWidgetItem *> selected = lsv1->selectedItems();
    // With no selected row there is nowhere to write, and while the boxes are being filled they
    // still hold values of two rows.
    if (fillingBoxes_ || selected.isEmpty())
        return;
    for (int i = 0; i < 4; ++i)
        selected.first()->setText(i, regionBoxes_[i]->text());
}

void TMultiLineTextFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    (item.AspectRatio() == 1 ? rdo2 : rdo1)->setChecked(true);
    // Loading keeps the typed text even for an item that uses a file, so switching to "Text:"
    // brings it back.
    mem1->setPlainText(settings.ReadString("General", "Text", QString()));
    font_->LoadItem(item);
    outline_.Load(item);
    play_->LoadItem(item);
    trk1->setValue(item.MoveSpeed());
    background_->LoadItem(item);
    // Empties the list first, so that loading again does not append a second set of regions.
    lsv1->clear();
    // A missing count reads as 0 and leaves the list empty. A count of 2 reads sections "Region0"
    // and "Region1", with "0" for each missing key.
    const int count = settings.ReadInteger("Region", "Count", 0);
    for (int i = 0; i < count; ++i) {
        QStringList values;
        for (const char *key : kRegionKeys)
            values.append(settings.ReadString(QStringLiteral("Region%1").arg(i), key, QStringLiteral("0")));
        // The list given as parent takes ownership of the row, so the pointer need not be kept.
        new QTreeWidgetItem(lsv1, values);
    }
    EnableRegionBoxes();
}

// Stores the choice of source along with the name. AspectRatio 1 means typed text and clears the
// file name; 0 means a file, whose name the base class saves. LoadKindValues treats every value
// other than 1 as a file.
void TMultiLineTextFilePlayEditForm::SaveFileName(model::TPlayItem &item) const
{
    if (rdo2->isChecked()) {
        item.SetAspectRatio(1);
        item.SetFileName(QString());
    } else {
        item.SetAspectRatio(0);
        TCustomPlayItemEditForm::SaveFileName(item);
    }
}

void TMultiLineTextFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    core::TInternalInifile settings;
    settings.WriteString("General", "Text", mem1->toPlainText());
    // The count must match the numbered sections that follow, since loading reads exactly that
    // many. The cells are written as the text they show, without conversion to numbers.
    settings.WriteInteger("Region", "Count", lsv1->topLevelItemCount());
    for (int i = 0; i < lsv1->topLevelItemCount(); ++i)
        for (int key = 0; key < 4; ++key)
            settings.WriteString(QStringLiteral("Region%1").arg(i), kRegionKeys[key],
                                 lsv1->topLevelItem(i)->text(key));
    item.SetInternalText(settings.GetText());
    font_->SaveItem(item);
    outline_.Save(item);
    play_->SaveItem(item);
    item.SetMoveSpeed(trk1->value());
    background_->SaveItem(item);
}

// Typed text, regions and the choice of source are not written; they stay with the item.
void TMultiLineTextFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    outline_.WriteDefaults(writer);
    play_->WriteDefaults(writer);
    writer.Integer("MoveSpeed", trk1->value());
    background_->WriteDefaults(writer);
}

}  // namespace editors
