// The colour box of the edit dialogs: "Custom..." first, then the sixteen
// standard colours and the four extended ones, each entry with its swatch.
// Choosing "Custom..." asks for a colour (Choosers().ChooseColor, starting on
// the current one); a chosen colour becomes the custom entry's, a refused
// choice goes back to the entry chosen before. A colour set from code that
// is not listed becomes the custom entry's, so it reads back unchanged.
// Colours are values with red in the low byte.
#pragma once

#include <QComboBox>

namespace core {

class TColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorBox(QWidget *parent = nullptr);

    void SetColor(int color);
    int Color() const;

    // The listed colours in entry order, "Custom..." left out.
    static const QList<int> &ListedColors();

private:
    void SetCustomColor(int color);
    void Activated(int index);

    int previous_ = 0;
};

}  // namespace core
