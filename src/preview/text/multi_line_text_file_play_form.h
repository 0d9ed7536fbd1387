// The player of multi-line text items (kind 21 MultiLineTextFile): a text of
// several lines moved as one line from right to left (MoveDirection is not
// read), its CR LF pairs become six spaces, on the moving-text design
// (TMovingTextPlayForm), without outline. The text is the item's settings
// text (InternalText as core::TInternalInifile, section "General", key
// "Text", whose "/n" reads as CR LF) when it keeps its text in the project
// (AspectRatio not 0; the settings' regions play no part in the preview),
// else the file as TTextSource reads it. Step: MoveSpeed x ZoomPercent / 100
// / 50 pixels a tick, at least 0.001.
#pragma once

#include "preview/text/moving_text_play_form.h"

namespace preview {

class TMultiLineTextFilePlayForm : public TMovingTextPlayForm {
    Q_OBJECT
public:
    TMultiLineTextFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TMultiLineTextFilePlayForm() override;

protected:
    TSetup Setup(const model::TPlayItem &PlayItem) const override;
};

}  // namespace preview
