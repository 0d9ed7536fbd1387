/*
 * Holds what the dialogs of the item kinds share: caption, optional file name, options menu, and
 * the item's periods, related plays and touch screen values. LoadPlayItem copies an item into
 * controls and members, the option dialogs change those copies, and SavePlayItem writes them back,
 * so the item stays as it was until then. Derived dialogs add their part through LoadKindValues,
 * SaveKindValues and WriteDefaultParameters. loading_ keeps a load from being taken for an edit.
 */
#include "editors/dialogs/custom_play_item_edit_form.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/ui/message_box.h"
#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/dialogs/play_schedule_edit_form.h"
#include "editors/dialogs/related_play_edit_form.h"
#include "editors/dialogs/related_touch_screen_edit_form.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// Limit in characters for a caption taken over from another text; a caption typed by the user is
// not cut.
constexpr int kCaptionLength = 50;

}  // namespace

// Lowers the flag even when a load ends with an exception. It always sets false, not the earlier
// value, so guards of this kind must not be nested.
class TCustomPlayItemEditForm::TLoadingGuard {
public:
    explicit TLoadingGuard(bool &loading) : loading_(loading) { loading_ = true; }
    ~TLoadingGuard() { loading_ = false; }

private:
    bool &loading_;
};

TCustomPlayItemEditForm::TCustomPlayItemEditForm(QWidget *owner, model::TWindowItem *window,
                                                 model::TPlayItemType kind, const QString &title)
    : TCustomEditForm(owner), window_(window), kind_(kind)
{
    setWindowTitle(title);
    infoGroup_ = Named(new QGroupBox("Info:", this), "grp1");
    fields_ = new QFormLayout(infoGroup_);
    fields_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    captionEdit_ = Named(new QLineEdit(infoGroup_), "edt1");
    fields_->addRow(Named(new QLabel("Caption:", infoGroup_), "lblCaption"), captionEdit_);

    // Created without a place in the layout; FinishPlayItemForm puts it at the left end of the
    // button row.
    optionsButton_ = Named(new QToolButton(this), "btnOptions");
    optionsButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    optionsButton_->setToolTip("Options");
    optionsMenu_ = Named(new QMenu(this), "PopupMenu2");
    setDisplayScheduleAction_ = Named(optionsMenu_->addAction("Set Display Schedule..."), "SetDisplaySchedule1");
    setRelatedPlayAction_ = Named(optionsMenu_->addAction("Set Related Play..."), "SetRelatedPlay1");
    setTouchScreenAction_ = Named(optionsMenu_->addAction("Set Touch Screen..."), "SetTouchScreen1");
    optionsMenu_->addSeparator();
    saveAsDefaultAction_ = Named(optionsMenu_->addAction("Save as Default Parameter"), "SaveasDefaultParameter1");

    body_ = new QVBoxLayout(this);
    body_->addWidget(infoGroup_);

    connect(optionsButton_, &QToolButton::clicked, this, &TCustomPlayItemEditForm::btnOptionsClick);
    connect(setDisplayScheduleAction_, &QAction::triggered, this, &TCustomPlayItemEditForm::SetDisplaySchedule1Click);
    connect(setRelatedPlayAction_, &QAction::triggered, this, &TCustomPlayItemEditForm::SetRelatedPlay1Click);
    connect(setTouchScreenAction_, &QAction::triggered, this, &TCustomPlayItemEditForm::SetTouchScreen1Click);
    connect(saveAsDefaultAction_, &QAction::triggered, this,
            &TCustomPlayItemEditForm::SaveasDefaultParameter1Click);
}

TCustomPlayItemEditForm::~TCustomPlayItemEditForm() = default;

// Optional: loading and saving test fileName_ and skip the name in a dialog without this field.
// For a value other than TFileRow::Row the panel gets no row here, so it still needs a place in a
// layout.
void TCustomPlayItemEditForm::AddFileNameField(const QString &filter, int protocols, TFileRow row)
{
    fileNamePanel_ = Named(new QWidget(infoGroup_), "pnlFileName");
    auto *panel = new QHBoxLayout(fileNamePanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    fileName_ = new TFileNameEditForm(fileNamePanel_);
    panel->addWidget(fileName_);
    fileName_->SetFilter(filter);
    fileName_->SetProtocols(protocols);
    fileName_->OnFileNameChange = [this](TFileNameEditForm *sender, const QString &name) {
        HandleFileNameChange(sender, name);
    };
    if (row == TFileRow::Row)
        fields_->addRow(Named(new QLabel("File Name:", infoGroup_), "lblFileName"), fileNamePanel_);
}

// To be called at the end of a derived constructor, since the stretch and the buttons go below
// whatever the body holds by then.
void TCustomPlayItemEditForm::FinishPlayItemForm()
{
    QHBoxLayout *buttons = NewButtonRow();
    buttons->insertWidget(0, optionsButton_);
    body_->addStretch();
    body_->addLayout(buttons);
    FinishForm(TSizing::Remembered);
}

void TCustomPlayItemEditForm::HideSaveAsDefault() { saveAsDefaultAction_->setVisible(false); }

// Does nothing during a load, so the saved caption is not replaced by one made from the file name.
// Of a text of 60 characters the first 50 are used.
void TCustomPlayItemEditForm::SetCaptionFrom(const QString &text)
{
    if (!loading_)
        captionEdit_->setText(text.left(kCaptionLength));
}

void TCustomPlayItemEditForm::HandleFileNameChange(TFileNameEditForm *, const QString &name)
{
    if (loading_)
        return;
    SetCaptionFrom(name);
    FileNameChanged(name);
}

// Periods and related plays are copied into new objects, so the option dialogs never work on the
// item's own. The guard covers the whole load because setting the file name may call
// HandleFileNameChange.
void TCustomPlayItemEditForm::LoadPlayItem(const model::TPlayItem &item)
{
    TLoadingGuard guard(loading_);
    if (fileName_)
        fileName_->SetFileName(item.FileName());
    captionEdit_->setText(item.Caption());
    LoadKindValues(item);
    periods_.clear();
    for (int i = 0; i < item.GetPeriodCount(); ++i) {
        periods_.push_back(std::make_unique<model::TPlayPeriodItem>());
        periods_.back()->Assign(*item.GetPeriod(i));
    }
    relatedPlayWindowIndex_ = item.RelatedPlayWindowIndex();
    relatedPlays_.clear();
    for (int i = 0; i < item.GetRelatedPlayCount(); ++i) {
        relatedPlays_.push_back(std::make_unique<model::TPlayItem>());
        relatedPlays_.back()->Assign(*item.GetRelatedPlay(i));
    }
    touchType_ = item.RelatedTouchScreenType();
    touchFileName_ = item.RelatedTouchScreenFileName();
    touchStayTime_ = item.RelatedTouchScreenStayTime();
}

void TCustomPlayItemEditForm::WriteValues(model::TPlayItem &item) const
{
    item.SetCaption(captionEdit_->text());
    if (fileName_)
        SaveFileName(item);
    SaveKindValues(item);
}

void TCustomPlayItemEditForm::SaveFileName(model::TPlayItem &item) const
{
    item.SetFileName(fileName_->GetFileName());
}

// Writes everything into an item that is thrown away. A field that cannot be read raises here,
// while the edited item is still untouched.
void TCustomPlayItemEditForm::CheckFields()
{
    model::TPlayItem scratch;
    scratch.SetPlayItemType(model::PlayItemTypeCode(kind_));
    WriteValues(scratch);
}

// Controls are written first: if one raises, the item's lists are not yet cleared. The copies are
// then moved into the item and the members left empty, so saving again without a new LoadPlayItem
// would store no periods and no related plays.
void TCustomPlayItemEditForm::SavePlayItem(model::TPlayItem &item)
{
    WriteValues(item);
    item.ClearPeriods();
    for (auto &period : periods_)
        item.AddPeriod(std::move(period));
    periods_.clear();
    item.SetRelatedPlayWindowIndex(relatedPlayWindowIndex_);
    item.ClearRelatedPlays();
    for (auto &play : relatedPlays_)
        item.AddRelatedPlay(std::move(play));
    relatedPlays_.clear();
    item.SetRelatedTouchScreenType(touchType_);
    item.SetRelatedTouchScreenFileName(touchFileName_);
    item.SetRelatedTouchScreenStayTime(touchStayTime_);
}

void TCustomPlayItemEditForm::btnOptionsClick()
{
    // Opens the menu at the lower left corner of the button; popup needs screen coordinates.
    optionsMenu_->popup(optionsButton_->mapToGlobal(QPoint(0, optionsButton_->height())));
}

// Works on the copies in periods_, which reach the item only through SavePlayItem. The two
// handlers below do the same with their members.
void TCustomPlayItemEditForm::SetDisplaySchedule1Click() { ExecutePlayScheduleEditForm(this, periods_); }

void TCustomPlayItemEditForm::SetRelatedPlay1Click()
{
    ExecuteRelatedPlayEditForm(this, window_, relatedPlayWindowIndex_, relatedPlays_);
}

void TCustomPlayItemEditForm::SetTouchScreen1Click()
{
    ExecuteRelatedTouchScreenEditForm(this, touchType_, touchFileName_, touchStayTime_);
}

void TCustomPlayItemEditForm::SaveasDefaultParameter1Click()
{
    TDefaultParameterWriter writer;
    // Reading the controls and writing the store are separate steps. If a value cannot be read,
    // the message is shown and the method returns before WriteTo, so the defaults are not half
    // replaced.
    try {
        WriteDefaultParameters(writer);
    } catch (const platform::Exception &e) {
        core::ShowMessageBox(e.Message(), core::mkError);
        return;
    }
    writer.WriteTo(core::ConfigManager->DefaultParameterSettings(), kind_);
}

}  // namespace editors
