// The time-synchronisation window: "Enable Timing.", the server and the
// interval as hours:minutes:seconds (mask "09:99:99": hours of one or two
// digits, more when a stored interval has them, so that showing a value never
// changes it). The server and interval boxes are enabled exactly while the
// box is ticked. A text that is no time yet (while typing) leaves the
// interval as it was. Title word "Timing"; after a language change the
// title is not rebuilt.
#pragma once

#include "settings/timing_file.h"
#include "settings/ui/setting_edit_form.h"

class QCheckBox;
class QLineEdit;

namespace core {
class TTimeEdit;
}

namespace settings::ui {

class TTimingEditForm : public TKindEditForm<TTimingManager> {
public:
    TTimingEditForm(TTimingManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

protected:
    void LoadDocument() override;

private:
    void UpdateEnabling();

    QCheckBox *chkEnable_;
    QLineEdit *edtServer_;
    core::TTimeEdit *edtInterval_;
};

}  // namespace settings::ui
