// Reads and sets the style attributes and the text of either the selection
// or the whole document of a pixel-text editor, only through the four
// events its view installs (kinds: 0 font name, 1 font size, 2 bold,
// 3 colour, 4 text alignment, as render::TPixelTextAttributeKind). A read
// that gets no value gives the empty text, 0 or false; the alignment can
// only be set. Reading the document's attributes raises (see the view).
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace editors {

class TPixelTextEditorAttributes {
public:
    QString FontName() const { return Get(0).toString(); }
    void SetFontName(const QString &value) { Set(0, value); }
    int FontSize() const { return Get(1).toInt(); }
    void SetFontSize(int value) { Set(1, value); }
    bool FontBold() const { return Get(2).toBool(); }
    void SetFontBold(bool value) { Set(2, value); }
    int FontColor() const { return Get(3).toInt(); }
    void SetFontColor(int value) { Set(3, value); }
    void SetTextAlign(quint8 value) { Set(4, int(value)); }

    QString Text() const;
    void SetText(const QString &text);

    std::function<void(TPixelTextEditorAttributes *sender, int kind, QVariant &value)> OnGetAttribute;
    std::function<void(TPixelTextEditorAttributes *sender, int kind, const QVariant &value)> OnSetAttribute;
    std::function<void(TPixelTextEditorAttributes *sender, QString &text)> OnGetText;
    std::function<void(TPixelTextEditorAttributes *sender, const QString &text)> OnSetText;

private:
    QVariant Get(int kind) const;
    void Set(int kind, const QVariant &value);
};

}  // namespace editors
