// "Flash File..." (kind 5) and its twin "Gif Image File..." (kind 11), which
// differ only in the file filter: caption, file name ("dynamic://" and
// "local://"), aspect ratio (AspectRatio 0, 1) and how long it plays:
// "Repeat Times:" (PlayTimeType 0, RepeatTimes 1 to 99) or "Play Time:"
// (PlayTimeType 1, PlayTime as free text: "90", "1:30" and "0:01:30" all
// read 90 seconds). Both values are always stored; a PlayTimeType other than
// 0 and 1 ticks neither button, and then saving keeps it and the defaults
// leave out "PlayTimeType". Defaults: "AspectRatio", "PlayTimeType",
// "RepeatTimes", "PlayTime".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace core {
class TTimeEdit;
}

namespace editors {


// The twins' one implementation; each twin finishes the form, so its size
// and texts are kept under its own class name.
class TTimedFilePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
protected:
    TTimedFilePlayEditForm(QWidget *owner, model::TWindowItem *window, model::TPlayItemType kind,
                           const QString &title, const QString &filter);

    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QComboBox *aspectRatioBox_;
    QRadioButton *repeatTimesRadio_;
    // The repeat count and its up-down (ud1).
    QSpinBox *repeatTimesEdit_;
    QRadioButton *playTimeRadio_;
    core::TTimeEdit *playTimeEdit_;
};

class TFlashFilePlayEditForm : public TTimedFilePlayEditForm {
    Q_OBJECT
public:
    TFlashFilePlayEditForm(QWidget *owner, model::TWindowItem *window);
};

class TGifImageFilePlayEditForm : public TTimedFilePlayEditForm {
    Q_OBJECT
public:
    TGifImageFilePlayEditForm(QWidget *owner, model::TWindowItem *window);
};

}  // namespace editors
