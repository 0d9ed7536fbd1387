// The font of the text kinds as one row of their dialogs: the sorted font
// list (FontName), the size field with its up-down, 1 to 200 (FontSize),
// and the colour box (FontColor). Each dialog gives the three controls its
// own names.
#pragma once

#include <QString>

class QFormLayout;
class QSpinBox;
class QWidget;

namespace core {
class TColorBox;
}

namespace model {
class TPlayItem;
}

namespace editors {

class TDefaultParameterWriter;
class TFontNameBox;

class TTextFontRows {
public:
    struct TNames {
        const char *Font;
        const char *Size;
        const char *Color;
    };

    // Adds the row "Font:" to the layout.
    TTextFontRows(QWidget *parent, QFormLayout *layout, const TNames &names);

    void Load(const QString &name, int size, int color);
    QString FontName() const;
    int FontSize() const;
    int FontColor() const;

    // The item's FontName, FontSize and FontColor.
    void LoadItem(const model::TPlayItem &item);
    void SaveItem(model::TPlayItem &item) const;
    // The keys "FontName", "FontSize" and "FontColor".
    void WriteDefaults(TDefaultParameterWriter &writer) const;

private:
    TFontNameBox *name_;
    QSpinBox *size_;
    core::TColorBox *color_;
};

}  // namespace editors
