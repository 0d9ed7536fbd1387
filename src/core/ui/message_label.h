// The message box's text: paints its caption itself, transparent, in the
// label's font at 12 points, over its whole rectangle, wrapping at word
// boundaries and breaking a word that is wider than a line, as an edit control
// does. "&" is an ordinary character.
#pragma once

#include <QString>
#include <QWidget>

namespace core {

class TMessageLabel : public QWidget {
    Q_OBJECT
public:
    explicit TMessageLabel(QWidget *parent = nullptr);

    const QString &Caption() const { return caption_; }
    void SetCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

}  // namespace core
