// Translates a form's visible texts by key after each language change of the
// active language filter, and once when created. The keys, in the form's
// section of the language files:
//   "self.Caption"            the window title
//   "<name>.Caption"          a named widget's or action's text (labels, buttons,
//                             check boxes, group boxes, menus, actions)
//   "<name>.Hint"             its tool tip
//   "<name>.Items[<i>]"       entry i of a combo box or list widget
// Each text's English default is what the form showed when the translator was
// created. Widgets without an object name are left alone. AfterLanguageChange
// runs after each translation, for texts the form builds itself.
// The form must outlive the translator (a form keeps it as a member).
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/translator.h"

class QObject;
class QWidget;

namespace platform {
class TLanguageFilter;
}

namespace core {

class TFormTranslator {
public:
    // section: the form's name in the language files ("TMainForm").
    TFormTranslator(QWidget *form, const QString &section);
    ~TFormTranslator();
    TFormTranslator(const TFormTranslator &) = delete;
    TFormTranslator &operator=(const TFormTranslator &) = delete;

    const platform::TTranslator &Translator() const { return translator_; }

    // Applies the current language to the form now.
    void Translate();

    std::function<void()> AfterLanguageChange;

private:
    struct Defaults {
        QPointer<QObject> object;
        QString caption;
        QString hint;
        QStringList items;
    };

    void Remember(QObject *object);

    QWidget *form_;
    platform::TTranslator translator_;
    QList<Defaults> defaults_;
    platform::TLanguageFilter *filter_ = nullptr;
    int listenerId_ = 0;
};

}  // namespace core
