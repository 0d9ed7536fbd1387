// The logo window: the overlays on the list pattern of TSettingListPanel
// ("Type" and "Detail"), beside them the preview of the monitor in the
// document's orientation with the box in the selected overlay's corner, and
// the item panel (position, X, Y, type and the panel of the type: picture,
// nothing for the clock, weather server and text). Title word "logo"; Edit >
// Orientation holds the three orientations as one radio group; the menus are
// translated by their tags File 1, Edit 2, Orientation 3, Tools 4.
//  - Every change of an item control stores all of them into the selected
//    item in a fixed order (StoreItem): the corner's signs go onto the
//    absolute values of X and Y, which take digits only. A box that holds no
//    whole number goes to the application's exception handler with the
//    values before it stored.
//  - "Add Item" makes an image in the right top corner at 10, 10 with the
//    maker's weather server and Arial 20.
//  - "Check" asks the weather server (server box, "/request.php?city=", city,
//    "&Region=", region; city and region percent-encoded as UTF-8 with
//    publish::UrlEncode, blanks as "%20") within CheckTimeout milliseconds for
//    the whole request, reads the reply to its end as XML and shows "Check
//    successful."; any failure goes to the application's exception handler.
//    The client pumps events, so the window is disabled while it asks.
#pragma once

#include <QList>

#include "settings/logo_file.h"
#include "settings/ui/setting_edit_form.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace core {
class TColorBox;
}

namespace settings::ui {

class TLogoPreviewLabel;
class TSettingListPanel;

class TLogoEditForm : public TKindEditForm<TLogoManager> {
public:
    static constexpr int kCheckTimeout = 5000;

    TLogoEditForm(TLogoManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

    TSettingListPanel &Panel() const { return *panel_; }
    TLogoPreviewLabel &PreviewLabel() const { return *previewLabel_; }
    // "Normal", "Rotate +90", "Rotate -90".
    QAction *OrientationAction(int orientation) const { return orientationActions_.value(orientation); }

    // The weather server's time-out in milliseconds.
    int CheckTimeout = kCheckTimeout;

    QString GetItemTypeName(const TLogoItem &item) const;
    void CheckServer();

protected:
    void LoadDocument() override;

private:
    QWidget *CreateItemPanel(QWidget *parent);
    QStringList RowTexts(const TLogoItem &item, bool withRegion) const;
    void AddNewItem();
    void SetOrientation(int orientation);
    void EnableItemControls(bool flag);
    void ShowItem(const TLogoItem *item);
    void ShowTypePanel();
    void EnableFontControls();
    void StoreItem(TLogoItem &item);
    void ControlChanged();
    void Browse();

    TSettingListPanel *panel_;
    TLogoPreviewLabel *previewLabel_;
    QActionGroup *orientationGroup_;
    QList<QAction *> orientationActions_;
    QComboBox *cmbPosition_;
    QLineEdit *edtX_, *edtY_;
    QComboBox *cmbType_;
    QWidget *pnlImage_, *pnlClock_, *pnlWeather_;
    QLineEdit *edtImage_;
    QPushButton *btnBrowse_;
    QLineEdit *edtServer_, *edtCity_, *edtRegion_;
    QPushButton *btnCheck_;
    QCheckBox *chkShowText_;
    QComboBox *cmbFontName_;
    QSpinBox *spnFontSize_;
    core::TColorBox *cbxFontColor_;
};

}  // namespace settings::ui
