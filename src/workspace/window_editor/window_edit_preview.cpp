/*
 * Builds the preview form on the first Play and reuses it until Close lets it go. The form's mouse
 * callbacks capture this object and look up OnMouseDown, OnMouseMove and OnMouseUp at each event,
 * so those may be assigned after the form exists.
 */
#include "workspace/window_editor/window_edit_preview.h"

#include "preview/preview_window_form.h"

namespace workspace {

TWindowEditPreview::TWindowEditPreview(QWidget &Panel, const preview::TPreviewServices &Services)
    : Panel_(Panel), Services_(Services)
{
}

// The panel is also the form's parent, but as a member of the panel this object goes before the
// QWidget base frees the children, so the form is deleted once.
TWindowEditPreview::~TWindowEditPreview() { delete Form_; }

void TWindowEditPreview::Play(model::TWindowItem *Window, const QList<model::TPlayItem *> &Plays, int Zoom,
                              const QRect &Bounds)
{
    // Window, Zoom and Bounds count only while there is no form; another window or zoom needs
    // Close first.
    if (!Form_) {
        Form_ = new preview::TPreviewWindowForm(&Panel_, Zoom, Window, Services_);
        Form_->setGeometry(Bounds);
        Form_->show();
        // The items play once; the preview then keeps showing the last.
        Form_->OnLoop = [](QObject *, bool &Continue) { Continue = false; };
        Form_->OnMouseDown = [this](QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
            if (OnMouseDown)
                OnMouseDown(Button, X, Y);
        };
        Form_->OnMouseMove = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
            if (OnMouseMove)
                OnMouseMove(X, Y);
        };
        Form_->OnMouseUp = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            if (OnMouseUp)
                OnMouseUp();
        };
    }
    Form_->PlayItems(Plays);
}

void TWindowEditPreview::Move(const model::TWindowItem *Window, const QRect &Bounds)
{
    if (Form_ && Form_->WindowItem() == Window)
        Form_->setGeometry(Bounds);
}

bool TWindowEditPreview::Close()
{
    if (!Form_)
        return false;
    // The preview may be the one whose mouse event runs now: it goes once
    // that event is over.
    preview::TPreviewWindowForm *closing = Form_;
    // Cleared before the calls below, so whatever they trigger already finds no preview.
    Form_ = nullptr;
    closing->OnMouseDown = nullptr;
    closing->OnMouseMove = nullptr;
    closing->OnMouseUp = nullptr;
    closing->Stop();
    closing->hide();
    closing->deleteLater();
    return true;
}

}  // namespace workspace
