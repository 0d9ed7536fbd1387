/*
 * Keeps what the play-list editors have in common: the window, the script, the services and the
 * calls back to the host. A derived editor may override the file methods, and it reports through
 * DoSelectionChange and PostEditorSwap.
 */
#include "workspace/play_list/custom_play_edit_form.h"

#include "core/ui/named.h"

#include <QStyle>
#include <QToolButton>

namespace workspace {

TCustomPlayEditForm::TCustomPlayEditForm(QWidget *owner, model::TWindowItem &window, model::TScriptItem *script,
                                         const TPlayEditServices &services)
    : QWidget(owner), services_(services), window_(&window), script_(script)
{
}

void TCustomPlayEditForm::AddFiles(const QStringList &, int) {}

void TCustomPlayEditForm::AddFile(const QString &, int) {}

void TCustomPlayEditForm::DoSelectionChange(const TPlays &plays)
{
    if (OnSelectionChange)
        OnSelectionChange(this, window_, plays);
}

void TCustomPlayEditForm::PostEditorSwap(bool spot)
{
    emit RequestEditorSwap(spot);
}

QToolButton *TCustomPlayEditForm::AddButton(const char *name, const QString &hint, int icon)
{
    auto *button = core::Named(new QToolButton(this), name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // Zero is a valid standard icon, so only a negative number leaves the button without a
    // picture.
    if (icon >= 0)
        button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    return button;
}

}  // namespace workspace
