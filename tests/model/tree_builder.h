// Small item trees for the model tests.
#pragma once

#include "model/region_item.h"

#include "qt_print.h"

#include <QDomDocument>
#include <QString>
#include <memory>

namespace modeltest {

// A child region added through a region dialog that confirms at once.
model::TRegionItem *AddChildRegion(model::TRegionItem *parent, const QString &name, const QString &code);

// A play item of `kind` with a field of each type set, one period and one
// related play that has a period and a related play of its own.
std::unique_ptr<model::TPlayItem> MakeRichPlay(int kind);

// A schedule with a period and two programs; the first has two windows (one
// the main window, with play items, a spot and periods everywhere).
void FillScript(model::TScriptItem *script);

// The XML text of `save(element)` under a root element named `root`.
template <class Item>
QString XmlOf(const Item &item, const QString &root)
{
    QDomDocument doc;
    QDomElement element = doc.createElement(root);
    doc.appendChild(element);
    item.SaveToXml(element);
    return doc.toString(-1);
}

// The document element of `xml`, kept alive by `doc`.
QDomElement ParseRoot(QDomDocument &doc, const QString &xml);

}  // namespace modeltest
