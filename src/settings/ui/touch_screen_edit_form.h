// The touch-screen window: "Enable Touch Screen.", the type ("Flash" 0,
// "WEB" 1), the file or address with its browse button, and the stay time
// as hours:minutes:seconds (two-digit fields, the first hour digit
// optional). The type, file, browse button and stay time are enabled
// exactly while the box is ticked. A stay time that is no time yet (while
// typing) leaves the document's as it was. Title word "TouchScreen"; after
// a language change only the menus are translated.
#pragma once

#include "settings/touch_screen_file.h"
#include "settings/ui/setting_edit_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace core {
class TTimeEdit;
}

namespace settings::ui {

class TTouchScreenEditForm : public TKindEditForm<TTouchScreenManager> {
public:
    TTouchScreenEditForm(TTouchScreenManager &manager, const TSettingPackageSenders &senders,
                         QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    void UpdateControlStates();
    void Browse();

    QCheckBox *chk1_;
    QComboBox *cbo1_;
    QLineEdit *edt1_;
    QToolButton *btn1_;
    core::TTimeEdit *edt2_;
};

}  // namespace settings::ui
