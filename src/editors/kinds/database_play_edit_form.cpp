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
#include "model/play_item.h"
#include "model/value_text.h"

namespace editors {

using core::Named;

namespace {

constexpr int kRed = 0x0000FF;
constexpr int kYellow = 0x00FFFF;
constexpr int kMaroon = 0x000080;

const QString kGeneral = QStringLiteral("General");
const QString kFieldItem = QStringLiteral("FieldItem");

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
    row->addStretch();
    return row;
}

}  // namespace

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
    columnList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    columnList_->setHeaderLabels({"Caption", "Field Name", "Width"});
    columnList_->header()->resizeSection(0, 200);
    columnList_->header()->resizeSection(1, 120);
    columnList_->header()->resizeSection(2, 90);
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

    connect(reloadButton_, &QToolButton::clicked, this, [this] {
        try {
            LoadQueryList();
        } catch (const std::exception &e) {
            core::TDorunApplication::HandleException(e);
        }
    });
    connect(queryBox_, &QComboBox::activated, this, &TDatabasePlayEditForm::QueryChange);
    itemFontPanel_->OnFontChange = [this] { oddLineColorBox_->SetColor(itemFontPanel_->PanelFont().Color); };
    for (core::TColorBox *box : {oddLineColorBox_, oddLineBackgroundBox_, evenLineBackgroundBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &TDatabasePlayEditForm::RowsFontFollowOddColor);
    connect(columnList_, &QTreeWidget::itemSelectionChanged, this, &TDatabasePlayEditForm::ColumnSelectionChange);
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

void TDatabasePlayEditForm::SetRequestFailed(bool failed)
{
    QPalette colors = urlEdit_->palette();
    colors.setColor(QPalette::Base, failed ? FailedColor : palette().color(QPalette::Base));
    urlEdit_->setPalette(colors);
}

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

QString TDatabasePlayEditForm::Query() const
{
    return queryBox_->currentIndex() < 0 ? storedQuery_ : queryBox_->currentText();
}

void TDatabasePlayEditForm::LoadQueryList()
{
    const TDatabaseContentServer server;
    if (!server.OverrideUrl().isEmpty()) {
        queryBox_->clear();
        queryBox_->addItems(server.LoadQueries(QString()));
        queryBox_->setCurrentIndex(queryBox_->findText(storedQuery_));
        return;
    }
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
    const QSet<QString> returned(names.begin(), names.end());
    bool same = int(fieldItems_.size()) == names.size();
    for (const TFieldItem &field : fieldItems_)
        same = same && returned.contains(field.FieldName);
    if (!same) {
        fieldItems_.clear();
        const QString width = names.isEmpty() ? QString() : QStringLiteral("%1%").arg(100 / names.size());
        for (const QString &name : names)
            fieldItems_.push_back({name, name, width, true});
    }
    EnableSettings(true);
}

void TDatabasePlayEditForm::QueryChange()
{
    if (Loading())
        return;
    storedQuery_ = queryBox_->currentText();
    LoadFieldList();
    BuildColumnList();
}

void TDatabasePlayEditForm::BuildColumnList()
{
    {
        TFillGuard guard(filling_);
        columnList_->clear();
        for (int i = 0; i < int(fieldItems_.size()); ++i) {
            auto *row = new QTreeWidgetItem(columnList_);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            RefreshRow(i);
        }
    }
    ColumnSelectionChange();
}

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

int TDatabasePlayEditForm::SelectedIndex() const
{
    const QList<QTreeWidgetItem *> selected = columnList_->selectedItems();
    return selected.isEmpty() ? -1 : columnList_->indexOfTopLevelItem(selected.first());
}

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

void TDatabasePlayEditForm::MoveColumn(int by)
{
    const int index = SelectedIndex();
    const int target = index + by;
    if (index < 0 || target < 0 || target >= int(fieldItems_.size()))
        return;
    std::swap(fieldItems_[index], fieldItems_[target]);
    RefreshRow(index);
    RefreshRow(target);
    QTreeWidgetItem *row = columnList_->topLevelItem(target);
    columnList_->setCurrentItem(row);
    columnList_->scrollToItem(row);
}

void TDatabasePlayEditForm::MoveUpClick() { MoveColumn(-1); }

void TDatabasePlayEditForm::MoveDownClick() { MoveColumn(1); }

void TDatabasePlayEditForm::RowsFontFollowOddColor()
{
    core::TFontChoice font = itemFontPanel_->PanelFont();
    font.Color = oddLineColorBox_->Color();
    itemFontPanel_->SetPanelFont(font);
}

void TDatabasePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    storedQuery_ = settings.ReadString(kGeneral, "Query", QString());
    const QString overrideUrl = TDatabaseContentServer().OverrideUrl();
    urlEdit_->setText(overrideUrl.isEmpty() ? item.FileName() : overrideUrl);
    LoadQueryList();
    dataExpirationEdit_->setText(QString::number(settings.ReadInteger(kGeneral, "DataExpiration", 5)));
    alignTypeBox_->setCurrentIndex(settings.ReadInteger(kGeneral, "AlignType", 0));
    refreshTypeBox_->setCurrentIndex(settings.ReadInteger(kGeneral, "RefreshType", 0));
    refreshDelayEdit_->setText(QString::number(settings.ReadInteger(kGeneral, "RefreshDelay", 5)));
    showCaptionCheck_->setChecked(settings.ReadBool("Caption", "Show", false));
    captionFontPanel_->SetPanelFont(ReadFontKeys(settings, "Caption", QString()));
    showColumnCaptionCheck_->setChecked(settings.ReadBool("ColumnCaption", "Show", true));
    columnCaptionFontPanel_->SetPanelFont(ReadFontKeys(settings, "ColumnCaption", QString()));
    oddLineColorBox_->SetColor(settings.ReadColor("Item", "OddLineColor", kRed));
    oddLineBackgroundBox_->SetColor(settings.ReadColor("Item", "OddLineBackground", 0));
    evenLineColorBox_->SetColor(settings.ReadColor("Item", "EvenLineColor", kYellow));
    evenLineBackgroundBox_->SetColor(settings.ReadColor("Item", "EvenLineBackground", 0));
    // After the line colours, whose changes set the rows' font colour.
    itemFontPanel_->SetPanelFont(ReadFontKeys(settings, "Item", QString()));
    gridLineCheck_->setChecked(settings.ReadBool("GridLine", "Show", true));
    gridLineColorBox_->SetColor(settings.ReadColor("GridLine", "Color", kMaroon));
    background_->Load(item.BackgroundMode(), item.BackgroundColor1(), 0, item.BackgroundImage());
    fieldItems_.clear();
    const int count = settings.ReadInteger(kFieldItem, "Count", 0);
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
    const int dataExpiration = model::StrToInt(dataExpirationEdit_->text());
    const int refreshDelay = model::StrToInt(refreshDelayEdit_->text());
    core::TInternalInifile settings;
    settings.WriteString(kGeneral, "Query", Query());
    settings.WriteInteger(kGeneral, "DataExpiration", dataExpiration);
    settings.WriteInteger(kGeneral, "AlignType", alignTypeBox_->currentIndex());
    settings.WriteInteger(kGeneral, "RefreshType", refreshTypeBox_->currentIndex());
    settings.WriteInteger(kGeneral, "RefreshDelay", refreshDelay);
    settings.WriteBool("Caption", "Show", showCaptionCheck_->isChecked());
    WriteFontKeys(settings, "Caption", QString(), captionFontPanel_->PanelFont());
    settings.WriteBool("ColumnCaption", "Show", showColumnCaptionCheck_->isChecked());
    WriteFontKeys(settings, "ColumnCaption", QString(), columnCaptionFontPanel_->PanelFont());
    WriteFontKeys(settings, "Item", QString(), itemFontPanel_->PanelFont());
    settings.WriteColor("Item", "OddLineColor", oddLineColorBox_->Color());
    settings.WriteColor("Item", "OddLineBackground", oddLineBackgroundBox_->Color());
    settings.WriteColor("Item", "EvenLineColor", evenLineColorBox_->Color());
    settings.WriteColor("Item", "EvenLineBackground", evenLineBackgroundBox_->Color());
    settings.WriteBool("GridLine", "Show", gridLineCheck_->isChecked());
    settings.WriteColor("GridLine", "Color", gridLineColorBox_->Color());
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
    item.SetFileName(urlEdit_->text());
    const QString text = SettingsText();
    item.SetBackgroundMode(std::uint8_t(background_->Mode()));
    item.SetBackgroundColor1(background_->Color1()->Color());
    item.SetBackgroundImage(background_->Image()->text());
    item.SetInternalText(text);
}

void TDatabasePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("DataExpiration", model::StrToInt(dataExpirationEdit_->text()));
    writer.Integer("AlignType", alignTypeBox_->currentIndex());
    writer.Integer("RefreshType", refreshTypeBox_->currentIndex());
    writer.Integer("RefreshDelay", model::StrToInt(refreshDelayEdit_->text()));
    writer.Bool("CaptionShow", showCaptionCheck_->isChecked());
    WriteDefaultFontKeys(writer, "Caption", captionFontPanel_->PanelFont());
    writer.Bool("ColumnCaptionShow", showColumnCaptionCheck_->isChecked());
    WriteDefaultFontKeys(writer, "ColumnCaption", columnCaptionFontPanel_->PanelFont());
    WriteDefaultFontKeys(writer, "Item", itemFontPanel_->PanelFont());
    writer.Integer("ItemOddLineColor", oddLineColorBox_->Color());
    writer.Integer("ItemOddLineBackground", oddLineBackgroundBox_->Color());
    writer.Integer("ItemEvenLineColor", evenLineColorBox_->Color());
    writer.Integer("ItemEvenLineBackground", evenLineBackgroundBox_->Color());
    writer.Bool("GridLineShow", gridLineCheck_->isChecked());
    writer.Integer("GridLineColor", gridLineColorBox_->Color());
}

}  // namespace editors
