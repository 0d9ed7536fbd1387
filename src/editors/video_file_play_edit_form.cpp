/*
 * Edits a video file item: the base class handles the file name, and this form adds aspect ratio,
 * mute and orientation. List positions are stored in the item as they are, so the order of the
 * entries is part of the data format. The first orientation entry also names the current
 * orientation of the region, which is looked up from the window at each load.
 */
#include "editors/video_file_play_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "editors/file_name_edit_form.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"
#include "model/region_screen_property.h"
#include "model/window_item.h"

namespace editors {

using core::Named;

namespace {

// Pairs of a label and its patterns, separated by bars. The patterns in brackets belong to the
// label, so a new file type has to be added in both places.
const QString kFilter = QStringLiteral(
    "Media Files (*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.mov)|"
    "*.avi;*.mpg;*.mpeg;*.wmv;*.rmvb;*.vob;*.mkv;*.mp4;*.mov|All Files|*.*");

}  // namespace

TVideoFilePlayEditForm::TVideoFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::VideoFile, "Video File...")
{
    AddFileNameField(kFilter, TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    cbo1 = NewListBox(this, kAspectRatioItems, "cbo1");
    chk1 = Named(new QCheckBox("Mute", this), "chk1");
    cbo2 = NewListBox(this, {"Same as the Region's Orientation", "Normal", "Rotate +90", "Rotate -90"}, "cbo2");
    Fields()->addRow(NewLabel(this, "Aspect Ratio:", "lbl2"), cbo1);
    Fields()->addRow(QString(), chk1);
    Fields()->addRow(NewLabel(this, "Orientation:", "lbl3"), cbo2);
    setMinimumSize(431, 214);
    FinishPlayItemForm();
}

// Names the region's orientation: code 0 is NORMAL, 1 is +90, 2 is -90, and an unknown code gives
// an empty string. Without a window, the value of a newly constructed TRegionScreenProperty
// decides.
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
    // The plain caption is remembered on the first load, because the next step overwrites entry 0.
    // Without it, a second load would add another suffix, as in "... (+90) (+90)".
    if (sameAsRegion_.isNull())
        sameAsRegion_ = cbo2->itemText(0);
    cbo2->setItemText(0, sameAsRegion_ + QStringLiteral(" (") + RegionOrientationText(WindowItem()) + u')');
    cbo1->setCurrentIndex(item.AspectRatio());
    // Mute is kept in the item's EntrySpeed. A value other than 1 shows as not muted and is saved
    // as 0.
    chk1->setChecked(item.EntrySpeed() == 1);
    cbo2->setCurrentIndex(item.Orientation());
}

void TVideoFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetAspectRatio(std::uint8_t(cbo1->currentIndex()));
    item.SetEntrySpeed(chk1->isChecked() ? 1 : 0);
    // These codes are one higher than the region's own, since 0 means "same as the region": +90 is
    // 2 here but 1 in RegionOrientationText.
    item.SetOrientation(cbo2->currentIndex());
}

void TVideoFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("AspectRatio", cbo1->currentIndex());
    writer.Integer("Mute", chk1->isChecked() ? 1 : 0);
    writer.Integer("Orientation", cbo2->currentIndex());
}

}  // namespace editors
