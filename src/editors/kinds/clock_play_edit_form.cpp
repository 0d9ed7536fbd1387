/*
 * Edits a clock item that is drawn either as formatted text or as an analog face. Each style has
 * its own panel; both are built up front and one is shown, so the values of the hidden style are
 * kept, loaded and saved too. The style and stay time go into properties of the play item, while
 * everything else is packed as keyed settings into its internal text. LoadKindValues, SettingsText
 * and WriteDefaultParameters walk the same setting keys, so a setting added to one of them belongs
 * in all three.
 */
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
#include "model/clock_settings.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

namespace cs = model::clocksettings;

// Keeps a text and its font together, since each analog text is a pair of one text key and a group
// of font keys.
void WriteDefaultText(TDefaultParameterWriter &writer, const model::TTextSetting &key, const QString &text,
                      const model::TFontSettings &fontKeys, const core::TFontChoice &font)
{
    writer.Put(key, text);
    WriteDefaultFontKeys(writer, fontKeys, font);
}

// The clock's background keys hold a single colour, so 0 is passed in the third place, after it.
// WriteBackground accordingly stores Color1 and no second colour.
void LoadBackground(TBackgroundPanels &panels, const core::TInternalInifile &settings,
                    const model::TBackgroundSettings &keys)
{
    panels.Load(model::ReadSetting(settings, keys.Mode), model::ReadSetting(settings, keys.Color), 0,
                model::ReadSetting(settings, keys.Image));
}

// The counterpart of LoadBackground: the same three keys must be written here as are read there,
// or a background would not survive a round trip.
void WriteBackground(core::TInternalInifile &settings, const model::TBackgroundSettings &keys,
                     const TBackgroundPanels &panels)
{
    model::WriteSetting(settings, keys.Mode, panels.Mode());
    model::WriteSetting(settings, keys.Color, panels.Color1()->Color());
    model::WriteSetting(settings, keys.Image, panels.Image()->text());
}

// Takes the same values as WriteBackground but sends them to the default writer, so the two should
// change together.
void WriteDefaultBackground(TDefaultParameterWriter &writer, const model::TBackgroundSettings &keys,
                            const TBackgroundPanels &panels)
{
    writer.Put(keys.Mode, panels.Mode());
    writer.Put(keys.Color, panels.Color1()->Color());
    writer.Put(keys.Image, panels.Image()->text());
}

// Builds an editable box that offers three ready-made patterns for date, time and weekday, while
// the user may type any other text.
QComboBox *TextBox(QWidget *parent, const char *name)
{
    auto *box = Named(new QComboBox(parent), name);
    box->setEditable(true);
    box->addItems({"%year%-%month%-%day%", "%hour%:%minute%:%second%", "%week%"});
    // Adding items to an empty combo box selects the first one; resetting the index leaves the box
    // blank, so an unused text does not start as a date.
    box->setCurrentIndex(-1);
    return box;
}

}  // namespace

TClockPlayEditForm::TClockPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Clock, "Clock...")
{
    styleBox_ = Named(new QComboBox(this), "cbo1");
    // The positions are stored values: 0 is text and 1 is analog, as StyleChange, LoadKindValues
    // and SaveKindValues assume.
    styleBox_->addItems({"Text", "Analog"});
    Fields()->addRow(Named(new QLabel("Style:", this), "lblStyle"), styleBox_);
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt2");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), stayTimeEdit_);

    // Page for style 0. Its widgets are children of the panel, so hiding the panel hides them all
    // at once.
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

    // Page for style 1, built like the text page with its own layout, so that either can be shown
    // without touching the other.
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
    // The check box stands in the label column, so it both names the row and switches the needle
    // on or off.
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

    // While values are being loaded the handler does nothing; LoadKindValues calls StyleChange
    // itself after setting the index.
    connect(styleBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!Loading())
            StyleChange();
    });
    connect(secondNeedleCheck_, &QCheckBox::toggled, this, &TClockPlayEditForm::SecondNeedleClick);
    // The signals were connected after the widgets got their first state, so both handlers run
    // once by hand. At this point the index is 0 and the needle box is unchecked: the text page
    // shows and the needle colour is disabled.
    StyleChange();
    SecondNeedleClick();
    FinishPlayItemForm();
}

// Defined here, where TTextFontRows is a complete type, as the unique_ptr member needs for
// deleting it.
TClockPlayEditForm::~TClockPlayEditForm() = default;

void TClockPlayEditForm::StyleChange()
{
    // Each panel is tested against its own index, so at most one is visible; an index of -1 would
    // hide both.
    textPanel_->setVisible(styleBox_->currentIndex() == 0);
    analogPanel_->setVisible(styleBox_->currentIndex() == 1);
}

// Disabling the colour box does not clear it: the colour is still saved and comes back when the
// needle is switched on again.
void TClockPlayEditForm::SecondNeedleClick() { secondNeedleColorBox_->setEnabled(secondNeedleCheck_->isChecked()); }

void TClockPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // The item's MoveSpeed doubles as the clock style. A value of 1 means analog and anything else
    // means text, so an item holding 7 opens as text and is saved as 0.
    styleBox_->setCurrentIndex(item.MoveSpeed() == 1 ? 1 : 0);
    // Needed even without the loading guard: setting an index that is already current emits no
    // signal.
    StyleChange();
    stayTimeEdit_->SetSeconds(item.StayTime());
    core::TInternalInifile settings;
    // One settings object is parsed from the internal text and then serves both styles, whichever
    // of them is in use.
    settings.SetText(item.InternalText());
    using model::ReadSetting;
    formatTextMemo_->setPlainText(ReadSetting(settings, cs::kFormatText));
    textFont_->Load(ReadSetting(settings, cs::kFontName), ReadSetting(settings, cs::kFontSize),
                    ReadSetting(settings, cs::kFontColor));
    showOutlineCheck_->setChecked(ReadSetting(settings, cs::kShowOutline));
    outlineColorBox_->SetColor(ReadSetting(settings, cs::kOutlineColor));
    LoadBackground(*textBackground_, settings, cs::kTextBackground);
    graduationColorBox_->SetColor(ReadSetting(settings, cs::kGraduationColor));
    hourNeedleColorBox_->SetColor(ReadSetting(settings, cs::kHourNeedleColor));
    minuteNeedleColorBox_->SetColor(ReadSetting(settings, cs::kMinuteNeedleColor));
    secondNeedleCheck_->setChecked(ReadSetting(settings, cs::kShowSecondNeedle));
    // toggled is not emitted when the loaded state equals the present one, so the colour box is
    // brought into step explicitly.
    SecondNeedleClick();
    secondNeedleColorBox_->SetColor(ReadSetting(settings, cs::kSecondNeedleColor));
    // setEditText changes the visible text without selecting a list entry, so a pattern that is
    // not among the ready-made ones loads unchanged.
    text1Box_->setEditText(ReadSetting(settings, cs::kText1Text));
    text1FontPanel_->SetPanelFont(ReadFontKeys(settings, cs::kText1Font));
    text2Box_->setEditText(ReadSetting(settings, cs::kText2Text));
    text2FontPanel_->SetPanelFont(ReadFontKeys(settings, cs::kText2Font));
    LoadBackground(*analogBackground_, settings, cs::kAnalogBackground);
}

// Builds the internal text from the widgets alone. It starts from an empty settings object, so a
// key in the loaded text that is not written here is not carried over.
QString TClockPlayEditForm::SettingsText() const
{
    core::TInternalInifile settings;
    using model::WriteSetting;
    WriteSetting(settings, cs::kFormatText, formatTextMemo_->toPlainText());
    WriteSetting(settings, cs::kFontName, textFont_->FontName());
    WriteSetting(settings, cs::kFontSize, textFont_->FontSize());
    WriteSetting(settings, cs::kFontColor, textFont_->FontColor());
    WriteSetting(settings, cs::kShowOutline, showOutlineCheck_->isChecked());
    WriteSetting(settings, cs::kOutlineColor, outlineColorBox_->Color());
    WriteBackground(settings, cs::kTextBackground, *textBackground_);
    WriteSetting(settings, cs::kGraduationColor, graduationColorBox_->Color());
    WriteSetting(settings, cs::kHourNeedleColor, hourNeedleColorBox_->Color());
    WriteSetting(settings, cs::kMinuteNeedleColor, minuteNeedleColorBox_->Color());
    WriteSetting(settings, cs::kShowSecondNeedle, secondNeedleCheck_->isChecked());
    WriteSetting(settings, cs::kSecondNeedleColor, secondNeedleColorBox_->Color());
    // currentText of an editable box is what stands in its edit field, so typed patterns are saved
    // as well as picked ones.
    WriteSetting(settings, cs::kText1Text, text1Box_->currentText());
    WriteFontKeys(settings, cs::kText1Font, text1FontPanel_->PanelFont());
    WriteSetting(settings, cs::kText2Text, text2Box_->currentText());
    WriteFontKeys(settings, cs::kText2Font, text2FontPanel_->PanelFont());
    // Written under keys of its own, apart from the text style's background, so the two styles can
    // have different backgrounds.
    WriteBackground(settings, cs::kAnalogBackground, *analogBackground_);
    return settings.GetText();
}

void TClockPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // The counterpart of the MoveSpeed test in LoadKindValues: the list index, 0 or 1, is stored
    // as it is.
    item.SetMoveSpeed(styleBox_->currentIndex());
    item.SetStayTime(stayTimeEdit_->Seconds());
    // Replaces the whole internal text in one step; settings of both styles are in it, so
    // switching the style back later finds the earlier values.
    item.SetInternalText(SettingsText());
}

void TClockPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // The default carries the name "Style", although the item itself keeps this number in
    // MoveSpeed.
    writer.Integer("Style", styleBox_->currentIndex());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
    // From here on the setting keys are the ones SettingsText uses, but each value goes to the
    // writer separately instead of into one packed text.
    writer.Put(cs::kFormatText, formatTextMemo_->toPlainText());
    writer.Put(cs::kFontName, textFont_->FontName());
    writer.Put(cs::kFontSize, textFont_->FontSize());
    writer.Put(cs::kFontColor, textFont_->FontColor());
    writer.Put(cs::kShowOutline, showOutlineCheck_->isChecked());
    writer.Put(cs::kOutlineColor, outlineColorBox_->Color());
    WriteDefaultBackground(writer, cs::kTextBackground, *textBackground_);
    writer.Put(cs::kGraduationColor, graduationColorBox_->Color());
    writer.Put(cs::kHourNeedleColor, hourNeedleColorBox_->Color());
    writer.Put(cs::kMinuteNeedleColor, minuteNeedleColorBox_->Color());
    writer.Put(cs::kShowSecondNeedle, secondNeedleCheck_->isChecked());
    writer.Put(cs::kSecondNeedleColor, secondNeedleColorBox_->Color());
    // Each call writes a text followed by its font, matching the pairs that SettingsText stores
    // with WriteSetting and WriteFontKeys.
    WriteDefaultText(writer, cs::kText1Text, text1Box_->currentText(), cs::kText1Font, text1FontPanel_->PanelFont());
    WriteDefaultText(writer, cs::kText2Text, text2Box_->currentText(), cs::kText2Font, text2FontPanel_->PanelFont());
    WriteDefaultBackground(writer, cs::kAnalogBackground, *analogBackground_);
}

}  // namespace editors
