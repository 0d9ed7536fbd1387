// The form of the message box (see message_box.h): caption "Message...",
// client area 474 x 189, fixed size, a picture for the kind at the top left,
// the text in a TMessageLabel and the kind's buttons along the bottom.
// Escape anywhere in the form closes it with result 2 (Cancel).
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
    QPushButton *AddButton(const char *name, const QString &caption, int x, int result);

    TMessageLabel *label_ = nullptr;
    std::unique_ptr<TFormTranslator> translator_;
};

}  // namespace core
