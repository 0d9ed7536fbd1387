// The dialog of pixel-text items (kind 17, "Pixel Text..."): the item's
// pixel-text document (InternalText, the block XML) in a TPixelTextEditor
// that wraps at the play window's width (Right - Left) in font pixels, shown
// enlarged by the zoom (trk1, 1 to 5, not stored). The style row acts on the
// selection: the font (six families), the size (9 to 17, applied only by a
// step of its up-down, not by typing), bold and the colour; the three
// alignment buttons act on the whole document. The style row follows the
// selection, its handlers idle meanwhile. Then "Background:"
// (BackgroundColor1, also the editor's background) and the movement rows.
// The caption follows the text as it is edited, never while the item loads.
// A new item starts with a fresh document and saves its XML even untouched.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"

class QComboBox;
class QPushButton;
class QSlider;
class QSpinBox;

namespace core {
class TColorBox;
}

namespace render {
class TPixelTextDocument;
}

namespace editors {

class TPixelTextEditor;
class TStayMoveControls;

class TPixelTextPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TPixelTextPlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TPixelTextPlayEditForm() override;

    render::TPixelTextDocument &Document() const { return *document_; }
    TPixelTextEditor *Editor() const { return editor_; }

protected:
    // The editor is the active control when the dialog opens.
    void showEvent(QShowEvent *event) override;
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    bool Idle() const { return Loading() || updatingStyle_; }
    void UpdateStyle();

    std::unique_ptr<render::TPixelTextDocument> document_;
    QWidget *editorPanel_;
    TPixelTextEditor *editor_;
    QComboBox *fontNameBox_;
    QSpinBox *fontSizeEdit_;
    QPushButton *boldButton_;
    core::TColorBox *fontColorBox_;
    QPushButton *alignLeftButton_;
    QPushButton *alignCenterButton_;
    QPushButton *alignRightButton_;
    QSlider *zoomBar_;
    core::TColorBox *backgroundColorBox_;
    TStayMoveControls *move_;
    bool updatingStyle_ = false;
};

}  // namespace editors
