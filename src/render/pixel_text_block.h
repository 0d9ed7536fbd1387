// A node of a pixel-text document's style tree. Each block may set any of
// five attributes of its own; a block without its own value takes its
// parent's, the root's default otherwise ("arial", 9, regular, white, left).
// Only the text of leaves (blocks without children) is document text; the
// character 13 is a line break. A block owns its children.
//
// XML form: one element "block" per block, the child blocks as its child
// elements; the attributes "fontname", "fontsize", "fontbold", "fontcolor",
// "textalign" only where the block sets them, and "text" always, with "#"
// written as "##" and the line break as "#D".
#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

class QDomElement;
class QXmlStreamWriter;

namespace render {

enum TPixelTextAttributeKind : int {
    pakFontName = 0,
    pakFontSize = 1,
    pakFontBold = 2,
    pakFontColor = 3,
    pakTextAlign = 4,
};
constexpr int PixelTextAttributeCount = 5;

class TPixelTextBlock {
public:
    explicit TPixelTextBlock(TPixelTextBlock *parent = nullptr);
    TPixelTextBlock(const TPixelTextBlock &) = delete;
    TPixelTextBlock &operator=(const TPixelTextBlock &) = delete;

    TPixelTextBlock *Parent() const { return parent_; }

    QString Text;

    // Own values. A QVariant holds a QString for the font name, an int for
    // every other kind (the alignment taken as a byte).
    bool HasAttribute(int kind) const { return own_[kind].isValid(); }
    const QVariant &OwnAttribute(int kind) const { return own_[kind]; }
    void SetOwnAttribute(int kind, const QVariant &value);
    void ClearOwnAttribute(int kind) { own_[kind] = QVariant(); }
    // Sets the own value and clears that kind in every descendant.
    void SetAttribute(int kind, const QVariant &value);

    // Effective values.
    QVariant GetAttribute(int kind) const;
    QString GetFontName() const;
    int GetFontSize() const;
    bool GetFontBold() const;
    qint32 GetFontColor() const;
    quint8 GetTextAlign() const;
    // All five effective values equal (the family compared case-sensitively).
    bool SameEffectiveAttributes(const TPixelTextBlock &other) const;

    bool IsLeaf() const { return children_.empty(); }
    // A leaf is empty without text, an inner block when all its children are.
    bool IsEmpty() const;

    int ChildCount() const { return int(children_.size()); }
    TPixelTextBlock *Child(int index) const { return children_[index].get(); }
    int IndexOf(const TPixelTextBlock *child) const;
    // Appends a new child block and returns it.
    TPixelTextBlock *AddChild();
    void InsertChild(int index, std::unique_ptr<TPixelTextBlock> child);
    std::unique_ptr<TPixelTextBlock> TakeChild(int index);
    void ClearChildren() { children_.clear(); }

    // Replaces this block's attributes, text and children with the element's.
    // Raises EPixelTextConvertError; what was read before the failure stays.
    void LoadFromXml(const QDomElement &element);
    // Writes the attributes and children into the element the writer has open.
    void SaveToXml(QXmlStreamWriter &writer) const;

private:
    TPixelTextBlock *parent_;
    std::array<QVariant, PixelTextAttributeCount> own_;
    std::vector<std::unique_ptr<TPixelTextBlock>> children_;
};

}  // namespace render
