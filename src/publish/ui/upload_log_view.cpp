/*
 * Shows timed messages in a flat two-column tree and gives their texts back.
 */
#include "publish/ui/upload_log_view.h"

#include <QHeaderView>

#include "core/clock.h"
#include "core/date_time_text.h"
#include "platform/translator.h"

namespace publish {

namespace {

const char *const ColumnCaptions[] = {"Time", "Message"};

}  // namespace

TUploadLogView::TUploadLogView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setColumnCount(2);
    setHeaderLabels({ColumnCaptions[0], ColumnCaptions[1]});
    setColumnWidth(0, 80);
    header()->setStretchLastSection(true);
}

void TUploadLogView::Add(const QString &text)
{
    const QString time = core::FormatDateTime(QString::fromLatin1(core::kLongTimeFormat), core::Clock().Now());
    // Index 0 puts the newest line on top, the order Messages relies on; the tree takes ownership
    // of the item.
    insertTopLevelItem(0, new QTreeWidgetItem(QStringList{time, text}));
}

QStringList TUploadLogView::Messages() const
{
    QStringList texts;
    for (int i = 0; i < topLevelItemCount(); ++i)
        texts << topLevelItem(i)->text(1);
    return texts;
}

// The object name is part of the key, so it must be set before: "log" gives "log.Columns[0]" and
// "log.Columns[1]". The caption comes from the table, not the header, so a repeated call starts
// from the source text again.
void TUploadLogView::TranslateColumns(const platform::TTranslator &translator)
{
    for (int i = 0; i < 2; ++i)
        headerItem()->setText(i, translator.Lookup(QStringLiteral("%1.Columns[%2]").arg(objectName()).arg(i),
                                                   QString::fromLatin1(ColumnCaptions[i])));
}

}  // namespace publish
