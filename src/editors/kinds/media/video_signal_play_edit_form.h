// "Video Signal..." (kind 4): caption, the source (Orientation: 0 "Tuner",
// 1 "Composite", 2 "S-Video"), the channel (MoveSpeed, 1 to 100) and a
// masked stay time (StayTime); no file name. The channel takes input only
// for "Tuner" (after loading and on each change of the source); its value
// is saved whatever the source. Defaults: "VideoSource", "Channel",
// "StayTime".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QComboBox;
class QSpinBox;

namespace core {
class TTimeEdit;
}

namespace editors {


class TVideoSignalPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TVideoSignalPlayEditForm(QWidget *owner, model::TWindowItem *window);

    void cbo1Change();
    // Read-only, greyed and without its up-down when not enabled.
    void SetChannelEnabled(bool enabled);

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QComboBox *videoSourceBox_;
    // The channel edit and its up-down (ud1) in one.
    QSpinBox *channelEdit_;
    core::TTimeEdit *stayTimeEdit_;
};

}  // namespace editors
