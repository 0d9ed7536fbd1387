// "Edit Region...": a region's name and code, whether it has screen settings
// of its own, and those settings (width, height, orientation, text
// antialiasing). The root has no parent's settings to take: its box stays
// checked and disabled, and saving gives it an empty code and its own
// settings. Width and height must be integers before the dialog closes.
#pragma once

#include "core/ui/custom_edit_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace model {
class TRegionItem;
}

namespace workspace {

class TRegionEditForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    explicit TRegionEditForm(QWidget *owner = nullptr);

    void LoadRegion(const model::TRegionItem &region);
    void SaveRegion(model::TRegionItem &region) const;
    void EnableScreenControls(bool on);
    void chk1Click();

protected:
    void CheckFields() override;

private:
    QLineEdit *regionName_;
    QLineEdit *regionCode_;
    QCheckBox *ownScreenSettings_;
    QLineEdit *screenWidth_;
    QLineEdit *screenHeight_;
    QComboBox *orientation_;
    QCheckBox *textAntialiasing_;
    bool root_ = false;
};

// Loads the region, runs the dialog and, on OK, writes it back; true on OK.
bool ExecuteRegionEditForm(QWidget *owner, model::TRegionItem *region);

}  // namespace workspace
