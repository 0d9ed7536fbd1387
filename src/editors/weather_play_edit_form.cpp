/*
 * Edits a weather item and lets the user test its city and region against the server. City,
 * region, the image switch and the content are packed as one ini section into the item's
 * InternalText, while font, outline, background and stay time use the item's own fields. The
 * server address comes from FileName and has no control; it is held in server_ between load and
 * save. The check sends what is in the fields at that moment and leaves the item untouched.
 */
#include "editors/weather_play_edit_form.h"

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
#include "editors/background_panels.h"
#include "editors/default_parameter_writer.h"
#include "editors/media_edit_controls.h"
#include "editors/memo_text.h"
#include "editors/server_xml_request.h"
#include "editors/text_font_rows.h"
#include "model/play_item.h"
#include "platform/http_client.h"
#include "publish/url_encode.h"
#include "publish/xml_reply.h"

namespace editors {

using core::Named;

namespace {

// Loading and saving must use the same section name, or the stored values would not be found and
// the defaults would show.
const QString kSection = QStringLiteral("Weather");

// The text becomes UTF-8 before it is encoded, so letters outside ASCII are encoded byte by byte.
QByteArray Encoded(const QString &text) { return publish::UrlEncode(text.toUtf8(), false); }

}  // namespace

TWeatherPlayEditForm::TWeatherPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Weather, "Weather...")
{
    edt2 = Named(new QLineEdit(this), "edt2");
    Fields()->addRow(Named(new QLabel("City:", this), "lblCity"), edt2);
    edt3 = Named(new QLineEdit(this), "edt3");
    btn1 = Named(new QPushButton("Check", this), "btn1");
    auto *region = new QHBoxLayout;
    region->addWidget(edt3, 1);
    region->addWidget(btn1);
    Fields()->addRow(Named(new QLabel("Region:", this), "lblRegion"), region);
    chk1 = Named(new QCheckBox("Show Weather Image", this), "chk1");
    Fields()->addRow(chk1);
    mmo1 = Named(new QPlainTextEdit(this), "mmo1");
    // Without wrapping, a line on screen is a line of the stored content.
    mmo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmo1->setFixedHeight(110);
    Fields()->addRow(Named(new QLabel("Content:", this), "lblContent"), mmo1);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt5", "cbo2"});
    outline_ = NewOutlineRow(this, "chk2", "lblOutlineColor", "cbo3");
    Fields()->addRow(outline_.Row);
    edt4 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), edt4);
    background_ = new TBackgroundPanels(this, {"cbo4", "pnl1", "cbo5", nullptr, "pnl2", "edt6", "btn2"});
    Fields()->addRow(Named(new QLabel("Background:", this), "lblBackground"), background_->NewRow());
    connect(btn1, &QPushButton::clicked, this, &TWeatherPlayEditForm::btn1Click);
    FinishPlayItemForm();
}

// Defined here because the unique_ptr needs the complete type of TTextFontRows to delete it.
TWeatherPlayEditForm::~TWeatherPlayEditForm() = default;

// A key that is not in the settings falls back to its default: empty text for city, region and
// content, and a checked box for the image.
void TWeatherPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    core::TInternalInifile settings;
    settings.SetText(item.InternalText());
    // Kept because no control shows it. SaveKindValues writes it back and CheckUrl builds the
    // request from it.
    server_ = item.FileName();
    edt2->setText(settings.ReadString(kSection, "City", QString()));
    edt3->setText(settings.ReadString(kSection, "Region", QString()));
    edt4->SetSeconds(item.StayTime());
    chk1->setChecked(settings.ReadBool(kSection, "ShowImage", true));
    mmo1->setPlainText(settings.ReadString(kSection, "Content", QString()));
    font_->LoadItem(item);
    outline_.Load(item);
    background_->LoadItem(item);
}

void TWeatherPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(server_);
    // The settings start empty instead of from the item's old text, so a key that is not written
    // below is dropped on save.
    core::TInternalInifile settings;
    settings.WriteString(kSection, "City", edt2->text());
    settings.WriteString(kSection, "Region", edt3->text());
    item.SetStayTime(edt4->Seconds());
    settings.WriteBool(kSection, "ShowImage", chk1->isChecked());
    settings.WriteString(kSection, "Content", MemoText(mmo1));
    // Has to follow the writes above, since it takes the settings as they stand at this point.
    item.SetInternalText(settings.GetText());
    font_->SaveItem(item);
    outline_.Save(item);
    background_->SaveItem(item);
}

// Writes font, outline, city and region; content, image switch, background and stay time are left
// out.
void TWeatherPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    outline_.WriteDefaults(writer);
    writer.String("City", edt2->text());
    writer.String("Region", edt3->text());
}

// With city "A" and region "B" the result is server_ followed by "/request.php?city=A&region=B".
// The slash is added here, so server_ is expected to end without one. Encoding keeps an ampersand
// or a space in a name from breaking the query apart.
QByteArray TWeatherPlayEditForm::CheckUrl() const
{
    return server_.toUtf8() + "/request.php?city=" + Encoded(edt2->text()) + "&region=" + Encoded(edt3->text());
}

// Runs one check and reports the result in a message. Exceptions are caught here because they must
// not pass through Qt's event loop, which called this slot.
void TWeatherPlayEditForm::btn1Click()
{
    // Stays off while the request runs, so a second click cannot start another check.
    btn1->setEnabled(false);
    try {
        const QByteArray url = CheckUrl();
        const QDomElement root = RequestServerXml(url).Document.documentElement();
        // A reply without a root element is raised as an error, so it is reported the same way as
        // a failed request.
        if (root.isNull())
            throw publish::EXmlReplyError(QStringLiteral("The reply of %1 holds no XML document.")
                                              .arg(QString::fromUtf8(platform::THttpClient::DisplayAddress(url))));
        // The check fails when the root has a child element named "error", whose "message"
        // attribute is then shown. Any other root element counts as success, whatever its name.
        const QDomElement error = root.firstChildElement(QStringLiteral("error"));
        // Done before either message is shown, so the button is already usable behind it.
        btn1->setEnabled(true);
        if (!error.isNull())
            core::ShowMessageBox(error.attribute(QStringLiteral("message")), core::mkWarning);
        else
            core::ShowMessageBox(FormTranslator().Translator().Lookup("CheckSuccessful", "Check successful."),
                                 core::mkInformation);
    } catch (const std::exception &e) {
        // Needed as well, since the exception may have been thrown before the button was enabled
        // above.
        btn1->setEnabled(true);
        core::TDorunApplication::HandleException(e);
    }
}

}  // namespace editors
