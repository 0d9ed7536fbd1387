/*
 * Builds the dialog of a multi-line text item and moves its values between the controls and the
 * item. The constructor lays out the rows and connects the signals, LoadKindValues fills the
 * controls, and SaveFileName and SaveKindValues write them back. The region rows hold the
 * rectangles as text, and the four boxes show the selected row: a selection change copies the row
 * to the boxes, an edit copies the boxes to the row, and fillingBoxes_ keeps the first from
 * setting off the second.
 */
#include "editors/kinds/multi_line_text_file_play_edit_form.h"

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
#include "editors/controls/background_panels.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/controls/repeat_or_play_time_panels.h"
#include "editors/controls/text_font_rows.h"
#include "editors/default_parameter_writer.h"
#include "model/multi_line_text_settings.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

namespace ms = model::multilinesettings;

// Index i must mean the same side everywhere: box i, list column i and ms::kRegionRectangle[i], in
// the order left, top, width, height.
const char *const kRegionBoxNames[] = {"edt6", "edt7", "edt8", "edt9"};

}  // namespace

TMultiLineTextFilePlayEditForm::TMultiLineTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::MultiLineTextFile, "Multi Line Text File...")
{
    AddFileNameField(TextFileFilter,
                     TFileNameEditForm::ppDynamic | TFileNameEditForm::ppNotify | TFileNameEditForm::ppLocal,
                     TFileRow::Placed);
    // Both buttons get the same parent, so Qt's auto-exclusive rule unticks one when the other is
    // ticked. FileNameChanged and TextChange rely on this.
    fileRadio_ = Named(new QRadioButton("File:", this), "rdo1");
    textRadio_ = Named(new QRadioButton("Text:", this), "rdo2");
    Fields()->addRow(fileRadio_, FileNamePanel());
    textMemo_ = Named(new QPlainTextEdit(this), "mem1");
    textMemo_->setFixedHeight(80);
    Fields()->addRow(textRadio_, textMemo_);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt2", "cbo2"});
    outline_ = NewOutlineRow(this, "chk1", "lblOutlineColor", "cbo3");
    Fields()->addRow(outline_.Row);
    play_ = new TRepeatOrPlayTimePanels(this, Fields(), {"cbo4", "pnl1", "edt3", "pnl2", "edt4"});
    moveSpeedBar_ = NewSpeedBar(this, "trk1");
    Fields()->addRow(Named(new QLabel("Move Speed:", this), "lblMoveSpeed"), moveSpeedBar_);
    background_ = new TBackgroundPanels(this, {"cbo5", "pnl3", "cbo6", "cbo7", "pnl4", "edt5", "btn3"});
    Fields()->addRow(Named(new QLabel("Background:", this), "lblBackground"), background_->NewRow());

    auto *regions = Named(new QGroupBox("Region:", this), "grpRegion");
    auto *regionLayout = new QHBoxLayout(regions);
    regionList_ = Named(new QTreeWidget(regions), "lsv1");
    regionList_->setRootIsDecorated(false);
    regionList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    regionList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    regionList_->setHeaderLabels({"Left", "Top", "Width", "Height"});
    for (int column = 0; column < 4; ++column)
        regionList_->header()->resizeSection(column, 80);
    // 328 pixels, the four 80-pixel columns plus 8 more.
    regionList_->setMinimumWidth(4 * 80 + 8);
    regionList_->setFixedHeight(120);
    regionLayout->addWidget(regionList_, 1);
    auto *boxes = new QGridLayout;
    const char *const labels[] = {"Left:", "Top:", "Width:", "Height:"};
    for (int i = 0; i < 4; ++i) {
        regionBoxes_[i] = Named(new QLineEdit(regions), kRegionBoxNames[i]);
        boxes->addWidget(Named(new QLabel(labels[i], regions), (QByteArray("lbl") + kRegionBoxNames[i]).constData()),
                         i, 0);
        boxes->addWidget(regionBoxes_[i], i, 1);
        connect(regionBoxes_[i], &QLineEdit::textChanged, this, &TMultiLineTextFilePlayEditForm::RegionBoxChange);
    }
    appendButton_ = Named(new QPushButton("Append", regions), "btn1");
    deleteButton_ = Named(new QPushButton("Delete", regions), "btn2");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(appendButton_);
    buttons->addWidget(deleteButton_);
    boxes->addLayout(buttons, 4, 0, 1, 2);
    regionLayout->addLayout(boxes);
    Body()->addWidget(regions);

    connect(textMemo_, &QPlainTextEdit::textChanged, this, &TMultiLineTextFilePlayEditForm::TextChange);
    connect(regionList_, &QTreeWidget::itemSelectionChanged, this,
            &TMultiLineTextFilePlayEditForm::RegionSelectionChange);
    connect(appendButton_, &QPushButton::clicked, this, &TMultiLineTextFilePlayEditForm::AppendClick);
    connect(deleteButton_, &QPushButton::clicked, this, &TMultiLineTextFilePlayEditForm::DeleteClick);
    // The list is still empty, so the boxes start disabled and show "0". All four must exist by
    // now, since each one is touched.
    EnableRegionBoxes();
    FinishPlayItemForm();
}

// Defined here, where TTextFontRows is complete: the header only forward-declares it, and
// std::unique_ptr needs the full type to delete font_.
TMultiLineTextFilePlayEditForm::~TMultiLineTextFilePlayEditForm() = default;

// A text typed earlier stays in the memo, and SaveKindValues stores it even when "File:" is
// ticked.
void TMultiLineTextFilePlayEditForm::FileNameChanged(const QString &) { fileRadio_->setChecked(true); }

void TMultiLineTextFilePlayEditForm::TextChange()
{
    // setPlainText in LoadKindValues emits textChanged too; without this check, loading a file
    // item would tick "Text:".
    if (Loading())
        return;
    textRadio_->setChecked(true);
    SetCaptionFrom(textMemo_->toPlainText());
}

void TMultiLineTextFilePlayEditForm::AppendClick()
{
    // Passing the list as parent appends the row at the end and gives the list ownership.
    // Selecting it then enables the boxes through RegionSelectionChange.
    auto *row = new QTreeWidgetItem(regionList_, {"0", "0", "0", "0"});
    regionList_->setCurrentItem(row);
    row->setSelected(true);
}

// Deleting an item takes it out of the tree; without a current row the pointer is null and nothing
// happens.
void TMultiLineTextFilePlayEditForm::DeleteClick() { delete regionList_->currentItem(); }

void TMultiLineTextFilePlayEditForm::RegionSelectionChange() { EnableRegionBoxes(); }

void TMultiLineTextFilePlayEditForm::EnableRegionBoxes()
{
    const QList<QTreeWidgetItem *> selected = regionList_->selectedItems();
    QTreeWidgetItem *row = selected.isEmpty() ? nullptr : selected.first();
    // Each setText may emit textChanged, and RegionBoxChange copies all four boxes at once.
    // Without the flag, going from row 1,2,3,4 to row 10,20,30,40 would set the first box to 10
    // and write 10,2,3,4 into the new row before its other columns were read.
    fillingBoxes_ = true;
    for (int i = 0; i < 4; ++i) {
        regionBoxes_[i]->setEnabled(row != nullptr);
        regionBoxes_[i]->setText(row ? row->text(i) : QStringLiteral("0"));
    }
    fillingBoxes_ = false;
}

void TMultiLineTextFilePlayEditForm::RegionBoxChange()
{
    const QList<QTreeWidgetItem *> selected = regionList_->selectedItems();
    if (fillingBoxes_ || selected.isEmpty())
        return;
    // Copying all four columns needs no look at which box changed, because the other three already
    // equal the row.
    for (int i = 0; i < 4; ++i)
        selected.first()->setText(i, regionBoxes_[i]->text());
}

void TMultiLineTextFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    (item.AspectRatio() == 1 ? textRadio_ : fileRadio_)->setChecked(true);
    textMemo_->setPlainText(model::ReadSetting(settings, ms::kText));
    font_->LoadItem(item);
    outline_.Load(item);
    play_->LoadItem(item);
    moveSpeedBar_->setValue(item.MoveSpeed());
    background_->LoadItem(item);
    // Emptied first, so that loading again replaces the rows instead of adding to them.
    regionList_->clear();
    const int count = model::ReadSetting(settings, ms::kRegionCount);
    // Region i comes from its own section, as text, so the row shows what was stored. A count of
    // zero or less adds no row.
    for (int i = 0; i < count; ++i) {
        QStringList values;
        for (const auto *key : ms::kRegionRectangle)
            values.append(model::ReadSettingText(settings, *key, ms::RegionSection(i)));
        new QTreeWidgetItem(regionList_, values);
    }
    // The refilled list has no selected row, so this clears and disables the boxes.
    EnableRegionBoxes();
}

void TMultiLineTextFilePlayEditForm::SaveFileName(model::TPlayItem &item) const
{
    if (textRadio_->isChecked()) {
        item.SetAspectRatio(1);
        item.SetFileName(QString());
    } else {
        item.SetAspectRatio(0);
        TCustomPlayItemEditForm::SaveFileName(item);
    }
}

void TMultiLineTextFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // Starting from empty settings drops what the item held before: if three regions were loaded
    // and one was deleted, sections 0 and 1 are written and no third one remains. The row order
    // gives the section numbers.
    core::TInternalInifile settings;
    model::WriteSetting(settings, ms::kText, textMemo_->toPlainText());
    model::WriteSetting(settings, ms::kRegionCount, regionList_->topLevelItemCount());
    for (int i = 0; i < regionList_->topLevelItemCount(); ++i)
        for (int key = 0; key < 4; ++key)
            model::WriteSettingText(settings, *ms::kRegionRectangle[key], ms::RegionSection(i),
                                    regionList_->topLevelItem(i)->text(key));
    item.SetInternalText(settings.GetText());
    font_->SaveItem(item);
    outline_.Save(item);
    play_->SaveItem(item);
    item.SetMoveSpeed(moveSpeedBar_->value());
    background_->SaveItem(item);
}

// Only the style and play values become defaults; the text, the file name and the regions belong
// to the single item.
void TMultiLineTextFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    outline_.WriteDefaults(writer);
    play_->WriteDefaults(writer);
    writer.Integer("MoveSpeed", moveSpeedBar_->value());
    background_->WriteDefaults(writer);
}

}  // namespace editors
