// The dialog of rich-text items (kind 16, "Text..."): the item's RTF text
// (InternalText) in a TRtfEditForm that wraps at the play window's width
// (Right - Left), the outline ("Show Outline of Text.", "Outline Color:"),
// the background ("Background:", BackgroundColor1, also the editor's
// background) and the movement rows. The caption follows the text as it is
// typed (its first 50 characters), never while the item loads.
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QCheckBox;

namespace core {
class TColorBox;
}

namespace editors {

class TRtfEditForm;
class TStayMoveControls;

class TTextPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TTextPlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TTextPlayEditForm() override;

    TRtfEditForm *RtfEditForm() const { return rtfEditForm_; }

protected:
    // The editor is the active control when the dialog opens.
    void showEvent(QShowEvent *event) override;
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QWidget *editorPanel_;
    TRtfEditForm *rtfEditForm_;
    QCheckBox *showOutlineCheck_;
    core::TColorBox *outlineColorBox_;
    core::TColorBox *backgroundColorBox_;
    TStayMoveControls *move_;
};

}  // namespace editors
