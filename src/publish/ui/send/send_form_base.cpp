/*
 * Lays out the shared tabs and buttons and wraps a dialog's work in one guarded run on the calling
 * thread. Stopping is cooperative: reject and closeEvent only set stopRequested_, FollowTransfers
 * gives a client a hook that reads it, and an EOperationCanceled thrown by the work ends the run.
 * FinishLayout has to come before Text, because it creates the translator that Text uses.
 */
#include "publish/ui/send/send_form_base.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ui/dorun_application.h"
#include "core/ui/edit_form_size_controller.h"
#include "core/ui/form_translator.h"
#include "publish/operation_canceled.h"
#include "publish/ui/send_log_page.h"
#include "publish/web/web_server_client.h"

namespace publish {

TSendFormBase::TSendFormBase(QWidget *owner, const QString &caption, const QString &settingsCaption,
                             const QString &startCaption, const QString &startName)
    : QDialog(owner)
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("pgcMain");
    settingsPage_ = new QWidget(pages_);
    settingsPage_->setObjectName("tsSettings");
    logPage_ = new TSendLogPage(pages_);
    logPage_->setObjectName("tsLog");
    pages_->addTab(settingsPage_, settingsCaption);
    pages_->addTab(logPage_, "Log");
    layout->addWidget(pages_, 1);

    auto *buttons = new QDialogButtonBox(this);
    startButton_ = buttons->addButton(startCaption, QDialogButtonBox::ActionRole);
    startButton_->setObjectName(startName);
    startButton_->setDefault(true);
    closeButton_ = buttons->addButton("&Close", QDialogButtonBox::RejectRole);
    closeButton_->setObjectName("btnClose");
    // Push buttons in a dialog are auto-default and become the default when focused; turning this
    // off keeps Enter on the start button.
    closeButton_->setAutoDefault(false);
    connect(startButton_, &QPushButton::clicked, this, [this] { Start(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &TSendFormBase::reject);
    layout->addWidget(buttons);
}

TSendFormBase::~TSendFormBase() = default;

void TSendFormBase::FinishLayout(const QString &section, const QSize &designSize)
{
    resize(designSize);
    translator_ = std::make_unique<core::TFormTranslator>(this, section);
    new core::TEditFormSizeController(this);
}

QString TSendFormBase::Text(const char *key, const char *english) const
{
    return translator_->Translator().Lookup(QString::fromLatin1(key), QString::fromUtf8(english));
}

void TSendFormBase::Log(const QString &text, bool succeeded) { logPage_->Log(text, succeeded); }

void TSendFormBase::FollowTransfers(TWebServerClient &client)
{
    // These hooks capture the dialog, so the client must not call them after the dialog is gone.
    client.StopRequested = [this] { return StopRequested(); };
    client.OnWorkBegin = [this](qint64 total) { logPage_->SetRange(total); };
    client.OnWork = [this](qint64 done) { logPage_->SetProgress(done); };
    client.OnWorkEnd = [this] { logPage_->SetProgress(0); };
}

void TSendFormBase::reject()
{
    if (Busy()) {
        stopRequested_ = true;
        return;
    }
    QDialog::reject();
}

void TSendFormBase::closeEvent(QCloseEvent *event)
{
    if (Busy()) {
        stopRequested_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TSendFormBase::Run(const std::function<void()> &work)
{
    // Work that pumps events can lead back here; the nested call returns false and leaves the log
    // and controls of the outer run alone.
    if (running_)
        return false;
    std::exception_ptr failure;
    bool completed = false;
    {
        QList<QWidget *> controls = RunControls();
        controls.prepend(startButton_);
        QList<bool> enabled;
        for (QWidget *control : controls) {
            // Each control's own state is kept, so one that was already disabled stays so: {true,
            // false} before the run is {true, false} after it.
            enabled << control->isEnabled();
            control->setEnabled(false);
        }
        running_ = true;
        // Clears a stop asked for earlier, which would otherwise cancel this run at its first
        // check.
        stopRequested_ = false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        pages_->setCurrentWidget(logPage_);
        logPage_->Clear();
        try {
            work();
            completed = true;
        } catch (const EOperationCanceled &e) {
            Log(e.Message(), false);
        } catch (...) {
            // The failure is held back so that the cursor, the controls and running_ are restored
            // before the handler sees it.
            failure = std::current_exception();
        }
        QApplication::restoreOverrideCursor();
        for (qsizetype i = 0; i < controls.size(); ++i)
            controls[i]->setEnabled(enabled[i]);
        logPage_->SetRange(100);
        running_ = false;
    }
    if (!failure)
        return completed;
    // Only a std::exception goes to the handler; anything else thrown by the work leaves Run from
    // this rethrow.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
    return false;
}

}  // namespace publish
