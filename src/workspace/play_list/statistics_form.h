// TStatisticsForm ("Statistics..."): how long one pass through a window's
// play list lasts, one row per play item with its own play time and the
// running total. Only video files (their length read by the media-length
// reader; 0 when it cannot be read, with no message) and image files (their
// stay time) count; every other kind counts 0. Times are 64-bit
// milliseconds. The form closes only with Cancel.
#pragma once

#include <QDialog>
#include <QtGlobal>
#include <memory>

class QTreeWidget;

namespace core {
class TFormTranslator;
}

namespace model {
class TWindowItem;
}

namespace render {
class TMediaLengthReader;
}

namespace workspace {

class TStatisticsForm : public QDialog {
    Q_OBJECT

public:
    TStatisticsForm(QWidget *owner, model::TWindowItem &window, render::TMediaLengthReader &mediaLength);
    ~TStatisticsForm() override;

    void FillList();
    QTreeWidget *List() const { return list_; }

    // "hh:nn:ss.zzz", the hours cut to their last two digits (123 h -> "23").
    static QString MillisecondsToText(qint64 milliseconds);

private:
    void AfterLanguageChange();

    model::TWindowItem &window_;
    render::TMediaLengthReader &mediaLength_;
    QTreeWidget *list_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

// Shows the form modally; true when it closed with OK (it never does).
bool ExecuteStatisticsForm(QWidget *owner, model::TWindowItem &window, render::TMediaLengthReader &mediaLength);

}  // namespace workspace
