/*
 * Edits a clock item that is drawn either as formatted text or as an analog face. Each style has
 * its own panel, and the style list decides which one is visible. The style and the stay time go
 * to fields of the item, while the rest travels as one settings text with a section for each
 * style. Loading reads that text into both panels and saving rebuilds it from both, so the two
 * directions must agree on sections and keys. The same values can also be written out as default
 * parameters under flat keys.
 */
#include "editors/clock_play_edit_form.h"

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
#include "editors/background_panels.h"
#include "editors/default_parameter_writer.h"
#include "editors/font_choice_keys.h"
#include "editors/font_panel.h"
#include "editors/media_edit_controls.h"
#include "editors/text_font_rows.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// Section names inside the item's InternalText. Loading and saving both use them; with another
// name here, the values in texts already stored would not be found and the defaults would show.
const QString kText = QStringLiteral("TEXT");
const QString kAnalog = QStringLiteral("ANALOG");
const QString kDefaultFormat = QStringLiteral("%day%/%month%/%year% %week% %hour%:%minute% %ap%");
// Colours are integers with red in the lowest byte: 0x0000FF is red, so blue would be 0xFF0000.
constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0x0000FF;

// Joins the key from the prefix, so "AnalogText1" gives "AnalogText1Text", and writes the font
// under the same prefix. The joined key lives only until the call ends.
void WriteDefaultText(TDefaultParameterWriter &writer, const QByteArray &prefix, const QString &text,
                      const core::TFontChoice &font)
{
    writer.String((prefix + "Text").constData(), text);
    WriteDefaultFontKeys(writer, prefix, font);
}

// The entries are suggestions: the box is editable, so other text can be typed around or instead
// of them.
QComboBox *TextBox(QWidget *parent, const char *name)
{
    auto *box = Named(new QComboBox(parent), name);
    box->setEditable(true);
    box->addItems({"%year%-%month%-%day%", "%hour%:%minute%:%second%", "%week%"});
    // Adding entries to an empty box selects the first; this clears the choice so that the box
    // starts blank.
    box->setCurrentIndex(-1);
    return box;
}

}  // namespace

TClockPlayEditForm::TClockPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Clock, "Clock...")
{
    cbo1 = Named(new QComboBox(this), "cbo1");
    // The order is part of the stored data: the index is saved as the item's MoveSpeed, 0 for text
    // and 1 for analog.
    cbo1->addItems({"Text", "Analog"});
    Fields()->addRow(Named(new QLabel("Style:", this), "lblStyle"), cbo1);
    edt2 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt2");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), edt2);

    pnl1 = Named(new QWidget(this), "pnl1");
    auto *text = new QFormLayout(pnl1);
    mem1_1 = Named(new QPlainTextEdit(pnl1), "mem1_1");
    mem1_1->setFixedHeight(60);
    text->addRow(Named(new QLabel("Format Text:", pnl1), "lblFormatText"), mem1_1);
    textFont_ = std::make_unique<TTextFontRows>(pnl1, text, TTextFontRows::TNames{"cbo1_1", "edt1_2", "cbo1_2"});
    const TOutlineRow outline = NewOutlineRow(pnl1, "chk1_1", "lblOutlineColor", "cbo1_3");
    chk1_1 = outline.Check;
    cbo1_3 = outline.Color;
    text->addRow(outline.Row);
    // The null name leaves out the second colour box, so this background has a single colour. The
    // analog one below does the same.
    textBackground_ = new TBackgroundPanels(pnl1, {"cbo1_4", "pnl1_1", "cbo1_5", nullptr, "pnl1_2", "edt1_1", "btn1_1"});
    text->addRow(Named(new QLabel("Background:", pnl1), "lblTextBackground"), textBackground_->NewRow());
    Body()->addWidget(pnl1);

    pnl2 = Named(new QWidget(this), "pnl2");
    auto *analog = new QFormLayout(pnl2);
    cbo2_1 = Named(new core::TColorBox(pnl2), "cbo2_1");
    analog->addRow(Named(new QLabel("Graduation:", pnl2), "lblGraduation"), cbo2_1);
    cbo2_2 = Named(new core::TColorBox(pnl2), "cbo2_2");
    analog->addRow(Named(new QLabel("Hour Needle:", pnl2), "lblHourNeedle"), cbo2_2);
    cbo2_3 = Named(new core::TColorBox(pnl2), "cbo2_3");
    analog->addRow(Named(new QLabel("Minute Needle:", pnl2), "lblMinuteNeedle"), cbo2_3);
    chk2_1 = Named(new QCheckBox("Second Needle:", pnl2), "chk2_1");
    cbo2_4 = Named(new core::TColorBox(pnl2), "cbo2_4");
    analog->addRow(chk2_1, cbo2_4);
    cbo2_5 = TextBox(pnl2, "cbo2_5");
    pnl2_1 = Named(new TFontPanel(pnl2), "pnl2_1");
    auto *text1 = new QHBoxLayout;
    text1->addWidget(cbo2_5, 1);
    text1->addWidget(Named(new QLabel("Font:", pnl2), "lblText1Font"));
    text1->addWidget(pnl2_1, 1);
    analog->addRow(Named(new QLabel("Text1:", pnl2), "lblText1"), text1);
    cbo2_6 = TextBox(pnl2, "cbo2_6");
    pnl2_2 = Named(new TFontPanel(pnl2), "pnl2_2");
    auto *text2 = new QHBoxLayout;
    text2->addWidget(cbo2_6, 1);
    text2->addWidget(Named(new QLabel("Font:", pnl2), "lblText2Font"));
    text2->addWidget(pnl2_2, 1);
    analog->addRow(Named(new QLabel("Text2:", pnl2), "lblText2"), text2);
    analogBackground_ =
        new TBackgroundPanels(pnl2, {"cbo2_7", "pnl2_3", "cbo2_8", nullptr, "pnl2_4", "edt2_1", "btn2_1"});
    analog->addRow(Named(new QLabel("Background:", pnl2), "lblAnalogBackground"), analogBackground_->NewRow());
    Body()->addWidget(pnl2);

    // Connected only now because StyleChange uses both panels, while filling the list already
    // selected its first entry before they existed. While Loading() holds the handler does
    // nothing, and LoadKindValues calls StyleChange itself.
    connect(cbo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!Loading())
            StyleChange();
    });
    connect(chk2_1, &QCheckBox::toggled, this, &TClockPlayEditForm::chk2_1Click);
    // The starting states reached no handler, so both run once by hand; otherwise both panels
    // would show and the second needle's colour would be enabled with its box unchecked.
    StyleChange();
    chk2_1Click();
    FinishPlayItemForm();
}

// textFont_ is destroyed here, where TTextFontRows is a complete type.
TClockPlayEditForm::~TClockPlayEditForm() = default;

// Changes visibility only, so the hidden panel keeps its values. With no entry chosen (index -1)
// both panels are hidden.
void TClockPlayEditForm::StyleChange()
{
    pnl1->setVisible(cbo1->currentIndex() == 0);
    pnl2->setVisible(cbo1->currentIndex() == 1);
}

// A disabled colour box keeps its colour, which is still saved.
void TClockPlayEditForm::chk2_1Click() { cbo2_4->setEnabled(chk2_1->isChecked()); }

void TClockPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // A MoveSpeed other than 1 counts as text: 7 selects "Text" and is saved back as 0.
    cbo1->setCurrentIndex(item.MoveSpeed() == 1 ? 1 : 0);
    StyleChange();
    edt2->SetSeconds(item.StayTime());
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    // Here and below, a key missing from the text takes the default passed with it, so an item
    // without settings still fills the whole dialog.
    mem1_1->setPlainText(settings.ReadString(kText, "Text", kDefaultFormat));
    textFont_->Load(settings.ReadString(kText, "FontName", QStringLiteral("Arial")),
                    settings.ReadInteger(kText, "FontSize", 28), settings.ReadColor(kText, "FontColor", kWhite));
    chk1_1->setChecked(settings.ReadBool(kText, "ShowOutline", true));
    cbo1_3->SetColor(settings.ReadColor(kText, "OutlineColor", kGreen));
    // The 0 after the background colour stands in the place of the second colour, which Load
    // ignores when there is no second box.
    textBackground_->Load(settings.ReadInteger(kText, "BackgroundMode", 0),
                          settings.ReadColor(kText, "BackgroundColor", 0), 0,
                          settings.ReadString(kText, "BackgroundImage", QString()));
    cbo2_1->SetColor(settings.ReadColor(kAnalog, "GraduationColor", kWhite));
    // 150 and 200 fill only the lowest byte, so both needles default to shades of red, the minute
    // needle the brighter one.
    cbo2_2->SetColor(settings.ReadColor(kAnalog, "HourNeedleColor", 150));
    cbo2_3->SetColor(settings.ReadColor(kAnalog, "MinuteNeedleColor", 200));
    chk2_1->setChecked(settings.ReadBool(kAnalog, "ShowSecondNeedle", false));
    // setChecked() sends toggled only when the state changes, so the colour box is brought in line
    // here in either case.
    chk2_1Click();
    cbo2_4->SetColor(settings.ReadColor(kAnalog, "SecondNeedleColor", kRed));
    cbo2_5->setEditText(settings.ReadString(kAnalog, "Text1Text", QString()));
    pnl2_1->SetPanelFont(ReadFontKeys(settings, kAnalog, "Text1"));
    cbo2_6->setEditText(settings.ReadString(kAnalog, "Text2Text", QString()));
    pnl2_2->SetPanelFont(ReadFontKeys(settings, kAnalog, "Text2"));
    analogBackground_->Load(settings.ReadInteger(kAnalog, "BackgroundMode", 0),
                            settings.ReadColor(kAnalog, "BackgroundColor", 0), 0,
                            settings.ReadString(kAnalog, "BackgroundImage", QString()));
}

// Writes both sections in full whichever style is shown, so the settings of the hidden style
// survive a save. A key renamed here but not in LoadKindValues would load as its default.
QString TClockPlayEditForm::SettingsText() const
{
    core::TInternalInifile settings;
    settings.WriteString(kText, "Text", mem1_1->toPlainText());
    settings.WriteString(kText, "FontName", textFont_->FontName());
    settings.WriteInteger(kText, "FontSize", textFont_->FontSize());
    settings.WriteColor(kText, "FontColor", textFont_->FontColor());
    settings.WriteBool(kText, "ShowOutline", chk1_1->isChecked());
    settings.WriteColor(kText, "OutlineColor", cbo1_3->Color());
    settings.WriteInteger(kText, "BackgroundMode", textBackground_->Mode());
    settings.WriteColor(kText, "BackgroundColor", textBackground_->Color1()->Color());
    // The picture name is stored as typed, with no check that the file exists.
    settings.WriteString(kText, "BackgroundImage", textBackground_->Image()->text());
    settings.WriteColor(kAnalog, "GraduationColor", cbo2_1->Color());
    settings.WriteColor(kAnalog, "HourNeedleColor", cbo2_2->Color());
    settings.WriteColor(kAnalog, "MinuteNeedleColor", cbo2_3->Color());
    settings.WriteBool(kAnalog, "ShowSecondNeedle", chk2_1->isChecked());
    settings.WriteColor(kAnalog, "SecondNeedleColor", cbo2_4->Color());
    // In an editable box currentText() is the text in the edit line, whether or not it is in the
    // list.
    settings.WriteString(kAnalog, "Text1Text", cbo2_5->currentText());
    WriteFontKeys(settings, kAnalog, "Text1", pnl2_1->PanelFont());
    settings.WriteString(kAnalog, "Text2Text", cbo2_6->currentText());
    WriteFontKeys(settings, kAnalog, "Text2", pnl2_2->PanelFont());
    settings.WriteInteger(kAnalog, "BackgroundMode", analogBackground_->Mode());
    settings.WriteColor(kAnalog, "BackgroundColor", analogBackground_->Color1()->Color());
    settings.WriteString(kAnalog, "BackgroundImage", analogBackground_->Image()->text());
    return settings.GetText();
}

// An incomplete stay time makes Seconds() throw TimeUtilityException out of this method, and
// InternalText is then not written.
void TClockPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetMoveSpeed(cbo1->currentIndex());
    item.SetStayTime(edt2->Seconds());
    item.SetInternalText(SettingsText());
}

// Reads the controls, not the item, so unsaved changes are included. The prefixes "Text" and
// "Analog" take the place of the sections, and colours go out as plain integers. An incomplete
// stay time throws here too.
void TClockPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("Style", cbo1->currentIndex());
    writer.Integer("StayTime", edt2->Seconds());
    writer.String("TextFormatText", mem1_1->toPlainText());
    textFont_->WriteDefaults(writer, "Text");
    writer.Bool("TextShowOutline", chk1_1->isChecked());
    writer.Integer("TextOutlineColor", cbo1_3->Color());
    // TBackgroundPanels::WriteDefaults would give both backgrounds the same keys without a prefix,
    // so their values are written one by one.
    writer.Integer("TextBackgroudMode", textBackground_->Mode());
    writer.Integer("TextBackgroundColor", textBackground_->Color1()->Color());
    writer.String("TextBackgroundImage", textBackground_->Image()->text());
    writer.Integer("AnalogGraduationColor", cbo2_1->Color());
    writer.Integer("AnalogHourNeedleColor", cbo2_2->Color());
    writer.Integer("AnalogMinuteNeedleColor", cbo2_3->Color());
    writer.Bool("AnalogShowSecondNeedle", chk2_1->isChecked());
    writer.Integer("AnalogSecondNeedleColor", cbo2_4->Color());
    WriteDefaultText(writer, "AnalogText1", cbo2_5->currentText(), pnl2_1->PanelFont());
    WriteDefaultText(writer, "AnalogText2", cbo2_6->currentText(), pnl2_2->PanelFont());
    writer.Integer("AnalogBackgroudMode", analogBackground_->Mode());
    writer.Integer("AnalogBackgroundColor", analogBackground_->Color1()->Color());
    writer.String("AnalogBackgroundImage", analogBackground_->Image()->text());
}

}  // namespace editors
