// The frame the four send and publish dialogs share: a settings page and the
// "Log" page (TSendLogPage) in tabs, the start button ("&Upload" or "&Send",
// the default) and "&Close"; the translator (section = the dialog's class
// name) and the size controller.
//
// A run (Run) disables the start button and the controls the run reads,
// shows the hourglass, switches to the Log page and clears the log; all of
// it is restored however the run ends. While a run is on, "&Close", the
// close box and Escape do not close the dialog but ask the run to stop
// (StopRequested, the clients' stop hook); a stopped run logs
// "Operation canceled." as a failure line and the dialog stays open. Any
// other failure that leaves the run goes to the application's exception
// handler once the controls are back.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QPushButton;
class QTabWidget;

namespace core {
class TFormTranslator;
}

namespace publish {

class TSendLogPage;
class TWebServerClient;

class TSendFormBase : public QDialog {
    Q_OBJECT
public:
    ~TSendFormBase() override;

    QTabWidget *Pages() const { return pages_; }
    QWidget *SettingsPage() const { return settingsPage_; }
    TSendLogPage *LogPage() const { return logPage_; }
    QPushButton *StartButton() const { return startButton_; }
    QPushButton *CloseButton() const { return closeButton_; }

    bool Running() const { return running_; }
    bool StopRequested() const { return stopRequested_; }

    void reject() override;

protected:
    // settingsCaption: "Settings" or "Setting"; startCaption: "&Upload" or
    // "&Send"; startName: the start button's object name.
    TSendFormBase(QWidget *owner, const QString &caption, const QString &settingsCaption,
                  const QString &startCaption, const QString &startName);

    // Called by the subclass once its settings page is filled: sets the
    // design size, makes the translator (section) and the size controller.
    void FinishLayout(const QString &section, const QSize &designSize);

    void Log(const QString &text, bool succeeded);
    QString Text(const char *key, const char *english) const;

    // The controls a run reads, disabled while it pumps events.
    virtual QList<QWidget *> RunControls() const = 0;
    // True while the dialog must not close (a run, a terminal-list request).
    virtual bool Busy() const { return running_; }
    // What the start button does.
    virtual void Start() = 0;

    // True when the work ran to its end (not stopped, no failure).
    bool Run(const std::function<void()> &work);
    // Has the client stop with the run and show its transfers on the Log
    // page's progress bar.
    void FollowTransfers(TWebServerClient &client);

    void closeEvent(QCloseEvent *event) override;

private:
    QTabWidget *pages_ = nullptr;
    QWidget *settingsPage_ = nullptr;
    TSendLogPage *logPage_ = nullptr;
    QPushButton *startButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
    bool running_ = false;
    bool stopRequested_ = false;
};

}  // namespace publish
