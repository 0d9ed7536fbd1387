#pragma once

class QDialog;
class QWidget;

namespace publish {

// Lays out a choice dialog of the export: its group of choices above the
// "OK" (default) and "Cancel" buttons, which accept and reject it.
void LayOutChoiceDialog(QDialog *dialog, QWidget *group);

}  // namespace publish
