// The "Log" page of the send and publish dialogs: a progress bar and a list
// of lines with the time of day ("Time", "Message"), the newest on top and
// repainted as each line arrives. A failure line carries an error mark.
// SetProgress shows the position and pumps pending events, about 30 times a
// second with every move to either end at once (TProgressThrottle), so that
// a transfer reporting every frame is not slowed by repaints while the
// window keeps painting and its "&Close" stays clickable during a blocking
// transfer.
#pragma once

#include <QWidget>

#include "publish/ui/progress_throttle.h"

class QProgressBar;
class QTreeWidget;

namespace publish {

class TSendLogPage : public QWidget {
    Q_OBJECT
public:
    explicit TSendLogPage(QWidget *parent = nullptr);

    void Clear();
    void Log(const QString &text, bool succeeded);

    // Sets the bar's position (0 .. 100 unless SetRange changed it).
    void SetProgress(qint64 position);
    void SetRange(qint64 maximum);

    QProgressBar *ProgressBar() const { return progressBar_; }
    QTreeWidget *LogList() const { return logList_; }
    // The message of line `row` (0 the newest) and whether it is a failure.
    QString Message(int row) const;
    bool IsFailure(int row) const;
    int LineCount() const;

private:
    QProgressBar *progressBar_ = nullptr;
    QTreeWidget *logList_ = nullptr;
    // The bar works in percent of a 64-bit range.
    qint64 maximum_ = 100;
    TProgressThrottle shown_{maximum_};
};

}  // namespace publish
