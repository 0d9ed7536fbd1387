/*
 * Shows alarms as rows of a tree widget and lets a double click mark one read. ShowAlarmRows keeps
 * shared pointers in rows_ and stores each position in its row, which is how lsv1DblClick gets
 * from a clicked row back to its alarm. Rows and rows_ must therefore be replaced together.
 */
#include "notify_form.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/date_time_text.h"
#include "grid_item_delegate.h"
#include "monitor_pictures.h"
#include "terminal_monitor.h"

namespace monitor {

namespace {

// Item data role, used on column 0, that holds the row's index into rows_.
const int AlarmRole = Qt::UserRole + 1;

}  // namespace

TNotifyForm::TNotifyForm(QWidget *parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("TNotifyForm"));
    setWindowTitle(QStringLiteral("Notify..."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    lsv1 = new QTreeWidget(this);
    lsv1->setObjectName(QStringLiteral("lsv1"));
    lsv1->setRootIsDecorated(false);
    lsv1->setUniformRowHeights(true);
    lsv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsv1->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Name"), QStringLiteral("City"),
                           QStringLiteral("Region"), QStringLiteral("Status")});
    // The widths add up to 490 of the window's fixed 517 pixels, which leaves 27 for whatever else
    // the list draws beside its columns.
    const int widths[] = {100, 100, 70, 70, 150};
    for (int i = 0; i < 5; ++i)
        lsv1->header()->resizeSection(i, widths[i]);
    lsv1->setItemDelegate(new TGridItemDelegate(lsv1));
    connect(lsv1, &QTreeWidget::itemDoubleClicked, this, [this] { lsv1DblClick(); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lsv1);
    setFixedSize(517, 266);
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TNotifyForm"));
    // Header texts belong to the header item, not to child widgets, so they are looked up here by
    // keys such as "lsv1.Columns[0]".
    translator_->AfterLanguageChange = [this] {
        for (int i = 0; i < lsv1->columnCount(); ++i) {
            const QString key = QStringLiteral("lsv1.Columns[%1]").arg(i);
            lsv1->headerItem()->setText(i, translator_->Translator().Lookup(key, lsv1->headerItem()->text(i)));
        }
    };
}

TNotifyForm::~TNotifyForm() = default;

// Colours all cells of a row by the alarm's read mark: 0 is red, any other value black. Called
// when the row is made and again after the mark changes.
void TNotifyForm::DrawRow(QTreeWidgetItem *row, const TTerminalItem &alarm)
{
    const QColor colour = alarm.AlarmRead == 0 ? QColor(Qt::red) : QColor(Qt::black);
    for (int i = 0; i < lsv1->columnCount(); ++i)
        row->setForeground(i, colour);
}

void TNotifyForm::ShowAlarmRows(const std::deque<std::shared_ptr<TTerminalItem>> &alarms)
{
    lsv1->clear();
    // The reverse iterators turn the order round: alarms A, B, C become C, B, A, so the last one
    // in the deque gets index 0 and the top row.
    rows_.assign(alarms.rbegin(), alarms.rend());
    QList<QTreeWidgetItem *> items;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const TTerminalItem &alarm = *rows_[i];
        auto *row = new QTreeWidgetItem({core::FormatDateTime(QString::fromLatin1(core::kLongTimeFormat), alarm.AlarmTime),
                                         alarm.TerminalName, alarm.CityName, alarm.RegionName,
                                         TTerminalMonitor::AlarmText(alarm)});
        row->setIcon(0, DevicePicture(alarm.ImageIndex));
        row->setData(0, AlarmRole, qulonglong(i));
        DrawRow(row, alarm);
        items << row;
    }
    // The finished rows are added in one call, and the widget takes ownership of them.
    lsv1->addTopLevelItems(items);
}

// Works on the current row, which the double click has just selected. Without a current row, or
// with an index outside rows_, it does nothing.
void TNotifyForm::lsv1DblClick()
{
    QTreeWidgetItem *row = lsv1->currentItem();
    if (!row)
        return;
    const size_t at = row->data(0, AlarmRole).toULongLong();
    if (at >= rows_.size())
        return;
    // The alarm object is shared, so the mark is also seen by other holders of the pointer and
    // lasts when the list is filled again from them.
    rows_[at]->AlarmRead = 1;
    DrawRow(row, *rows_[at]);
}

}  // namespace monitor
