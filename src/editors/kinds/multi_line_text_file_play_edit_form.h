// TMultiLineTextFilePlayEditForm, "Multi Line Text File...", the dialog of
// the multi-line text item (kind 21): a text from a file ("File:", the
// file-name field, AspectRatio 0) or typed ("Text:", the memo, AspectRatio
// 1, FileName cleared), spread over the regions of the list "Region:".
// Choosing a file selects "File:", typing selects "Text:"; both make the
// caption (its first 50 characters) unless loading. The file name is read
// (and checked) only for "File:".
//
// The settings text (InternalText, model::multilinesettings) is written anew
// on OK: the text, the region count, then one section per region with its
// rectangle as typed, unchecked. The region boxes edit the selected row, are disabled
// and show "0" without one. Besides: font, outline, the play mode, "Move
// Speed:" and the background with two colours. Defaults: FontName,
// FontSize, FontColor, ShowOutline, OutlineColor, PlayTimeType,
// RepeatTimes, PlayTime, MoveSpeed, BackgroundMode, BackgroundColor1,
// BackgroundColor2, BackgroundImage.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"
#include "editors/controls/media_edit_controls.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTreeWidget;

namespace editors {

class TBackgroundPanels;
class TRepeatOrPlayTimePanels;
class TTextFontRows;

class TMultiLineTextFilePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    static inline const QString TextFileFilter = QStringLiteral("Text Files (*.txt)|*.txt|All Files|*.*");

    TMultiLineTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TMultiLineTextFilePlayEditForm() override;

    void AppendClick();
    void DeleteClick();

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    // The file name only for "File:"; "Text:" clears it.
    void SaveFileName(model::TPlayItem &item) const override;
    void FileNameChanged(const QString &name) override;
    void TextChange();
    void RegionSelectionChange();
    void RegionBoxChange();
    void EnableRegionBoxes();

    QRadioButton *fileRadio_;
    QRadioButton *textRadio_;
    QPlainTextEdit *textMemo_;
    std::unique_ptr<TTextFontRows> font_;
    TOutlineRow outline_;
    TRepeatOrPlayTimePanels *play_;
    QSlider *moveSpeedBar_;
    TBackgroundPanels *background_;
    QTreeWidget *regionList_;
    QLineEdit *regionBoxes_[4];
    QPushButton *appendButton_;
    QPushButton *deleteButton_;
    // Set while the dialog fills the region boxes itself.
    bool fillingBoxes_ = false;
};

}  // namespace editors
