/*
 * Turns model items into clipboard documents and back. A copy has BuildDocument let each item
 * write itself into an element of its own, then hands the bytes to WriteToClipboard. A paste has
 * ReadObject fetch and parse the whole document before PasteInto creates the first item. The
 * public copy and paste methods differ just in the format, the element name and the parent method
 * that makes the new item. The element names are not checked on the way back, so the format alone
 * decides what a document is read as.
 */
#include "model/clipboard_controller.h"

#include "model/clipboard_errors.h"
#include "model/xml_elements.h"
#include "platform/xml_content.h"

#include <QClipboard>
#include <QDomDocument>
#include <QGuiApplication>
#include <QMimeData>

namespace model {

// Running editors find each other's data by these exact strings, so changing one cuts the exchange
// with editors that still use the old one. They are built during static initialisation, so static
// initialisers in other source files cannot count on them being ready.
const QString TClipboardController::ScriptFormat = QStringLiteral("application/DORUNEDITOR-scriptitem");
const QString TClipboardController::ProgramFormat = QStringLiteral("application/DORUNEDITOR-programitem");
const QString TClipboardController::WindowFormat = QStringLiteral("application/DORUNEDITOR-windowitem");
const QString TClipboardController::PlayFormat = QStringLiteral("application/DORUNEDITOR-playitem");

namespace {

// The items are borrowed for the call and must not be null. An empty list still gives a document
// with an empty "object": it replaces the clipboard's content, and pasting it adds nothing.
template <class Item>
QByteArray BuildDocument(const std::vector<const Item *> &items, const QString &elementName)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("object"));
    doc.appendChild(root);
    for (const Item *item : items) {
        QDomElement child = AddElement(root, elementName);
        item->SaveToXml(child);
    }
    // An indent of -1 makes Qt add no whitespace between the elements, so the document holds just
    // what the items wrote.
    return doc.toByteArray(-1);
}

// The "object" element of the document under `format`; `doc` keeps it alive.
QDomElement ReadObject(const QString &format, QDomDocument &doc)
{
    // This has to start empty, because ReadFromClipboard appends to what it is given.
    QByteArray data;
    if (!TClipboardController::ReadFromClipboard(format, data))
        throw EClipboardError("Error when load stream from clipboard.");
    QString message;
    int line = 0;
    int column = 0;
    if (!platform::SetXmlContent(doc, data, &message, &line, &column))
        throw EClipboardXmlError(QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column));
    // The top level also holds the XML declaration and perhaps comments, so the search passes over
    // nodes that are not elements. A root with another name, or with "object" in other letter
    // case, ends in the error below.
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.nodeName() == QLatin1String("object"))
            return node.toElement();
    }
    throw EClipboardError("Clipboard format not correct.");
}

// Adds one item per child element of the document's "object": `add` creates
// it in the target parent (announced there), then it reads itself.
template <class AddItem>
void PasteInto(const QString &format, AddItem add)
{
    QDomDocument doc;
    const QDomElement object = ReadObject(format, doc);
    // Text and comments between the elements are skipped. The result of add() is used at once, so
    // it must not be null; the parent owns the item, which is why a failing LoadFromXml leaves it
    // in place.
    for (QDomElement child = object.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        add()->LoadFromXml(child);
}

}  // namespace

TClipboardKind TClipboardController::GetClipboardKind()
{
    // Qt may return null here, and the object stays the clipboard's own, so it is used at once and
    // not kept.
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return TClipboardKind::None;
    if (mime->hasFormat(ScriptFormat))
        return TClipboardKind::Script;
    if (mime->hasFormat(ProgramFormat))
        return TClipboardKind::Program;
    if (mime->hasFormat(WindowFormat))
        return TClipboardKind::Window;
    if (mime->hasFormat(PlayFormat))
        return TClipboardKind::Play;
    if (mime->hasText())
        return TClipboardKind::Text;
    return TClipboardKind::None;
}

void TClipboardController::WriteToClipboard(const QString &format, const QByteArray &data)
{
    auto *mime = new QMimeData;
    mime->setData(format, data);
    // The clipboard takes the data over and drops whatever it held before.
    QGuiApplication::clipboard()->setMimeData(mime);
}

// On false, `data` is left as it was. A format that is present but holds no bytes still counts as
// found.
bool TClipboardController::ReadFromClipboard(const QString &format, QByteArray &data)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(format))
        return false;
    data.append(mime->data(format));
    return true;
}

void TClipboardController::CopyScript(const TScriptItem &script) { CopyScripts({&script}); }

void TClipboardController::CopyScripts(const std::vector<const TScriptItem *> &scripts)
{
    WriteToClipboard(ScriptFormat, BuildDocument(scripts, QStringLiteral("script")));
}

void TClipboardController::CopyProgram(const TProgramItem &program)
{
    // The vector type is spelt out because BuildDocument is a template and cannot deduce its item
    // type from a braced list, unlike the calls to CopyScripts and CopyWindows.
    WriteToClipboard(ProgramFormat, BuildDocument(std::vector<const TProgramItem *>{&program},
                                                  QStringLiteral("program")));
}

void TClipboardController::CopyWindow(const TWindowItem &window) { CopyWindows({&window}); }

void TClipboardController::CopyWindows(const std::vector<const TWindowItem *> &windows)
{
    WriteToClipboard(WindowFormat, BuildDocument(windows, QStringLiteral("window")));
}

void TClipboardController::CopyPlays(const std::vector<const TPlayItem *> &plays)
{
    WriteToClipboard(PlayFormat, BuildDocument(plays, QStringLiteral("play")));
}

void TClipboardController::PasteScripts(TContentItem &content)
{
    // The lambda may hold the parent by reference, since PasteInto has finished with it before it
    // returns. AddNewScript appends, so pasted schedules follow the existing ones in document
    // order.
    PasteInto(ScriptFormat, [&content] { return content.AddNewScript(); });
}

void TClipboardController::PastePrograms(TScriptItem &script)
{
    PasteInto(ProgramFormat, [&script] { return script.AddNewProgram(QString()); });
}

void TClipboardController::PasteWindows(TProgramItem &program)
{
    // The default rectangle lasts until LoadFromXml has read the copied one, so handlers of the
    // added event must cope with a window that has no real size yet.
    PasteInto(WindowFormat,
              [&program] { return program.AddNewWindow(TWindowRect{}, TWindowItem::kAllKinds); });
}

void TClipboardController::PastePlays(TWindowItem &window)
{
    PasteInto(PlayFormat, [&window] { return window.AddNewPlay(); });
}

}  // namespace model
