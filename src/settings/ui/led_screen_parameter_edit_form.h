// The LED screen parameter window: the controller list ("DBSTAR",
// "NOVASTAR"), "Add File..." and "Remove File", and the list of the
// controller files' full paths. There is no choice of the operation. Its
// package is an LED configure package (".ledconfigure"): the Tools menu
// (tag 4) offers Send to Sign (sign dialog mode 1) and Export, and no Send
// to WEB. Title word "LED Screen Parameter".
#pragma once

#include "settings/led_screen_parameter_file.h"
#include "settings/ui/setting_edit_form.h"

class QComboBox;
class QTreeWidget;

namespace settings::ui {

class TLedScreenParameterEditForm : public TKindEditForm<TLedScreenParameterManager> {
public:
    TLedScreenParameterEditForm(TLedScreenParameterManager &manager, const TSettingPackageSenders &senders,
                                QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    void AddFile();
    void RemoveFile();

    QComboBox *cbbDevice_;
    QTreeWidget *lsvFiles_;
};

}  // namespace settings::ui
