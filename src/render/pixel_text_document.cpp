/*
 * Edits a tree of styled blocks by way of its leaves in document order. DeleteRange and
 * SetAttribute change or split the leaves between two positions, then call Normalise to flatten
 * the tree, and last Changed, so that a listener sees the finished result. The leaf lists hold
 * plain pointers, so no block may be freed before the walk over them has ended. Loading and
 * SetPlainText replace the content under the same root object. Draw and FindPosition hand the root
 * to a layout made for the one call.
 */
#include "render/pixel_text_document.h"

#include <QBuffer>
#include <QDomDocument>
#include <QXmlStreamWriter>
#include <algorithm>
#include <vector>

#include "platform/xml_content.h"
#include "render/pixel_text_errors.h"
#include "render/pixel_text_layout.h"
#include "render/pixel_text_position.h"

namespace render {

namespace {

// Depth first, children in index order, which is document order. A root without children is itself
// the only leaf.
void CollectLeaves(TPixelTextBlock &block, std::vector<TPixelTextBlock *> &leaves)
{
    if (block.IsLeaf()) {
        leaves.push_back(&block);
        return;
    }
    for (int i = 0; i < block.ChildCount(); ++i)
        CollectLeaves(*block.Child(i), leaves);
}

std::vector<TPixelTextBlock *> Leaves(TPixelTextBlock &root)
{
    std::vector<TPixelTextBlock *> leaves;
    CollectLeaves(root, leaves);
    return leaves;
}

// A position's Index as a character count of its leaf.
int IndexIn(const TPixelTextPosition &position, const TPixelTextBlock &leaf)
{
    return std::clamp(position.Index, 0, int(leaf.Text.size()));
}

// Searches the whole subtree by pointer, the block itself included.
bool Contains(const TPixelTextBlock &block, const TPixelTextBlock *target)
{
    if (&block == target)
        return true;
    for (int i = 0; i < block.ChildCount(); ++i) {
        if (Contains(*block.Child(i), target))
            return true;
    }
    return false;
}

// The two positions of a range in document order.
std::pair<const TPixelTextPosition *, const TPixelTextPosition *> Ordered(const TPixelTextPosition &a,
                                                                           const TPixelTextPosition &b)
{
    // Compare is positive when its own object comes first in the document.
    if (a.Compare(b) >= 0)
        return {&a, &b};
    return {&b, &a};
}

}  // namespace

TPixelTextDocument::TPixelTextDocument() : root_(std::make_unique<TPixelTextBlock>()) {}

void TPixelTextDocument::Changed(int kind)
{
    if (OnChange)
        OnChange(this, kind);
}

void TPixelTextDocument::LoadFromStream(QIODevice &stream)
{
    const QByteArray bytes = stream.readAll();
    QDomDocument xml;
    QString message;
    int line = 0;
    int column = 0;
    // Parsed into a separate DOM before the root is touched, which is why malformed XML leaves the
    // document as it was.
    if (!platform::SetXmlContent(xml, bytes, &message, &line, &column))
        throw EPixelTextXmlError(QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column));
    // The root element's name is not checked. A value that does not convert raises from here, so
    // Changed is not reached.
    root_->LoadFromXml(xml.documentElement());
    Changed(1);
}

void TPixelTextDocument::SaveToStream(QIODevice &stream) const
{
    QXmlStreamWriter writer(&stream);
    // The root's element is opened here because SaveToXml writes only attributes and children. No
    // XML declaration is written.
    writer.writeStartElement(QStringLiteral("block"));
    root_->SaveToXml(writer);
    writer.writeEndElement();
}

void TPixelTextDocument::LoadFromString(const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    LoadFromStream(buffer);
}

QByteArray TPixelTextDocument::SaveToString() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(buffer);
    return buffer.data();
}

QString TPixelTextDocument::GetPlainText() const
{
    QString text;
    for (const TPixelTextBlock *leaf : Leaves(*root_))
        text += leaf->Text;
    return text;
}

// Skips leaves up to the start, takes its tail, then whole leaves, then the head of the end leaf.
// With leaves "abc", "def", "ghi", from index 1 of the first to index 2 of the third gives
// "bcdefgh".
QString TPixelTextDocument::GetRangeText(const TPixelTextPosition &a, const TPixelTextPosition &b) const
{
    if (a.Compare(b) == 0)
        return {};
    const auto [start, end] = Ordered(a, b);
    QString text;
    bool inside = false;
    for (const TPixelTextBlock *leaf : Leaves(*root_)) {
        if (!inside) {
            if (leaf != start->GetBlock())
                continue;
            const int from = IndexIn(*start, *leaf);
            // Both ends in one leaf need their own case, as the end would otherwise not be met
            // again and the rest of the document would be taken.
            if (leaf == end->GetBlock())
                return leaf->Text.mid(from, std::max(IndexIn(*end, *leaf) - from, 0));
            text += leaf->Text.mid(from);
            inside = true;
        } else if (leaf == end->GetBlock()) {
            return text + leaf->Text.left(IndexIn(*end, *leaf));
        } else {
            text += leaf->Text;
        }
    }
    return text;
}

void TPixelTextDocument::SetPlainText(const QString &text)
{
    // The root's own values go too, so the new text shows in the default style.
    for (int kind = 0; kind < PixelTextAttributeCount; ++kind)
        root_->ClearOwnAttribute(kind);
    // Without children the root is a leaf, and only then does its Text count as document text.
    root_->ClearChildren();
    root_->Text = text;
    Changed(1);
}

void TPixelTextDocument::InsertText(const TPixelTextPosition &position, const QString &text)
{
    TPixelTextBlock *block = position.GetBlock();
    if (!block)
        throw EPixelTextEditError("Insert position does not exist.");
    if (!block->IsLeaf())
        throw EPixelTextEditError("Only the leaf block can be insert text.");
    // No Normalise is needed: the text takes on its leaf's style, and no block is added or
    // removed.
    block->Text.insert(IndexIn(position, *block), text);
    Changed(0);
}

// Only cuts text during the walk and leaves emptied blocks in place; Normalise removes them
// afterwards, when it can also move the two positions off them. With leaves "abc", "def", "ghi",
// from index 1 of the first to index 2 of the third leaves "a", "" and "i".
void TPixelTextDocument::DeleteRange(TPixelTextPosition &a, TPixelTextPosition &b)
{
    if (a.Compare(b) == 0)
        return;
    const auto [start, end] = Ordered(a, b);
    bool inside = false;
    for (TPixelTextBlock *leaf : Leaves(*root_)) {
        if (!inside) {
            if (leaf != start->GetBlock())
                continue;
            const int from = IndexIn(*start, *leaf);
            if (leaf == end->GetBlock()) {
                const int to = std::max(IndexIn(*end, *leaf), from);
                leaf->Text = leaf->Text.left(from) + leaf->Text.mid(to);
                break;
            }
            leaf->Text = leaf->Text.left(from);
            inside = true;
        } else if (leaf == end->GetBlock()) {
            leaf->Text = leaf->Text.mid(IndexIn(*end, *leaf));
            break;
        } else {
            leaf->Text.clear();
        }
    }
    Normalise(&a, &b);
    Changed(0);
}

void TPixelTextDocument::SetAttribute(TPixelTextPosition *a, TPixelTextPosition *b, int kind, const QVariant &value)
{
    // One null position is enough to style the whole document.
    if (!a || !b) {
        root_->SetAttribute(kind, value);
        // Leaves that differed only in this kind are now alike and get merged.
        Normalise(a, b);
        Changed(0);
        return;
    }
    if (a->Compare(*b) == 0)
        return;
    const auto [start, end] = Ordered(*a, *b);
    // An unstyled part sets nothing itself and so inherits the look of the leaf it was cut from.
    const auto addPart = [&](TPixelTextBlock &leaf, const QString &text, bool styled) {
        TPixelTextBlock *part = leaf.AddChild();
        part->Text = text;
        if (styled)
            part->SetAttribute(kind, value);
    };
    bool inside = false;
    // The list is complete before any split, so the parts added below are not visited themselves.
    // A range from 2 to 4 in the leaf "abcdef" turns it into a block with the parts "ab", "cd"
    // (styled) and "ef".
    for (TPixelTextBlock *leaf : Leaves(*root_)) {
        const QString text = leaf->Text;
        if (!inside) {
            if (leaf != start->GetBlock())
                continue;
            const int from = IndexIn(*start, *leaf);
            if (from > 0)
                addPart(*leaf, text.left(from), false);
            if (leaf == end->GetBlock()) {
                const int to = std::max(IndexIn(*end, *leaf), from);
                addPart(*leaf, text.mid(from, to - from), true);
                if (to < text.size())
                    addPart(*leaf, text.mid(to), false);
                leaf->Text.clear();
                break;
            }
            addPart(*leaf, text.mid(from), true);
            // The leaf is an inner block now, and its text lives on in the parts.
            leaf->Text.clear();
            inside = true;
        } else if (leaf == end->GetBlock()) {
            // Either part may be empty, for instance the first when the end lies at index 0;
            // Normalise drops it.
            const int to = IndexIn(*end, *leaf);
            addPart(*leaf, text.left(to), true);
            addPart(*leaf, text.mid(to), false);
            leaf->Text.clear();
            break;
        } else {
            leaf->SetAttribute(kind, value);
        }
    }
    Normalise(a, b);
    Changed(0);
}

// Flattens the tree in one pass. The children before i are finished: non-empty leaves, no two
// neighbours alike. At i an empty block is removed, a leaf like its predecessor is merged into it,
// and an inner block is replaced by its children. In these cases i stays put, because another
// block now stands there and needs the same checks. Either position may be null.
void TPixelTextDocument::Normalise(TPixelTextPosition *a, TPixelTextPosition *b)
{
    TPixelTextPosition *positions[] = {a, b};
    TPixelTextBlock &root = *root_;
    int i = 0;
    while (i < root.ChildCount()) {
        TPixelTextBlock *child = root.Child(i);
        if (child->IsEmpty()) {
            // A position anywhere inside the freed block moves off it.
            for (TPixelTextPosition *position : positions) {
                if (!position || !position->GetBlock() || !Contains(*child, position->GetBlock()))
                    continue;
                // The next sibling may be empty as well; the position then moves on again in the
                // next round.
                if (i + 1 < root.ChildCount())
                    position->SetBlock(root.Child(i + 1));
                else if (i == 0)
                    position->SetBlock(&root);
                else
                    position->SetBlock(root.Child(i - 1));
                position->Index = 0;
            }
            root.TakeChild(i);
            continue;
        }
        if (child->IsLeaf()) {
            TPixelTextBlock *previous = i > 0 ? root.Child(i - 1) : nullptr;
            if (previous && previous->IsLeaf() && previous->SameEffectiveAttributes(*child)) {
                // A position in the merged leaf keeps its character.
                for (TPixelTextPosition *position : positions) {
                    if (position && position->GetBlock() == child) {
                        // Uses the length before the texts are joined, so this has to run before
                        // the append below. Index 1 in "cd" after "ab" becomes 3 in "abcd".
                        const int index = position->Index + int(previous->Text.size());
                        position->SetBlock(previous);
                        position->Index = index;
                    }
                }
                previous->Text += child->Text;
                root.TakeChild(i);
                continue;
            }
            ++i;
            continue;
        }
        // Kept alive until its children have moved to the root. They are moved, not copied, so
        // positions on blocks further down still point to live blocks.
        std::unique_ptr<TPixelTextBlock> dissolved = root.TakeChild(i);
        // A position on the dissolved block itself (the leaf that a range
        // split into parts) goes to the part that holds its character.
        for (TPixelTextPosition *position : positions) {
            if (!position || position->GetBlock() != dissolved.get())
                continue;
            int index = position->Index;
            TPixelTextBlock *part = dissolved->Child(0);
            for (int c = 0; c < dissolved->ChildCount(); ++c) {
                part = dissolved->Child(c);
                int length = 0;
                for (const TPixelTextBlock *leaf : Leaves(*part))
                    length += int(leaf->Text.size());
                // With parts "ab", "cde" and "f", index 4 passes "ab" as 2 and stops in "cde" at
                // 2. An index on a border stays at the end of the earlier part.
                if (index <= length || c + 1 == dissolved->ChildCount()) {
                    index = std::min(index, length);
                    break;
                }
                index -= length;
            }
            position->SetBlock(part);
            position->Index = index;
        }
        int at = i;
        while (dissolved->ChildCount() > 0) {
            std::unique_ptr<TPixelTextBlock> grandchild = dissolved->TakeChild(0);
            // Passes the dissolved block's own values down where the child has none. Values from
            // the root are still inherited, so the look does not change.
            for (int kind = 0; kind < PixelTextAttributeCount; ++kind) {
                if (dissolved->HasAttribute(kind) && !grandchild->HasAttribute(kind))
                    grandchild->SetOwnAttribute(kind, dissolved->OwnAttribute(kind));
            }
            // Inserted at rising indexes from i, which keeps document order; i itself stays, so
            // inner grandchildren get dissolved in turn.
            root.InsertChild(at++, std::move(grandchild));
        }
    }
    // Done last, once no block moves any more.
    for (TPixelTextPosition *position : positions) {
        if (position && position->GetBlock())
            position->RefreshPath();
    }
}

void TPixelTextDocument::Draw(TPixelTextDrawParameter &parameter, QPainter *canvas)
{
    // The parameter goes in by reference because the walk leaves its extent in it.
    TPixelTextLayout(*root_, parameter, canvas).Draw();
}

void TPixelTextDocument::FindPosition(const TPixelTextPositionSearchParameter &search,
                                      TPixelTextDrawParameter &parameter, TPixelTextPosition &position)
{
    TPixelTextLayout(*root_, parameter, nullptr).FindPosition(search, position);
}

}  // namespace render
