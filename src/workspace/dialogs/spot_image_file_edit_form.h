// "Image File Spot...": the aspect ratio, the entry effect and its speed
// (1 to 100), the stay time (valid before the dialog closes) and the repeat
// times.
#pragma once

#include "workspace/dialogs/spot_file_edit_form.h"

class QSlider;

namespace core {
class TTimeEdit;
}

namespace workspace {

class TSpotImageFileEditForm : public TSpotFileEditForm {
    Q_OBJECT
public:
    explicit TSpotImageFileEditForm(QWidget *owner = nullptr);

protected:
    void LoadKindValues(const model::TSpotItem &spot) override;
    void SaveKindValues(model::TSpotItem &spot) const override;
    void CheckFields() override;

private:
    QComboBox *entryEffect_;
    QSlider *entrySpeed_;
    core::TTimeEdit *stayTime_;
};

bool ExecuteSpotImageFileEditForm(QWidget *owner, model::TSpotItem *spot);

}  // namespace workspace
