// The message box's text: paints its caption itself, transparent, in the
// label's font at 12 points, over its whole rectangle, wrapping at word
// boundaries and breaking a word that is wider than a line, as an edit control
// does. "&" is an ordinary character; each line break starts a new line.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

namespace core {

class TMessageLabel : public QWidget {
    Q_OBJECT
public:
    explicit TMessageLabel(QWidget *parent = nullptr);

    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    // The size the caption takes when wrapped at maxWidth: its widest line
    // and all its lines.
    QSize TextSize(int maxWidth) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the caption out at width, drawing it when painter is set (lines
    // below maxHeight are not drawn); returns the size taken.
    QSizeF Lay(qreal width, QPainter *painter, qreal maxHeight) const;

    QString caption_;
};

}  // namespace core
