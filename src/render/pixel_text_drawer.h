// The simple way to measure and draw a whole pixel-text document at the
// origin: set Scale, Width (wrap width in font pixels, 0 or less: none),
// Height and VerticalAlign, then Measure or Draw. The document is not owned.
#pragma once

#include <QSize>

class QPainter;

namespace render {

class TPixelTextDocument;

class TPixelTextDrawer {
public:
    explicit TPixelTextDrawer(TPixelTextDocument *document) : Document(document) {}

    // The extent of the laid-out text in screen pixels, except that a set
    // Width or Height is returned itself, unscaled.
    QSize Measure() const;
    void Draw(QPainter &canvas) const;

    TPixelTextDocument *Document;
    int Scale = 1;
    int Width = -1;
    int Height = 0;
    unsigned char VerticalAlign = 0;
};

}  // namespace render
