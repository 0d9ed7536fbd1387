#include "model/xml_elements.h"

#include <QDomDocument>

namespace model {

QDomElement AddElement(QDomElement &parent, const QString &name)
{
    QDomElement element = parent.ownerDocument().createElement(name);
    parent.appendChild(element);
    return element;
}

QDomElement AddTextElement(QDomElement &parent, const QString &name, const QString &text)
{
    QDomElement element = AddElement(parent, name);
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
    text = element.text();
    return true;
}

}  // namespace model
