/*
 * Edits the touch-screen document through a tick box, a type list, a file edit with a browse
 * button and a masked time edit. LoadDocument fills the controls from the document; the connected
 * lambdas store each change at once, except while Updating() holds. Browse only changes the text
 * of the file edit and leaves the storing to that edit's own handler. UpdateControlStates follows
 * the tick box after a load and after a click.
 */
#include "settings/ui/touch_screen_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "core/file_open_utility_prompts.h"
#include "core/time_utility.h"
#include "core/ui/time_edit.h"
#include "settings/ui/setting_controls.h"

namespace settings::ui {

namespace {

// Browse passes this filter whichever type is chosen; the second pair lets a file that is not
// Flash be picked too.
const QString kFlashFilter = QStringLiteral("Flash Files (*.swf)|*.swf|All Files|*.*");
const QString kFlashExt = QStringLiteral("*.swf");

}  // namespace

TTouchScreenEditForm::TTouchScreenEditForm(TTouchScreenManager &manager, const TSettingPackageSenders &senders,
                                           QWidget *parent)
    : TKindEditForm(manager, senders, {"TTouchScreenEditForm", "TouchScreen", false}, parent)
{
    resize(632, 191 + 60);
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    chk1_ = Named(new QCheckBox("Enable Touch Screen.", page), "chk1");
    grid->addWidget(chk1_, 0, 0, 1, 3);
    grid->addWidget(Named(new QLabel("Type:", page), "lbl1"), 1, 0);
    cbo1_ = Named(new QComboBox(page), "cbo1");
    cbo1_->addItems({"Flash", "WEB"});
    grid->addWidget(cbo1_, 1, 1, Qt::AlignLeft);
    grid->addWidget(Named(new QLabel("File:", page), "lbl2"), 2, 0);
    edt1_ = Named(new QLineEdit(page), "edt1");
    grid->addWidget(edt1_, 2, 1);
    btn1_ = Named(new QToolButton(page), "btn1");
    btn1_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    grid->addWidget(btn1_, 2, 2);
    grid->addWidget(Named(new QLabel("Stay Time:", page), "lbl3"), 3, 0);
    edt2_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, page), "edt2");
    grid->addWidget(edt2_, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    setCentralWidget(page);

    // clicked is not emitted by setChecked, which is why LoadDocument calls UpdateControlStates on
    // its own.
    connect(chk1_, &QCheckBox::clicked, this, [this] {
        if (Updating())
            return;
        Document().SetEnable(chk1_->isChecked());
        UpdateControlStates();
    });
    // The list index is stored as the type code, so the order of the items added above must not
    // change.
    connect(cbo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!Updating())
            Document().SetScreenType(index);
    });
    connect(edt1_, &QLineEdit::textChanged, this, [this] {
        if (!Updating())
            Document().SetFileName(edt1_->text());
    });
    connect(edt2_, &QLineEdit::textChanged, this, [this] {
        if (Updating())
            return;
        // A throw from Seconds() happens before SetStayTime is called, so a half-typed time never
        // reaches the document.
        try {
            Document().SetStayTime(edt2_->Seconds());
        } catch (const core::TimeUtilityException &) {
            // Not a time yet: the stay time stays until the text is one.
        }
    });
    connect(btn1_, &QToolButton::clicked, this, [this] { Browse(); });
    Start();
}

void TTouchScreenEditForm::Browse()
{
    // The dialog starts from the present text only if that names an existing file; a web address
    // or a path that is gone starts it with an empty name.
    QString fileName = QFileInfo(edt1_->text()).isFile() ? edt1_->text() : QString();
    if (core::FileOpenUtilityPrompts->ExecuteOpenDialog(kFlashFilter, kFlashExt, fileName))
        edt1_->setText(fileName);
}

void TTouchScreenEditForm::LoadDocument()
{
    chk1_->setChecked(Document().Enable());
    // Every code other than 0 is shown as "WEB": a stored 5 selects index 1, so the list is never
    // left without a selection.
    cbo1_->setCurrentIndex(Document().ScreenType() == 0 ? 0 : 1);
    edt1_->setText(Document().FileName());
    edt2_->SetSeconds(Document().StayTime());
    UpdateControlStates();
}

// Takes its state from the tick box, so LoadDocument sets the box first and calls this last.
void TTouchScreenEditForm::UpdateControlStates()
{
    const bool enable = chk1_->isChecked();
    EnableEditor(cbo1_, enable);
    EnableEditor(edt1_, enable);
    btn1_->setEnabled(enable);
    EnableEditor(edt2_, enable);
}

}  // namespace settings::ui
