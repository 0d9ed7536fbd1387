/*
 * Writes and reads values held as the text of child elements. The typed readers share one template
 * that looks up the child, returns false with the target untouched when there is none, and
 * otherwise stores the converted text. They differ only in the converter, which decides whether a
 * bad text throws, reads as zero or counts as false.
 */
#include "model/xml_elements.h"

#include "model/value_text.h"

#include <QDomDocument>

namespace model {

QDomElement AddElement(QDomElement &parent, const QString &name)
{
    // Nodes are made by the document that owns the parent, so the parent must belong to one. The
    // returned element is a handle to the appended node, and filling it later changes the tree.
    QDomElement element = parent.ownerDocument().createElement(name);
    parent.appendChild(element);
    return element;
}

QDomElement AddTextElement(QDomElement &parent, const QString &name, const QString &text)
{
    QDomElement element = AddElement(parent, name);
    // An empty text leaves the element childless, and it reads back as an empty string.
    if (!text.isEmpty())
        element.appendChild(parent.ownerDocument().createTextNode(text));
    return element;
}

QDomElement ChildElement(const QDomElement &parent, const QString &name)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.nodeName() == name)
            return node.toElement();
    }
    return {};
}

bool ReadElementText(const QDomElement &parent, const QString &name, QString &text)
{
    const QDomElement element = ChildElement(parent, name);
    if (element.isNull())
        return false;
    // An element that is present but empty yields "" and true, so the strict integer readers throw
    // on it while the OrZero forms store 0.
    text = element.text();
    return true;
}

namespace {

// Stores `convert` of the child's text in `value` when the child is there.
template <class T, class Convert>
bool ReadConverted(const QDomElement &parent, const QString &name, T &value, Convert convert)
{
    QString text;
    if (!ReadElementText(parent, name, text))
        return false;
    // For a byte target the cast turns 300 into 44 and -1 into 255. If the conversion throws, the
    // value stays as it was.
    value = static_cast<T>(convert(text));
    return true;
}

// Fixes the default at 0, giving StrToIntDef the one-argument form that ReadConverted calls.
int ToIntegerOrZero(const QString &text)
{
    return StrToIntDef(text, 0);
}

}  // namespace

bool ReadElementInteger(const QDomElement &parent, const QString &name, int &value)
{
    return ReadConverted(parent, name, value, StrToInt);
}

bool ReadElementInteger(const QDomElement &parent, const QString &name, std::uint8_t &value)
{
    return ReadConverted(parent, name, value, StrToInt);
}

bool ReadElementIntegerOrZero(const QDomElement &parent, const QString &name, int &value)
{
    return ReadConverted(parent, name, value, ToIntegerOrZero);
}

bool ReadElementIntegerOrZero(const QDomElement &parent, const QString &name, std::uint8_t &value)
{
    return ReadConverted(parent, name, value, ToIntegerOrZero);
}

bool ReadElementFloat(const QDomElement &parent, const QString &name, double &value)
{
    return ReadConverted(parent, name, value, StrToFloat);
}

bool ReadElementBoolean(const QDomElement &parent, const QString &name, const char *trueText, bool &value)
{
    // "True" or "1" stores false when the expected text is "true", yet the call returns true,
    // because the result reports presence and not the value.
    return ReadConverted(parent, name, value,
                         [trueText](const QString &text) { return text == QLatin1String(trueText); });
}

}  // namespace model
