/*
 * Keeps a tree of styled text in which a block stores only the values set on it and looks the rest
 * up through its parents at each read. Values enter through Normalised or FromXml, which give a
 * kind the same type as DefaultValue, so effective values of different blocks compare directly.
 * Loading and saving recurse through the children, with the text unescaped on the way in and
 * escaped on the way out. A block's parent link and its place in the owning child list must change
 * together.
 */
#include "render/pixel_text_block.h"

#include <QDomElement>
#include <QXmlStreamWriter>
#include <limits>

#include "render/pixel_text_errors.h"

namespace render {

namespace {

// Indexed by attribute kind, so the order must stay that of TPixelTextAttributeKind.
const char *const AttributeNames[PixelTextAttributeCount] = {"fontname", "fontsize", "fontbold", "fontcolor",
                                                              "textalign"};

QVariant DefaultValue(int kind)
{
    switch (kind) {
    case pakFontName:
        return QStringLiteral("arial");
    case pakFontSize:
        return 9;
    case pakFontBold:
        return false;
    case pakFontColor:
        return 0xFFFFFF;
    default:
        return 0;
    }
}

// Brings a caller's value to the type the kind keeps.
QVariant Normalised(int kind, const QVariant &value)
{
    // The alignment wraps to a byte, so 257 is kept as 1.
    switch (kind) {
    case pakFontName:
        return value.toString();
    case pakFontBold:
        return value.toBool();
    case pakTextAlign:
        return int(quint8(value.toInt()));
    default:
        return value.toInt();
    }
}

int ToInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw EPixelTextConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

// Takes the two words in any letter case, or an integer where nonzero means true: "TRUE" and "-1"
// give true, "0" gives false, "yes" raises.
bool ToBoolean(const QString &text)
{
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw EPixelTextConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
    return value != 0;
}

// A colour is a 32-bit value, written signed or unsigned.
int ToColor(const QString &text)
{
    // Read as 64 bits because the unsigned form can exceed an int: "4294967295" and "-1" both end
    // up as -1.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<quint32>::max())
        throw EPixelTextConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return qint32(quint32(value));
}

QVariant FromXml(int kind, const QString &text)
{
    switch (kind) {
    case pakFontName:
        return text;
    case pakFontBold:
        return ToBoolean(text);
    case pakFontColor:
        return ToColor(text);
    case pakTextAlign:
        return int(quint8(ToInteger(text)));
    default:
        return ToInteger(text);
    }
}

// A colour is written signed, so one read as "4294967295" is saved as "-1", which ToColor reads
// back to the same value.
QString ToXml(int kind, const QVariant &value)
{
    switch (kind) {
    case pakFontName:
        return value.toString();
    case pakFontBold:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString::number(value.toInt());
    }
}

QString EscapedText(const QString &text)
{
    QString escaped = text;
    // The "#" must be doubled first; done second, it would also double the "#" of each "#D". The
    // text a, #, line break becomes "a###D".
    escaped.replace('#', QStringLiteral("##"));
    escaped.replace(QChar(13), QStringLiteral("#D"));
    return escaped;
}

// Reads left to right, so "###D" gives "#" and then a line break. A lone "#" at the end is
// dropped, as is a "#" with an unknown character after it.
QString UnescapedText(const QString &stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] != '#') {
            text += stored[i];
            continue;
        }
        if (i + 1 >= stored.size())
            break;
        const QChar next = stored[++i];
        if (next == '#')
            text += '#';
        else if (next == 'D')
            text += QChar(13);
    }
    return text;
}

}  // namespace

// Only sets the link upwards; whoever passes a parent must also put the block into that parent's
// child list, as AddChild and LoadFromXml do.
TPixelTextBlock::TPixelTextBlock(TPixelTextBlock *parent) : parent_(parent) {}

void TPixelTextBlock::SetOwnAttribute(int kind, const QVariant &value) { own_[kind] = Normalised(kind, value); }

void TPixelTextBlock::SetAttribute(int kind, const QVariant &value)
{
    SetOwnAttribute(kind, value);
    std::vector<TPixelTextBlock *> pending;
    for (const auto &child : children_)
        pending.push_back(child.get());
    // An explicit stack of blocks still to visit; their order does not matter, since each one just
    // loses its own value of this kind.
    while (!pending.empty()) {
        TPixelTextBlock *block = pending.back();
        pending.pop_back();
        block->ClearOwnAttribute(kind);
        for (const auto &child : block->children_)
            pending.push_back(child.get());
    }
}

// Climbs to the nearest block that sets the kind. Nothing is cached, so a change in a parent shows
// at once, and a block without a parent falls back to the default.
QVariant TPixelTextBlock::GetAttribute(int kind) const
{
    for (const TPixelTextBlock *block = this; block; block = block->parent_) {
        if (block->HasAttribute(kind))
            return block->own_[kind];
    }
    return DefaultValue(kind);
}

QString TPixelTextBlock::GetFontName() const { return GetAttribute(pakFontName).toString(); }
int TPixelTextBlock::GetFontSize() const { return GetAttribute(pakFontSize).toInt(); }
bool TPixelTextBlock::GetFontBold() const { return GetAttribute(pakFontBold).toBool(); }
qint32 TPixelTextBlock::GetFontColor() const { return GetAttribute(pakFontColor).toInt(); }
quint8 TPixelTextBlock::GetTextAlign() const { return quint8(GetAttribute(pakTextAlign).toInt()); }

// Compares resolved values, so a block that sets size 9 itself equals one that inherits 9.
bool TPixelTextBlock::SameEffectiveAttributes(const TPixelTextBlock &other) const
{
    for (int kind = 0; kind < PixelTextAttributeCount; ++kind) {
        if (GetAttribute(kind) != other.GetAttribute(kind))
            return false;
    }
    return true;
}

// The Text of an inner block is ignored, even when it is not empty.
bool TPixelTextBlock::IsEmpty() const
{
    if (IsLeaf())
        return Text.isEmpty();
    for (const auto &child : children_) {
        if (!child->IsEmpty())
            return false;
    }
    return true;
}

int TPixelTextBlock::IndexOf(const TPixelTextBlock *child) const
{
    for (int i = 0; i < ChildCount(); ++i) {
        if (children_[i].get() == child)
            return i;
    }
    return -1;
}

// The returned pointer stays good when the list grows, because the list holds pointers to the
// blocks and not the blocks.
TPixelTextBlock *TPixelTextBlock::AddChild()
{
    children_.push_back(std::make_unique<TPixelTextBlock>(this));
    return children_.back().get();
}

// The index may run from 0 to ChildCount(), the latter appending; it is not checked, and child
// must not be null.
void TPixelTextBlock::InsertChild(int index, std::unique_ptr<TPixelTextBlock> child)
{
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

// The caller becomes the owner, and dropping the result frees the whole subtree. Once detached,
// the block no longer sees values inherited from its old parent.
std::unique_ptr<TPixelTextBlock> TPixelTextBlock::TakeChild(int index)
{
    std::unique_ptr<TPixelTextBlock> child = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    return child;
}

void TPixelTextBlock::LoadFromXml(const QDomElement &element)
{
    // Frees the old children, so pointers to them are dead from here on.
    children_.clear();
    for (int kind = 0; kind < PixelTextAttributeCount; ++kind) {
        // Reset first, so that a kind the element leaves out is inherited again.
        own_[kind] = QVariant();
        const QString name = QString::fromLatin1(AttributeNames[kind]);
        if (element.hasAttribute(name))
            own_[kind] = FromXml(kind, element.attribute(name));
    }
    Text.clear();
    if (element.hasAttribute(QStringLiteral("text")))
        Text = UnescapedText(element.attribute(QStringLiteral("text")));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto block = std::make_unique<TPixelTextBlock>(this);
        block->LoadFromXml(child);
        // A child joins the list only once it has loaded in full; if it raises, it is freed and
        // the siblings before it stay.
        children_.push_back(std::move(block));
    }
}

// The attributes have to come before the child elements, as the writer accepts them only while the
// start tag is still open.
void TPixelTextBlock::SaveToXml(QXmlStreamWriter &writer) const
{
    for (int kind = 0; kind < PixelTextAttributeCount; ++kind) {
        if (HasAttribute(kind))
            writer.writeAttribute(QString::fromLatin1(AttributeNames[kind]), ToXml(kind, own_[kind]));
    }
    writer.writeAttribute(QStringLiteral("text"), EscapedText(Text));
    for (const auto &child : children_) {
        writer.writeStartElement(QStringLiteral("block"));
        child->SaveToXml(writer);
        writer.writeEndElement();
    }
}

}  // namespace render
