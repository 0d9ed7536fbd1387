// A clickable web link: a transparent label in navy that opens its link
// target (kept apart from the caption) with the desktop's default handler
// when clicked. While the mouse is over it the label is underlined, blue,
// or maroon while a button is down; a 100 ms timer notices the cursor
// leaving and turns it back to plain navy. The owner places it, sets its
// caption, target and hand cursor.
#pragma once

#include <QLabel>
#include <QTimer>

namespace core {

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget *owner = nullptr);

    const QString &LinkTarget() const { return linkTarget_; }
    void SetLinkTarget(const QString &target) { linkTarget_ = target; }
    QTimer &HoverTimer() { return timer_; }
    // The timer's tick: back to plain navy once the cursor is outside.
    void CheckCursor();

    static inline const QColor Navy{0, 0, 128};
    static inline const QColor Maroon{128, 0, 0};
    static inline const QColor Blue{0, 0, 255};

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void SetLook(const QColor &colour, bool underline);

    QString linkTarget_;
    QTimer timer_;
};

}  // namespace core
