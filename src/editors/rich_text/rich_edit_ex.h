// The rich-text edit control of the text dialog: lines wrap at the fixed
// pixel width EditorWidth (the play window's width) whatever the control's
// width, laid out as the slide writer lays rich text out (96 dpi, no margin,
// the same wrapping and tab stops), so the operator sees the sign's line
// breaks. After the text is painted, a gray (128, 128, 128) line of one
// pixel marks x = EditorWidth from the top to the bottom of the view.
#pragma once

#include <QTextEdit>

namespace editors {

class TRichEditEx : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEditEx(QWidget *parent = nullptr);

    int EditorWidth() const { return editorWidth_; }
    void SetEditorWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int editorWidth_ = 0;
};

}  // namespace editors
