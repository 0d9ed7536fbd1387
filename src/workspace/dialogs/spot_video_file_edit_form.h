// "Video File Spot...": the spot's length is the video's, read from the file
// (whole seconds, shown as "Length:"); the user gives the aspect ratio and
// the repeat times.
#pragma once

#include "workspace/dialogs/spot_file_edit_form.h"

class QLabel;

namespace workspace {

class TSpotVideoFileEditForm : public TSpotFileEditForm {
    Q_OBJECT
public:
    explicit TSpotVideoFileEditForm(QWidget *owner = nullptr);

    QLabel *LengthLabel() const { return length_; }

protected:
    void LoadKindValues(const model::TSpotItem &spot) override;
    void SaveKindValues(model::TSpotItem &spot) const override;
    void FileNameChanged(const QString &fileName) override;

private:
    QLabel *length_;
};

bool ExecuteSpotVideoFileEditForm(QWidget *owner, model::TSpotItem *spot);

}  // namespace workspace
