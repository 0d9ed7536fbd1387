// The play-control window: four pages (Script, Video, Notify, Misc) over the
// twelve fields of the document. Every control writes through the field's
// setter, so each edit marks the document modified. A stored value that no
// control offers (a dispatch mode of 2, a renderer of 7) shows no choice. The
// sort-method list is enabled only while "All available contents" is
// chosen. Title word "PlayControl"; after a language change the title is not
// rebuilt.
#pragma once

#include "settings/play_control_file.h"
#include "settings/ui/setting_edit_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace settings::ui {

class TPlayControlEditForm : public TKindEditForm<TPlayControlManager> {
public:
    TPlayControlEditForm(TPlayControlManager &manager, const TSettingPackageSenders &senders,
                         QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    QWidget *CreateScriptPage();
    QWidget *CreateVideoPage();
    QWidget *CreateNotifyPage();
    QWidget *CreateMiscPage();
    void ScriptModeClicked();
    // Connects the control's change to store, unless Updating.
    template <class TSignal, class TControl>
    void OnEdit(TControl *control, TSignal signal, std::function<void()> store);

    QRadioButton *rbAllContents_;
    QRadioButton *rbLastContent_;
    QComboBox *cbSortMethod_;
    QCheckBox *chkSynchronize_;
    QLineEdit *edtVerificationCode_;
    QCheckBox *chkZoom_;
    QComboBox *cbWindowsFile_;
    QComboBox *cbLinuxFile_;
    QComboBox *cbWindowsStream_;
    QComboBox *cbLinuxStream_;
    QRadioButton *rbAllNotifies_;
    QRadioButton *rbLastNotify_;
    QCheckBox *chkFloatingClock_;
    QCheckBox *chkAutoRemove_;
};

}  // namespace settings::ui
