/*
 * Edits a list of media files, each played at once or on chosen dates and times. Selecting a row
 * loads its entry into the editors through ShowItem, and a change in an editor goes through
 * EditorChanged, which stores all editors into the selected entry and refreshes its row. The
 * TUpdating guard keeps the first path from setting off the second. Since edits go straight into
 * the document, exporting and sending work on it as it stands in memory.
 */
#include "settings/ui/timed_play_edit_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <functional>

#include "core/clock.h"
#include "core/config_manager.h"
#include "core/ui/field_color.h"
#include "core/file_open_utility_prompts.h"
#include "core/ui/dorun_application.h"
#include "core/ui/time_edit.h"
#include "model/value_text.h"
#include "settings/timed_play_package_export_controller.h"
#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"
#include "settings/ui/setting_package_senders.h"

namespace settings::ui {

namespace {

// Descriptions and their patterns alternate, separated by bars: first the media files, then all
// files.
const QString kMediaFilter = QStringLiteral(
    "Media Files (*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.mov)"
    "|*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.mov|All Files|*.*");

// The three times of an entry, by position. Called through std::invoke: in
// `(item->*kTimes[i].time)()` GCC 12 with -fsanitize=undefined reads the index
// from a slot it fills only for virtual functions.
struct TTimeMembers {
    bool (TTimedPlayItem::*enabled)() const;
    double (TTimedPlayItem::*time)() const;
    void (TTimedPlayItem::*setEnabled)(bool);
    void (TTimedPlayItem::*setTime)(double);
};
// Row i belongs to chkTimes_[i] and dtpTimes_[i], so the order here must match theirs, and
// kTimeCount must not exceed the number of rows.
constexpr TTimeMembers kTimes[] = {
    {&TTimedPlayItem::EnableTime1, &TTimedPlayItem::Time1, &TTimedPlayItem::SetEnableTime1, &TTimedPlayItem::SetTime1},
    {&TTimedPlayItem::EnableTime2, &TTimedPlayItem::Time2, &TTimedPlayItem::SetEnableTime2, &TTimedPlayItem::SetTime2},
    {&TTimedPlayItem::EnableTime3, &TTimedPlayItem::Time3, &TTimedPlayItem::SetEnableTime3, &TTimedPlayItem::SetTime3},
};

TSettingEditFormOptions Options()
{
    TSettingEditFormOptions options;
    options.Section = QStringLiteral("TTimedPlayEditForm");
    options.TitleWord = QStringLiteral("TimedPlay");
    // The list is not offered to signs. For the web, SendDocumentToWeb passes the document itself
    // instead of a package path.
    options.OffersSendToSign = false;
    options.PackageExtension = QStringLiteral(".package");
    options.PackageFilter = QStringLiteral("Package File (*.package)|*.package");
    return options;
}

void ExportPackage(const TTimedPlayFile &document, const QString &target)
{
    TTimedPlayPackageExportController controller(core::ConfigManager->TemporaryFilePath);
    controller.ExportPackage(document, target);
}

double Today() { return std::floor(core::Clock().Now()); }

}  // namespace

// The export function holds the manager by reference, so the manager must outlive the form. It
// asks for the document when an export runs, not when the form is made.
TTimedPlayEditForm::TTimedPlayEditForm(TTimedPlayManager &manager, const TSettingPackageSenders &senders,
                                       QWidget *parent)
    : TKindEditForm(manager, senders, Options(),
                    [&manager](const QString &target) { ExportPackage(manager.SettingsFile(), target); }, parent)
{
    resize(920, 420);
    QAction *exportAction = Action("Act_Export");
    exportAction->setText("&Export Package...");
    exportAction->setToolTip("Export Package...");
    exportAction->setIconText("Export Package...");

    panel_ = new TSettingListPanel("lsv1", {"Play Type", "Play Time", "File Name"}, {160, 160, 160}, this);
    setCentralWidget(panel_);
    QHeaderView *header = panel_->List()->header();
    // Undoes the panel's stretched last column: the play time column takes the spare width
    // instead, as its text can hold two dates and up to three times.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    QWidget *area = panel_->EditorArea();
    area->setFixedWidth(340);
    auto *grid = new QGridLayout;
    // Moves on with the last widget of each grid row, so the widgets added before it share that
    // row.
    int row = 0;
    grid->addWidget(Named(new QLabel("File Name:", area), "lblFileName"), row, 0);
    auto *file = new QHBoxLayout;
    edtFileName_ = Named(new QLineEdit(area), "edtFileName");
    btnBrowse_ = Named(new QToolButton(area), "btnBrowse");
    btnBrowse_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnBrowse_->setAutoRaise(true);
    file->addWidget(edtFileName_);
    file->addWidget(btnBrowse_);
    // Spans two columns because the date line below puts its start and stop pickers side by side
    // in columns 1 and 2.
    grid->addLayout(file, row++, 1, 1, 2);
    grid->addWidget(Named(new QLabel("Play Type:", area), "lblPlayType"), row, 0);
    cbbPlayType_ = Named(new QComboBox(area), "cbbPlayType");
    // The order is part of the data: the index is stored as the entry's play type, 0 for immediate
    // and 1 for on time.
    cbbPlayType_->addItems({"Play Immediately ", "Play On Time"});
    grid->addWidget(cbbPlayType_, row++, 1, 1, 2);
    grid->addWidget(Named(new QLabel("Date:", area), "lblDate"), row, 0);
    dtpStartDate_ = NewDatePicker(area, "dtpStartDate");
    dtpStopDate_ = NewDatePicker(area, "dtpStopDate");
    grid->addWidget(dtpStartDate_, row, 1);
    grid->addWidget(dtpStopDate_, row++, 2);
    const char *boxNames[kTimeCount] = {"chkTime1", "chkTime2", "chkTime3"};
    const char *pickerNames[kTimeCount] = {"dtpTime1", "dtpTime2", "dtpTime3"};
    for (int i = 0; i < kTimeCount; ++i) {
        chkTimes_[i] = Named(new QCheckBox(QStringLiteral("Time %1:").arg(i + 1), area), boxNames[i]);
        dtpTimes_[i] = NewTimePicker(area, pickerNames[i]);
        grid->addWidget(chkTimes_[i], row, 0);
        grid->addWidget(dtpTimes_[i], row++, 1);
    }
    // Both radio buttons have the same parent, which is what makes Qt turn one off when the other
    // goes on.
    rbRepeatTimes_ = Named(new QRadioButton("Repeat Times:", area), "rbRepeatTimes");
    edtRepeatTimes_ = Named(new QLineEdit(area), "edtRepeatTimes");
    grid->addWidget(rbRepeatTimes_, row, 0);
    grid->addWidget(edtRepeatTimes_, row++, 1);
    rbPlayTime_ = Named(new QRadioButton("Play Time:", area), "rbPlayTime");
    edtPlayTime_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, area), "edtPlayTime");
    grid->addWidget(rbPlayTime_, row, 0);
    grid->addWidget(edtPlayTime_, row++, 1);
    panel_->EditorLayout()->addLayout(grid);

    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) { return RowTexts(Document().GetItem(i)); };
    // ShowItem must come before UpdateDependentControls, which reads the play type, boxes and
    // radio buttons just filled in. Without a selection ShowItem puts the play type back to 0, and
    // that in turn disables the dates and times.
    panel_->OnSelect = [this](int selected) {
        const bool enable = selected >= 0;
        for (QWidget *control : std::initializer_list<QWidget *>{cbbPlayType_, rbRepeatTimes_, rbPlayTime_,
                                                                 edtFileName_, btnBrowse_})
            control->setEnabled(enable);
        // The colour depends only on whether an entry is selected. The date pickers of an
        // immediate entry are therefore coloured as active although they are disabled.
        for (QWidget *editor : std::initializer_list<QWidget *>{cbbPlayType_, dtpStartDate_, dtpStopDate_,
                                                                dtpTimes_[0], dtpTimes_[1], dtpTimes_[2],
                                                                edtRepeatTimes_, edtPlayTime_, edtFileName_})
            core::SetFieldColor(editor, enable);
        ShowItem(enable ? &Document().GetItem(selected) : nullptr);
        UpdateDependentControls();
    };
    panel_->AddNewItem = [this] { Document().AddNewItem(); };
    panel_->DeleteItem = [this](int selected) { Document().DeleteItem(selected); };

    // One handler serves all the editors, as it stores every field whichever one changed.
    auto changed = [this] { EditorChanged(); };
    connect(edtFileName_, &QLineEdit::textChanged, this, changed);
    connect(cbbPlayType_, &QComboBox::currentIndexChanged, this, changed);
    connect(dtpStartDate_, &QDateEdit::dateChanged, this, changed);
    connect(dtpStopDate_, &QDateEdit::dateChanged, this, changed);
    for (int i = 0; i < kTimeCount; ++i) {
        connect(chkTimes_[i], &QCheckBox::toggled, this, changed);
        connect(dtpTimes_[i], &QTimeEdit::timeChanged, this, changed);
    }
    // The button turned on speaks for both: by then the other is off.
    for (QRadioButton *button : {rbRepeatTimes_, rbPlayTime_})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                EditorChanged();
        });
    connect(edtRepeatTimes_, &QLineEdit::textChanged, this, changed);
    connect(edtPlayTime_, &QLineEdit::textChanged, this, changed);
    connect(btnBrowse_, &QToolButton::clicked, this, [this] { Browse(); });
    AddTranslatedList(panel_->List());
    // Left until the panel, its callbacks and the connections are in place. The base constructor
    // could not do this work itself, because virtual calls made there do not reach this class's
    // overrides.
    Start();
}

// The three texts follow the column order given to the panel. Play type 0 means immediate and
// shows a dash for the time; any other value is shown as on time.
QStringList TTimedPlayEditForm::RowTexts(const TTimedPlayItem &Item) const
{
    if (Item.PlayType() == 0)
        return {Translated("PlayImmediately", "Play Immediately"), "-", Item.FileName()};
    const QString dateFormat = QString::fromLatin1(core::kShortDateFormat);
    // The two dates are joined by a hyphen and each enabled time follows after a space. With times
    // 1 and 3 on, the cell reads start-stop time1 time3.
    QString time = core::FormatDateTime(dateFormat, Item.StartDate()) + "-"
                   + core::FormatDateTime(dateFormat, Item.StopDate());
    for (const TTimeMembers &members : kTimes)
        if (std::invoke(members.enabled, Item))
            time += " " + LongTimeText(std::invoke(members.time, Item));
    return {Translated("PlayOnTime", "Play On Time"), time, Item.FileName()};
}

// Reloading also fills the editors, because the panel ends it with a call of OnSelect.
void TTimedPlayEditForm::LoadDocument() { panel_->Reload(); }

// Looks at the senders on each call, so a sender filled in after the window was made still counts.
bool TTimedPlayEditForm::CanSendToWeb() const { return bool(Senders().SendTimedPlayToWeb); }

void TTimedPlayEditForm::SendDocumentToWeb()
{
    // Needs CanSendToWeb to hold, since calling an unset sender throws.
    Senders().SendTimedPlayToWeb(this, Manager().GetFileName(), Document());
}

// Null without a selection, which EditorChanged takes as nothing to store.
TTimedPlayItem *TTimedPlayEditForm::SelectedItem() const
{
    const int row = panel_->Selected();
    return row >= 0 ? &Document().GetItem(row) : nullptr;
}

bool TTimedPlayEditForm::PlaysOnTime() const { return cbbPlayType_->currentIndex() == 1; }

void TTimedPlayEditForm::ShowItem(const TTimedPlayItem *item)
{
    // The setters below emit change signals. Without the guard, the first of them would make
    // EditorChanged write the previous entry's remaining values into the newly selected one.
    TUpdating updating(*this);
    // Any play type other than 0 selects index 1, the same reading as in RowTexts.
    cbbPlayType_->setCurrentIndex(item && item->PlayType() != 0 ? 1 : 0);
    SetPickerDate(dtpStartDate_, item ? item->StartDate() : Today());
    SetPickerDate(dtpStopDate_, item ? item->StopDate() : Today());
    for (int i = 0; i < kTimeCount; ++i) {
        // A null item gives unchecked boxes, and below it zero times, the repeat choice and an
        // empty file name.
        chkTimes_[i]->setChecked(item && std::invoke(kTimes[i].enabled, item));
        SetPickerTime(dtpTimes_[i], item ? std::invoke(kTimes[i].time, item) : 0);
    }
    (item && item->PlayTimeType() != 0 ? rbPlayTime_ : rbRepeatTimes_)->setChecked(true);
    edtRepeatTimes_->setText(QString::number(item ? item->RepeatTimes() : 0));
    edtPlayTime_->SetSeconds(item ? item->PlayTime() : 0);
    edtFileName_->setText(item ? item->FileName() : QString());
}

void TTimedPlayEditForm::UpdateDependentControls()
{
    const bool onTime = PlaysOnTime();
    dtpStartDate_->setEnabled(onTime);
    dtpStopDate_->setEnabled(onTime);
    for (int i = 0; i < kTimeCount; ++i) {
        chkTimes_[i]->setEnabled(onTime);
        // A time picker needs both conditions: with on-time play and only box 2 ticked, just the
        // second picker is enabled.
        dtpTimes_[i]->setEnabled(onTime && chkTimes_[i]->isChecked());
    }
    edtRepeatTimes_->setEnabled(rbRepeatTimes_->isChecked());
    edtPlayTime_->setEnabled(rbPlayTime_->isChecked());
}

void TTimedPlayEditForm::EditorChanged()
{
    // Does nothing while ShowItem fills the editors or when no entry is selected. Otherwise the
    // entry is stored first, because RefreshRow builds the row's text from the document and not
    // from the editors.
    TTimedPlayItem *item = SelectedItem();
    if (Updating() || !item)
        return;
    try {
        StoreEditor(*item);
    } catch (const std::exception &e) {
        // An exception from a setter goes to the application's handler, and the row's text and the
        // dependent controls stay as they were.
        core::TDorunApplication::HandleException(e);
        return;
    }
    panel_->RefreshRow(panel_->Selected());
    // Setting the pickers runs this handler again, which stores today.
    if (!PlaysOnTime()) {
        // No guard is used, as the nested run is what stores the new dates. It comes to an end
        // because a date picker emits nothing when set to the date it already has: with both
        // pickers on the 5th and today the 9th, setting the start runs the handler again, which
        // moves the stop date, and the next run finds nothing left to change.
        SetPickerDate(dtpStartDate_, Today());
        SetPickerDate(dtpStopDate_, Today());
    }
    UpdateDependentControls();
}

void TTimedPlayEditForm::StoreEditor(TTimedPlayItem &item)
{
    // Writes every field, not only the edited one, so the editors must already show this entry.
    // ShowItem sees to that on each selection.
    item.SetPlayType(cbbPlayType_->currentIndex());
    item.SetStartDate(PickerDate(dtpStartDate_));
    item.SetStopDate(PickerDate(dtpStopDate_));
    for (int i = 0; i < kTimeCount; ++i) {
        std::invoke(kTimes[i].setEnabled, item, chkTimes_[i]->isChecked());
        std::invoke(kTimes[i].setTime, item, PickerTime(dtpTimes_[i]));
    }
    // 0 stands for a number of repeats and 1 for a play time. ShowItem reads the value back the
    // same way, taking anything but 0 as a play time.
    item.SetPlayTimeType(rbRepeatTimes_->isChecked() ? 0 : 1);
    // Text that is not a number is stored as 1, while the field keeps what was typed.
    item.SetRepeatTimes(model::StrToIntDef(edtRepeatTimes_->text(), 1));
    item.SetPlayTime(edtPlayTime_->Seconds());
    item.SetFileName(edtFileName_->text());
}

void TTimedPlayEditForm::Browse()
{
    // The current name is passed on only when it is an existing file; otherwise the dialog starts
    // with an empty name. The same variable brings back the choice.
    QString fileName = QFileInfo(edtFileName_->text()).isFile() ? edtFileName_->text() : QString();
    if (core::FileOpenUtilityPrompts->ExecuteOpenDialog(kMediaFilter, QString(), fileName))
        edtFileName_->setText(fileName);
}

}  // namespace settings::ui
