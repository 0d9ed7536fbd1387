// A resizable dialog with a size controller, as the edit dialogs have.
#pragma once

#include <QDialog>

#include "core/ui/edit_form_size_controller.h"

namespace core {

class TSampleEditForm : public QDialog {
    Q_OBJECT
public:
    TSampleEditForm()
    {
        resize(400, 300);
        sizeController = new TEditFormSizeController(this);
    }
    TEditFormSizeController *sizeController;
};

}  // namespace core
