/*
 * Takes a snapshot of a form's texts and rewrites them from the language files. The constructor
 * fills the snapshot, registers with the active filter and translates once; each language change
 * then runs Translate again. Lookups start from the snapshot and not from what the form shows, so
 * one language's text does not become the default of the next. The small readers and setters hide
 * which Qt class holds a caption, hint or item.
 */
#include "core/ui/form_translator.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QWidget>

#include "platform/language_filter.h"

namespace core {

namespace {

// An object of none of these classes gives an empty text, which Translate takes as nothing to
// translate. A class added here needs its branch in SetCaption too.
QString CaptionOf(QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(object))
        return group->title();
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->title();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->text();
    return QString();
}

void SetCaption(QObject *object, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(object))
        group->setTitle(text);
    else if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setText(text);
}

QString HintOf(QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget->toolTip();
    // QAction answers its own text when no tool tip was set, so such an action is still looked up
    // under ".Hint".
    if (auto *action = qobject_cast<QAction *>(object))
        return action->toolTip();
    return QString();
}

void SetHint(QObject *object, const QString &text)
{
    if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setToolTip(text);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setToolTip(text);
}

QStringList ItemsOf(QObject *object)
{
    QStringList items;
    if (auto *combo = qobject_cast<QComboBox *>(object))
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    if (auto *list = qobject_cast<QListWidget *>(object))
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    return items;
}

void SetItem(QObject *object, int index, const QString &text)
{
    // The form may have removed entries since the snapshot, so an index past the end is passed
    // over.
    if (auto *combo = qobject_cast<QComboBox *>(object); combo && index < combo->count())
        combo->setItemText(index, text);
    if (auto *list = qobject_cast<QListWidget *>(object); list && index < list->count())
        list->item(index)->setText(text);
}

}  // namespace

TFormTranslator::TFormTranslator(QWidget *form, const QString &section) : form_(form), translator_(section)
{
    Defaults own{form, form->windowTitle(), QString(), {}};
    // The form is entered by hand because findChildren leaves it out; it needs no object name, as
    // its key is "self.Caption".
    defaults_ << own;
    // The search covers all levels but runs once: a control created or named after this point is
    // not translated.
    for (QObject *child : form->findChildren<QObject *>())
        if (!child->objectName().isEmpty() && (child->isWidgetType() || qobject_cast<QAction *>(child)))
            Remember(child);
    // Without an active filter the form is translated once, below, and there is no listener to
    // remove.
    filter_ = platform::TLanguageFilter::Active();
    if (filter_)
        listenerId_ = filter_->AddLanguageChangeListener([this] { Translate(); });
    Translate();
}

// The listener captures this, so it must not outlast the translator. The stored pointer is
// compared with the active filter before it is used, as it may point to a filter already
// destroyed.
TFormTranslator::~TFormTranslator()
{
    // A filter that is gone has deactivated itself.
    if (filter_ && platform::TLanguageFilter::Active() == filter_)
        filter_->RemoveLanguageChangeListener(listenerId_);
}

void TFormTranslator::Remember(QObject *object)
{
    defaults_ << Defaults{object, CaptionOf(object), HintOf(object), ItemsOf(object)};
}

void TFormTranslator::Translate()
{
    for (const Defaults &entry : defaults_) {
        QObject *object = entry.object;
        // The QPointer is null once the form has deleted that control.
        if (!object)
            continue;
        if (object == form_) {
            form_->setWindowTitle(translator_.Lookup("self.Caption", entry.caption));
            continue;
        }
        const QString name = object->objectName();
        // A caption that was empty in the snapshot stays out of translation. One the form has
        // changed since is overwritten, so such texts belong in AfterLanguageChange.
        if (!entry.caption.isEmpty())
            SetCaption(object, translator_.Lookup(name + ".Caption", entry.caption));
        if (!entry.hint.isEmpty())
            SetHint(object, translator_.Lookup(name + ".Hint", entry.hint));
        // Entry 2 of a combo box named "cbo" has the key "cbo.Items[2]". Entries added after the
        // snapshot are not touched.
        for (int i = 0; i < entry.items.size(); ++i)
            SetItem(object, i, translator_.Lookup(name + ".Items[" + QString::number(i) + "]", entry.items[i]));
    }
    // Still empty during the constructor's own call, so a form that needs it for the first
    // translation must call Translate again after setting it.
    if (AfterLanguageChange)
        AfterLanguageChange();
}

}  // namespace core
