/*
 * Reads and writes a window layout as XML: the screen's size and orientation on the root element,
 * and one child element with four edges and a filter type for each window. LoadFromFile fills the
 * same public fields and window list that SaveToFile writes out, so the attribute names in both
 * must stay in step. Orientation is held as a small code and stored as degrees through one table.
 * Failures are raised as exceptions, with the file, window and attribute named where a number
 * cannot be read.
 */
#include "workspace/templates/window_template.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <iterator>

#include "model/model_errors.h"
#include "model/value_text.h"
#include "platform/xml_content.h"
#include "workspace/templates/window_template_errors.h"

namespace workspace {

namespace {

const QString kRootName = QStringLiteral("windows");
const QString kWindowName = QStringLiteral("window");
const QString kOrientationName = QStringLiteral("screenorientation");

// The orientation codes and their attribute values, by code.
const int kOrientationDegrees[] = {0, 90, 270};

// An attribute read as an integer: a missing attribute is a null value,
// which has no integer value.
// The conversion's message comes after Where (the file and the window) and
// the attribute's name.
int IntegerAttribute(const QDomElement &element, const QString &name, const QString &where)
{
    // Throws on every call, so the final return of the function is not reached; it only gives that
    // path a value.
    const auto refuse = [&](const QString &message) {
        throw model::EConvertError(QStringLiteral("%1, attribute \"%2\": %3").arg(where, name, message));
    };
    if (!element.hasAttribute(name))
        refuse(QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    try {
        return model::StrToInt(element.attribute(name));
    } catch (const model::EConvertError &e) {
        refuse(e.Message());
    }
    return 0;
}

// The position in the table is the code, so 90 gives 1 and 270 gives 2. A missing attribute or an
// unlisted number such as 180 counts as code 0, but text that is not a number still raises an
// error.
std::uint8_t OrientationFromDegrees(const QDomElement &root, const QString &where)
{
    if (!root.hasAttribute(kOrientationName))
        return 0;
    const int degrees = IntegerAttribute(root, kOrientationName, where);
    for (std::uint8_t code = 0; code < std::size(kOrientationDegrees); ++code) {
        if (kOrientationDegrees[code] == degrees)
            return code;
    }
    return 0;
}

}  // namespace

void TWindowTemplate::Clear()
{
    windows_.clear();
}

int TWindowTemplate::GetCount() const
{
    return static_cast<int>(windows_.size());
}

void TWindowTemplate::GetWindow(int Index, TWindowTemplateItem &Item) const
{
    // Checked before the cast, which would turn a negative index into a huge one. The caller
    // receives a copy, so changing it leaves the template as it was.
    if (Index < 0 || Index >= GetCount())
        throw model::EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    Item = windows_[static_cast<std::size_t>(Index)];
}

void TWindowTemplate::AddWindow(const TWindowTemplateItem &Item)
{
    windows_.push_back(Item);
}

// The old windows go first, so a failed load does not bring them back. Windows are added as they
// are read: if the third one is bad, the first two remain in the list, and the screen fields are
// already the new ones.
void TWindowTemplate::LoadFromFile(const QString &FileName)
{
    Clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETemplateFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!platform::SetXmlContent(document, file.readAll(), &message, &line, &column))
        throw ETemplateXmlError(QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column));

    QDomElement root;
    // The declaration and comments can stand before the root element, so the top-level nodes are
    // searched by name. A well-formed document with another root is refused as a format error.
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.nodeName() == kRootName) {
            root = node.toElement();
            break;
        }
    }
    if (root.isNull())
        throw ETemplateFormatError(QStringLiteral("Xml file format not correct."));

    const QString where = QStringLiteral("Window template \"%1\"").arg(FileName);
    ScreenWidth = IntegerAttribute(root, QStringLiteral("screenwidth"), where);
    ScreenHeight = IntegerAttribute(root, QStringLiteral("screenheight"), where);
    ScreenOrientation = OrientationFromDegrees(root, where);
    int number = 0;
    // Every child element counts as a window, whatever its name. The number starts at 1 and serves
    // only the error text, such as "window 2, attribute "left"".
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString window = QStringLiteral("%1, window %2").arg(where).arg(++number);
        TWindowTemplateItem item;
        item.Left = IntegerAttribute(child, QStringLiteral("left"), window);
        item.Top = IntegerAttribute(child, QStringLiteral("top"), window);
        item.Right = IntegerAttribute(child, QStringLiteral("right"), window);
        item.Bottom = IntegerAttribute(child, QStringLiteral("bottom"), window);
        item.FilterType = IntegerAttribute(child, QStringLiteral("filtertype"), window);
        AddWindow(item);
    }
}

void TWindowTemplate::SaveToFile(const QString &FileName) const
{
    // Written beside the old file and moved over it only when complete, so a
    // failed write keeps the earlier template.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ETemplateFileError(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()));
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(kRootName);
    writer.writeAttribute(QStringLiteral("screenwidth"), QString::number(ScreenWidth));
    writer.writeAttribute(QStringLiteral("screenheight"), QString::number(ScreenHeight));
    // A code outside the table has no degrees to write, so the attribute is left out and the file
    // loads again with code 0.
    if (ScreenOrientation < std::size(kOrientationDegrees))
        writer.writeAttribute(kOrientationName, QString::number(kOrientationDegrees[ScreenOrientation]));
    for (const TWindowTemplateItem &item : windows_) {
        // Attributes written after this call belong to the empty element until the next element
        // starts, so they must follow it directly.
        writer.writeEmptyElement(kWindowName);
        writer.writeAttribute(QStringLiteral("left"), QString::number(item.Left));
        writer.writeAttribute(QStringLiteral("top"), QString::number(item.Top));
        writer.writeAttribute(QStringLiteral("right"), QString::number(item.Right));
        writer.writeAttribute(QStringLiteral("bottom"), QString::number(item.Bottom));
        writer.writeAttribute(QStringLiteral("filtertype"), QString::number(item.FilterType));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // The order matters: after a writer error commit is not called, and the unfinished file is
    // discarded when the QSaveFile object goes. A failed commit is reported in the same way.
    if (writer.hasError() || !file.commit())
        throw ETemplateFileError(QStringLiteral("Cannot write file \"%1\". %2").arg(FileName, file.errorString()));
}

// The codes are those of kOrientationDegrees, so a new entry there needs a case here too. Code 0
// reads "NORMAL" although the file stores it as 0 degrees, and an unknown code gives a null
// string.
QString TWindowTemplate::GetOrientationText() const
{
    switch (ScreenOrientation) {
    case 0:
        return QStringLiteral("NORMAL");
    case 1:
        return QStringLiteral("90");
    case 2:
        return QStringLiteral("270");
    default:
        return QString();
    }
}

}  // namespace workspace
