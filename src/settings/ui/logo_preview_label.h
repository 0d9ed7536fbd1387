// The logo window's preview: the monitor picture of the orientation (0
// "monitor0", 1 "monitor90", 2 "monitor270"; any other value keeps the
// picture), fitted into the label with its proportions and centred on
// white, and a box in a corner of its screen (1 left top, 2 right top, 3 left
// bottom, 4 right bottom; 0 none), drawn with a white pen 2 pixels wide over
// a white diagonal cross-hatch. With the drawn picture w x h at (left, top),
// integer division throughout:
//   the screen: left + w/8, top + h/8, left + w - w/8, top + h - 2*(h/8);
//   the box: w/5 x h/5 in the screen's corner.
#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>

namespace settings::ui {

class TLogoPreviewLabel : public QLabel {
public:
    explicit TLogoPreviewLabel(QWidget *parent = nullptr);

    int Orientation() const { return orientation_; }
    int Corner() const { return corner_; }
    void SetOrientation(int value);
    void SetCorner(int value);

    // Where the picture is drawn in a client area of the given size, and the
    // box of the corner (empty for corner 0).
    QRect PictureRect(const QSize &client) const;
    QRect BoxRect(const QSize &client) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int orientation_ = 0;
    int corner_ = 0;
    QImage picture_;
};

}  // namespace settings::ui
