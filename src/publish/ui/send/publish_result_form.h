// "Publish Result...": "PUBLISH SUCCESS" on a light mint panel, whether the
// content waits for an operator's approval on the server or goes to the
// players soon, and a link to the web server's address.
#pragma once

#include <QDialog>
#include <memory>

class QLabel;

namespace core {
class TFormTranslator;
class TLinkLabel;
}

namespace publish {

class TPublishResultForm : public QDialog {
    Q_OBJECT
public:
    TPublishResultForm(QWidget *owner, bool waitingForApproval, const QString &serverUrl);
    ~TPublishResultForm() override;

    QLabel *ResultText() const { return resultText_; }
    core::TLinkLabel *Link() const { return link_; }

private:
    QLabel *resultText_ = nullptr;
    core::TLinkLabel *link_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
};

// Shows the result modally; the link is the stored web server address.
void ExecutePublishResultForm(QWidget *owner, bool waitingForApproval);

}  // namespace publish
