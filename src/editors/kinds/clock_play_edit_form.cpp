#include "editors/kinds/clock_play_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/internal_inifile.h"
#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/background_panels.h"
#include "editors/controls/font_choice_keys.h"
#include "editors/controls/font_panel.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/controls/text_font_rows.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

const QString kText = QStringLiteral("TEXT");
const QString kAnalog = QStringLiteral("ANALOG");
const QString kDefaultFormat = QStringLiteral("%day%/%month%/%year% %week% %hour%:%minute% %ap%");
constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0x0000FF;

void WriteDefaultText(TDefaultParameterWriter &writer, const QByteArray &prefix, const QString &text,
                      const core::TFontChoice &font)
{
    writer.String((prefix + "Text").constData(), text);
    WriteDefaultFontKeys(writer, prefix, font);
}

QComboBox *TextBox(QWidget *parent, const char *name)
{
    auto *box = Named(new QComboBox(parent), name);
    box->setEditable(true);
    box->addItems({"%year%-%month%-%day%", "%hour%:%minute%:%second%", "%week%"});
    box->setCurrentIndex(-1);
    return box;
}

}  // namespace

TClockPlayEditForm::TClockPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Clock, "Clock...")
{
    styleBox_ = Named(new QComboBox(this), "cbo1");
    styleBox_->addItems({"Text", "Analog"});
    Fields()->addRow(Named(new QLabel("Style:", this), "lblStyle"), styleBox_);
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt2");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), stayTimeEdit_);

    textPanel_ = Named(new QWidget(this), "pnl1");
    auto *text = new QFormLayout(textPanel_);
    formatTextMemo_ = Named(new QPlainTextEdit(textPanel_), "mem1_1");
    formatTextMemo_->setFixedHeight(60);
    text->addRow(Named(new QLabel("Format Text:", textPanel_), "lblFormatText"), formatTextMemo_);
    textFont_ = std::make_unique<TTextFontRows>(textPanel_, text, TTextFontRows::TNames{"cbo1_1", "edt1_2", "cbo1_2"});
    const TOutlineRow outline = NewOutlineRow(textPanel_, "chk1_1", "lblOutlineColor", "cbo1_3");
    showOutlineCheck_ = outline.Check;
    outlineColorBox_ = outline.Color;
    text->addRow(outline.Row);
    textBackground_ =
        new TBackgroundPanels(textPanel_, {"cbo1_4", "pnl1_1", "cbo1_5", nullptr, "pnl1_2", "edt1_1", "btn1_1"});
    text->addRow(Named(new QLabel("Background:", textPanel_), "lblTextBackground"), textBackground_->NewRow());
    Body()->addWidget(textPanel_);

    analogPanel_ = Named(new QWidget(this), "pnl2");
    auto *analog = new QFormLayout(analogPanel_);
    graduationColorBox_ = Named(new core::TColorBox(analogPanel_), "cbo2_1");
    analog->addRow(Named(new QLabel("Graduation:", analogPanel_), "lblGraduation"), graduationColorBox_);
    hourNeedleColorBox_ = Named(new core::TColorBox(analogPanel_), "cbo2_2");
    analog->addRow(Named(new QLabel("Hour Needle:", analogPanel_), "lblHourNeedle"), hourNeedleColorBox_);
    minuteNeedleColorBox_ = Named(new core::TColorBox(analogPanel_), "cbo2_3");
    analog->addRow(Named(new QLabel("Minute Needle:", analogPanel_), "lblMinuteNeedle"), minuteNeedleColorBox_);
    secondNeedleCheck_ = Named(new QCheckBox("Second Needle:", analogPanel_), "chk2_1");
    secondNeedleColorBox_ = Named(new core::TColorBox(analogPanel_), "cbo2_4");
    analog->addRow(secondNeedleCheck_, secondNeedleColorBox_);
    text1Box_ = TextBox(analogPanel_, "cbo2_5");
    text1FontPanel_ = Named(new TFontPanel(analogPanel_), "pnl2_1");
    auto *text1 = new QHBoxLayout;
    text1->addWidget(text1Box_, 1);
    text1->addWidget(Named(new QLabel("Font:", analogPanel_), "lblText1Font"));
    text1->addWidget(text1FontPanel_, 1);
    analog->addRow(Named(new QLabel("Text1:", analogPanel_), "lblText1"), text1);
    text2Box_ = TextBox(analogPanel_, "cbo2_6");
    text2FontPanel_ = Named(new TFontPanel(analogPanel_), "pnl2_2");
    auto *text2 = new QHBoxLayout;
    text2->addWidget(text2Box_, 1);
    text2->addWidget(Named(new QLabel("Font:", analogPanel_), "lblText2Font"));
    text2->addWidget(text2FontPanel_, 1);
    analog->addRow(Named(new QLabel("Text2:", analogPanel_), "lblText2"), text2);
    analogBackground_ =
        new TBackgroundPanels(analogPanel_, {"cbo2_7", "pnl2_3", "cbo2_8", nullptr, "pnl2_4", "edt2_1", "btn2_1"});
    analog->addRow(Named(new QLabel("Background:", analogPanel_), "lblAnalogBackground"), analogBackground_->NewRow());
    Body()->addWidget(analogPanel_);

    connect(styleBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!Loading())
            StyleChange();
    });
    connect(secondNeedleCheck_, &QCheckBox::toggled, this, &TClockPlayEditForm::SecondNeedleClick);
    StyleChange();
    SecondNeedleClick();
    FinishPlayItemForm();
}

TClockPlayEditForm::~TClockPlayEditForm() = default;

void TClockPlayEditForm::StyleChange()
{
    textPanel_->setVisible(styleBox_->currentIndex() == 0);
    analogPanel_->setVisible(styleBox_->currentIndex() == 1);
}

void TClockPlayEditForm::SecondNeedleClick() { secondNeedleColorBox_->setEnabled(secondNeedleCheck_->isChecked()); }

void TClockPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    styleBox_->setCurrentIndex(item.MoveSpeed() == 1 ? 1 : 0);
    StyleChange();
    stayTimeEdit_->SetSeconds(item.StayTime());
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    formatTextMemo_->setPlainText(settings.ReadString(kText, "Text", kDefaultFormat));
    textFont_->Load(settings.ReadString(kText, "FontName", QStringLiteral("Arial")),
                    settings.ReadInteger(kText, "FontSize", 28), settings.ReadColor(kText, "FontColor", kWhite));
    showOutlineCheck_->setChecked(settings.ReadBool(kText, "ShowOutline", true));
    outlineColorBox_->SetColor(settings.ReadColor(kText, "OutlineColor", kGreen));
    textBackground_->Load(settings.ReadInteger(kText, "BackgroundMode", 0),
                          settings.ReadColor(kText, "BackgroundColor", 0), 0,
                          settings.ReadString(kText, "BackgroundImage", QString()));
    graduationColorBox_->SetColor(settings.ReadColor(kAnalog, "GraduationColor", kWhite));
    hourNeedleColorBox_->SetColor(settings.ReadColor(kAnalog, "HourNeedleColor", 150));
    minuteNeedleColorBox_->SetColor(settings.ReadColor(kAnalog, "MinuteNeedleColor", 200));
    secondNeedleCheck_->setChecked(settings.ReadBool(kAnalog, "ShowSecondNeedle", false));
    SecondNeedleClick();
    secondNeedleColorBox_->SetColor(settings.ReadColor(kAnalog, "SecondNeedleColor", kRed));
    text1Box_->setEditText(settings.ReadString(kAnalog, "Text1Text", QString()));
    text1FontPanel_->SetPanelFont(ReadFontKeys(settings, kAnalog, "Text1"));
    text2Box_->setEditText(settings.ReadString(kAnalog, "Text2Text", QString()));
    text2FontPanel_->SetPanelFont(ReadFontKeys(settings, kAnalog, "Text2"));
    analogBackground_->Load(settings.ReadInteger(kAnalog, "BackgroundMode", 0),
                            settings.ReadColor(kAnalog, "BackgroundColor", 0), 0,
                            settings.ReadString(kAnalog, "BackgroundImage", QString()));
}

QString TClockPlayEditForm::SettingsText() const
{
    core::TInternalInifile settings;
    settings.WriteString(kText, "Text", formatTextMemo_->toPlainText());
    settings.WriteString(kText, "FontName", textFont_->FontName());
    settings.WriteInteger(kText, "FontSize", textFont_->FontSize());
    settings.WriteColor(kText, "FontColor", textFont_->FontColor());
    settings.WriteBool(kText, "ShowOutline", showOutlineCheck_->isChecked());
    settings.WriteColor(kText, "OutlineColor", outlineColorBox_->Color());
    settings.WriteInteger(kText, "BackgroundMode", textBackground_->Mode());
    settings.WriteColor(kText, "BackgroundColor", textBackground_->Color1()->Color());
    settings.WriteString(kText, "BackgroundImage", textBackground_->Image()->text());
    settings.WriteColor(kAnalog, "GraduationColor", graduationColorBox_->Color());
    settings.WriteColor(kAnalog, "HourNeedleColor", hourNeedleColorBox_->Color());
    settings.WriteColor(kAnalog, "MinuteNeedleColor", minuteNeedleColorBox_->Color());
    settings.WriteBool(kAnalog, "ShowSecondNeedle", secondNeedleCheck_->isChecked());
    settings.WriteColor(kAnalog, "SecondNeedleColor", secondNeedleColorBox_->Color());
    settings.WriteString(kAnalog, "Text1Text", text1Box_->currentText());
    WriteFontKeys(settings, kAnalog, "Text1", text1FontPanel_->PanelFont());
    settings.WriteString(kAnalog, "Text2Text", text2Box_->currentText());
    WriteFontKeys(settings, kAnalog, "Text2", text2FontPanel_->PanelFont());
    settings.WriteInteger(kAnalog, "BackgroundMode", analogBackground_->Mode());
    settings.WriteColor(kAnalog, "BackgroundColor", analogBackground_->Color1()->Color());
    settings.WriteString(kAnalog, "BackgroundImage", analogBackground_->Image()->text());
    return settings.GetText();
}

void TClockPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetMoveSpeed(styleBox_->currentIndex());
    item.SetStayTime(stayTimeEdit_->Seconds());
    item.SetInternalText(SettingsText());
}

void TClockPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("Style", styleBox_->currentIndex());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
    writer.String("TextFormatText", formatTextMemo_->toPlainText());
    textFont_->WriteDefaults(writer, "Text");
    writer.Bool("TextShowOutline", showOutlineCheck_->isChecked());
    writer.Integer("TextOutlineColor", outlineColorBox_->Color());
    writer.Integer("TextBackgroudMode", textBackground_->Mode());
    writer.Integer("TextBackgroundColor", textBackground_->Color1()->Color());
    writer.String("TextBackgroundImage", textBackground_->Image()->text());
    writer.Integer("AnalogGraduationColor", graduationColorBox_->Color());
    writer.Integer("AnalogHourNeedleColor", hourNeedleColorBox_->Color());
    writer.Integer("AnalogMinuteNeedleColor", minuteNeedleColorBox_->Color());
    writer.Bool("AnalogShowSecondNeedle", secondNeedleCheck_->isChecked());
    writer.Integer("AnalogSecondNeedleColor", secondNeedleColorBox_->Color());
    WriteDefaultText(writer, "AnalogText1", text1Box_->currentText(), text1FontPanel_->PanelFont());
    WriteDefaultText(writer, "AnalogText2", text2Box_->currentText(), text2FontPanel_->PanelFont());
    writer.Integer("AnalogBackgroudMode", analogBackground_->Mode());
    writer.Integer("AnalogBackgroundColor", analogBackground_->Color1()->Color());
    writer.String("AnalogBackgroundImage", analogBackground_->Image()->text());
}

}  // namespace editors
