// The alarm window "Notify...": the alarms, newest first, with the time of
// day they were raised, the terminal's name, city and region and what was
// raised. Unread alarms are drawn red; a double click marks the row's alarm
// read. The rows share the alarms they show, so an alarm trimmed from the
// monitor meanwhile stays valid until the window is filled again.
#pragma once

#include <QWidget>
#include <deque>
#include <memory>
#include <vector>

#include "core/ui/form_translator.h"
#include "terminal_item.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace monitor {

class TNotifyForm : public QWidget {
    Q_OBJECT
public:
    explicit TNotifyForm(QWidget *parent = nullptr);
    ~TNotifyForm() override;

    // Fills the list with the alarms, newest first.
    void ShowAlarmRows(const std::deque<std::shared_ptr<TTerminalItem>> &alarms);
    // Marks the alarm of the current row read (the double click).
    void lsv1DblClick();

    QTreeWidget *lsv1;

private:
    void DrawRow(QTreeWidgetItem *row, const TTerminalItem &alarm);

    std::vector<std::shared_ptr<TTerminalItem>> rows_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace monitor
