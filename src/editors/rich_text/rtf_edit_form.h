// The small rich-text editor the text dialog embeds: a formatting toolbar
// (StandardToolBar) over a TRichEditEx that wraps at the editor width given
// to the constructor. The toolbar edits the current attributes: those of
// the selection when there is one, else those typed text gets. It follows
// the selection (only once the form has been shown), and its handlers do
// nothing while it does (Updating). A justified paragraph leaves the
// alignment buttons as they were.
//
// Typed text starts in the toolkit's default font, 28 points, white, on the
// editor's black background. SetRtfText reads RTF (or plain text) with that
// default; GetRtfText writes the editor's text as RTF (TRtfWriter), plain
// 7-bit ASCII. OnTextChange reports every change of the content with its
// plain text.
#pragma once

#include <QByteArray>
#include <QTextCharFormat>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QSpinBox;
class QToolBar;

namespace core {
class TColorBox;
}

namespace editors {

class TRichEditEx;

class TRtfEditForm : public QWidget {
    Q_OBJECT
public:
    TRtfEditForm(QWidget *owner, int editorWidth);

    void SetRtfText(const QByteArray &text);
    QByteArray GetRtfText() const;
    void SetEditorColor(int color);

    std::function<void(TRtfEditForm *sender, const QString &text)> OnTextChange;

    TRichEditEx *Editor() const { return editor_; }
    QToolBar *ToolBar() const { return toolBar_; }
    bool Updating() const { return updating_; }

    // The toolbar's handlers.
    void FontNameChange();
    void FontSizeChange();
    void FontColorChange();
    void BoldButtonClick();
    void ItalicButtonClick();
    void UnderlineButtonClick();
    void AlignButtonClick(QAction *button);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void UpdateToolbar();
    // Merges into the selection, or into what typed text gets.
    void MergeCurrentAttributes(const QTextCharFormat &format);

    TRichEditEx *editor_;
    QWidget *editorPanel_;
    QToolBar *toolBar_;
    QComboBox *fontNameBox_;
    QSpinBox *fontSizeEdit_;
    core::TColorBox *fontColorBox_;
    QAction *boldButton_;
    QAction *italicButton_;
    QAction *underlineButton_;
    QAction *leftAlignButton_;
    QAction *centerAlignButton_;
    QAction *rightAlignButton_;
    QTextCharFormat defaultFormat_;
    bool shown_ = false;
    bool updating_ = false;
};

}  // namespace editors
