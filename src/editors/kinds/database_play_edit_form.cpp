/*
 * Edits a database item: address, query, look of the table and its columns. LoadKindValues fills
 * the controls from the item's settings text and asks the server for fields when none are stored;
 * SettingsText builds that text again for saving. The columns live in fieldItems_, and the rows of
 * columnList_ mirror it index by index, so a change to the vector must be followed by RefreshRow
 * or BuildColumnList. filling_ marks changes made by the code itself, which the column handlers
 * must not take for user input. storedQuery_ remembers the query even when the box cannot show it.
 */
#include "editors/kinds/database_play_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/internal_inifile.h"
#include "core/ui/color_box.h"
#include "core/ui/dorun_application.h"
#include "core/ui/field_color.h"
#include "core/ui/named.h"
#include "editors/controls/background_panels.h"
#include "editors/controls/font_choice_keys.h"
#include "editors/controls/font_panel.h"
#include "editors/default_parameter_writer.h"
#include "editors/kinds/database_content_server.h"
#include "model/database_settings.h"
#include "model/play_item.h"
#include "model/value_text.h"

namespace editors {

using core::Named;

namespace {

namespace ds = model::databasesettings;

// Sets the flag for the length of a block and then puts back the earlier value, not false. This
// lets guards nest: BuildColumnList holds one while RefreshRow opens and closes its own, and the
// flag stays true until the outer one ends.
class TFillGuard {
public:
    explicit TFillGuard(bool &filling) : filling_(filling), was_(filling) { filling_ = true; }
    ~TFillGuard() { filling_ = was_; }

private:
    bool &filling_;
    bool was_;
};

// Lays the widgets out from left to right, with the stretch at the end taking the spare width. The
// layout has no parent yet; the caller hands it over by adding it to another layout.
QHBoxLayout *Row(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

}  // namespace

// Creates the controls first and connects them afterwards, so filling the fixed lists and header
// here runs none of the handlers. The settings start disabled and the column boxes empty;
// FinishPlayItemForm comes last, when every control and connection exists.
TDatabasePlayEditForm::TDatabasePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Database, "Database...")
{
    urlEdit_ = Named(new QLineEdit(this), "edt2");
    reloadButton_ = Named(new QToolButton(this), "btn1");
    reloadButton_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    reloadButton_->setToolTip("Reload the query list");
    auto *url = new QHBoxLayout;
    url->addWidget(urlEdit_, 1);
    url->addWidget(reloadButton_);
    Fields()->addRow(Named(new QLabel("URL:", this), "lblUrl"), url);
    queryBox_ = Named(new QComboBox(this), "cbo1");
    Fields()->addRow(Named(new QLabel("Query:", this), "lblQuery"), queryBox_);

    settingsGroup_ = Named(new QGroupBox("Settings:", this), "grpSettings");
    auto *settings = new QFormLayout(settingsGroup_);
    dataExpirationEdit_ = Named(new QLineEdit(settingsGroup_), "edt3");
    settings->addRow(Named(new QLabel("Data Expiration:", settingsGroup_), "lblDataExpiration"), dataExpirationEdit_);
    alignTypeBox_ = Named(new QComboBox(settingsGroup_), "cbo2");
    alignTypeBox_->addItem("Center");
    settings->addRow(Named(new QLabel("Align Type:", settingsGroup_), "lblAlignType"), alignTypeBox_);
    refreshTypeBox_ = Named(new QComboBox(settingsGroup_), "cbo3");
    refreshTypeBox_->addItems({"Scroll Up", "Full Page Refresh"});
    settings->addRow(Named(new QLabel("Refresh Type:", settingsGroup_), "lblRefreshType"), refreshTypeBox_);
    refreshDelayEdit_ = Named(new QLineEdit(settingsGroup_), "edt4");
    settings->addRow(Named(new QLabel("Refresh Delay:", settingsGroup_), "lblRefreshDelay"), refreshDelayEdit_);
    showCaptionCheck_ = Named(new QCheckBox("Show Caption", settingsGroup_), "chk1");
    captionFontPanel_ = Named(new TFontPanel(settingsGroup_), "pnl1");
    settings->addRow(showCaptionCheck_, captionFontPanel_);
    showColumnCaptionCheck_ = Named(new QCheckBox("Sow Column Caption", settingsGroup_), "chk2");
    columnCaptionFontPanel_ = Named(new TFontPanel(settingsGroup_), "pnl2");
    settings->addRow(showColumnCaptionCheck_, columnCaptionFontPanel_);
    itemFontPanel_ = Named(new TFontPanel(settingsGroup_), "pnl3");
    settings->addRow(Named(new QLabel("Item:", settingsGroup_), "lblItem"), itemFontPanel_);
    oddLineColorBox_ = Named(new core::TColorBox(settingsGroup_), "cbo4");
    oddLineBackgroundBox_ = Named(new core::TColorBox(settingsGroup_), "cbo5");
    settings->addRow(Named(new QLabel("Odd Line Item:", settingsGroup_), "lblOddLine"),
                     Row({Named(new QLabel("Color:", settingsGroup_), "lblOddLineColor"), oddLineColorBox_,
                          Named(new QLabel("Background:", settingsGroup_), "lblOddLineBackground"),
                          oddLineBackgroundBox_}));
    evenLineColorBox_ = Named(new core::TColorBox(settingsGroup_), "cbo6");
    evenLineBackgroundBox_ = Named(new core::TColorBox(settingsGroup_), "cbo7");
    settings->addRow(Named(new QLabel("Even Line Item:", settingsGroup_), "lblEvenLine"),
                     Row({Named(new QLabel("Color:", settingsGroup_), "lblEvenLineColor"), evenLineColorBox_,
                          Named(new QLabel("Background:", settingsGroup_), "lblEvenLineBackground"),
                          evenLineBackgroundBox_}));
    gridLineCheck_ = Named(new QCheckBox("Grid Line Color:", settingsGroup_), "chk3");
    gridLineColorBox_ = Named(new core::TColorBox(settingsGroup_), "cbo8");
    settings->addRow(gridLineCheck_, gridLineColorBox_);
    background_ = new TBackgroundPanels(settingsGroup_, {"cbo9", "pnl4", "cbo10", nullptr, "pnl5", "edt5", "btn2"});
    settings->addRow(Named(new QLabel("Background:", settingsGroup_), "lblBackground"), background_->NewRow());

    columnsGroup_ = Named(new QGroupBox("Columns:", this), "grpColumns");
    auto *columns = new QVBoxLayout(columnsGroup_);
    columnList_ = Named(new QTreeWidget(columnsGroup_), "lsv1_1");
    columnList_->setRootIsDecorated(false);
    columnList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The cells cannot be edited in place: caption and width go through the boxes below the list.
    // The check box in the first column still reacts to clicks and reports through itemChanged.
    columnList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    columnList_->setHeaderLabels({"Caption", "Field Name", "Width"});
    columnList_->header()->resizeSection(0, 200);
    columnList_->header()->resizeSection(1, 120);
    columnList_->header()->resizeSection(2, 90);
    // The three column widths plus 8 pixels, 418 in all, so that the columns fit without scrolling
    // sideways.
    columnList_->setMinimumWidth(200 + 120 + 90 + 8);
    columns->addWidget(columnList_, 1);
    auto *boxes = new QGridLayout;
    columnCaptionEdit_ = Named(new QLineEdit(columnsGroup_), "edt1_1");
    fieldNameEdit_ = Named(new QLineEdit(columnsGroup_), "edt1_2");
    fieldNameEdit_->setReadOnly(true);
    core::SetFieldColor(fieldNameEdit_, false);
    columnWidthEdit_ = Named(new QLineEdit(columnsGroup_), "edt1_3");
    columnVisibleCheck_ = Named(new QCheckBox("Visible", columnsGroup_), "chk1_1");
    moveUpButton_ = Named(new QPushButton("Move Up", columnsGroup_), "btn1_1");
    moveDownButton_ = Named(new QPushButton("Move Down", columnsGroup_), "btn1_2");
    boxes->addWidget(Named(new QLabel("Caption:", columnsGroup_), "lblColumnCaption"), 0, 0);
    boxes->addWidget(columnCaptionEdit_, 0, 1);
    boxes->addWidget(Named(new QLabel("Field Name:", columnsGroup_), "lblFieldName"), 0, 2);
    boxes->addWidget(fieldNameEdit_, 0, 3);
    boxes->addWidget(Named(new QLabel("Width:", columnsGroup_), "lblWidth"), 1, 0);
    boxes->addWidget(columnWidthEdit_, 1, 1);
    boxes->addWidget(columnVisibleCheck_, 1, 2);
    auto *moves = new QHBoxLayout;
    moves->addWidget(moveUpButton_);
    moves->addWidget(moveDownButton_);
    boxes->addLayout(moves, 1, 3);
    columns->addLayout(boxes);

    auto *sides = new QHBoxLayout;
    sides->addWidget(settingsGroup_);
    sides->addWidget(columnsGroup_, 1);
    Body()->addLayout(sides, 1);

    // With an override address LoadQueryList lets a failure to read database_query out, and an
    // exception must not leave a Qt slot, so it is reported here.
    connect(reloadButton_, &QToolButton::clicked, this, [this] {
        try {
            LoadQueryList();
        } catch (const std::exception &e) {
            core::TDorunApplication::HandleException(e);
        }
    });
    // activated comes only from a choice by the user. currentIndexChanged would also fire while
    // LoadQueryList clears and refills the box, and would request fields for queries nobody
    // picked.
    connect(queryBox_, &QComboBox::activated, this, &TDatabasePlayEditForm::QueryChange);
    // Couples the item font's colour to the odd line colour in one direction;
    // RowsFontFollowOddColor is the way back.
    itemFontPanel_->OnFontChange = [this] { oddLineColorBox_->SetColor(itemFontPanel_->PanelFont().Color); };
    for (core::TColorBox *box : {oddLineColorBox_, oddLineBackgroundBox_, evenLineBackgroundBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &TDatabasePlayEditForm::RowsFontFollowOddColor);
    connect(columnList_, &QTreeWidget::itemSelectionChanged, this, &TDatabasePlayEditForm::ColumnSelectionChange);
    // Unlike textEdited and clicked below, itemChanged also fires when the code writes to a row,
    // which is why ColumnCheckChange has to look at filling_.
    connect(columnList_, &QTreeWidget::itemChanged, this, &TDatabasePlayEditForm::ColumnCheckChange);
    connect(columnCaptionEdit_, &QLineEdit::textEdited, this, &TDatabasePlayEditForm::ColumnBoxChange);
    connect(columnWidthEdit_, &QLineEdit::textEdited, this, &TDatabasePlayEditForm::ColumnBoxChange);
    connect(columnVisibleCheck_, &QCheckBox::clicked, this, &TDatabasePlayEditForm::ColumnBoxChange);
    connect(moveUpButton_, &QPushButton::clicked, this, &TDatabasePlayEditForm::MoveUpClick);
    connect(moveDownButton_, &QPushButton::clicked, this, &TDatabasePlayEditForm::MoveDownClick);
    EnableSettings(false);
    ColumnSelectionChange();
    FinishPlayItemForm();
}

TDatabasePlayEditForm::~TDatabasePlayEditForm() = default;

bool TDatabasePlayEditForm::SettingsEnabled() const { return settingsEnabled_; }

// Marks the address box by its background. The normal colour is taken from the form's palette, not
// from the box's own, which may still hold the failure colour from the request before.
void TDatabasePlayEditForm::SetRequestFailed(bool failed)
{
    QPalette colors = urlEdit_->palette();
    colors.setColor(QPalette::Base, failed ? FailedColor : palette().color(QPalette::Base));
    urlEdit_->setPalette(colors);
}

// Switches the settings and the column list together. The address, the reload button and the query
// box are not in the list, so the user can still correct them after a failed request. The boxes
// under the column list depend on the selection and are handled by ColumnSelectionChange.
void TDatabasePlayEditForm::EnableSettings(bool enabled)
{
    settingsEnabled_ = enabled;
    for (QWidget *control : std::initializer_list<QWidget *>{
             dataExpirationEdit_, alignTypeBox_, refreshTypeBox_, refreshDelayEdit_, showCaptionCheck_,
             showColumnCaptionCheck_, captionFontPanel_, columnCaptionFontPanel_, itemFontPanel_, oddLineColorBox_,
             oddLineBackgroundBox_, evenLineColorBox_, evenLineBackgroundBox_, gridLineColorBox_, gridLineCheck_,
             background_->ModeBox(), background_->ColorPanel(), background_->ImagePanel(), columnList_})
        control->setEnabled(enabled);
}

// No current entry means that the list could not be loaded or does not hold the stored query. The
// stored name is then used, so saving the dialog while the server is away does not lose the query.
QString TDatabasePlayEditForm::Query() const
{
    return queryBox_->currentIndex() < 0 ? storedQuery_ : queryBox_->currentText();
}

// Refills the query box and selects storedQuery_ again; the fields are not touched. With an
// override address the names come from the file and an error goes to the caller. With a server the
// error is caught, the address box is marked and the list stays empty.
void TDatabasePlayEditForm::LoadQueryList()
{
    const TDatabaseContentServer server;
    if (!server.OverrideUrl().isEmpty()) {
        queryBox_->clear();
        queryBox_->addItems(server.LoadQueries(QString()));
        // An empty combo box selects its first entry when entries are added. findText returns -1
        // for an unknown name, which takes that selection back, so Query falls back to the stored
        // name instead of the first one in the list.
        queryBox_->setCurrentIndex(queryBox_->findText(storedQuery_));
        return;
    }
    // Clears the mark of an earlier failure before the new request.
    SetRequestFailed(false);
    queryBox_->clear();
    try {
        queryBox_->addItems(server.LoadQueries(urlEdit_->text()));
    } catch (const platform::Exception &) {
        SetRequestFailed(true);
        queryBox_->clear();
    }
    queryBox_->setCurrentIndex(queryBox_->findText(storedQuery_));
}

// Requests the fields of the current query and brings fieldItems_ in line with them. It leaves the
// visible rows alone, so the caller must run BuildColumnList next; until then row numbers and
// fieldItems_ may not match. A failed request drops the columns and disables the settings.
void TDatabasePlayEditForm::LoadFieldList()
{
    SetRequestFailed(false);
    QStringList names;
    try {
        names = TDatabaseContentServer().LoadFields(urlEdit_->text(), Query());
    } catch (const platform::Exception &) {
        SetRequestFailed(true);
        fieldItems_.clear();
        EnableSettings(false);
        return;
    }
    // When the reply has as many names as there are columns and each column's field is among them,
    // the columns stay as they are, with their captions, widths, visibility and order. Columns B,
    // A thus survive a reply of A, B.
    const QSet<QString> returned(names.begin(), names.end());
    bool same = int(fieldItems_.size()) == names.size();
    for (const TFieldItem &field : fieldItems_)
        same = same && returned.contains(field.FieldName);
    if (!same) {
        fieldItems_.clear();
        // Shares the width evenly in whole percent: 4 fields get "25%" each, 3 get "33%", the
        // remainder being dropped. The test for an empty reply avoids a division by zero.
        const QString width = names.isEmpty() ? QString() : QStringLiteral("%1%").arg(100 / names.size());
        for (const QString &name : names)
            fieldItems_.push_back({name, name, width, true});
    }
    EnableSettings(true);
}

// Remembers the choice in storedQuery_, so that a later reload of the list selects it again, then
// fetches the fields and rebuilds the rows in that order.
void TDatabasePlayEditForm::QueryChange()
{
    if (Loading())
        return;
    storedQuery_ = queryBox_->currentText();
    LoadFieldList();
    BuildColumnList();
}

// Makes one row per entry of fieldItems_, in the same order, since the other methods use the row
// number as index into the vector. The old selection is gone afterwards.
void TDatabasePlayEditForm::BuildColumnList()
{
    {
        TFillGuard guard(filling_);
        columnList_->clear();
        for (int i = 0; i < int(fieldItems_.size()); ++i) {
            // The constructor appends the row to the list, so RefreshRow finds it at index i.
            auto *row = new QTreeWidgetItem(columnList_);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            RefreshRow(i);
        }
    }
    // Outside the block, after the guard has ended; with no row selected, this empties and
    // disables the boxes.
    ColumnSelectionChange();
}

// Copies one column into its row, which must exist already. The guard is essential: the first
// setText fires itemChanged, and ColumnCheckChange would then write the row's old check state into
// fieldItems_ before the new one is read from there in the last line.
void TDatabasePlayEditForm::RefreshRow(int index)
{
    TFillGuard guard(filling_);
    const TFieldItem &field = fieldItems_[index];
    QTreeWidgetItem *row = columnList_->topLevelItem(index);
    row->setText(0, field.Caption);
    row->setText(1, field.FieldName);
    row->setText(2, field.Width);
    row->setCheckState(0, field.Visible ? Qt::Checked : Qt::Unchecked);
}

// Index of the selected row, valid for fieldItems_ as well, or -1 without a selection.
int TDatabasePlayEditForm::SelectedIndex() const
{
    const QList<QTreeWidgetItem *> selected = columnList_->selectedItems();
    return selected.isEmpty() ? -1 : columnList_->indexOfTopLevelItem(selected.first());
}

// Shows the selected column in the boxes, or empties and disables them when there is none. Both
// move buttons are enabled for the first and last row too; MoveColumn ignores a step beyond the
// ends.
void TDatabasePlayEditForm::ColumnSelectionChange()
{
    TFillGuard guard(filling_);
    const int index = SelectedIndex();
    const bool selected = index >= 0;
    for (QWidget *control : std::initializer_list<QWidget *>{columnCaptionEdit_, fieldNameEdit_, columnWidthEdit_,
                                                             columnVisibleCheck_, moveUpButton_, moveDownButton_})
        control->setEnabled(selected);
    if (!selected) {
        columnCaptionEdit_->clear();
        fieldNameEdit_->clear();
        columnWidthEdit_->clear();
        columnVisibleCheck_->setChecked(false);
        return;
    }
    const TFieldItem &field = fieldItems_[index];
    columnCaptionEdit_->setText(field.Caption);
    fieldNameEdit_->setText(field.FieldName);
    columnWidthEdit_->setText(field.Width);
    columnVisibleCheck_->setChecked(field.Visible);
}

// Runs on every keystroke and click, so the vector and the row are up to date without a separate
// apply step. The three editable values are taken over together; the field name is left out
// because its box is read-only.
void TDatabasePlayEditForm::ColumnBoxChange()
{
    const int index = SelectedIndex();
    if (filling_ || index < 0)
        return;
    TFieldItem &field = fieldItems_[index];
    field.Caption = columnCaptionEdit_->text();
    field.Width = columnWidthEdit_->text();
    field.Visible = columnVisibleCheck_->isChecked();
    RefreshRow(index);
}

// Takes over a click on a row's own check box. The clicked row need not be the selected one, so
// the index comes from the row, and the Visible box follows only when it shows that same column.
void TDatabasePlayEditForm::ColumnCheckChange(QTreeWidgetItem *row)
{
    if (filling_)
        return;
    const int index = columnList_->indexOfTopLevelItem(row);
    if (index < 0)
        return;
    fieldItems_[index].Visible = row->checkState(0) == Qt::Checked;
    if (index == SelectedIndex()) {
        TFillGuard guard(filling_);
        columnVisibleCheck_->setChecked(fieldItems_[index].Visible);
    }
}

// Swaps the selected column with its neighbour: index 2 and by -1 give target 1, while index 0
// gives -1 and nothing happens. Without a selection index is -1, and moving down would give the
// valid target 0, so index needs its own test.
void TDatabasePlayEditForm::MoveColumn(int by)
{
    const int index = SelectedIndex();
    const int target = index + by;
    if (index < 0 || target < 0 || target >= int(fieldItems_.size()))
        return;
    std::swap(fieldItems_[index], fieldItems_[target]);
    // The row items stay where they are; only their contents are exchanged.
    RefreshRow(index);
    RefreshRow(target);
    QTreeWidgetItem *row = columnList_->topLevelItem(target);
    // Selects the moved column at its new place, so repeated clicks carry it further. This must
    // come after the swap, because the selection handler fills the boxes from fieldItems_[target].
    columnList_->setCurrentItem(row);
    columnList_->scrollToItem(row);
}

void TDatabasePlayEditForm::MoveUpClick() { MoveColumn(-1); }

void TDatabasePlayEditForm::MoveDownClick() { MoveColumn(1); }

// Replaces only the colour in the item font and keeps the rest of the font as the panel has it.
void TDatabasePlayEditForm::RowsFontFollowOddColor()
{
    core::TFontChoice font = itemFontPanel_->PanelFont();
    font.Color = oddLineColorBox_->Color();
    itemFontPanel_->SetPanelFont(font);
}

// Fills the controls from the item. The order matters: the query name and the address must be set
// before LoadQueryList, which reads both, and the rows are built last, when fieldItems_ is
// complete.
void TDatabasePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    using model::ReadSetting;
    storedQuery_ = ReadSetting(settings, ds::kQuery);
    const QString overrideUrl = TDatabaseContentServer().OverrideUrl();
    // A non-empty override line takes the place of the item's own address in the box.
    urlEdit_->setText(overrideUrl.isEmpty() ? item.FileName() : overrideUrl);
    LoadQueryList();
    dataExpirationEdit_->setText(QString::number(ReadSetting(settings, ds::kDataExpiration)));
    alignTypeBox_->setCurrentIndex(ReadSetting(settings, ds::kAlignType));
    refreshTypeBox_->setCurrentIndex(ReadSetting(settings, ds::kRefreshType));
    refreshDelayEdit_->setText(QString::number(ReadSetting(settings, ds::kRefreshDelay)));
    showCaptionCheck_->setChecked(ReadSetting(settings, ds::kShowCaption));
    captionFontPanel_->SetPanelFont(ReadFontKeys(settings, ds::kCaptionFont));
    showColumnCaptionCheck_->setChecked(ReadSetting(settings, ds::kShowColumnCaption));
    columnCaptionFontPanel_->SetPanelFont(ReadFontKeys(settings, ds::kColumnCaptionFont));
    oddLineColorBox_->SetColor(ReadSetting(settings, ds::kOddLineColor));
    oddLineBackgroundBox_->SetColor(ReadSetting(settings, ds::kOddLineBackground));
    evenLineColorBox_->SetColor(ReadSetting(settings, ds::kEvenLineColor));
    evenLineBackgroundBox_->SetColor(ReadSetting(settings, ds::kEvenLineBackground));
    // After the line colours, whose changes set the rows' font colour.
    itemFontPanel_->SetPanelFont(ReadFontKeys(settings, ds::kItemFont));
    gridLineCheck_->setChecked(ReadSetting(settings, ds::kShowGridLine));
    gridLineColorBox_->SetColor(ReadSetting(settings, ds::kGridLineColor));
    background_->Load(item.BackgroundMode(), item.BackgroundColor1(), 0, item.BackgroundImage());
    fieldItems_.clear();
    // Stored columns are used as they are, without asking the server for the fields. With a count
    // of 0, as for an item whose columns were never stored, they are requested for the stored
    // query.
    const int count = ReadSetting(settings, ds::kFieldCount);
    if (count > 0) {
        EnableSettings(true);
        for (int i = 0; i < count; ++i) {
            const QString section = ds::FieldItemSection(i);
            fieldItems_.push_back({ReadSetting(settings, ds::kFieldName, section),
                                   ReadSetting(settings, ds::kFieldCaption, section),
                                   ReadSetting(settings, ds::kFieldWidth, section),
                                   ReadSetting(settings, ds::kFieldVisible, section)});
        }
    } else {
        LoadFieldList();
    }
    BuildColumnList();
}

// Builds the text from an empty TInternalInifile, so nothing of the item's previous text is
// carried over. It uses the same keys as LoadKindValues; a setting added to one has to be added to
// the other.
QString TDatabasePlayEditForm::SettingsText() const
{
    const int dataExpiration = model::StrToInt(dataExpirationEdit_->text());
    const int refreshDelay = model::StrToInt(refreshDelayEdit_->text());
    core::TInternalInifile settings;
    using model::WriteSetting;
    WriteSetting(settings, ds::kQuery, Query());
    WriteSetting(settings, ds::kDataExpiration, dataExpiration);
    // Alignment and refresh type are stored as list positions, for example 0 for "Scroll Up" and 1
    // for "Full Page Refresh", so reordering the entries would change the meaning of saved items.
    WriteSetting(settings, ds::kAlignType, alignTypeBox_->currentIndex());
    WriteSetting(settings, ds::kRefreshType, refreshTypeBox_->currentIndex());
    WriteSetting(settings, ds::kRefreshDelay, refreshDelay);
    WriteSetting(settings, ds::kShowCaption, showCaptionCheck_->isChecked());
    WriteFontKeys(settings, ds::kCaptionFont, captionFontPanel_->PanelFont());
    WriteSetting(settings, ds::kShowColumnCaption, showColumnCaptionCheck_->isChecked());
    WriteFontKeys(settings, ds::kColumnCaptionFont, columnCaptionFontPanel_->PanelFont());
    WriteFontKeys(settings, ds::kItemFont, itemFontPanel_->PanelFont());
    WriteSetting(settings, ds::kOddLineColor, oddLineColorBox_->Color());
    WriteSetting(settings, ds::kOddLineBackground, oddLineBackgroundBox_->Color());
    WriteSetting(settings, ds::kEvenLineColor, evenLineColorBox_->Color());
    WriteSetting(settings, ds::kEvenLineBackground, evenLineBackgroundBox_->Color());
    WriteSetting(settings, ds::kShowGridLine, gridLineCheck_->isChecked());
    WriteSetting(settings, ds::kGridLineColor, gridLineColorBox_->Color());
    // Tells LoadKindValues how many column sections to read. After a failed field request it is 0,
    // and the next load asks the server again.
    WriteSetting(settings, ds::kFieldCount, int(fieldItems_.size()));
    for (int i = 0; i < int(fieldItems_.size()); ++i) {
        // The section is numbered by position, which is how the order set with the move buttons is
        // kept.
        const QString section = ds::FieldItemSection(i);
        WriteSetting(settings, ds::kFieldName, section, fieldItems_[i].FieldName);
        WriteSetting(settings, ds::kFieldCaption, section, fieldItems_[i].Caption);
        WriteSetting(settings, ds::kFieldWidth, section, fieldItems_[i].Width);
        WriteSetting(settings, ds::kFieldVisible, section, fieldItems_[i].Visible);
    }
    return settings.GetText();
}

// The address is kept as the item's file name and the background in properties of the item; the
// remaining values go into the settings text. LoadKindValues reads them back from the same places.
void TDatabasePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(urlEdit_->text());
    const QString text = SettingsText();
    item.SetBackgroundMode(std::uint8_t(background_->Mode()));
    item.SetBackgroundColor1(background_->Color1()->Color());
    item.SetBackgroundImage(background_->Image()->text());
    item.SetInternalText(text);
}

// Writes the settings under the keys that SettingsText uses. Address, query, columns and
// background are not written here, so the defaults hold appearance and timing but no particular
// query.
void TDatabasePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Put(ds::kDataExpiration, model::StrToInt(dataExpirationEdit_->text()));
    writer.Put(ds::kAlignType, alignTypeBox_->currentIndex());
    writer.Put(ds::kRefreshType, refreshTypeBox_->currentIndex());
    writer.Put(ds::kRefreshDelay, model::StrToInt(refreshDelayEdit_->text()));
    writer.Put(ds::kShowCaption, showCaptionCheck_->isChecked());
    WriteDefaultFontKeys(writer, ds::kCaptionFont, captionFontPanel_->PanelFont());
    writer.Put(ds::kShowColumnCaption, showColumnCaptionCheck_->isChecked());
    WriteDefaultFontKeys(writer, ds::kColumnCaptionFont, columnCaptionFontPanel_->PanelFont());
    WriteDefaultFontKeys(writer, ds::kItemFont, itemFontPanel_->PanelFont());
    writer.Put(ds::kOddLineColor, oddLineColorBox_->Color());
    writer.Put(ds::kOddLineBackground, oddLineBackgroundBox_->Color());
    writer.Put(ds::kEvenLineColor, evenLineColorBox_->Color());
    writer.Put(ds::kEvenLineBackground, evenLineBackgroundBox_->Color());
    writer.Put(ds::kShowGridLine, gridLineCheck_->isChecked());
    writer.Put(ds::kGridLineColor, gridLineColorBox_->Color());
}

}  // namespace editors
