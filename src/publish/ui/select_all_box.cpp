/*
 * Keeps a check box and the ticks of a list in step in both directions, blocking the signals of
 * the side being set.
 */
#include "publish/ui/select_all_box.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace publish {

TSelectAllBox::TSelectAllBox(QCheckBox *box, QTreeWidget *list) : QObject(box), box_(box), list_(list)
{
    // Once Update has set PartiallyChecked the box is tristate, and a click then moves it from
    // Unchecked to PartiallyChecked; comparing with Unchecked makes that click tick every row too.
    connect(box_, &QCheckBox::clicked, this, [this] { SelectAll(box_->checkState() != Qt::Unchecked); });
    connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int column) {
        if (column == 0)
            Update();
    });
}

void TSelectAllBox::SelectAll(bool ticked)
{
    {
        const QSignalBlocker quiet(list_);
        for (int i = 0; i < list_->topLevelItemCount(); ++i)
            list_->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    Update();
}

void TSelectAllBox::Update()
{
    int ticked = 0;
    const int count = list_->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        ticked += list_->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
    const QSignalBlocker quiet(box_);
    // The first test covers the empty list (0 == 0, Checked); 2 of 3 ticked gives
    // PartiallyChecked.
    box_->setCheckState(ticked == count ? Qt::Checked : ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

}  // namespace publish
