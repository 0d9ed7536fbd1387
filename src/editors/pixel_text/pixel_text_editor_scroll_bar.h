// A scroll bar of the pixel-text editor: never takes the focus, reports a
// press (so the editor gives the focus back to its view) and, before the
// usual handling, every change of its visibility (so the editor lays its
// parts out again).
#pragma once

#include <QScrollBar>

#include <functional>

namespace editors {

class TPixelTextEditorScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TPixelTextEditorScrollBar(Qt::Orientation orientation, QWidget *parent);

    std::function<void(TPixelTextEditorScrollBar *sender)> OnVisibleChanged;
    std::function<void(TPixelTextEditorScrollBar *sender)> OnMouseDown;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

}  // namespace editors
