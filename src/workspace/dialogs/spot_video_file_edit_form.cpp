/*
 * Shows a video's length and lets the user set aspect ratio and repeat times. The length comes
 * from the spot on loading and from the media file once another one is chosen; saving turns the
 * shown text back into milliseconds.
 */
#include "workspace/dialogs/spot_video_file_edit_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QComboBox>

#include "core/time_utility.h"
#include "core/ui/named.h"
#include "model/spot_item.h"
#include "render/media_length_reader.h"

namespace workspace {

using core::Named;

TSpotVideoFileEditForm::TSpotVideoFileEditForm(QWidget *owner)
    : TSpotFileEditForm(owner, "Video File Spot...",
                        "Media Files (*.mpg;*.mpeg;*.avi;*.wmv;*.rmvb;*.vob;*.asf;*.mp4;*.mov;*.gif)|"
                        "*.mpg;*.mpeg;*.avi;*.wmv;*.rmvb;*.vob;*.asf;*.mp4;*.mov;*.gif|All Files|*.*")
{
    // The length label has no name: its text is the file's, not a caption.
    length_ = new QLabel(core::TTimeUtility::SecondsToStr(0), this);
    Fields()->addRow(Named(new QLabel("Length:", this), "lbl5"), length_);
    AddAspectRatioRow();
    AddRepeatTimesRow();
    FinishSpotForm();
}

void TSpotVideoFileEditForm::LoadKindValues(const model::TSpotItem &spot)
{
    length_->setText(core::TTimeUtility::SecondsToStr(spot.StayTime() / 1000));
}

void TSpotVideoFileEditForm::SaveKindValues(model::TSpotItem &spot) const
{
    // The label is the one place that holds the length between loading and saving, so its text
    // must stay in the form SecondsToStr writes and StrToSeconds reads.
    spot.SetStayTime(core::TTimeUtility::StrToSeconds(length_->text()) * 1000);
    spot.SetRepeatTimes(repeatTimes_->value());
    spot.SetAspectRatio(static_cast<std::uint8_t>(qMax(aspectRatio_->currentIndex(), 0)));
}

void TSpotVideoFileEditForm::FileNameChanged(const QString &fileName)
{
    const int milliseconds = render::TMediaLengthReader::Instance().MediaLength(fileName);
    // The division drops the fraction: 61900 ms show as 61 seconds and are saved as 61000.
    length_->setText(core::TTimeUtility::SecondsToStr(milliseconds / 1000));
}

bool ExecuteSpotVideoFileEditForm(QWidget *owner, model::TSpotItem *spot)
{
    return ExecuteSpotFileEditForm<TSpotVideoFileEditForm>(owner, spot);
}

}  // namespace workspace
