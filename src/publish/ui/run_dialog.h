// Base of the export and upload dialogs that run their work on the interface
// thread: the start button (the default) and "&Close" under the dialog's
// controls, the size controller and the translator (section: the dialog's
// class name).
//
// While a run goes on (a TBusyGuard lives) the start button is disabled and
// the hourglass shown, and the dialog refuses to close: the close box is
// ignored, "&Close" and Escape only call StopRun, which does nothing unless
// the dialog can stop its transfer.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QDialogButtonBox;
class QPushButton;

namespace core {
class TFormTranslator;
}

namespace publish {

class TRunDialog : public QDialog {
    Q_OBJECT
public:
    ~TRunDialog() override;

    bool Running() const { return running_; }
    QPushButton *StartButton() const { return startButton_; }

    void reject() override;

protected:
    explicit TRunDialog(QWidget *owner);

    // The start button (startCaption, object name startName, calling start)
    // and "&Close", for the dialog's layout.
    QDialogButtonBox *NewButtons(const QString &startCaption, const char *startName,
                                 const std::function<void()> &start);
    // Once every control exists, in the final class's constructor: the
    // design size, the size controller and the translator.
    void FinishLayout(const QSize &designSize);
    core::TFormTranslator &FormTranslator() const { return *translator_; }

    virtual void StopRun() {}

    void closeEvent(QCloseEvent *event) override;

    // The run's state for its lifetime; put back however the run ends.
    class TBusyGuard {
    public:
        explicit TBusyGuard(TRunDialog &dialog);
        ~TBusyGuard();
        TBusyGuard(const TBusyGuard &) = delete;
        TBusyGuard &operator=(const TBusyGuard &) = delete;

    private:
        QPointer<TRunDialog> dialog_;
    };

private:
    QPushButton *startButton_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
    bool running_ = false;
};

}  // namespace publish
