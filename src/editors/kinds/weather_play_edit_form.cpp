/*
 * Edits a weather item whose settings live in two places: city, region, image flag and content are
 * packed as ini text into InternalText, while stay time, font, outline and background are
 * properties of the item. Loading unpacks that text into the widgets and saving builds it again.
 * The server address passes through server_ unseen, from load to save, and CheckUrl uses it as
 * well. The check button sends the typed values to that server and reports the answer without
 * touching the item.
 */
#include "editors/kinds/weather_play_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomElement>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/internal_inifile.h"
#include "core/ui/color_box.h"
#include "core/ui/dorun_application.h"
#include "core/ui/form_translator.h"
#include "core/ui/message_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/background_panels.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/controls/memo_text.h"
#include "editors/controls/text_font_rows.h"
#include "editors/default_parameter_writer.h"
#include "editors/server_xml_request.h"
#include "model/play_item.h"
#include "model/weather_settings.h"
#include "platform/http_client.h"
#include "publish/url_encode.h"
#include "publish/xml_reply.h"

namespace editors {

using core::Named;

namespace {

namespace ws = model::weathersettings;

// Converts to UTF-8 before encoding, so "é" is sent as "%C3%A9". Encoding also keeps an "&" inside
// a city name from starting a new query parameter.
QByteArray Encoded(const QString &text) { return publish::UrlEncode(text.toUtf8(), false); }

}  // namespace

TWeatherPlayEditForm::TWeatherPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Weather, "Weather...")
{
    cityEdit_ = Named(new QLineEdit(this), "edt2");
    Fields()->addRow(Named(new QLabel("City:", this), "lblCity"), cityEdit_);
    regionEdit_ = Named(new QLineEdit(this), "edt3");
    checkButton_ = Named(new QPushButton("Check", this), "btn1");
    auto *region = new QHBoxLayout;
    region->addWidget(regionEdit_, 1);
    region->addWidget(checkButton_);
    Fields()->addRow(Named(new QLabel("Region:", this), "lblRegion"), region);
    showImageCheck_ = Named(new QCheckBox("Show Weather Image", this), "chk1");
    Fields()->addRow(showImageCheck_);
    contentMemo_ = Named(new QPlainTextEdit(this), "mmo1");
    // Without wrapping, each line on screen is one line of the stored content.
    contentMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    contentMemo_->setFixedHeight(110);
    Fields()->addRow(Named(new QLabel("Content:", this), "lblContent"), contentMemo_);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt5", "cbo2"});
    outline_ = NewOutlineRow(this, "chk2", "lblOutlineColor", "cbo3");
    Fields()->addRow(outline_.Row);
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), stayTimeEdit_);
    background_ = new TBackgroundPanels(this, {"cbo4", "pnl1", "cbo5", nullptr, "pnl2", "edt6", "btn2"});
    Fields()->addRow(Named(new QLabel("Background:", this), "lblBackground"), background_->NewRow());
    connect(checkButton_, &QPushButton::clicked, this, &TWeatherPlayEditForm::CheckClick);
    FinishPlayItemForm();
}

// Stays in this file, where TTextFontRows is a complete type, as the unique_ptr to it requires.
TWeatherPlayEditForm::~TWeatherPlayEditForm() = default;

void TWeatherPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    // Kept aside because no widget shows it; SaveKindValues and CheckUrl both read it, so it has
    // to be set on every load.
    server_ = item.FileName();
    cityEdit_->setText(model::ReadSetting(settings, ws::kCity));
    regionEdit_->setText(model::ReadSetting(settings, ws::kRegion));
    stayTimeEdit_->SetSeconds(item.StayTime());
    showImageCheck_->setChecked(model::ReadSetting(settings, ws::kShowImage));
    contentMemo_->setPlainText(model::ReadSetting(settings, ws::kContent));
    font_->LoadItem(item);
    outline_.Load(item);
    background_->LoadItem(item);
}

void TWeatherPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(server_);
    // Starts empty instead of from the item's old text, so InternalText ends up with just the four
    // settings written below.
    core::TInternalInifile settings;
    model::WriteSetting(settings, ws::kCity, cityEdit_->text());
    model::WriteSetting(settings, ws::kRegion, regionEdit_->text());
    item.SetStayTime(stayTimeEdit_->Seconds());
    model::WriteSetting(settings, ws::kShowImage, showImageCheck_->isChecked());
    model::WriteSetting(settings, ws::kContent, MemoText(contentMemo_));
    // Has to follow the last WriteSetting, because a setting written later would not be in the
    // text taken here.
    item.SetInternalText(settings.GetText());
    font_->SaveItem(item);
    outline_.Save(item);
    background_->SaveItem(item);
}

// City and region become defaults along with font and outline, so new items can start from the
// same place. Content, image flag, stay time and background are left out.
void TWeatherPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    outline_.WriteDefaults(writer);
    writer.Put(ws::kCity, cityEdit_->text());
    writer.Put(ws::kRegion, regionEdit_->text());
}

QByteArray TWeatherPlayEditForm::CheckUrl() const
{
    // The path begins with its own slash, so the base is expected without one at its end. City
    // "Paris" and region "FR" give "/request.php?city=Paris&region=FR" after the base. The texts
    // are taken as typed, not from the item.
    return server_.toUtf8() + "/request.php?city=" + Encoded(cityEdit_->text()) +
           "&region=" + Encoded(regionEdit_->text());
}

void TWeatherPlayEditForm::CheckClick()
{
    // Keeps a second click from starting another request while this one runs. Each way out must
    // enable the button again, which is why both the normal path and the catch do so.
    checkButton_->setEnabled(false);
    try {
        const QByteArray url = CheckUrl();
        // The reply object is a temporary, but QDomElement is a counted handle, so the element and
        // its children remain usable after it is gone.
        const QDomElement root = RequestServerXml(url).Document.documentElement();
        // A reply without a document element is thrown as an error, so it ends in the catch below
        // just like a failed request.
        if (root.isNull())
            throw publish::EXmlReplyError(QStringLiteral("The reply of %1 holds no XML document.")
                                              .arg(QString::fromUtf8(platform::THttpClient::DisplayAddress(url))));
        const QDomElement error = root.firstChildElement(QStringLiteral("error"));
        checkButton_->setEnabled(true);
        // The mere presence of an "error" child decides the outcome; if it has no "message"
        // attribute, the warning text is empty.
        if (!error.isNull())
            core::ShowMessageBox(error.attribute(QStringLiteral("message")), core::mkWarning);
        else
            core::ShowMessageBox(FormTranslator().Translator().Lookup("CheckSuccessful", "Check successful."),
                                 core::mkInformation);
    } catch (const std::exception &e) {
        checkButton_->setEnabled(true);
        core::TDorunApplication::HandleException(e);
    }
}

}  // namespace editors
