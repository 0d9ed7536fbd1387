// A pixel-text document: styled text for LED signs as a tree of style blocks
// (TPixelTextBlock) under one root, with its XML form, the editing operations
// of the pixel-text editor, and layout (drawing, measuring, position search).
//
// After DeleteRange and SetAttribute the tree is normalised: the root and a
// flat list of non-empty leaves, no two neighbours alike; the two positions
// passed to the operation are moved off every block it frees. Other positions
// may go stale; callers find positions again by offset after each edit.
// OnChange fires with Kind 1 after the whole content was replaced (load, plain
// text) and 0 after an edit. Interface thread only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "render/pixel_text_block.h"

class QIODevice;
class QPainter;

namespace render {

class TPixelTextDrawParameter;
class TPixelTextPosition;
class TPixelTextPositionSearchParameter;

class TPixelTextDocument {
public:
    TPixelTextDocument();

    TPixelTextBlock &Root() { return *root_; }
    const TPixelTextBlock &Root() const { return *root_; }

    std::function<void(TPixelTextDocument *sender, int kind)> OnChange;

    // Raises EPixelTextXmlError (document unchanged) or EPixelTextConvertError
    // (the tree as read up to the bad attribute).
    void LoadFromStream(QIODevice &stream);
    void SaveToStream(QIODevice &stream) const;
    // The same over UTF-8 bytes, the form a play item keeps.
    void LoadFromString(const QByteArray &text);
    QByteArray SaveToString() const;

    QString GetPlainText() const;
    QString GetRangeText(const TPixelTextPosition &a, const TPixelTextPosition &b) const;
    void SetPlainText(const QString &text);
    // Inserts after the position's first Index characters of its leaf (at the
    // leaf's end when Index lies past it). Raises EPixelTextEditError.
    void InsertText(const TPixelTextPosition &position, const QString &text);
    void DeleteRange(TPixelTextPosition &a, TPixelTextPosition &b);
    // With both positions null: on the whole document. The value is a string
    // for the font name, a Boolean for bold, an integer otherwise.
    void SetAttribute(TPixelTextPosition *a, TPixelTextPosition *b, int kind, const QVariant &value);

    // Layout (see TPixelTextLayout); the canvas may be null to only measure.
    void Draw(TPixelTextDrawParameter &parameter, QPainter *canvas);
    void FindPosition(const TPixelTextPositionSearchParameter &search, TPixelTextDrawParameter &parameter,
                      TPixelTextPosition &position);

private:
    void Changed(int kind);
    void Normalise(TPixelTextPosition *a, TPixelTextPosition *b);

    std::unique_ptr<TPixelTextBlock> root_;
};

}  // namespace render
