#include "settings/ui/logo_edit_form.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/misc_settings.h"
#include "core/ui/color_box.h"
#include "core/ui/dorun_application.h"
#include "core/ui/editor_choosers.h"
#include "core/ui/message_box.h"
#include "model/value_text.h"
#include "platform/http_client.h"
#include "publish/url_encode.h"
#include "publish/xml_reply_stream.h"
#include "settings/ui/logo_preview_label.h"
#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

namespace settings::ui {

namespace {

const QStringList kFontNames = {"Arial", "Calibri", "Comic Sans MS", "Tahoma", "Times New Roman", "Verdana"};

QLineEdit *DigitsBox(QWidget *parent, const char *name)
{
    auto *box = Named(new QLineEdit(parent), name);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
    return box;
}

TSettingEditFormOptions Options()
{
    TSettingEditFormOptions options{"TLogoEditForm", "logo", true};
    options.ToolsMenuTag = 4;
    return options;
}

// Disables the window for its lifetime.
struct TDisabled {
    explicit TDisabled(QWidget *widget) : widget_(widget) { widget_->setEnabled(false); }
    ~TDisabled() { widget_->setEnabled(true); }
    QWidget *widget_;
};

}  // namespace

TLogoEditForm::TLogoEditForm(TLogoManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, Options(), parent)
{
    resize(838, 452 + 60);
    QMenu *edit = AddMenu(nullptr, "&Edit", 2);
    QMenu *orientation = AddMenu(edit, "&Orientation", 3);
    orientationGroup_ = new QActionGroup(this);
    // No action is checked for an orientation the window does not know.
    orientationGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const char *const names[] = {"Act_Normal", "Act_Rotate90", "Act_Rotate270"};
    const char *const captions[] = {"Normal", "Rotate +90", "Rotate -90"};
    for (int i = 0; i < 3; ++i) {
        auto *action = new QAction(QString::fromLatin1(captions[i]), orientationGroup_);
        action->setObjectName(QString::fromLatin1(names[i]));
        action->setCheckable(true);
        orientation->addAction(action);
        orientationActions_ << action;
        connect(action, &QAction::triggered, this, [this, i] { SetOrientation(i); });
    }

    panel_ = new TSettingListPanel("lsv1", {"Type", "Detail"}, {120}, this);
    setCentralWidget(panel_);
    panel_->EditorArea()->setFixedWidth(337);
    panel_->FillEditorArea();
    auto *previewArea = Named(new QWidget(panel_->EditorArea()), "pnlPreview");
    auto *previewLayout = new QVBoxLayout(previewArea);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLabel_ = new TLogoPreviewLabel(previewArea);
    previewLayout->addWidget(previewLabel_);
    panel_->EditorLayout()->addWidget(previewArea, 1);
    panel_->EditorLayout()->addWidget(CreateItemPanel(panel_->EditorArea()));

    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) { return RowTexts(Document().GetItem(i), false); };
    panel_->OnSelect = [this](int row) {
        EnableItemControls(row >= 0);
        ShowItem(row >= 0 ? &Document().GetItem(row) : nullptr);
    };
    panel_->AddNewItem = [this] { AddNewItem(); };
    panel_->DeleteItem = [this](int row) { Document().DeleteItem(row); };

    auto changed = [this] { ControlChanged(); };
    for (QComboBox *list : {cmbPosition_, cmbType_, cmbFontName_})
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    for (QLineEdit *box : {edtX_, edtY_, edtImage_, edtServer_, edtCity_, edtRegion_})
        connect(box, &QLineEdit::textChanged, this, changed);
    connect(chkShowText_, &QCheckBox::toggled, this, changed);
    connect(spnFontSize_, &QSpinBox::valueChanged, this, changed);
    // After the box's own handler, which settles a custom colour.
    connect(cbxFontColor_, &QComboBox::activated, this, changed);
    connect(btnBrowse_, &QPushButton::clicked, this, [this] { Browse(); });
    connect(btnCheck_, &QPushButton::clicked, this, [this] { CheckServer(); });
    AddTranslatedList(panel_->List());
    Start();
}

QWidget *TLogoEditForm::CreateItemPanel(QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), "pnlItem");
    panel->setFixedHeight(150);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    cmbPosition_ = Named(new QComboBox(panel), "cmbPosition");
    cmbPosition_->addItems({"Left Top", "Right Top", "Left Bottom", "Right Bottom"});
    cmbType_ = Named(new QComboBox(panel), "cmbType");
    cmbType_->addItems({"Image", "Clock", "Weather"});
    edtX_ = DigitsBox(panel, "edtX");
    edtY_ = DigitsBox(panel, "edtY");
    grid->addWidget(NewLabel(panel, "lblPosition", "Position:"), 0, 0);
    grid->addWidget(cmbPosition_, 0, 1);
    grid->addWidget(NewLabel(panel, "lblType", "Type:"), 0, 2);
    grid->addWidget(cmbType_, 0, 3);
    grid->addWidget(NewLabel(panel, "lblX", "X:"), 1, 0);
    grid->addWidget(edtX_, 1, 1);
    grid->addWidget(NewLabel(panel, "lblY", "Y:"), 1, 2);
    grid->addWidget(edtY_, 1, 3);
    layout->addLayout(grid);

    pnlImage_ = Named(new QWidget(panel), "pnlImage");
    auto *image = new QHBoxLayout(pnlImage_);
    image->setContentsMargins(0, 0, 0, 0);
    edtImage_ = Named(new QLineEdit(pnlImage_), "edtImage");
    btnBrowse_ = Named(new QPushButton("...", pnlImage_), "btnBrowse");
    btnBrowse_->setFixedWidth(28);
    image->addWidget(NewLabel(pnlImage_, "lblImage", "Image:"));
    image->addWidget(edtImage_, 1);
    image->addWidget(btnBrowse_);

    pnlClock_ = Named(new QWidget(panel), "pnlClock");

    pnlWeather_ = Named(new QWidget(panel), "pnlWeather");
    auto *weather = new QGridLayout(pnlWeather_);
    weather->setContentsMargins(0, 0, 0, 0);
    edtServer_ = Named(new QLineEdit(pnlWeather_), "edtServer");
    edtCity_ = Named(new QLineEdit(pnlWeather_), "edtCity");
    edtRegion_ = Named(new QLineEdit(pnlWeather_), "edtRegion");
    btnCheck_ = Named(new QPushButton("Check", pnlWeather_), "btnCheck");
    chkShowText_ = Named(new QCheckBox("Show Text", pnlWeather_), "chkShowText");
    cmbFontName_ = Named(new QComboBox(pnlWeather_), "cmbFontName");
    cmbFontName_->addItems(kFontNames);
    spnFontSize_ = Named(new QSpinBox(pnlWeather_), "spnFontSize");
    spnFontSize_->setRange(1, 200);
    cbxFontColor_ = Named(new core::TColorBox(pnlWeather_), "cbxFontColor");
    weather->addWidget(NewLabel(pnlWeather_, "lblServer", "Server:"), 0, 0);
    weather->addWidget(edtServer_, 0, 1, 1, 2);
    weather->addWidget(btnCheck_, 0, 3);
    weather->addWidget(NewLabel(pnlWeather_, "lblCity", "City:"), 1, 0);
    weather->addWidget(edtCity_, 1, 1);
    weather->addWidget(NewLabel(pnlWeather_, "lblRegion", "Region:"), 1, 2);
    weather->addWidget(edtRegion_, 1, 3);
    auto *text = new QHBoxLayout;
    text->addWidget(chkShowText_);
    text->addWidget(cmbFontName_, 1);
    text->addWidget(spnFontSize_);
    text->addWidget(cbxFontColor_, 1);
    weather->addLayout(text, 2, 0, 1, 4);

    // The three panels take one place; at most one is shown.
    for (QWidget *typePanel : {pnlImage_, pnlClock_, pnlWeather_})
        layout->addWidget(typePanel);
    layout->addStretch(1);
    return panel;
}

QString TLogoEditForm::GetItemTypeName(const TLogoItem &item) const
{
    switch (item.ItemType()) {
    case TLogoItem::Image:
        return Translated("Image", "Image");
    case TLogoItem::Clock:
        return Translated("Clock", "Clock");
    case TLogoItem::Weather:
        return Translated("Weather", "Weather");
    default:
        return QString();
    }
}

// A refilled weather row shows server and city; an edited one adds the region.
QStringList TLogoEditForm::RowTexts(const TLogoItem &item, bool withRegion) const
{
    QString detail;
    if (item.ItemType() == TLogoItem::Image)
        detail = item.ImageFile();
    else if (item.ItemType() == TLogoItem::Weather)
        detail = item.Server() + ' ' + item.City() + (withRegion ? ' ' + item.Region() : QString());
    return {GetItemTypeName(item), detail};
}

void TLogoEditForm::LoadDocument()
{
    panel_->Reload();
    const int orientation = Document().Orientation();
    previewLabel_->SetOrientation(orientation);
    for (int i = 0; i < orientationActions_.size(); ++i)
        orientationActions_[i]->setChecked(i == orientation);
}

void TLogoEditForm::SetOrientation(int orientation)
{
    Document().SetOrientation(orientation);
    previewLabel_->SetOrientation(orientation);
    orientationActions_[orientation]->setChecked(true);
}

void TLogoEditForm::AddNewItem()
{
    TLogoItem &item = Document().AddNewItem();
    item.SetX(-10);
    item.SetY(10);
    item.SetServer(core::TMiscSettings::DefaultWeatherServer);
    item.SetFontName("Arial");
    item.SetFontSize(20);
}

void TLogoEditForm::EnableItemControls(bool flag)
{
    for (QWidget *editor : std::initializer_list<QWidget *>{cmbPosition_, edtX_, edtY_, cmbType_, edtImage_,
                                                             edtServer_, edtCity_, edtRegion_, cmbFontName_,
                                                             spnFontSize_, cbxFontColor_})
        EnableEditor(editor, flag);
    chkShowText_->setEnabled(flag);
}

void TLogoEditForm::ShowItem(const TLogoItem *item)
{
    TUpdating updating(*this);
    int corner = 0;
    if (item) {
        corner = item->Corner();
        cmbPosition_->setCurrentIndex(corner - 1);
        edtX_->setText(QString::number(std::abs(item->X())));
        edtY_->setText(QString::number(std::abs(item->Y())));
        ShowCode(cmbType_, item->ItemType());
        edtImage_->setText(item->ImageFile());
        edtServer_->setText(item->Server());
        edtCity_->setText(item->City());
        edtRegion_->setText(item->Region());
        chkShowText_->setChecked(item->ShowText());
        cmbFontName_->setCurrentIndex(cmbFontName_->findText(item->FontName(), Qt::MatchFixedString));
        spnFontSize_->setValue(item->FontSize());
        cbxFontColor_->SetColor(item->FontColor());
    } else {
        cmbPosition_->setCurrentIndex(-1);
        edtX_->clear();
        edtY_->clear();
        cmbType_->setCurrentIndex(-1);
        for (QLineEdit *box : {edtImage_, edtServer_, edtCity_, edtRegion_})
            box->clear();
        chkShowText_->setChecked(false);
        cmbFontName_->setCurrentIndex(0);
        spnFontSize_->setValue(1);
        cbxFontColor_->SetColor(0);
    }
    ShowTypePanel();
    EnableFontControls();
    previewLabel_->SetCorner(corner);
}

void TLogoEditForm::ShowTypePanel()
{
    pnlImage_->setVisible(cmbType_->currentIndex() == TLogoItem::Image);
    pnlClock_->setVisible(cmbType_->currentIndex() == TLogoItem::Clock);
    pnlWeather_->setVisible(cmbType_->currentIndex() == TLogoItem::Weather);
}

void TLogoEditForm::EnableFontControls()
{
    const bool enable = chkShowText_->isChecked();
    for (QWidget *editor : std::initializer_list<QWidget *>{cmbFontName_, spnFontSize_, cbxFontColor_})
        EnableEditor(editor, enable);
}

void TLogoEditForm::StoreItem(TLogoItem &item)
{
    const int corner = cmbPosition_->currentIndex() + 1;
    item.SetX(std::abs(model::StrToInt(edtX_->text())));
    if (corner == 2 || corner == 4)
        item.SetX(-item.X());
    item.SetY(std::abs(model::StrToInt(edtY_->text())));
    if (corner == 3 || corner == 4)
        item.SetY(-item.Y());
    item.SetItemType(cmbType_->currentIndex());
    item.SetImageFile(edtImage_->text());
    item.SetServer(edtServer_->text());
    item.SetCity(edtCity_->text());
    item.SetRegion(edtRegion_->text());
    item.SetShowText(chkShowText_->isChecked());
    item.SetFontName(cmbFontName_->currentText());
    item.SetFontSize(spnFontSize_->value());
    item.SetFontColor(cbxFontColor_->Color());
    previewLabel_->SetCorner(corner);
}

void TLogoEditForm::ControlChanged()
{
    const int row = panel_->Selected();
    if (Updating() || row < 0)
        return;
    TLogoItem &item = Document().GetItem(row);
    try {
        StoreItem(item);
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
    const QStringList texts = RowTexts(item, true);
    QTreeWidgetItem *rowItem = panel_->List()->topLevelItem(row);
    for (int i = 0; i < texts.size(); ++i)
        rowItem->setText(i, texts[i]);
    ShowTypePanel();
    EnableFontControls();
}

void TLogoEditForm::Browse()
{
    QString fileName = edtImage_->text();
    if (core::Choosers().ChooseOpenFile(this, "All (*.bmp;*.png)|*.bmp;*.png|All Files|*.*", fileName))
        edtImage_->setText(fileName);
}

void TLogoEditForm::CheckServer()
{
    // City and region percent-encoded, as the weather player sends them: a
    // blank, "&" or "#" typed there would otherwise break the address.
    const QByteArray url = edtServer_->text().toUtf8() + "/request.php?city="
                           + publish::UrlEncode(edtCity_->text().toUtf8(), false) + "&Region="
                           + publish::UrlEncode(edtRegion_->text().toUtf8(), false);
    try {
        {
            TDisabled disabled(this);
            platform::THttpClient client;
            client.Timeout = CheckTimeout;
            const QByteArray reply = client.Get(url);
            publish::StreamXmlReply(reply, QString::fromUtf8(platform::THttpClient::DisplayAddress(url)),
                                    [](int, const QXmlStreamAttributes &) {});
        }
        core::ShowMessageBox("Check successful.", core::mkInformation);
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
}

}  // namespace settings::ui
