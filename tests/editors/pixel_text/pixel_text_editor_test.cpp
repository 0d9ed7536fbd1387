/*
 * Exercises the pixel text editor on a document that the test owns, by sending key and mouse
 * events to its view and by calling its accessors. A test sets the text and the selection, acts,
 * and then reads the document, the view's offsets or the counters fed by the editor's callbacks.
 * Selections are given as start, end and caret offsets, with the start greater than the end for a
 * backwards one. Tests that check changes_ zero it after setting up, so that only the action is
 * counted.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "editors/pixel_text/pixel_text_editor.h"
#include "editors/pixel_text/pixel_text_editor_errors.h"
#include "editors/pixel_text/pixel_text_editor_scroll_bar.h"
#include "editors/pixel_text/pixel_text_editor_view.h"
#include "editors/support/text_editor_fixture.h"
#include "render/pixel_text_document.h"

namespace editorstest {
namespace {

using editors::TPixelTextEditor;
using editors::TPixelTextEditorView;

// The editor works on document_ through a pointer. As document_ is declared first, it is destroyed
// after the editor.
class PixelTextEditorTest : public TextEditorFixture {
protected:
    void SetUp() override
    {
        TextEditorFixture::SetUp();
        editor_ = std::make_unique<TPixelTextEditor>(nullptr, &document_);
        editor_->resize(400, 300);
        editor_->SetScale(2);
        editor_->OnChange = [this](TPixelTextEditor *) { ++changes_; };
        editor_->OnSelectionChange = [this](TPixelTextEditor *) { ++selectionChanges_; };
        // The window has to be shown and active before the view can take the focus, and the events
        // are run so that the focus is there when a test starts.
        editor_->show();
        editor_->activateWindow();
        View()->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The editor has no parent, so this pointer owns it. It goes before the base fixture is
        // taken down.
        editor_.reset();
        TextEditorFixture::TearDown();
    }

    TPixelTextEditorView *View() const { return editor_->View(); }
    QString Text() const { return document_.GetPlainText(); }

    render::TPixelTextDocument document_;
    std::unique_ptr<TPixelTextEditor> editor_;
    int changes_ = 0;
    int selectionChanges_ = 0;
};

// One key as the platform sends it: the key, its modifiers and the text it types.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
};

// Leaves the key unknown, so that the editor has only the text to go by. This lets a case send
// codes such as 1 or 27 as typed characters.
Key Typed(char16_t c) { return {Qt::Key_unknown, Qt::NoModifier, QString(QChar(c))}; }

// The selection after the keys is expected as three offsets too. changes counts calls of OnChange,
// so typing over a selection is 1, not a delete and an insert.
struct KeyCase {
    const char *name;
    const char16_t *text;
    int start, end, caret;  // the selection before the keys
    std::vector<Key> keys;
    const char16_t *expected;
    int expectedStart, expectedEnd, expectedCaret;
    int beeps;
    int changes;
};

class PixelTextEditorKeyTest : public PixelTextEditorTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(PixelTextEditorKeyTest, EditsAndMovesAsTheKeysSay)
{
    const KeyCase &c = GetParam();
    document_.SetPlainText(QString::fromUtf16(c.text));
    View()->SelectOffsets(c.start, c.end, c.caret);
    changes_ = 0;
    for (const Key &key : c.keys)
        Press(View(), key.key, key.modifiers, key.text);
    EXPECT_EQ(Text(), QString::fromUtf16(c.expected));
    EXPECT_EQ(View()->SelectionStart().Offset, c.expectedStart);
    EXPECT_EQ(View()->SelectionEnd().Offset, c.expectedEnd);
    EXPECT_EQ(View()->Caret().Offset, c.expectedCaret);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_EQ(changes_, c.changes);
}

// The keys carry the text that comes with them. Delete brings character 127, which on its own is
// typed as text, so the editor has to tell the two apart by the key.
const Key kReturn{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
const Key kDelete{Qt::Key_Delete, Qt::NoModifier, QString(QChar(127))};
const Key kBackspace{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
const Key kLeft{Qt::Key_Left};
const Key kRight{Qt::Key_Right};
const Key kShiftRight{Qt::Key_Right, Qt::ShiftModifier};
const Key kUp{Qt::Key_Up};
const Key kDown{Qt::Key_Down};
const Key kHome{Qt::Key_Home};
const Key kEnd{Qt::Key_End};

// Down from offset 1 of "ab\rcd" keeps column 1; the next line starts at 3, so the caret lands on
// 4. In the last case Home goes from 4 to 3, X makes it 4, End goes to 7, and Y leaves 8.
// Shift+Right drops the selection and moves the caret from 2 to 3. Up, Down, Delete and Backspace
// beep when they can do nothing; Left and Right do not.
const KeyCase kKeyCases[] = {
    {"TypesAtTheCaret", u"abc", 1, 1, 1, {Typed(u'X'), Typed(u'Y')}, u"aXYbc", 3, 3, 3, 0, 2},
    {"TypingReplacesTheSelection", u"abcd", 1, 3, 3, {Typed(u'X')}, u"aXd", 2, 2, 2, 0, 1},
    {"TypingReplacesABackwardsSelection", u"abcd", 3, 1, 1, {Typed(u'X')}, u"aXd", 2, 2, 2, 0, 1},
    {"ReturnBreaksTheLine", u"ab", 1, 1, 1, {kReturn}, u"a\rb", 2, 2, 2, 0, 1},
    {"CodesFrom28To127AreTyped", u"", 0, 0, 0, {Typed(28), Typed(31), Typed(u' '), Typed(127)},
     u"\x1c\x1f \x7f", 4, 4, 4, 0, 4},
    {"OtherCharactersAreNotTyped", u"ab", 1, 1, 1,
     {Typed(0xe9), Typed(0x4e2d), Typed(27), Typed(u'\t'), Typed(1), Typed(0xff)}, u"ab", 1, 1, 1, 0, 0},
    {"DeleteRemovesTheNextCharacterOnly", u"abc", 1, 1, 1, {kDelete}, u"ac", 1, 1, 1, 0, 1},
    {"DeleteRemovesTheSelection", u"abcd", 1, 3, 3, {kDelete}, u"ad", 1, 1, 1, 0, 1},
    {"DeleteAtTheEndBeeps", u"ab", 2, 2, 2, {kDelete}, u"ab", 2, 2, 2, 1, 0},
    {"BackspaceRemovesThePreviousCharacter", u"abc", 2, 2, 2, {kBackspace}, u"ac", 1, 1, 1, 0, 1},
    {"BackspaceRemovesTheSelection", u"abcd", 3, 1, 1, {kBackspace}, u"ad", 1, 1, 1, 0, 1},
    {"BackspaceAtTheStartBeeps", u"ab", 0, 0, 0, {kBackspace}, u"ab", 0, 0, 0, 1, 0},
    {"LeftAtTheStartStaysWithoutBeep", u"ab", 0, 0, 0, {kLeft}, u"ab", 0, 0, 0, 0, 0},
    {"RightAtTheEndStaysWithoutBeep", u"ab", 2, 2, 2, {kRight}, u"ab", 2, 2, 2, 0, 0},
    {"ArrowsCollapseTheSelectionShiftOrNot", u"abcd", 0, 2, 2, {kShiftRight}, u"abcd", 3, 3, 3, 0, 0},
    {"UpOnTheFirstLineBeeps", u"ab\rcd", 1, 1, 1, {kUp}, u"ab\rcd", 1, 1, 1, 1, 0},
    {"DownGoesToTheSameColumn", u"ab\rcd", 1, 1, 1, {kDown}, u"ab\rcd", 4, 4, 4, 0, 0},
    {"DownOnTheLastLineBeeps", u"ab\rcd", 4, 4, 4, {kDown}, u"ab\rcd", 4, 4, 4, 1, 0},
    {"UpComesBack", u"ab\rcd", 4, 4, 4, {kUp}, u"ab\rcd", 1, 1, 1, 0, 0},
    {"HomeAndEndOfTheLine", u"ab\rcde", 4, 4, 4, {kHome, Typed(u'X'), kEnd, Typed(u'Y')}, u"ab\rXcdeY", 8, 8, 8, 0,
     2},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, PixelTextEditorKeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase> &info) { return info.param.name; });

TEST_F(PixelTextEditorTest, ClipboardCutsCopiesAndPastesUnfiltered)
{
    document_.SetPlainText("hello world");
    View()->SelectOffsets(0, 5, 5);
    // Ctrl with a letter arrives with a control code as its text, here 3, then 24 and 22, and none
    // of them may end up in the document.
    Press(View(), Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");
    EXPECT_EQ(Text(), "hello world");
    Press(View(), Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    EXPECT_EQ(Text(), " world");
    View()->SelectOffsets(6, 6, 6);
    // A paste takes the accented letter and the tab that typing refuses. Three characters pasted
    // at 6 put the caret at 9.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u00e9\t!"));
    Press(View(), Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(Text(), QStringLiteral(" world\u00e9\t!"));
    EXPECT_EQ(View()->Caret().Offset, 9);
}

// Relies on the clipboard being empty at the start. The paste then replaces "bc" with nothing,
// which is still one change.
TEST_F(PixelTextEditorTest, PasteOfNothingDeletesTheSelection)
{
    document_.SetPlainText("abcd");
    View()->SelectOffsets(1, 3, 3);
    changes_ = 0;
    View()->PasteFromClipboard();
    EXPECT_EQ(Text(), "ad");
    EXPECT_EQ(changes_, 1);
}

TEST_F(PixelTextEditorTest, ContextMenuEnablesWhatCanAct)
{
    document_.SetPlainText("abcd");
    QTest::mouseClick(View(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QMenu *menu = View()->ContextMenu();
    ASSERT_TRUE(menu->isVisible());
    QStringList enabled;
    for (QAction *action : menu->actions())
        enabled << QStringLiteral("%1=%2").arg(action->text()).arg(action->isEnabled());
    EXPECT_EQ(enabled, QStringList({"Cut=0", "Copy=0", "Paste=0", "Delete=0"}));
    menu->hide();
    QGuiApplication::clipboard()->setText("x");
    View()->SelectOffsets(0, 2, 2);
    // The same menu object is used again, and releasing the right button is enough to bring its
    // actions up to date with the clipboard and the selection just filled.
    QTest::mouseRelease(View(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    enabled.clear();
    for (QAction *action : menu->actions())
        enabled << QStringLiteral("%1=%2").arg(action->text()).arg(action->isEnabled());
    EXPECT_EQ(enabled, QStringList({"Cut=1", "Copy=1", "Paste=1", "Delete=1"}));
    menu->actions().at(3)->trigger();
    EXPECT_EQ(Text(), "cd");
    menu->hide();
}

// The callback is asked once for each of the four edits: X, Delete, Backspace and Cut. Refusing
// the deletion also stops the X from being inserted, so no half of a replacement is left behind.
TEST_F(PixelTextEditorTest, DeletingRefusedCancelsTheWholeEdit)
{
    document_.SetPlainText("abcd");
    int asked = 0;
    editor_->OnDeleting = [&](TPixelTextEditor *, int start, int end, bool &allow) {
        ++asked;
        EXPECT_EQ(start, 1);
        EXPECT_EQ(end, 3);
        allow = false;
    };
    View()->SelectOffsets(1, 3, 3);
    changes_ = 0;
    for (const Key &key : {Typed(u'X'), kDelete, kBackspace})
        Press(View(), key.key, key.modifiers, key.text);
    View()->CutToClipboard();
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(changes_, 0);
}

// The callback gets the text by reference, and what it leaves there is inserted. The caret moves
// by the new length: 1 + 3 = 4.
TEST_F(PixelTextEditorTest, InsertingMayChangeTheText)
{
    document_.SetPlainText("ab");
    View()->SelectOffsets(1, 1, 1);
    editor_->OnInserting = [](TPixelTextEditor *, int offset, QString &text) {
        EXPECT_EQ(offset, 1);
        text = "<" + text + ">";
    };
    Press(View(), Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(Text(), "a<x>b");
    EXPECT_EQ(View()->Caret().Offset, 4);
}

TEST_F(PixelTextEditorTest, MouseSelectsByDragging)
{
    document_.SetPlainText("abcdefgh");
    // Each character of the default font is a few pixels wide; scale 2.
    QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
    EXPECT_EQ(View()->Caret().Offset, 0);
    // Built by hand so that the move reports the left button as held. x = 400 lies past the last
    // character, so the selection ends at 8.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 5), QPointF(400, 5), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(View(), &move);
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 5));
    EXPECT_EQ(View()->SelectionStart().Offset, 0);
    EXPECT_EQ(View()->SelectionEnd().Offset, 8);
    EXPECT_EQ(View()->Caret().Offset, 8);
    EXPECT_EQ(editor_->SelAttributes().Text(), "abcdefgh");
}

TEST_F(PixelTextEditorTest, AccessorsReadTheSelectionAndSetEitherPart)
{
    // Offsets 1 to 3 take b from the first block and c from the second, so the direction of the
    // selection decides which style is read. The first block names no font and gives the default,
    // arial.
    document_.LoadFromString(R"(<block text=""><block fontcolor="255" text="ab"/>)"
                             R"(<block fontname="Verdana" fontsize="12" fontbold="true" text="cd"/></block>)");
    // Forward: the last selected character; backwards: the first.
    View()->SelectOffsets(1, 3, 3);
    EXPECT_EQ(editor_->SelAttributes().FontName(), "Verdana");
    EXPECT_EQ(editor_->SelAttributes().FontSize(), 12);
    EXPECT_TRUE(editor_->SelAttributes().FontBold());
    View()->SelectOffsets(3, 1, 1);
    EXPECT_EQ(editor_->SelAttributes().FontName(), "arial");
    EXPECT_EQ(editor_->SelAttributes().FontColor(), 255);
    EXPECT_FALSE(editor_->SelAttributes().FontBold());
    EXPECT_EQ(editor_->SelAttributes().Text(), "bc");
    EXPECT_EQ(editor_->DocAttributes().Text(), "abcd");
    // The document accessor gives its text and sets the alignment, but reading a font from it must
    // throw; getting past the call is the failure.
    try {
        (void)editor_->DocAttributes().FontName();
        ADD_FAILURE() << "the document accessor was read";
    } catch (const editors::EPixelTextEditorError &e) {
        EXPECT_EQ(e.Message(), "Can not get attribute of the document.");
    }

    changes_ = 0;
    View()->SelectOffsets(1, 3, 3);
    editor_->SelAttributes().SetFontColor(65280);
    EXPECT_EQ(changes_, 1);
    // With an empty selection a font has nothing to apply to, but SetText further down still
    // inserts at the caret: XY goes in at 2.
    View()->SelectOffsets(2, 2, 2);
    const QByteArray before = document_.SaveToString();
    editor_->SelAttributes().SetFontName("Tahoma");
    EXPECT_EQ(document_.SaveToString(), before) << "an empty selection changes nothing";
    editor_->DocAttributes().SetTextAlign(1);
    EXPECT_EQ(document_.Root().GetTextAlign(), 1);
    editor_->SelAttributes().SetText("XY");
    EXPECT_EQ(Text(), "abXYcd");
    // Replacing the whole text also drops the blocks and their styles, and the caret returns to 0.
    editor_->DocAttributes().SetText("plain");
    EXPECT_EQ(Text(), "plain");
    EXPECT_EQ(View()->Caret().Offset, 0);
    EXPECT_EQ(document_.Root().ChildCount(), 0);
}

TEST_F(PixelTextEditorTest, CaretBlinksOnTheClockWhileFocused)
{
    document_.SetPlainText("abc");
    View()->SelectOffsets(1, 1, 1);
    ASSERT_TRUE(View()->hasFocus());
    EXPECT_TRUE(View()->CaretShown());
    const QRect caret = View()->CaretRect();
    EXPECT_EQ(View()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().toRect(), caret);
    EXPECT_GT(caret.height(), 1);
    // The flash time is one full cycle, so half of it turns the caret off and the next half on
    // again. The extra 1 carries the clock past the moment of change.
    clock_.Advance(QApplication::cursorFlashTime() / 2 + 1);
    EXPECT_FALSE(View()->CaretShown());
    clock_.Advance(QApplication::cursorFlashTime() / 2 + 1);
    EXPECT_TRUE(View()->CaretShown());
    View()->clearFocus();
    EXPECT_FALSE(View()->CaretShown());
}

TEST_F(PixelTextEditorTest, GuidesAndScrollBarsFollowTheWidthAndScale)
{
    editor_->resize(500, 300);
    editor_->SetWidth(200);
    editor_->SetScale(3);
    QApplication::processEvents();
    auto *bar = editor_->HorizontalBar();
    // 600 pixels of wrapped text in a narrower frame.
    EXPECT_TRUE(bar->isEnabled());
    // At its maximum the bar brings 690 to the right edge of the view, 90 pixels past the 600 of
    // text, which is 200 at scale 3.
    EXPECT_EQ(bar->maximum(), 690 - View()->width());
    EXPECT_EQ(bar->pageStep(), View()->width() / 10);
    EXPECT_EQ(View()->width(), editor_->contentsRect().width() - editor_->VerticalBar()->width() - 1);

    bar->setValue(200);
    EXPECT_EQ(View()->Origin(), QPoint(-200, 0));
    QImage picture = View()->grab().toImage();
    KeepPicture(picture, "pixel_text_guide.png");
    // Dotted: a pixel on, two off, down the guide.
    EXPECT_EQ(picture.pixelColor(600 - 200, 0), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_NE(picture.pixelColor(600 - 200, 1), picture.pixelColor(600 - 200, 0));
    EXPECT_EQ(picture.pixelColor(600 - 200, 3), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(picture.pixelColor(600 - 201, 0), QColor(Qt::black));

    // At scale 1 the text is 200 pixels wide and fits, so the bar is disabled and the 200 it was
    // scrolled by must be given up.
    editor_->SetScale(1);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(View()->Origin(), QPoint(0, 0));

    // Text longer than the view enables the vertical bar after a paint.
    QString lines;
    for (int i = 0; i < 60; ++i)
        lines += QStringLiteral("line\r");
    document_.SetPlainText(lines);
    View()->grab();
    auto *vertical = editor_->VerticalBar();
    EXPECT_TRUE(vertical->isEnabled());
    EXPECT_GT(vertical->maximum(), 0);
    EXPECT_EQ(vertical->pageStep(), View()->height() / 10);
    vertical->setValue(vertical->maximum());
    EXPECT_EQ(View()->Origin().y(), -vertical->maximum());
}

TEST_F(PixelTextEditorTest, ScrollBarsNeverTakeTheFocus)
{
    QString lines;
    for (int i = 0; i < 60; ++i)
        lines += QStringLiteral("line\r");
    document_.SetPlainText(lines);
    // Painting first enables the bar for the long text. The focus is then taken away, so that the
    // press has to bring it back to the view.
    View()->grab();
    View()->clearFocus();
    QTest::mousePress(editor_->VerticalBar(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(View()->hasFocus());
    EXPECT_EQ(editor_->VerticalBar()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace editorstest
