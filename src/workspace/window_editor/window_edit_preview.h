// The layout panel's live preview: at most one preview form, a child of the
// panel over the window it plays, taking its players and clock from the
// services given at creation. Its items play once; it then keeps showing the
// last. Its mouse events go to OnMouseDown, OnMouseMove and OnMouseUp, at
// the preview's coordinates. Close hides and stops it and lets it go once
// the event that runs now (perhaps its own mouse event) is over; freeing this
// object frees the preview at once. Interface thread only.
#pragma once

#include "preview/preview_services.h"

#include <QList>
#include <QRect>
#include <Qt>

#include <functional>

class QWidget;

namespace model {
class TPlayItem;
class TWindowItem;
}  // namespace model

namespace preview {
class TPreviewWindowForm;
}

namespace workspace {

class TWindowEditPreview {
public:
    TWindowEditPreview(QWidget &Panel, const preview::TPreviewServices &Services);
    ~TWindowEditPreview();
    TWindowEditPreview(const TWindowEditPreview &) = delete;
    TWindowEditPreview &operator=(const TWindowEditPreview &) = delete;

    // The preview, or null.
    preview::TPreviewWindowForm *Form() const { return Form_; }
    // Without a preview, one over Window at Zoom in Bounds (panel pixels);
    // then Plays from the first.
    void Play(model::TWindowItem *Window, const QList<model::TPlayItem *> &Plays, int Zoom, const QRect &Bounds);
    // When the preview shows Window, it takes Bounds.
    void Move(const model::TWindowItem *Window, const QRect &Bounds);
    // False when there was no preview.
    bool Close();

    std::function<void(Qt::MouseButton Button, int X, int Y)> OnMouseDown;
    std::function<void(int X, int Y)> OnMouseMove;
    std::function<void()> OnMouseUp;

private:
    QWidget &Panel_;
    preview::TPreviewServices Services_;
    preview::TPreviewWindowForm *Form_ = nullptr;
};

}  // namespace workspace
