// "Flash File Spot...": the aspect ratio, the stay time (taken from the
// file's length when the file changes, valid before the dialog closes) and
// the repeat times.
#pragma once

#include "workspace/dialogs/spot_file_edit_form.h"

namespace core {
class TTimeEdit;
}

namespace workspace {

class TSpotFlashFileEditForm : public TSpotFileEditForm {
    Q_OBJECT
public:
    explicit TSpotFlashFileEditForm(QWidget *owner = nullptr);

protected:
    void LoadKindValues(const model::TSpotItem &spot) override;
    void SaveKindValues(model::TSpotItem &spot) const override;
    void FileNameChanged(const QString &fileName) override;
    void CheckFields() override;

private:
    core::TTimeEdit *stayTime_;
};

bool ExecuteSpotFlashFileEditForm(QWidget *owner, model::TSpotItem *spot);

}  // namespace workspace
