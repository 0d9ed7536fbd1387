/*
 * Builds a dialog that adds up playing times over a window's play items and shows them in a
 * three-column list. The constructor creates the widgets, then the translator, then the headings
 * and rows. The rows are a snapshot: a later change to the play list shows only after another
 * FillList, while a language change renews just the headings.
 */
#include "workspace/play_list/statistics_form.h"

#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "model/window_item.h"
#include "render/media_length_reader.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace workspace {

namespace {

// Pads with a leading zero to at least two digits: 7 gives "07".
QString TwoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

TStatisticsForm::TStatisticsForm(QWidget *owner, model::TWindowItem &window, render::TMediaLengthReader &mediaLength)
    : QDialog(owner), window_(window), mediaLength_(mediaLength), list_(core::Named(new QTreeWidget(this), "lsv1"))
{
    setObjectName(QStringLiteral("TStatisticsForm"));
    setWindowTitle(QStringLiteral("Statistics..."));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(578, 421);

    list_->setRootIsDecorated(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHeaderLabels({QStringLiteral("Caption"), QStringLiteral("Play Time"), QStringLiteral("Total Time")});
    for (int i = 0; i < 3; ++i)
        list_->setColumnWidth(i, 180);

    auto *close = core::Named(new QPushButton(QStringLiteral("&Close"), this), "btnClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TStatisticsForm"));
    translator_->AfterLanguageChange = [this] { AfterLanguageChange(); };
    // Has to follow the creation of translator_, which the method dereferences.
    AfterLanguageChange();
    FillList();
}

// Defined here because the unique_ptr needs the complete TFormTranslator, which the header only
// declares.
TStatisticsForm::~TStatisticsForm() = default;

void TStatisticsForm::AfterLanguageChange()
{
    static const QString defaults[] = {QStringLiteral("Caption"), QStringLiteral("Play Time"),
                                       QStringLiteral("Total Time")};
    QTreeWidgetItem *header = list_->headerItem();
    for (int i = 0; i < 3; ++i)
        header->setText(i, translator_->Translator().Lookup(QStringLiteral("lsv1.Columns[%1]").arg(i), defaults[i]));
}

void TStatisticsForm::FillList()
{
    list_->setUpdatesEnabled(false);
    // Deletes the old rows, so repeated calls don't pile up duplicates.
    list_->clear();
    qint64 total = 0;
    for (int i = 0; i < window_.GetPlayCount(); ++i) {
        const model::TPlayItem &item = *window_.GetPlay(i);
        qint64 time = 0;
        switch (static_cast<model::TPlayItemType>(item.PlayItemType())) {
        case model::TPlayItemType::VideoFile:
            time = mediaLength_.MediaLength(item.FileName());
            break;
        case model::TPlayItemType::ImageFile:
            // Widened before multiplying so that the product is 64-bit; a stay time of 10 becomes
            // 10000 ms.
            time = qint64(item.StayTime()) * 1000;
            break;
        default:
            break;
        }
        // Items counting 0 still get a row and repeat the total: image 10 s, text, image 5 s gives
        // totals of 10, 10 and 15 s.
        total += time;
        auto *row = new QTreeWidgetItem(list_, {item.Caption(), MillisecondsToText(time), MillisecondsToText(total)});
        // The row stores a plain pointer without owning the item; const is cast away because the
        // variant holds a void *.
        row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(const_cast<model::TPlayItem *>(&item))));
    }
    list_->setUpdatesEnabled(true);
}

QString TStatisticsForm::MillisecondsToText(qint64 ms)
{
    // Padding and cutting in one step: 5 hours give "005", then "05". In full, 3723004 ms becomes
    // "01:02:03.004".
    const QString hours = (QStringLiteral("00") + QString::number(ms / 3600000)).right(2);
    return hours + QLatin1Char(':') + TwoDigits(ms / 60000 % 60) + QLatin1Char(':') + TwoDigits(ms / 1000 % 60) +
           QLatin1Char('.') + QStringLiteral("%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

bool ExecuteStatisticsForm(QWidget *owner, model::TWindowItem &window, render::TMediaLengthReader &mediaLength)
{
    TStatisticsForm form(owner, window, mediaLength);
    return form.exec() == QDialog::Accepted;
}

}  // namespace workspace
