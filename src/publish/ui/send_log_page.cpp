/*
 * Shows the progress and the message log of a send run. Callers set a range for each transfer and
 * then report positions, which are scaled to a bar that always runs from 0 to 100. Log lines carry
 * a failure mark that can be read back by row.
 */
#include "publish/ui/send_log_page.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/date_time_text.h"

namespace publish {

namespace {

constexpr int FailureRole = Qt::UserRole;

}  // namespace

TSendLogPage::TSendLogPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("pbProgress");
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    layout->addWidget(progressBar_);
    logList_ = new QTreeWidget(this);
    logList_->setObjectName("lvLog");
    logList_->setRootIsDecorated(false);
    logList_->setUniformRowHeights(true);
    logList_->setHeaderLabels({"Time", "Message"});
    logList_->header()->resizeSection(0, 90);
    layout->addWidget(logList_, 1);
}

void TSendLogPage::Clear() { logList_->clear(); }

// New lines go in at the top, so row 0 is the latest message. The failure mark is stored as item
// data, which lets IsFailure answer without looking at the icon.
void TSendLogPage::Log(const QString &text, bool succeeded)
{
    auto *line = new QTreeWidgetItem;
    line->setText(0, core::FormatDateTime(QString::fromLatin1(core::kLongTimeFormat), core::Clock().Now()));
    line->setText(1, text);
    line->setData(1, FailureRole, !succeeded);
    if (!succeeded)
        line->setIcon(1, style()->standardIcon(QStyle::SP_MessageBoxCritical));
    logList_->insertTopLevelItem(0, line);
    // Paints at once, without waiting for control to return to the event loop.
    logList_->viewport()->repaint();
}

void TSendLogPage::SetRange(qint64 maximum)
{
    maximum_ = maximum;
    // A fresh throttle keeps the positions of the previous transfer from affecting this one.
    shown_ = TProgressThrottle(maximum);
    progressBar_->setValue(0);
}

void TSendLogPage::SetProgress(qint64 position)
{
    if (!shown_.Pass(position))
        return;
    // Position 50 of 200 gives 25; a maximum of zero gives 0 and avoids a division by zero.
    const int percent = maximum_ > 0 ? static_cast<int>(std::clamp<qint64>(position * 100 / maximum_, 0, 100)) : 0;
    progressBar_->setValue(percent);
    // Lets pending events such as button clicks be handled during a transfer, so other slots may
    // run before this call returns.
    QCoreApplication::processEvents();
}

// The row must lie between 0 and LineCount() - 1, because topLevelItem returns null outside that
// range.
QString TSendLogPage::Message(int row) const { return logList_->topLevelItem(row)->text(1); }

bool TSendLogPage::IsFailure(int row) const { return logList_->topLevelItem(row)->data(1, FailureRole).toBool(); }

int TSendLogPage::LineCount() const { return logList_->topLevelItemCount(); }

}  // namespace publish
