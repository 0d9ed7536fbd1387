/*
 * Shows the timing document in three controls and writes each edit straight back to it.
 * LoadDocument carries values from the document to the controls, and the lambdas connected in the
 * constructor carry them the other way, doing nothing while Updating() holds. Both directions end
 * in UpdateEnabling where the tick box is involved, so the other two boxes keep in step with it.
 */
#include "settings/ui/timing_edit_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

#include "core/time_utility.h"
#include "core/ui/time_edit.h"
#include "settings/ui/setting_controls.h"

namespace settings::ui {

TTimingEditForm::TTimingEditForm(TTimingManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TTimingEditForm", "Timing", false}, parent)
{
    resize(572, 159 + 60);
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    chkEnable_ = Named(new QCheckBox("Enable Timing.", page), "chk1");
    grid->addWidget(chkEnable_, 0, 0, 1, 2);
    grid->addWidget(Named(new QLabel("Server:", page), "lbl1"), 1, 0);
    edtServer_ = Named(new QLineEdit(page), "edt1");
    grid->addWidget(edtServer_, 1, 1);
    grid->addWidget(Named(new QLabel("Interval:", page), "lbl2"), 2, 0);
    edtInterval_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, page), "edt2");
    grid->addWidget(edtInterval_, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    setCentralWidget(page);

    // setChecked does not emit clicked, so LoadDocument has to call UpdateEnabling itself.
    connect(chkEnable_, &QCheckBox::clicked, this, [this] {
        if (Updating())
            return;
        Document().SetEnable(chkEnable_->isChecked());
        UpdateEnabling();
    });
    connect(edtServer_, &QLineEdit::textChanged, this, [this] {
        if (!Updating())
            Document().SetServer(edtServer_->text());
    });
    connect(edtInterval_, &QLineEdit::textChanged, this, [this] {
        if (Updating())
            return;
        // Seconds() is evaluated before SetInterval is entered, so when it throws the document has
        // not been touched.
        try {
            Document().SetInterval(edtInterval_->Seconds());
        } catch (const core::TimeUtilityException &) {
            // Not a time yet: the interval stays until the text is one.
        }
    });
    Start();
}

void TTimingEditForm::LoadDocument()
{
    chkEnable_->setChecked(Document().Enable());
    edtServer_->setText(Document().Server());
    edtInterval_->SetSeconds(Document().Interval());
    UpdateEnabling();
}

// Reads the tick box and not the document, so the box must hold its new state before this runs.
void TTimingEditForm::UpdateEnabling()
{
    EnableEditor(edtServer_, chkEnable_->isChecked());
    EnableEditor(edtInterval_, chkEnable_->isChecked());
}

}  // namespace settings::ui
