// TWeatherPlayEditForm, "Weather...", the dialog of the weather item
// (kind 27). FileName, the weather server's base address, is never shown
// and stays as it was. The settings text (InternalText) is written anew on
// OK with the fields of model::weathersettings in their order. Besides: font, outline, "Stay Time:" and the
// background (BackgroundMode, BackgroundColor1, BackgroundImage).
//
// "Check" (btn1Click) asks the weather server about the typed city and
// region: GET base + "/request.php?city=" + city + "&region=" + region, both
// percent-encoded UTF-8 (RequestServerXml). A document element with a child
// "error" shows that child's "message" as a warning; any other document
// element shows "Check successful."; a failed request, a reply that is not
// XML or one without a document element goes to the application's
// exception handler. The button is disabled meanwhile; the item is never
// changed by it. Defaults: FontName, FontSize, FontColor, ShowOutline,
// OutlineColor, City, Region.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"
#include "editors/controls/media_edit_controls.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace core {
class TTimeEdit;
}

namespace editors {

class TBackgroundPanels;
class TTextFontRows;

class TWeatherPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TWeatherPlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TWeatherPlayEditForm() override;

    void CheckClick();
    // The address "Check" asks, for the typed city and region.
    QByteArray CheckUrl() const;

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    QString server_;
    QLineEdit *cityEdit_;
    QLineEdit *regionEdit_;
    QCheckBox *showImageCheck_;
    QPlainTextEdit *contentMemo_;
    QPushButton *checkButton_;
    std::unique_ptr<TTextFontRows> font_;
    TOutlineRow outline_;
    core::TTimeEdit *stayTimeEdit_;
    TBackgroundPanels *background_;
};

}  // namespace editors
