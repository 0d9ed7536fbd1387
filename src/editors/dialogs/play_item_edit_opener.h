// The opener of a kind's edit dialog, as TPlayItem::Edit calls it: the
// dialog is made over the owner (or, without one, over the active window),
// loaded from the item and shown modally; only OK writes it back. True on OK.
#pragma once

#include <QApplication>
#include <QDialog>

#include "core/ui/custom_edit_form.h"
#include "model/play_edit_openers.h"
#include "model/play_item.h"

namespace editors {

// The widget a dialog stands over: the owner when it is one, else the
// window the user is working in.
inline QWidget *DialogParent(QObject *owner)
{
    QWidget *widget = core::TCustomEditForm::OwnerWidget(owner);
    return widget ? widget : QApplication::activeWindow();
}

// Form: a TCustomPlayItemEditForm with the constructor (parent, window).
template <class Form>
bool ExecutePlayItemEditForm(QObject *owner, model::TWindowItem *window, model::TPlayItem *play)
{
    Form form(DialogParent(owner), window);
    form.LoadPlayItem(*play);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SavePlayItem(*play);
    return true;
}

template <class Form>
void RegisterPlayItemEditForm(model::TPlayItemType kind)
{
    model::TPlayEditOpeners::Register(kind, &ExecutePlayItemEditForm<Form>);
}

}  // namespace editors
