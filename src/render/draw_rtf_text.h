// Draws or measures one RTF (or plain) text on a QPainter without any window.
//
// TDrawRtfText reads the text with TRtfReader into its own QTextDocument,
// laid out at 96 dpi, and works out NeededRect, the rectangle the text needs:
// its left and top are those of ClientRect, its width the widest line (lines
// wrap at ClientRect's width with DrawRtfFlagWordWrap, else each paragraph is
// one line) and its height that of all lines, both times the zoom. Draw puts
// the needed rectangle into ClientRect as the flags align it and paints the
// text there, clipped to ClientRect; the painter's state is restored
// afterwards, also on failure.
//
// The canvas gives the default character format: runs of the text that name
// no font, size or colour take the painter's font (family, size, bold, italic
// and underline; not strike-out) and the painter's pen colour, which is also
// the automatic colour. A zoom of more than 1 and at most 6400 percent scales
// the text; any other zoom leaves it at 100 %.
//
// One object serves one text; DrawRtfText creates and frees it around a call.
// User-interface thread only (fonts are laid out through the GUI module).
#pragma once

#include <QByteArray>
#include <QRect>
#include <QTextCharFormat>

#include <memory>

class QPainter;
class QTextDocument;

namespace render {

enum TDrawRtfFlag : quint8 {
    DrawRtfFlagBottom = 0x01,       // align to the rectangle's bottom
    DrawRtfFlagMeasure = 0x02,      // measure only: return the needed rectangle
    DrawRtfFlagCenter = 0x04,       // centre horizontally
    DrawRtfFlagRight = 0x10,        // align to the right (before centring)
    DrawRtfFlagVCenter = 0x40,      // centre vertically (bottom comes first)
    DrawRtfFlagWordWrap = 0x80,     // wrap words at the rectangle's width
};

class TDrawRtfText {
public:
    TDrawRtfText(QPainter &canvas, const QRect &rect, const QByteArray &text, quint8 flags,
                 int zoom);
    ~TDrawRtfText();
    TDrawRtfText(const TDrawRtfText &) = delete;
    TDrawRtfText &operator=(const TDrawRtfText &) = delete;

    // Paints the text aligned in ClientRect by the flags.
    void Draw();

    const QRect &ClientRect() const { return clientRect_; }
    const QRect &NeededRect() const { return neededRect_; }
    quint8 Flags() const { return flags_; }
    // The document as read, for callers that inspect what was understood.
    const QTextDocument &Document() const { return *document_; }

private:
    QPainter &canvas_;
    QRect clientRect_;
    quint8 flags_;
    double scale_ = 1.0;
    QTextCharFormat defaultFormat_;
    std::unique_ptr<QTextDocument> document_;
    QRect neededRect_;
};

// With DrawRtfFlagMeasure, rect receives the needed rectangle and nothing is
// drawn; otherwise the text is drawn aligned in rect.
void DrawRtfText(QPainter &canvas, QRect &rect, const QByteArray &text, quint8 flags, int zoom);

}  // namespace render
