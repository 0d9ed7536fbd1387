/*
 * Edits a database table view: an address and a query pick the data, one group sets the look and
 * the other the columns. LoadKindValues unpacks the item's settings text into the controls, and
 * SettingsText with SaveKindValues packs them again. fieldItems_ is the model of the columns and
 * row i of lsv1_1 stands for fieldItems_[i], so BuildColumnList has to run after the vector is
 * refilled. Choosing a query runs cbo1Change, LoadFieldList and BuildColumnList in that order.
 * filling_ lets the row handlers tell the dialog's own changes from the user's.
 */
#include "editors/database_play_edit_form.h"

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
#include "core/ui/field_color.h"
#include "core/ui/dorun_application.h"
#include "core/ui/named.h"
#include "editors/background_panels.h"
#include "editors/database_content_server.h"
#include "editors/default_parameter_writer.h"
#include "editors/font_choice_keys.h"
#include "editors/font_panel.h"
#include "model/play_item.h"
#include "model/value_text.h"

namespace editors {

using core::Named;

namespace {

// Colours keep red in the lowest byte and green in the next, so 0x00FFFF is full red plus full
// green. These three stand in when the settings text has no such colour key.
constexpr int kRed = 0x0000FF;
constexpr int kYellow = 0x00FFFF;
constexpr int kMaroon = 0x000080;

const QString kGeneral = QStringLiteral("General");
const QString kFieldItem = QStringLiteral("FieldItem");

// Raises the flag for a scope and puts back the value it found, not plain false. RefreshRow opens
// a guard inside the one of BuildColumnList, and the outer fill must still count as filling when
// the inner guard ends.
class TFillGuard {
public:
    explicit TFillGuard(bool &filling) : filling_(filling), was_(filling) { filling_ = true; }
    ~TFillGuard() { filling_ = was_; }

private:
    bool &filling_;
    bool was_;
};

QHBoxLayout *Row(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    // The stretch takes the spare width, so the widgets stay together at the left.
    row->addStretch();
    return row;
}

}  // namespace

TDatabasePlayEditForm::TDatabasePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Database, "Database...")
{
    edt2 = Named(new QLineEdit(this), "edt2");
    btn1 = Named(new QToolButton(this), "btn1");
    btn1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btn1->setToolTip("Reload the query list");
    auto *url = new QHBoxLayout;
    url->addWidget(edt2, 1);
    url->addWidget(btn1);
    Fields()->addRow(Named(new QLabel("URL:", this), "lblUrl"), url);
    cbo1 = Named(new QComboBox(this), "cbo1");
    Fields()->addRow(Named(new QLabel("Query:", this), "lblQuery"), cbo1);

    grpSettings = Named(new QGroupBox("Settings:", this), "grpSettings");
    auto *settings = new QFormLayout(grpSettings);
    edt3 = Named(new QLineEdit(grpSettings), "edt3");
    settings->addRow(Named(new QLabel("Data Expiration:", grpSettings), "lblDataExpiration"), edt3);
    cbo2 = Named(new QComboBox(grpSettings), "cbo2");
    cbo2->addItem("Center");
    settings->addRow(Named(new QLabel("Align Type:", grpSettings), "lblAlignType"), cbo2);
    cbo3 = Named(new QComboBox(grpSettings), "cbo3");
    cbo3->addItems({"Scroll Up", "Full Page Refresh"});
    settings->addRow(Named(new QLabel("Refresh Type:", grpSettings), "lblRefreshType"), cbo3);
    edt4 = Named(new QLineEdit(grpSettings), "edt4");
    settings->addRow(Named(new QLabel("Refresh Delay:", grpSettings), "lblRefreshDelay"), edt4);
    chk1 = Named(new QCheckBox("Show Caption", grpSettings), "chk1");
    pnl1 = Named(new TFontPanel(grpSettings), "pnl1");
    settings->addRow(chk1, pnl1);
    chk2 = Named(new QCheckBox("Sow Column Caption", grpSettings), "chk2");
    pnl2 = Named(new TFontPanel(grpSettings), "pnl2");
    settings->addRow(chk2, pnl2);
    pnl3 = Named(new TFontPanel(grpSettings), "pnl3");
    settings->addRow(Named(new QLabel("Item:", grpSettings), "lblItem"), pnl3);
    cbo4 = Named(new core::TColorBox(grpSettings), "cbo4");
    cbo5 = Named(new core::TColorBox(grpSettings), "cbo5");
    settings->addRow(Named(new QLabel("Odd Line Item:", grpSettings), "lblOddLine"),
                     Row({Named(new QLabel("Color:", grpSettings), "lblOddLineColor"), cbo4,
                          Named(new QLabel("Background:", grpSettings), "lblOddLineBackground"), cbo5}));
    cbo6 = Named(new core::TColorBox(grpSettings), "cbo6");
    cbo7 = Named(new core::TColorBox(grpSettings), "cbo7");
    settings->addRow(Named(new QLabel("Even Line Item:", grpSettings), "lblEvenLine"),
                     Row({Named(new QLabel("Color:", grpSettings), "lblEvenLineColor"), cbo6,
                          Named(new QLabel("Background:", grpSettings), "lblEvenLineBackground"), cbo7}));
    chk3 = Named(new QCheckBox("Grid Line Color:", grpSettings), "chk3");
    cbo8 = Named(new core::TColorBox(grpSettings), "cbo8");
    settings->addRow(chk3, cbo8);
    background_ = new TBackgroundPanels(grpSettings, {"cbo9", "pnl4", "cbo10", nullptr, "pnl5", "edt5", "btn2"});
    settings->addRow(Named(new QLabel("Background:", grpSettings), "lblBackground"), background_->NewRow());

    grpColumns = Named(new QGroupBox("Columns:", this), "grpColumns");
    auto *columns = new QVBoxLayout(grpColumns);
    lsv1_1 = Named(new QTreeWidget(grpColumns), "lsv1_1");
    lsv1_1->setRootIsDecorated(false);
    lsv1_1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsv1_1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsv1_1->setHeaderLabels({"Caption", "Field Name", "Width"});
    lsv1_1->header()->resizeSection(0, 200);
    lsv1_1->header()->resizeSection(1, 120);
    lsv1_1->header()->resizeSection(2, 90);
    // The three section widths plus 8 spare pixels, 418 in all, so the columns fit side by side.
    lsv1_1->setMinimumWidth(200 + 120 + 90 + 8);
    columns->addWidget(lsv1_1, 1);
    auto *boxes = new QGridLayout;
    edt1_1 = Named(new QLineEdit(grpColumns), "edt1_1");
    edt1_2 = Named(new QLineEdit(grpColumns), "edt1_2");
    // LoadFieldList compares field names with the server's reply to decide whether the columns
    // stay, so the name is shown but cannot be edited.
    edt1_2->setReadOnly(true);
    core::SetFieldColor(edt1_2, false);
    edt1_3 = Named(new QLineEdit(grpColumns), "edt1_3");
    chk1_1 = Named(new QCheckBox("Visible", grpColumns), "chk1_1");
    btn1_1 = Named(new QPushButton("Move Up", grpColumns), "btn1_1");
    btn1_2 = Named(new QPushButton("Move Down", grpColumns), "btn1_2");
    boxes->addWidget(Named(new QLabel("Caption:", grpColumns), "lblColumnCaption"), 0, 0);
    boxes->addWidget(edt1_1, 0, 1);
    boxes->addWidget(Named(new QLabel("Field Name:", grpColumns), "lblFieldName"), 0, 2);
    boxes->addWidget(edt1_2, 0, 3);
    boxes->addWidget(Named(new QLabel("Width:", grpColumns), "lblWidth"), 1, 0);
    boxes->addWidget(edt1_3, 1, 1);
    boxes->addWidget(chk1_1, 1, 2);
    auto *moves = new QHBoxLayout;
    moves->addWidget(btn1_1);
    moves->addWidget(btn1_2);
    boxes->addLayout(moves, 1, 3);
    columns->addLayout(boxes);

    auto *sides = new QHBoxLayout;
    sides->addWidget(grpSettings);
    sides->addWidget(grpColumns, 1);
    Body()->addLayout(sides, 1);

    // LoadQueryList lets a failure through when an override address is in use, and Qt does not
    // support exceptions that leave a slot, so they are caught here.
    connect(btn1, &QToolButton::clicked, this, [this] {
        try {
            LoadQueryList();
        } catch (const std::exception &e) {
            core::TDorunApplication::HandleException(e);
        }
    });
    // activated fires only for a choice by the user. Clearing and refilling the list in
    // LoadQueryList therefore asks for no fields and leaves storedQuery_ alone.
    connect(cbo1, &QComboBox::activated, this, &TDatabasePlayEditForm::cbo1Change);
    // The rows' font colour and the odd line colour are one value shown twice: this carries it
    // from the font panel to cbo4, and RowsFontFollowOddColor carries it back.
    pnl3->OnFontChange = [this] { cbo4->SetColor(pnl3->PanelFont().Color); };
    for (core::TColorBox *box : {cbo4, cbo5, cbo7})
        connect(box, &QComboBox::currentIndexChanged, this, &TDatabasePlayEditForm::RowsFontFollowOddColor);
    // The tree's itemChanged also fires when code changes a row, so its handler has to test
    // filling_. textEdited and clicked below come from the user only, not from setText or
    // setChecked.
    connect(lsv1_1, &QTreeWidget::itemSelectionChanged, this, &TDatabasePlayEditForm::ColumnSelectionChange);
    connect(lsv1_1, &QTreeWidget::itemChanged, this, &TDatabasePlayEditForm::ColumnCheckChange);
    connect(edt1_1, &QLineEdit::textEdited, this, &TDatabasePlayEditForm::ColumnBoxChange);
    connect(edt1_3, &QLineEdit::textEdited, this, &TDatabasePlayEditForm::ColumnBoxChange);
    connect(chk1_1, &QCheckBox::clicked, this, &TDatabasePlayEditForm::ColumnBoxChange);
    connect(btn1_1, &QPushButton::clicked, this, &TDatabasePlayEditForm::btn1_1Click);
    connect(btn1_2, &QPushButton::clicked, this, &TDatabasePlayEditForm::btn1_2Click);
    // The settings stay disabled until columns are known, from the item or from the server. The
    // base class's finishing call comes last because it puts the button row under what the body
    // already holds.
    EnableSettings(false);
    ColumnSelectionChange();
    FinishPlayItemForm();
}

TDatabasePlayEditForm::~TDatabasePlayEditForm() = default;

bool TDatabasePlayEditForm::SettingsEnabled() const { return settingsEnabled_; }

void TDatabasePlayEditForm::SetRequestFailed(bool failed)
{
    QPalette colors = edt2->palette();
    // Only the base colour is replaced. Success takes it from the form's own palette, since the
    // field's palette may still hold the colour of an earlier failure.
    colors.setColor(QPalette::Base, failed ? FailedColor : palette().color(QPalette::Base));
    edt2->setPalette(colors);
}

// The address, the query box and the reload button are left out, so the user can correct them and
// try again after a failure. The boxes under the column list are left out too, as they follow the
// selection in ColumnSelectionChange.
void TDatabasePlayEditForm::EnableSettings(bool enabled)
{
    settingsEnabled_ = enabled;
    for (QWidget *control : std::initializer_list<QWidget *>{edt3, cbo2, cbo3, edt4, chk1, chk2, pnl1, pnl2, pnl3, cbo4,
                                                             cbo5, cbo6, cbo7, cbo8, chk3, background_->ModeBox(),
                                                             background_->ColorPanel(), background_->ImagePanel(),
                                                             lsv1_1})
        control->setEnabled(enabled);
}

// An index of -1 means the stored query is not among those offered, or the list could not be
// loaded. Returning storedQuery_ then keeps a save from replacing it with an empty text.
QString TDatabasePlayEditForm::Query() const { return cbo1->currentIndex() < 0 ? storedQuery_ : cbo1->currentText(); }

// Refills the query box and selects the stored query again by its text. It changes neither
// storedQuery_ nor the columns, so a reload loses no edits.
void TDatabasePlayEditForm::LoadQueryList()
{
    const TDatabaseContentServer server;
    // With an override address the text of the URL field is not passed on, and an exception goes
    // to the caller instead of colouring the field.
    if (!server.OverrideUrl().isEmpty()) {
        cbo1->clear();
        cbo1->addItems(server.LoadQueries(QString()));
        cbo1->setCurrentIndex(cbo1->findText(storedQuery_));
        return;
    }
    SetRequestFailed(false);
    cbo1->clear();
    try {
        cbo1->addItems(server.LoadQueries(edt2->text()));
    } catch (const platform::Exception &) {
        SetRequestFailed(true);
        cbo1->clear();
    }
    // findText gives -1 for a query that is not in the list, which leaves the box without a choice
    // and makes Query fall back to storedQuery_.
    cbo1->setCurrentIndex(cbo1->findText(storedQuery_));
}

// Updates only fieldItems_ and the enabled state; the caller must run BuildColumnList afterwards,
// on failure as well, or the tree keeps rows that have no column behind them.
void TDatabasePlayEditForm::LoadFieldList()
{
    SetRequestFailed(false);
    QStringList names;
    try {
        names = TDatabaseContentServer().LoadFields(edt2->text(), Query());
    } catch (const platform::Exception &) {
        SetRequestFailed(true);
        fieldItems_.clear();
        EnableSettings(false);
        return;
    }
    // The order of the reply does not count. With columns B, A and a reply of A, B, both sizes are
    // 2 and both names are found, so the user's order, captions and widths stay. A reply of A, C
    // fails on B and replaces all columns.
    const QSet<QString> returned(names.begin(), names.end());
    bool same = int(fieldItems_.size()) == names.size();
    for (const TFieldItem &field : fieldItems_)
        same = same && returned.contains(field.FieldName);
    if (!same) {
        fieldItems_.clear();
        // Integer division: 3 fields get "33%" each and 1 field gets "100%". The test for an empty
        // reply avoids a division by zero.
        const QString width = names.isEmpty() ? QString() : QStringLiteral("%1%").arg(100 / names.size());
        for (const QString &name : names)
            fieldItems_.push_back({name, name, width, true});
    }
    EnableSettings(true);
}

void TDatabasePlayEditForm::cbo1Change()
{
    if (Loading())
        return;
    // Stored before the request, so the choice survives a failed field list and a later reload can
    // select it again.
    storedQuery_ = cbo1->currentText();
    LoadFieldList();
    BuildColumnList();
}

// Makes one row for each column, in the same order. The row has to be in the tree before
// RefreshRow, which finds it by its index. Clearing drops the selection, so the boxes are brought
// up to date at the end.
void TDatabasePlayEditForm::BuildColumnList()
{
    {
        TFillGuard guard(filling_);
        lsv1_1->clear();
        for (int i = 0; i < int(fieldItems_.size()); ++i) {
            auto *row = new QTreeWidgetItem(lsv1_1);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            RefreshRow(i);
        }
    }
    ColumnSelectionChange();
}

void TDatabasePlayEditForm::RefreshRow(int index)
{
    // Each change to the row fires itemChanged. Without the guard, setText on a new row would make
    // ColumnCheckChange read its unset check mark as unchecked and write false into Visible,
    // before the last line here had used the true value.
    TFillGuard guard(filling_);
    const TFieldItem &field = fieldItems_[index];
    QTreeWidgetItem *row = lsv1_1->topLevelItem(index);
    row->setText(0, field.Caption);
    row->setText(1, field.FieldName);
    row->setText(2, field.Width);
    row->setCheckState(0, field.Visible ? Qt::Checked : Qt::Unchecked);
}

// Gives the index into fieldItems_ as well as the row, since both share one order, or -1 when no
// row is selected.
int TDatabasePlayEditForm::SelectedIndex() const
{
    const QList<QTreeWidgetItem *> selected = lsv1_1->selectedItems();
    return selected.isEmpty() ? -1 : lsv1_1->indexOfTopLevelItem(selected.first());
}

// Copies the selected column into the boxes, or empties and disables them when there is none. It
// does not test filling_, so it also runs when clearing the tree drops the selection;
// SelectedIndex then gives -1 and fieldItems_ is not touched.
void TDatabasePlayEditForm::ColumnSelectionChange()
{
    TFillGuard guard(filling_);
    const int index = SelectedIndex();
    const bool selected = index >= 0;
    for (QWidget *control : std::initializer_list<QWidget *>{edt1_1, edt1_2, edt1_3, chk1_1, btn1_1, btn1_2})
        control->setEnabled(selected);
    if (!selected) {
        edt1_1->clear();
        edt1_2->clear();
        edt1_3->clear();
        chk1_1->setChecked(false);
        return;
    }
    const TFieldItem &field = fieldItems_[index];
    edt1_1->setText(field.Caption);
    edt1_2->setText(field.FieldName);
    edt1_3->setText(field.Width);
    chk1_1->setChecked(field.Visible);
}

// Takes all three editable boxes at once, whichever was changed. That works because
// ColumnSelectionChange has filled them from the same column, so the two untouched ones write back
// what they already held.
void TDatabasePlayEditForm::ColumnBoxChange()
{
    const int index = SelectedIndex();
    if (filling_ || index < 0)
        return;
    TFieldItem &field = fieldItems_[index];
    field.Caption = edt1_1->text();
    field.Width = edt1_3->text();
    field.Visible = chk1_1->isChecked();
    RefreshRow(index);
}

// Handles a click on the check mark in the tree, which may be in a row other than the selected
// one. The Visible box is therefore changed only if the row is also the selected one, else it
// would show the state of another column.
void TDatabasePlayEditForm::ColumnCheckChange(QTreeWidgetItem *row)
{
    if (filling_)
        return;
    const int index = lsv1_1->indexOfTopLevelItem(row);
    if (index < 0)
        return;
    fieldItems_[index].Visible = row->checkState(0) == Qt::Checked;
    if (index == SelectedIndex()) {
        TFillGuard guard(filling_);
        chk1_1->setChecked(fieldItems_[index].Visible);
    }
}

void TDatabasePlayEditForm::MoveColumn(int by)
{
    const int index = SelectedIndex();
    const int target = index + by;
    // Both indexes need a test: with no selection, index is -1 and a move down would give target
    // 0, which looks valid. With 3 columns, moving the last one down gives 3 and stops here.
    if (index < 0 || target < 0 || target >= int(fieldItems_.size()))
        return;
    // The columns trade places in the vector while the tree rows stay where they are and are only
    // rewritten, so row and vector index still match.
    std::swap(fieldItems_[index], fieldItems_[target]);
    RefreshRow(index);
    RefreshRow(target);
    QTreeWidgetItem *row = lsv1_1->topLevelItem(target);
    // The selection follows the moved column, so pressing the button again moves the same one
    // further. The change of selection also refills the boxes.
    lsv1_1->setCurrentItem(row);
    lsv1_1->scrollToItem(row);
}

void TDatabasePlayEditForm::btn1_1Click() { MoveColumn(-1); }

void TDatabasePlayEditForm::btn1_2Click() { MoveColumn(1); }

void TDatabasePlayEditForm::RowsFontFollowOddColor()
{
    // Reads the whole font and changes only its colour, so name, size and style stay as they are.
    core::TFontChoice font = pnl3->PanelFont();
    font.Color = cbo4->Color();
    pnl3->SetPanelFont(font);
}

// The order matters. storedQuery_ and the address must be set before LoadQueryList, which sends
// the address and selects that query, and both must be in place before LoadFieldList asks for the
// fields. Each missing key gets the default given in its read call, so an item with no settings
// text loads too.
void TDatabasePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    storedQuery_ = settings.ReadString(kGeneral, "Query", QString());
    const QString overrideUrl = TDatabaseContentServer().OverrideUrl();
    edt2->setText(overrideUrl.isEmpty() ? item.FileName() : overrideUrl);
    LoadQueryList();
    edt3->setText(QString::number(settings.ReadInteger(kGeneral, "DataExpiration", 5)));
    cbo2->setCurrentIndex(settings.ReadInteger(kGeneral, "AlignType", 0));
    cbo3->setCurrentIndex(settings.ReadInteger(kGeneral, "RefreshType", 0));
    edt4->setText(QString::number(settings.ReadInteger(kGeneral, "RefreshDelay", 5)));
    chk1->setChecked(settings.ReadBool("Caption", "Show", false));
    pnl1->SetPanelFont(ReadFontKeys(settings, "Caption", QString()));
    chk2->setChecked(settings.ReadBool("ColumnCaption", "Show", true));
    pnl2->SetPanelFont(ReadFontKeys(settings, "ColumnCaption", QString()));
    cbo4->SetColor(settings.ReadColor("Item", "OddLineColor", kRed));
    cbo5->SetColor(settings.ReadColor("Item", "OddLineBackground", 0));
    cbo6->SetColor(settings.ReadColor("Item", "EvenLineColor", kYellow));
    cbo7->SetColor(settings.ReadColor("Item", "EvenLineBackground", 0));
    // After the line colours, whose changes set the rows' font colour.
    pnl3->SetPanelFont(ReadFontKeys(settings, "Item", QString()));
    chk3->setChecked(settings.ReadBool("GridLine", "Show", true));
    cbo8->SetColor(settings.ReadColor("GridLine", "Color", kMaroon));
    background_->Load(item.BackgroundMode(), item.BackgroundColor1(), 0, item.BackgroundImage());
    // Emptied before either branch, so columns of an item loaded earlier are neither appended to
    // nor taken for the same set in LoadFieldList.
    fieldItems_.clear();
    const int count = settings.ReadInteger(kFieldItem, "Count", 0);
    // Saved columns are used as they are, without asking the server for the fields, so they load
    // even when it cannot be reached. A count of zero or less asks the server.
    if (count > 0) {
        EnableSettings(true);
        for (int i = 0; i < count; ++i) {
            const QString section = QStringLiteral("FieldItem_%1").arg(i);
            fieldItems_.push_back({settings.ReadString(section, "FieldName", QString()),
                                   settings.ReadString(section, "Caption", QString()),
                                   settings.ReadString(section, "Width", QStringLiteral("30%")),
                                   settings.ReadBool(section, "Visible", true)});
        }
    } else {
        LoadFieldList();
    }
    BuildColumnList();
}

QString TDatabasePlayEditForm::SettingsText() const
{
    // Both numbers are converted before any key is written, so a field without an integer raises
    // here and no partial text is built.
    const int dataExpiration = model::StrToInt(edt3->text());
    const int refreshDelay = model::StrToInt(edt4->text());
    core::TInternalInifile settings;
    // Query, not the text of the box, so that a stored query the server no longer offers is
    // written back.
    settings.WriteString(kGeneral, "Query", Query());
    settings.WriteInteger(kGeneral, "DataExpiration", dataExpiration);
    settings.WriteInteger(kGeneral, "AlignType", cbo2->currentIndex());
    settings.WriteInteger(kGeneral, "RefreshType", cbo3->currentIndex());
    settings.WriteInteger(kGeneral, "RefreshDelay", refreshDelay);
    settings.WriteBool("Caption", "Show", chk1->isChecked());
    WriteFontKeys(settings, "Caption", QString(), pnl1->PanelFont());
    settings.WriteBool("ColumnCaption", "Show", chk2->isChecked());
    WriteFontKeys(settings, "ColumnCaption", QString(), pnl2->PanelFont());
    WriteFontKeys(settings, "Item", QString(), pnl3->PanelFont());
    settings.WriteColor("Item", "OddLineColor", cbo4->Color());
    settings.WriteColor("Item", "OddLineBackground", cbo5->Color());
    settings.WriteColor("Item", "EvenLineColor", cbo6->Color());
    settings.WriteColor("Item", "EvenLineBackground", cbo7->Color());
    settings.WriteBool("GridLine", "Show", chk3->isChecked());
    settings.WriteColor("GridLine", "Color", cbo8->Color());
    // LoadKindValues reads just this many numbered sections, from 0 to Count - 1, so the count
    // must match the loop below. The sections follow the order of the vector, which is how moved
    // columns are kept.
    settings.WriteInteger(kFieldItem, "Count", int(fieldItems_.size()));
    for (int i = 0; i < int(fieldItems_.size()); ++i) {
        const QString section = QStringLiteral("FieldItem_%1").arg(i);
        settings.WriteString(section, "FieldName", fieldItems_[i].FieldName);
        settings.WriteString(section, "Caption", fieldItems_[i].Caption);
        settings.WriteString(section, "Width", fieldItems_[i].Width);
        settings.WriteBool(section, "Visible", fieldItems_[i].Visible);
    }
    return settings.GetText();
}

void TDatabasePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(edt2->text());
    // Built before the background and the settings text are stored, so a number that cannot be
    // read leaves those two values of the item as they were.
    const QString text = SettingsText();
    item.SetBackgroundMode(std::uint8_t(background_->Mode()));
    item.SetBackgroundColor1(background_->Color1()->Color());
    item.SetBackgroundImage(background_->Image()->text());
    item.SetInternalText(text);
}

// Covers the look only: address, query, columns and background are not written. Keys join the
// section and key of the settings text, so Show under GridLine becomes GridLineShow. A field
// without an integer raises, and the caller then drops everything collected.
void TDatabasePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("DataExpiration", model::StrToInt(edt3->text()));
    writer.Integer("AlignType", cbo2->currentIndex());
    writer.Integer("RefreshType", cbo3->currentIndex());
    writer.Integer("RefreshDelay", model::StrToInt(edt4->text()));
    writer.Bool("CaptionShow", chk1->isChecked());
    WriteDefaultFontKeys(writer, "Caption", pnl1->PanelFont());
    writer.Bool("ColumnCaptionShow", chk2->isChecked());
    WriteDefaultFontKeys(writer, "ColumnCaption", pnl2->PanelFont());
    WriteDefaultFontKeys(writer, "Item", pnl3->PanelFont());
    writer.Integer("ItemOddLineColor", cbo4->Color());
    writer.Integer("ItemOddLineBackground", cbo5->Color());
    writer.Integer("ItemEvenLineColor", cbo6->Color());
    writer.Integer("ItemEvenLineBackground", cbo7->Color());
    writer.Bool("GridLineShow", chk3->isChecked());
    writer.Integer("GridLineColor", cbo8->Color());
}

}  // namespace editors
