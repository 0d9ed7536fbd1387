// The background of the text kinds: a list "Color" / "Image" (the item's
// BackgroundMode 0 or 1) that shows the colour panel with one or two colour
// boxes (BackgroundColor1, BackgroundColor2) for "Color" and the picture
// panel, an edit box with a browse button (BackgroundImage), for "Image".
// The controls carry the names each kind's dialog gives them; the browse
// button asks for a picture, starting on the current one when it exists.
// Hidden values are kept and read like the shown ones.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace core {
class TColorBox;
}

namespace model {
class TPlayItem;
}

namespace editors {

class TDefaultParameterWriter;

class TBackgroundPanels : public QObject {
    Q_OBJECT
public:
    struct TNames {
        const char *Mode;
        const char *ColorPanel;
        const char *Color1;
        // Null for a single colour.
        const char *Color2;
        const char *ImagePanel;
        const char *Image;
        const char *Browse;
    };

    static inline const QString ImageFilter =
        QStringLiteral("All (*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|All Files|*.*");

    TBackgroundPanels(QWidget *parent, const TNames &names);

    QComboBox *ModeBox() const { return mode_; }
    QWidget *ColorPanel() const { return colorPanel_; }
    QWidget *ImagePanel() const { return imagePanel_; }
    // The list and the two panels side by side, for the dialog's
    // "Background:" row.
    QHBoxLayout *NewRow() const;
    core::TColorBox *Color1() const { return color1_; }
    core::TColorBox *Color2() const { return color2_; }
    QLineEdit *Image() const { return image_; }

    // An unknown mode chooses neither panel's entry and hides both.
    void Load(int mode, int color1, int color2, const QString &image);
    int Mode() const;
    // The item's BackgroundMode, BackgroundColor1, BackgroundColor2 (with
    // two colour boxes only) and BackgroundImage.
    void LoadItem(const model::TPlayItem &item);
    void SaveItem(model::TPlayItem &item) const;
    // "BackgroundMode", "BackgroundColor1" and "BackgroundColor2" (or, with
    // one colour box, "BackgroundColor"), "BackgroundImage".
    void WriteDefaults(TDefaultParameterWriter &writer) const;
    // Shows the panel of the chosen mode.
    void ModeChange();
    void BrowseClick();

private:
    QComboBox *mode_;
    QWidget *colorPanel_;
    core::TColorBox *color1_;
    core::TColorBox *color2_ = nullptr;
    QWidget *imagePanel_;
    QLineEdit *image_;
    QToolButton *browse_;
};

}  // namespace editors
