// The "Modify Font..." panel of the database and clock dialogs: a sunken
// panel whose caption is drawn in the font it holds (name, size, bold,
// italic and colour, on black). While enabled a click opens the font dialog
// (ExecuteFontEditForm) on that font; on OK the panel takes the chosen one
// and OnFontChange follows.
#pragma once

#include <QLabel>

#include <functional>

#include "core/ui/editor_choosers.h"

namespace editors {

class TFontPanel : public QLabel {
    Q_OBJECT
public:
    explicit TFontPanel(QWidget *parent = nullptr);

    std::function<void()> OnFontChange;

    void SetPanelFont(const core::TFontChoice &font);
    const core::TFontChoice &PanelFont() const { return font_; }
    // The click's work: the font dialog, then the chosen font.
    void ModifyFont();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    core::TFontChoice font_;
};

}  // namespace editors
