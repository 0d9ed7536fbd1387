/*
 * Supplies the buttons, the last layout steps and the closing rules for dialogs that work while
 * they are open. A TBusyGuard sets running_ for its lifetime, and both reject and closeEvent
 * decide by that flag. NewButtons must have been called before a guard is made, since the guard
 * uses the start button.
 */
#include "publish/ui/run_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>

#include "core/ui/edit_form_size_controller.h"
#include "core/ui/form_translator.h"

namespace publish {

TRunDialog::TRunDialog(QWidget *owner) : QDialog(owner)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

TRunDialog::~TRunDialog() = default;

QDialogButtonBox *TRunDialog::NewButtons(const QString &startCaption, const char *startName,
                                         const std::function<void()> &start)
{
    auto *buttons = new QDialogButtonBox(this);
    startButton_ = buttons->addButton(startCaption, QDialogButtonBox::ActionRole);
    startButton_->setObjectName(QString::fromLatin1(startName));
    startButton_->setDefault(true);
    buttons->addButton("&Close", QDialogButtonBox::RejectRole)->setObjectName("btnClose");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(startButton_, &QPushButton::clicked, this, start);
    return buttons;
}

void TRunDialog::FinishLayout(const QSize &designSize)
{
    resize(designSize);
    new core::TEditFormSizeController(this);
    translator_ = std::make_unique<core::TFormTranslator>(this, core::TEditFormSizeController::SectionOf(this));
}

void TRunDialog::reject()
{
    if (running_)
        StopRun();
    else
        QDialog::reject();
}

void TRunDialog::closeEvent(QCloseEvent *event)
{
    // The event is ignored before QDialog::closeEvent can call reject, so the close box does not
    // reach StopRun.
    if (running_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

TRunDialog::TBusyGuard::TBusyGuard(TRunDialog &dialog) : dialog_(&dialog)
{
    dialog.startButton_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dialog.running_ = true;
}

TRunDialog::TBusyGuard::~TBusyGuard()
{
    QApplication::restoreOverrideCursor();
    // The QPointer turns null if the dialog is destroyed during the run. The override cursor
    // belongs to the application, so it is restored in either case.
    if (dialog_) {
        dialog_->running_ = false;
        dialog_->startButton_->setEnabled(true);
    }
}

}  // namespace publish
