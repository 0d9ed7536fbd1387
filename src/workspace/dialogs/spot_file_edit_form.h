// Base of the three spot dialogs (video, Flash and picture file): the
// caption, the file name with its file button and file menu ("Select
// File...", "Edit File...", "Show In Folder..."), the aspect ratio, the
// repeat times (1 to 1000) and, behind the options button, the spot's display
// schedule. Each kind adds its own fields, loads and saves them, and may
// react to a new file name.
//
// The dialog edits copies of the spot's periods, which it owns until
// SaveSpot hands them to the spot; nothing of the spot changes before
// SaveSpot. While LoadSpot runs, filling the file name neither rewrites the
// caption nor reads a media length. A file name of a missing file is shown
// on a red field. The size of the dialog is remembered.
#pragma once

#include <QPalette>

#include <memory>
#include <vector>

#include "core/ui/custom_edit_form.h"
#include "model/spot_period_item.h"

class QAction;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace model {
class TSpotItem;
}

namespace workspace {

class TSpotFileEditForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    ~TSpotFileEditForm() override;

    void LoadSpot(const model::TSpotItem &spot);
    void SaveSpot(model::TSpotItem &spot);
    void FreePeriodCopies() { periods_.clear(); }
    int PeriodCopyCount() const { return static_cast<int>(periods_.size()); }

    void btn1Click();
    void btn2Click();
    void edt2Change();
    void SelectFile1Click();
    void EditFile1Click();
    void ShowInFolder1Click();
    void btnOptionsClick();
    void Setdisplayschedule1Click();

protected:
    // caption: the form's; filter: the open dialog's ("desc|patterns|...").
    TSpotFileEditForm(QWidget *owner, const QString &caption, const QString &filter);

    // The rows of the "Info:" group, below caption and file name.
    QFormLayout *Fields() const { return fields_; }
    void AddAspectRatioRow();
    void AddRepeatTimesRow();
    // Once the kind's rows exist: the buttons, the translator, the size.
    void FinishSpotForm();

    virtual void LoadKindValues(const model::TSpotItem &spot) = 0;
    // Writes the kind's values in its own order.
    virtual void SaveKindValues(model::TSpotItem &spot) const = 0;
    // The user gave another file name (not during LoadSpot).
    virtual void FileNameChanged(const QString &) {}

    QLineEdit *caption_;
    QLineEdit *fileName_;
    QComboBox *aspectRatio_ = nullptr;
    QSpinBox *repeatTimes_ = nullptr;

private:
    QString filter_;
    QFormLayout *fields_;
    QToolButton *fileButton_;
    QToolButton *fileMenuButton_;
    QPushButton *optionsButton_;
    QMenu *fileMenu_;
    QMenu *optionsMenu_;
    QAction *selectFileAction_;
    QAction *editFileAction_;
    QAction *showInFolderAction_;
    QAction *displayScheduleAction_;
    QPalette filePalette_;
    bool loading_ = false;
    std::vector<std::unique_ptr<model::TSpotPeriodItem>> periods_;
};

// Creates the dialog, loads the spot, runs it and on OK saves it; true on OK.
template <class Form>
bool ExecuteSpotFileEditForm(QWidget *owner, model::TSpotItem *spot)
{
    Form form(owner);
    form.LoadSpot(*spot);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveSpot(*spot);
    return true;
}

}  // namespace workspace
