/*
 * Builds a modal-style dialog of three labelled edits above a row with two buttons. It stores no
 * values of its own: the caller sets the edits, runs the dialog and reads them back after it was
 * accepted. The buttons only end the dialog with the matching result code.
 */
#include "options_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace monitor {

namespace {

// Makes a label whose buddy is the given edit, so a mnemonic in the label's text moves the focus
// there. The edit must exist first.
QLabel *NewLabel(const QString &name, const QString &text, QLineEdit *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QLineEdit *NewEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(260);
    return edit;
}

}  // namespace

TOptionsForm::TOptionsForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TOptionsForm"));
    setWindowTitle(QStringLiteral("Options..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Created before the labels and buttons, which also makes the tab order run through the edits
    // first.
    edt1 = NewEdit(QStringLiteral("edt1"), this);
    edt2 = NewEdit(QStringLiteral("edt2"), this);
    edt3 = NewEdit(QStringLiteral("edt3"), this);
    // Masks the display only; text() still returns the password as typed.
    edt3->setEchoMode(QLineEdit::Password);
    auto *grid = new QGridLayout;
    grid->addWidget(NewLabel(QStringLiteral("lbl1"), QStringLiteral("URL:"), edt1, this), 0, 0);
    grid->addWidget(edt1, 0, 1);
    grid->addWidget(NewLabel(QStringLiteral("lbl2"), QStringLiteral("User Name:"), edt2, this), 1, 0);
    grid->addWidget(edt2, 1, 1);
    grid->addWidget(NewLabel(QStringLiteral("lbl3"), QStringLiteral("Password:"), edt3, this), 2, 0);
    grid->addWidget(edt3, 2, 1);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter in one of the edits presses this button.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Ties the dialog to its size hint: it can't be resized by hand, but it grows when a caption
    // gets longer.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Made last, when the named child widgets are all in place.
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TOptionsForm"));
}

TOptionsForm::~TOptionsForm() = default;

}  // namespace monitor
