/*
 * Builds four tab pages and ties their controls to the document in both directions. LoadDocument
 * copies the fields into the controls; the handlers connected by OnEdit pass a control's new state
 * to a setter, except while Updating() is true. Choices are stored as numbers taken from their
 * position: the index in a combo box, or 0 and 1 for a pair of radio buttons, so the order of the
 * entries is part of what a saved document means. The pages must be built before LoadDocument
 * runs, since it uses controls from all of them.
 */
#include "settings/ui/play_control_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "settings/ui/setting_controls.h"

namespace settings::ui {

namespace {

// Wrapping lets a long text break inside the stretching third column of the page instead of
// forcing the window to the width of the whole sentence.
QLabel *Explanation(QWidget *parent, const char *name, const char *text)
{
    auto *label = Named(new QLabel(QString::fromUtf8(text), parent), name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Updating() is tested when the signal fires, not when it is connected, so the connection can stay
// in place during loading. This matters for currentIndexChanged and textChanged, which also fire
// when code changes the control; clicked does not. The lambda takes no arguments, so signals with
// different parameters fit, and it holds its own copy of store, which outlives the Create method
// that passed it. With the form as context object, Qt drops the connection when the form is
// destroyed.
template <class TSignal, class TControl>
void TPlayControlEditForm::OnEdit(TControl *control, TSignal signal, std::function<void()> store)
{
    connect(control, signal, this, [this, store] {
        if (!Updating())
            store();
    });
}

TPlayControlEditForm::TPlayControlEditForm(TPlayControlManager &manager, const TSettingPackageSenders &senders,
                                           QWidget *parent)
    : TKindEditForm(manager, senders, {"TPlayControlEditForm", "PlayControl", false}, parent)
{
    resize(646, 434 + 60);
    auto *pages = Named(new QTabWidget(this), "PageControl1");
    pages->addTab(CreateScriptPage(), "Script");
    pages->addTab(CreateVideoPage(), "Video");
    pages->addTab(CreateNotifyPage(), "Notify");
    pages->addTab(CreateMiscPage(), "Misc");
    setCentralWidget(pages);
    // Kept last: LoadDocument uses pointers that the four Create methods assign, and nothing sets
    // them earlier.
    Start();
}

// The page is created without a parent; addTab gives it one, so the tab widget deletes it together
// with its controls. Both radio buttons have the page as parent, which makes Qt treat them as an
// exclusive pair without a button group.
QWidget *TPlayControlEditForm::CreateScriptPage()
{
    auto *page = Named(new QWidget, "ts1");
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(2, 1);
    grid->addWidget(Named(new QLabel("Dispatch Mode:", page), "lbl1"), 0, 0);
    rbAllContents_ = Named(new QRadioButton("All available contents", page), "rb1");
    grid->addWidget(rbAllContents_, 0, 1);
    grid->addWidget(Explanation(page, "lbl2",
                                "When there are several scripts stored on the player. Loop displays all of these "
                                "scripts one by one. All scripts will have a chance to display."),
                    0, 2);
    grid->addWidget(Named(new QLabel("Script sort method:", page), "lbl3"), 1, 1);
    // The index is stored unchanged, so the first entry means 0 and the second 1. Reordering them
    // would change the meaning of saved documents.
    cbSortMethod_ = NewChoices(page, "cbb1", {"Priority of use the new script", "Priority of use the old script"});
    grid->addWidget(cbSortMethod_, 1, 2);
    rbLastContent_ = Named(new QRadioButton("Only the last content", page), "rb2");
    grid->addWidget(rbLastContent_, 2, 1);
    grid->addWidget(Explanation(page, "lbl4",
                                "Display the content which be added to the player recently. The other scripts won't "
                                "be displayed until that one finished."),
                    2, 2);
    grid->addWidget(Named(new QLabel("Synchronize Mode:", page), "lbl5"), 3, 0);
    chkSynchronize_ = Named(new QCheckBox("Enable", page), "chk1");
    grid->addWidget(chkSynchronize_, 3, 1);
    grid->addWidget(Explanation(page, "lbl6",
                                "Synchronize contents on all players in the LAN. You will also need a synchronize "
                                "server for this mode. Reference the manual for details."),
                    3, 2);
    grid->addWidget(Named(new QLabel("Verification Code:", page), "lbl7"), 4, 0);
    // An access check the terminals compare, not a secret: shown as typed.
    edtVerificationCode_ = Named(new QLineEdit(page), "edt1");
    grid->addWidget(edtVerificationCode_, 4, 1);
    grid->addWidget(Explanation(page, "lbl8",
                                "The content won't be loaded, unless the verification code was set to the same as "
                                "the one in the package."),
                    4, 2);
    grid->addWidget(Named(new QLabel("Misc:", page), "lbl9"), 5, 0);
    chkZoom_ = Named(new QCheckBox("Zoom contents to fit screen size.", page), "chk2");
    grid->addWidget(chkZoom_, 5, 1, 1, 2);
    // Row 6 is empty, one past the last used row, and takes the spare height so that the controls
    // stay together at the top.
    grid->setRowStretch(6, 1);

    OnEdit(rbAllContents_, &QRadioButton::clicked, [this] { ScriptModeClicked(); });
    OnEdit(rbLastContent_, &QRadioButton::clicked, [this] { ScriptModeClicked(); });
    OnEdit(cbSortMethod_, &QComboBox::currentIndexChanged, [this] { Document().SetScriptSortMethod(cbSortMethod_->currentIndex()); });
    OnEdit(chkSynchronize_, &QCheckBox::clicked, [this] { Document().SetSynchronizeMode(chkSynchronize_->isChecked()); });
    // textChanged fires for each change of the text, so typing four characters one by one calls
    // the setter four times.
    OnEdit(edtVerificationCode_, &QLineEdit::textChanged,
           [this] { Document().SetVerificationCode(edtVerificationCode_->text()); });
    OnEdit(chkZoom_, &QCheckBox::clicked, [this] { Document().SetZoomContents(chkZoom_->isChecked()); });
    return page;
}

QWidget *TPlayControlEditForm::CreateVideoPage()
{
    auto *page = Named(new QWidget, "ts2");
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(2, 1);
    grid->addWidget(Named(new QLabel("Video File:", page), "lbl10"), 0, 0);
    grid->addWidget(Named(new QLabel("Windows:", page), "lbl11"), 0, 1);
    // The two Windows lists number the same names differently: VMR9 is stored as 2 here but as 1
    // for streams, because only WMP stands before it in that list. An index must not be carried
    // from one list to the other.
    cbWindowsFile_ = NewChoices(page, "cbb2", {"AUTO", "VLC", "VMR9", "VMR7"});
    grid->addWidget(cbWindowsFile_, 0, 2);
    grid->addWidget(Named(new QLabel("Linux:", page), "lbl12"), 1, 1);
    cbLinuxFile_ = NewChoices(page, "cbb3", {"AUTO", "VLC", "MPlayer"});
    grid->addWidget(cbLinuxFile_, 1, 2);
    grid->addWidget(Named(new QLabel("Video Stream:", page), "lbl13"), 2, 0);
    grid->addWidget(Named(new QLabel("Windows:", page), "lbl14"), 2, 1);
    cbWindowsStream_ = NewChoices(page, "cbb4", {"WMP", "VMR9", "VMR7"});
    grid->addWidget(cbWindowsStream_, 2, 2);
    grid->addWidget(Named(new QLabel("Linux:", page), "lbl15"), 3, 1);
    // The only index a user can pick here is 0. A document with another number keeps it until
    // MPlayer is picked, because the other handlers touch only their own fields.
    cbLinuxStream_ = NewChoices(page, "cbb5", {"MPlayer"});
    grid->addWidget(cbLinuxStream_, 3, 2);
    grid->setRowStretch(4, 1);

    OnEdit(cbWindowsFile_, &QComboBox::currentIndexChanged,
           [this] { Document().SetWindowsVideoFileRenderType(cbWindowsFile_->currentIndex()); });
    OnEdit(cbLinuxFile_, &QComboBox::currentIndexChanged,
           [this] { Document().SetLinuxVideoFileRenderType(cbLinuxFile_->currentIndex()); });
    OnEdit(cbWindowsStream_, &QComboBox::currentIndexChanged,
           [this] { Document().SetWindowsVideoStreamRenderType(cbWindowsStream_->currentIndex()); });
    OnEdit(cbLinuxStream_, &QComboBox::currentIndexChanged,
           [this] { Document().SetLinuxVideoStreamRenderType(cbLinuxStream_->currentIndex()); });
    return page;
}

// These radio buttons have their own page as parent, so they exclude each other but do not affect
// the pair on the script page.
QWidget *TPlayControlEditForm::CreateNotifyPage()
{
    auto *page = Named(new QWidget, "ts3");
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(2, 1);
    grid->addWidget(Named(new QLabel("Dispatch Type:", page), "lbl16"), 0, 0);
    rbAllNotifies_ = Named(new QRadioButton("All available notifys", page), "rb3");
    grid->addWidget(rbAllNotifies_, 0, 1);
    grid->addWidget(Explanation(page, "lbl17",
                                "When there are several notifys stored on the player. Loop notifys all of these "
                                "notifys one by one. All notifys will have a chance to display."),
                    0, 2);
    rbLastNotify_ = Named(new QRadioButton("Only the last notify", page), "rb4");
    grid->addWidget(rbLastNotify_, 1, 1);
    grid->addWidget(Explanation(page, "lbl18",
                                "Display the notify which be added to the player recently. The other notifys won't "
                                "be displayed until that one finished."),
                    1, 2);
    grid->setRowStretch(2, 1);
    // Qt emits clicked after the button's state has changed, so isChecked already gives the new
    // choice: All stores 0, Last stores 1. One closure can therefore serve both buttons, whichever
    // was clicked.
    auto store = [this] { Document().SetNotifyDispatchType(rbAllNotifies_->isChecked() ? 0 : 1); };
    OnEdit(rbAllNotifies_, &QRadioButton::clicked, store);
    OnEdit(rbLastNotify_, &QRadioButton::clicked, store);
    return page;
}

QWidget *TPlayControlEditForm::CreateMiscPage()
{
    auto *page = Named(new QWidget, "ts4");
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(2, 1);
    grid->addWidget(Named(new QLabel("Show floating clock on idle:", page), "lbl19"), 0, 0);
    chkFloatingClock_ = Named(new QCheckBox("Enable", page), "chk3");
    grid->addWidget(chkFloatingClock_, 0, 1);
    grid->addWidget(Explanation(page, "lbl20",
                                "Show a floating clock on the screen when no contents need to be display."),
                    0, 2);
    grid->addWidget(Named(new QLabel("Auto remove useless scripts:", page), "lbl21"), 1, 0);
    chkAutoRemove_ = Named(new QCheckBox("Enable", page), "chk4");
    grid->addWidget(chkAutoRemove_, 1, 1);
    grid->addWidget(Explanation(page, "lbl22",
                                "Auto detect and remove scripts that won't be used in the future. So the disk space "
                                "can be free automatically."),
                    1, 2);
    grid->setRowStretch(2, 1);
    // The two options on this page are independent: each handler stores its own flag, and neither
    // enables or disables another control.
    OnEdit(chkFloatingClock_, &QCheckBox::clicked,
           [this] { Document().SetShowFloatingClockOnIdle(chkFloatingClock_->isChecked()); });
    OnEdit(chkAutoRemove_, &QCheckBox::clicked,
           [this] { Document().SetAutoRemoveUselessScripts(chkAutoRemove_->isChecked()); });
    return page;
}

// Runs for a click on either button of the pair. Choosing the last content disables the sort list
// but leaves its stored value alone: with sort method 1, the click stores dispatch mode 1, and
// going back to all contents stores mode 0 and enables the list with method 1 still chosen.
void TPlayControlEditForm::ScriptModeClicked()
{
    cbSortMethod_->setEnabled(rbAllContents_->isChecked());
    Document().SetScriptDispatchMode(rbAllContents_->isChecked() ? 0 : 1);
}

// Setting the combo boxes and the text emits signals that OnEdit listens to, so this has to run
// while Updating() is true; otherwise loading would call the setters.
void TPlayControlEditForm::LoadDocument()
{
    const TPlayControlFile &d = Document();
    // The position in the list is the code: 0 for the first button, 1 for the second, matching
    // what ScriptModeClicked stores.
    ShowChoice({rbAllContents_, rbLastContent_}, d.ScriptDispatchMode());
    ShowCode(cbSortMethod_, d.ScriptSortMethod());
    chkSynchronize_->setChecked(d.SynchronizeMode());
    edtVerificationCode_->setText(d.VerificationCode());
    chkZoom_->setChecked(d.ZoomContents());
    // Needed here because clicked does not fire for changes made by code, so ScriptModeClicked
    // does not run during loading. It reads the button, so it must follow the ShowChoice call for
    // this pair.
    cbSortMethod_->setEnabled(rbAllContents_->isChecked());
    for (auto [combo, value] : {std::pair{cbWindowsFile_, d.WindowsVideoFileRenderType()},
                                std::pair{cbLinuxFile_, d.LinuxVideoFileRenderType()},
                                std::pair{cbWindowsStream_, d.WindowsVideoStreamRenderType()},
                                std::pair{cbLinuxStream_, d.LinuxVideoStreamRenderType()}})
        ShowCode(combo, value);
    ShowChoice({rbAllNotifies_, rbLastNotify_}, d.NotifyDispatchType());
    chkFloatingClock_->setChecked(d.ShowFloatingClockOnIdle());
    chkAutoRemove_->setChecked(d.AutoRemoveUselessScripts());
}

}  // namespace settings::ui
