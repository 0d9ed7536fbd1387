/*
 * Sets up the office dialog for Word documents, adding no control of its own: it supplies filter
 * and control names, then rows, size and finish.
 */
#include "editors/kinds/media/ms_word_file_play_edit_form.h"

namespace editors {

TMSWordFilePlayEditForm::TMSWordFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TOfficeFilePlayEditForm(owner, window, model::TPlayItemType::MSWordFile, "MS Word File...",
                              "MS Word File (*.doc;*.docx;*.rtf)|*.doc;*.docx;*.rtf|All Files|*.*", "cbo1", "cbo2")
{
    AddOfficeRows();
    setMinimumSize(454, 217);
    FinishPlayItemForm();
}

}  // namespace editors
