/*
 * Edits a video file item: its file, aspect ratio, sound and rotation. The constructor builds the
 * rows, and loading and saving map list positions straight to stored codes, so the order of the
 * list entries is part of the stored format. The first orientation entry is rewritten on each load
 * to show what the window's region currently uses.
 */
#include "editors/kinds/media/video_file_play_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/controls/media_edit_controls.h"
#include "model/play_item.h"
#include "model/region_screen_property.h"
#include "model/window_item.h"

namespace editors {

using core::Named;

namespace {

// Label and pattern list alternate, separated by "|". The media patterns stand twice, once as
// shown and once as applied, so a new extension has to go into both.
const QString kFilter = QStringLiteral(
    "Media Files (*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.mov)|"
    "*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.mov|All Files|*.*");

}  // namespace

TVideoFilePlayEditForm::TVideoFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::VideoFile, "Video File...")
{
    AddFileNameField(kFilter, TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    aspectRatioBox_ = NewListBox(this, kAspectRatioItems, "cbo1");
    muteCheck_ = Named(new QCheckBox("Mute", this), "chk1");
    orientationBox_ =
        NewListBox(this, {"Same as the Region's Orientation", "Normal", "Rotate +90", "Rotate -90"}, "cbo2");
    Fields()->addRow(NewLabel(this, "Aspect Ratio:", "lbl2"), aspectRatioBox_);
    Fields()->addRow(QString(), muteCheck_);
    Fields()->addRow(NewLabel(this, "Orientation:", "lbl3"), orientationBox_);
    setMinimumSize(431, 214);
    FinishPlayItemForm();
}

// These codes are one lower than the item's own Orientation: region code 1 is "+90", while an item
// stores 1 for "Normal" and 2 for "Rotate +90". Without a window, the freshly made property keeps
// its initial orientation.
QString TVideoFilePlayEditForm::RegionOrientationText(const model::TWindowItem *window)
{
    model::TRegionScreenProperty screen;
    if (window)
        window->GetScreenProperty(screen);
    switch (screen.ScreenOrientation) {
    case 0:
        return QStringLiteral("NORMAL");
    case 1:
        return QStringLiteral("+90");
    case 2:
        return QStringLiteral("-90");
    default:
        return QString();
    }
}

void TVideoFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // The plain entry text is taken once, on the first load. Building from the current text
    // instead would pile up suffixes on a second load, as in "... (+90) (+90)".
    if (sameAsRegion_.isNull())
        sameAsRegion_ = orientationBox_->itemText(0);
    orientationBox_->setItemText(0, sameAsRegion_ + QStringLiteral(" (") + RegionOrientationText(WindowItem()) + u')');
    aspectRatioBox_->setCurrentIndex(item.AspectRatio());
    muteCheck_->setChecked(item.EntrySpeed() == 1);
    orientationBox_->setCurrentIndex(item.Orientation());
}

void TVideoFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetAspectRatio(std::uint8_t(aspectRatioBox_->currentIndex()));
    item.SetEntrySpeed(muteCheck_->isChecked() ? 1 : 0);
    // Entry 0 is stored as 0, not as the region's present orientation, so the text in parentheses
    // never reaches the item.
    item.SetOrientation(orientationBox_->currentIndex());
}

void TVideoFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("AspectRatio", aspectRatioBox_->currentIndex());
    writer.Integer("Mute", muteCheck_->isChecked() ? 1 : 0);
    writer.Integer("Orientation", orientationBox_->currentIndex());
}

}  // namespace editors
