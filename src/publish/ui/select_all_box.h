// A "Select All" check box over the ticks of a list's first column. The box
// shows checked when every row is ticked (also with no row), unchecked when
// none is and partly checked otherwise, following each row's tick; a click
// on it ticks or unticks every row (a partly checked box moves on to
// checked) without the rows' changes coming back one by one. Rows added or
// removed while the list's signals are blocked need an Update.
#pragma once

#include <QObject>

class QCheckBox;
class QTreeWidget;

namespace publish {

class TSelectAllBox : public QObject {
    Q_OBJECT
public:
    // Owned by the box.
    TSelectAllBox(QCheckBox *box, QTreeWidget *list);

    void SelectAll(bool ticked);
    // Shows the rows' ticks on the box.
    void Update();

private:
    QCheckBox *box_;
    QTreeWidget *list_;
};

}  // namespace publish
