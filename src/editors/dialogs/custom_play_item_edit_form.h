// Base of the play-item edit dialogs, one subclass per kind. It holds what
// every kind's dialog shares: the window the item plays in (not owned), the
// working copies of the item's display periods, related plays (deep copies)
// and touch-screen link, the caption field (edt1) and, for the file kinds,
// the file-name field in pnlFileName; the "Info:" group the kind fills, the
// Options button (btnOptions) with its menu (PopupMenu2: display schedule,
// related play, touch screen, save as default parameter), OK and Cancel,
// the remembered size (section: the dialog's class name).
//
// LoadPlayItem fills the controls and copies with Loading set; the
// sub-dialogs change only the copies. OK first writes every value into a
// scratch item (so each text that must be a file name, a time or a number
// is read): the first that fails shows its message and the dialog stays
// open. SavePlayItem then writes the item through its setters: caption,
// file name, the kind's values in its order, the periods (cleared and
// re-added), the related window, the related plays (cleared and re-added)
// and the link; the item owns the copies from then on. Whatever copies
// remain (all of them after Cancel) go with the dialog.
//
// "Save as Default Parameter" has the kind name its keys
// (WriteDefaultParameters); they are written only when every value was
// read, else the error shows and nothing is written.
#pragma once

#include <memory>

#include "core/ui/custom_edit_form.h"
#include "model/play_item_type.h"
#include "model/play_list_edit_dialogs.h"

class QAction;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace model {
class TPlayItem;
class TWindowItem;
}  // namespace model

namespace editors {

class TDefaultParameterWriter;
class TFileNameEditForm;

class TCustomPlayItemEditForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    ~TCustomPlayItemEditForm() override;

    model::TPlayItemType Kind() const { return kind_; }
    model::TWindowItem *WindowItem() const { return window_; }
    bool Loading() const { return loading_; }

    void LoadPlayItem(const model::TPlayItem &item);
    void SavePlayItem(model::TPlayItem &item);

    // The working copies.
    const model::TPlayPeriodCopies &Periods() const { return periods_; }
    int RelatedPlayWindowIndex() const { return relatedPlayWindowIndex_; }
    const QString &RelatedTouchScreenType() const { return touchType_; }
    const QString &RelatedTouchScreenFileName() const { return touchFileName_; }
    int RelatedTouchScreenStayTime() const { return touchStayTime_; }

    QLineEdit *CaptionEdit() const { return captionEdit_; }
    // Null in the dialogs of kinds without a file.
    TFileNameEditForm *FileNameField() const { return fileName_; }
    QMenu *OptionsMenu() const { return optionsMenu_; }

    void btnOptionsClick();
    void SetDisplaySchedule1Click();
    void SetRelatedPlay1Click();
    void SetTouchScreen1Click();
    void SaveasDefaultParameter1Click();
    void HandleFileNameChange(TFileNameEditForm *sender, const QString &name);

protected:
    // window: where the item plays (for a related item, the related window).
    TCustomPlayItemEditForm(QWidget *owner, model::TWindowItem *window, model::TPlayItemType kind,
                            const QString &title);

    // The rows of the "Info:" group; the caption row comes first.
    QFormLayout *Fields() const { return fields_; }
    // The dialog's column: the group, then what the kind adds.
    QVBoxLayout *Body() const { return body_; }
    // The file kinds: the field in the panel pnlFileName, with the kind's
    // filter and allowed prefixes. The kind places the panel (FileNamePanel)
    // or has it added as the "File Name:" row.
    enum class TFileRow { Row, Placed };
    void AddFileNameField(const QString &filter, int protocols, TFileRow row = TFileRow::Row);
    QWidget *FileNamePanel() const { return fileNamePanel_; }
    // The kind's controls exist: buttons, translation, remembered size.
    void FinishPlayItemForm();
    // The PIS dialog stores no defaults.
    void HideSaveAsDefault();
    // The caption rule: unless Loading, the caption becomes the first 50
    // characters of the text.
    void SetCaptionFrom(const QString &text);

    virtual void LoadKindValues(const model::TPlayItem &item) = 0;
    // After caption and file name, in the kind's order; raises on a value
    // that cannot be read.
    virtual void SaveKindValues(model::TPlayItem &item) const = 0;
    virtual void WriteDefaultParameters(TDefaultParameterWriter &writer) const = 0;
    // The user changed the file name (not while loading), after the caption rule.
    virtual void FileNameChanged(const QString &) {}
    // Right after the caption: the validated name of the file-name field.
    // The kinds whose text need not come from a file write their source here.
    virtual void SaveFileName(model::TPlayItem &item) const;

    void CheckFields() override;

private:
    class TLoadingGuard;

    void WriteValues(model::TPlayItem &item) const;

    model::TWindowItem *window_;
    model::TPlayItemType kind_;
    bool loading_ = false;
    model::TPlayPeriodCopies periods_;
    int relatedPlayWindowIndex_ = 0;
    model::TPlayItemCopies relatedPlays_;
    QString touchType_;
    QString touchFileName_;
    int touchStayTime_ = 0;

    QVBoxLayout *body_;
    QGroupBox *infoGroup_;
    QFormLayout *fields_;
    QLineEdit *captionEdit_;
    QWidget *fileNamePanel_ = nullptr;
    TFileNameEditForm *fileName_ = nullptr;
    QToolButton *optionsButton_;
    QMenu *optionsMenu_;
    QAction *setDisplayScheduleAction_;
    QAction *setRelatedPlayAction_;
    QAction *setTouchScreenAction_;
    QAction *saveAsDefaultAction_;
};

}  // namespace editors
