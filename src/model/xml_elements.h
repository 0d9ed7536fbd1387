// Element helpers for the items' XML forms: each value is a child element
// whose text is the value, found among the direct children by its exact name.
#pragma once

#include <QDomElement>
#include <QString>
#include <cstdint>

namespace model {

// Appends <name>text</name> to `parent` and returns the new element.
QDomElement AddTextElement(QDomElement &parent, const QString &name, const QString &text);
// Appends an empty <name/> to `parent` and returns it.
QDomElement AddElement(QDomElement &parent, const QString &name);
// The first direct child element called `name`; a null element when none.
QDomElement ChildElement(const QDomElement &parent, const QString &name);

// When `parent` has a child `name`, stores its text in `text` and returns true.
bool ReadElementText(const QDomElement &parent, const QString &name, QString &text);

// When `parent` has a child `name`, converts its text into `value` and returns
// true: integers by StrToInt (EConvertError for a text that is not one; a
// byte keeps the low 8 bits), the OrZero forms by StrToIntDef (such a text
// reads 0), day counts by StrToFloat, and a Boolean is true when the text is
// `trueText` exactly.
bool ReadElementInteger(const QDomElement &parent, const QString &name, int &value);
bool ReadElementInteger(const QDomElement &parent, const QString &name, std::uint8_t &value);
bool ReadElementIntegerOrZero(const QDomElement &parent, const QString &name, int &value);
bool ReadElementIntegerOrZero(const QDomElement &parent, const QString &name, std::uint8_t &value);
bool ReadElementFloat(const QDomElement &parent, const QString &name, double &value);
bool ReadElementBoolean(const QDomElement &parent, const QString &name, const char *trueText, bool &value);

// Appends <listName> holding one <itemName> per entry of `list` (a list of
// owned items), each filled by the entry's SaveToXml.
template <class List>
void AddListElement(QDomElement &parent, const QString &listName, const QString &itemName, const List &list)
{
    QDomElement entries = AddElement(parent, listName);
    for (int i = 0; i < list.Count(); ++i) {
        QDomElement element = AddElement(entries, itemName);
        list.Get(i)->SaveToXml(element);
    }
}

}  // namespace model
