// A preview window of one window of a project, played by the standard
// players under the manual clock, for the text players' tests; and frames
// built the way the text players build theirs, to compare with.
#pragma once

#include <QImage>

#include <memory>

#include "model/play_item_type.h"
#include "preview/preview_window_form.h"
#include "preview/support/preview_test_support.h"
#include "render/draw_text.h"

namespace previewtest {

class TextPlayerTest : public PreviewTest {
protected:
    // A window of the given terminal size at the zoom, on a screen of the
    // orientation; the window stops after its last item.
    void Open(int width, int height, int zoom = 100, std::uint8_t orientation = 0);
    // An item of the kind with its text kept in the project, white Arial 12
    // on black, moving by `move` at `speed`.
    model::TPlayItem *AddText(model::TPlayItemType kind, const QString &text, std::uint8_t move = 0,
                              int speed = 0, int stay = 1);
    QImage Shot() const { return Rgb(form->grab().toImage()); }
    template <class Player>
    Player *Current() const
    {
        return dynamic_cast<Player *>(form->Player());
    }
    // Advances tick by tick until the window plays another item or stops;
    // the milliseconds that took, or -1 after `limit` milliseconds.
    qint64 RunUntilNext(qint64 limit);

    std::unique_ptr<TProject> project;
    model::TWindowItem *window = nullptr;
    TStateHost host;
    std::unique_ptr<preview::TPreviewWindowForm> form;
};

// The font of AddText's items at the zoom.
QFont ItemFont(int zoom = 100);
// `text` drawn as the players draw it: on `background`, first in green at
// the four outline offsets when `outline` > 0 (o = outline - 1), then in
// white, in `rect`.
QImage Frame(const QImage &background, const render::TDrawText &text, const QRect &rect, int outline = 0);
QImage Black(const QSize &size);

}  // namespace previewtest
