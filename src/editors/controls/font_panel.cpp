/*
 * Holds a font and shows it as the look of its own caption. A click leads from mouseReleaseEvent
 * to ModifyFont, which edits a copy and hands it to SetPanelFont. Only ModifyFont calls
 * OnFontChange, so a font set by code is not reported as a user's change.
 */
#include "editors/controls/font_panel.h"

#include <QMouseEvent>

#include "editors/controls/font_edit_form.h"
#include "render/color_value.h"

namespace editors {

namespace {

// The caption keeps a readable size whatever the font's.
constexpr int kLargestShownSize = 16;

}  // namespace

TFontPanel::TFontPanel(QWidget *parent) : QLabel("Modify Font...", parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setMinimumSize(140, 28);
    setCursor(Qt::PointingHandCursor);
    SetPanelFont({QStringLiteral("Arial"), 12, false, false, 0xFFFFFF});
}

void TFontPanel::SetPanelFont(const core::TFontChoice &font)
{
    font_ = font;
    QFont shown(font.Name);
    // Only the caption is limited: size 48 is drawn at 16 while font_ keeps 48, and 0 is drawn at
    // 1 because a point size must be positive.
    shown.setPointSize(qBound(1, font.Size, kLargestShownSize));
    shown.setBold(font.Bold);
    shown.setItalic(font.Italic);
    setFont(shown);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, render::ColorFromValue(font.Color));
    colors.setColor(QPalette::Window, Qt::black);
    setPalette(colors);
}

void TFontPanel::ModifyFont()
{
    core::TFontChoice font = font_;
    if (!ExecuteFontEditForm(window(), font))
        return;
    SetPanelFont(font);
    if (OnFontChange)
        OnFontChange();
}

void TFontPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the panel, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        ModifyFont();
}

}  // namespace editors
