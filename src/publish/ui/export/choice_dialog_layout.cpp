/*
 * Adds the button box and the outer layout to a dialog whose group of choices is already built.
 */
#include "publish/ui/export/choice_dialog_layout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/named.h"

namespace publish {

void LayOutChoiceDialog(QDialog *dialog, QWidget *group)
{
    auto *buttons = new QDialogButtonBox(dialog);
    // As the default button, OK is also pressed by the Enter key.
    core::Named(buttons->addButton("&OK", QDialogButtonBox::AcceptRole), "btnOK")->setDefault(true);
    core::Named(buttons->addButton("&Cancel", QDialogButtonBox::RejectRole), "btnCancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The dialog must not have a layout yet, since Qt does not install a second one on a widget.
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

}  // namespace publish
