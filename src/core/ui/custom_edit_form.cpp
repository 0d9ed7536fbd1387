/*
 * Supplies the shared parts of the edit dialogs. A derived constructor creates its controls,
 * places the row from NewButtonRow in its layout and calls FinishForm last. Afterwards the OK
 * button leads to accept, which closes the dialog only when CheckFields passes.
 */
#include "core/ui/custom_edit_form.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

#include "core/ui/edit_form_size_controller.h"
#include "core/ui/form_translator.h"
#include "core/ui/shown_errors.h"

namespace core {

TCustomEditForm::TCustomEditForm(QWidget *owner) : QDialog(owner)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Defined here, where TFormTranslator is a complete type, as the unique_ptr needs that to delete
// it.
TCustomEditForm::~TCustomEditForm() = default;

QWidget *TCustomEditForm::OwnerWidget(QObject *owner) { return qobject_cast<QWidget *>(owner); }

QHBoxLayout *TCustomEditForm::NewButtonRow()
{
    btnOK_ = new QPushButton("&OK", this);
    btnOK_->setObjectName("btnOK");
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton("&Cancel", this);
    btnCancel_->setObjectName("btnCancel");
    connect(btnOK_, &QPushButton::clicked, this, &TCustomEditForm::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &TCustomEditForm::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnOK_);
    row->addWidget(btnCancel_);
    return row;
}

void TCustomEditForm::FinishForm(TSizing sizing)
{
    // SectionOf reads the class name at run time, so this must be called from the derived
    // constructor; during the base constructor the name would still be the base's.
    translator_ = std::make_unique<TFormTranslator>(this, TEditFormSizeController::SectionOf(this));
    if (sizing == TSizing::Fixed) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    // The controller takes the form's current size as its design size, so the form must be resized
    // first.
    resize(sizeHint());
    new TEditFormSizeController(this);
}

void TCustomEditForm::accept()
{
    if (RunShowingErrors([this] { CheckFields(); }))
        QDialog::accept();
}

}  // namespace core
