// TFieldItem: one column of the database dialog's table, as its settings
// text keeps it in the column's section (model::databasesettings): the
// field's name in the server's reply (read-only in the dialog), the column
// caption, the width as text (normally a percentage such as "30%") and
// whether it is shown.
#pragma once

#include <QString>

namespace editors {

struct TFieldItem {
    QString FieldName;
    QString Caption;
    QString Width = QStringLiteral("30%");
    bool Visible = true;
};

}  // namespace editors
