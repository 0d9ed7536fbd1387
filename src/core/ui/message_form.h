// The form of the message box (see message_box.h): caption "Message...", a
// picture for the kind at the top left, the text in a TMessageLabel beside
// it and the kind's buttons along the bottom right. The form takes the size
// of its text, as the desktop's boxes do: lines wrap at 401 pixels, a short
// text gives a small box, and a long one grows downwards as far as the
// screen allows. Fixed size. Escape anywhere in the form closes it with
// result 2 (Cancel).
#pragma once

#include <QDialog>

#include <memory>

#include "core/ui/message_box.h"

class QPushButton;

namespace core {

class TFormTranslator;
class TMessageLabel;

class TMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit TMessageForm(TMessageKind kind, QWidget *parent = nullptr);
    ~TMessageForm() override;

    void SetText(const QString &text);
    TMessageLabel *Label() const { return label_; }
    // The button with that result, or nullptr when the kind has none.
    QPushButton *Button(int result) const;

    void reject() override;

private:
    QPushButton *AddButton(const char *name, const QString &caption, int result);
    // Places the label, picture and buttons around the text and fixes the size.
    void Arrange();

    QWidget *picture_ = nullptr;
    TMessageLabel *label_ = nullptr;
    QList<QPushButton *> buttons_;
    std::unique_ptr<TFormTranslator> translator_;
};

}  // namespace core
