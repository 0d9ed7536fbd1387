/*
 * Drives a TRtfEditForm through its toolbar children and its editor, then reads the outcome from
 * the document, the RTF or the painted viewport. The fixture shows a form with a text width of
 * 200, and its helpers select text, choose a font or colour, and read one character's format. A
 * test selects first and then works a tool, because the tools act on the current selection. To
 * check what is saved, the RTF goes into a second form or into the slide renderer and the two
 * documents are compared.
 */
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <gtest/gtest.h>

#include "core/ui/color_box.h"
#include "editors/rich_text/rich_edit_ex.h"
#include "editors/rich_text/rtf_edit_form.h"
#include "editors/support/text_editor_fixture.h"
#include "render/color_value.h"
#include "render/draw_rtf_text.h"
#include "render/rtf_reader.h"
#include "workspace/dialog_driver.h"

namespace editorstest {
namespace {

using core::TColorBox;
using editors::TRtfEditForm;
using workspacetest::Child;

class RtfEditFormTest : public TextEditorFixture {
protected:
    void SetUp() override
    {
        // The base comes first: it sets the data folder and core::ConfigManager before the form is
        // built.
        TextEditorFixture::SetUp();
        form_ = std::make_unique<TRtfEditForm>(nullptr, 200);
        form_->resize(500, 300);
        form_->show();
        form_->Editor()->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The form goes while the settings still exist; the base then clears core::ConfigManager.
        form_.reset();
        TextEditorFixture::TearDown();
    }

    QAction *Button(const char *name) { return Child<QAction>(form_.get(), name); }
    void ChooseFont(const QString &family)
    {
        // A family the box doesn't list makes findText return -1, which the assertion reports by
        // name before any signal is sent.
        auto *box = Child<QComboBox>(form_.get(), "FontName");
        box->setCurrentIndex(box->findText(family));
        ASSERT_GE(box->currentIndex(), 0) << family.toStdString();
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit box->activated(box->currentIndex());
    }
    void ChooseColor(int color)
    {
        auto *box = Child<core::TColorBox>(form_.get(), "FontColor");
        // Entry 0 of the box stands before the listed colours, so the first listed colour is entry
        // 1. A colour not in the list gives -1 + 1 = 0.
        box->setCurrentIndex(int(core::TColorBox::ListedColors().indexOf(color)) + 1);
        emit box->activated(box->currentIndex());
    }
    // The anchor stands at from and the caret at to; equal values place a bare caret with nothing
    // selected.
    void Select(int from, int to)
    {
        QTextCursor cursor = form_->Editor()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        form_->Editor()->setTextCursor(cursor);
    }
    QTextCharFormat FormatAt(const QTextDocument &document, int position)
    {
        QTextCursor cursor(const_cast<QTextDocument *>(&document));
        // charFormat describes the character before the cursor, so the cursor goes one past it:
        // position 0 is read with the cursor at 1.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    std::unique_ptr<TRtfEditForm> form_;
};

TEST_F(RtfEditFormTest, TypedTextStartsInTheDefaultFont28PointsWhite)
{
    // No tool is touched before typing, so the format checked below is the editor's own default.
    QTest::keyClicks(form_->Editor(), "abc");
    const QTextCharFormat format = FormatAt(*form_->Editor()->document(), 1);
    EXPECT_EQ(format.font().family(), QApplication::font().family());
    EXPECT_EQ(format.fontPointSize(), 28);
    EXPECT_EQ(format.foreground().color(), QColor(Qt::white));
    EXPECT_EQ(Child<QSpinBox>(form_.get(), "FontSize")->value(), 28);
    EXPECT_EQ(Child<core::TColorBox>(form_.get(), "FontColor")->Color(), 0xFFFFFF);
}

TEST_F(RtfEditFormTest, ToolbarEditsTheSelectionAndTheRtfKeepsIt)
{
    QString changed;
    // The callback receives the whole plain text, so after the last key it holds the full string
    // and not one letter.
    form_->OnTextChange = [&](TRtfEditForm *, const QString &text) { changed = text; };
    QTest::keyClicks(form_->Editor(), "Hello world");
    EXPECT_EQ(changed, "Hello world");
    // 0 to 5 covers "Hello" and 6 to 11 covers "world"; the space at 5 belongs to neither
    // selection.
    Select(0, 5);
    ChooseFont("DejaVu Serif");
    Button("BoldButton")->trigger();
    // Red is the low byte of these colour values, so 0x0000FF has to come back as Qt::red.
    ChooseColor(0x0000FF);
    Child<QSpinBox>(form_.get(), "FontSize")->setValue(40);
    Select(6, 11);
    ChooseFont("Liberation Mono");
    Button("ItalicButton")->trigger();
    Button("UnderlineButton")->trigger();
    Button("CenterAlign")->trigger();

    // A second form sees nothing but the RTF, so a format missing from the saved text fails here.
    TRtfEditForm back(nullptr, 200);
    back.show();
    back.SetRtfText(form_->GetRtfText());
    const QTextDocument &document = *back.Editor()->document();
    EXPECT_EQ(document.toPlainText(), "Hello world");
    const QTextCharFormat hello = FormatAt(document, 0);
    EXPECT_EQ(hello.font().family(), "DejaVu Serif");
    EXPECT_TRUE(hello.font().bold());
    EXPECT_EQ(hello.fontPointSize(), 40);
    EXPECT_EQ(hello.foreground().color(), QColor(Qt::red));
    const QTextCharFormat world = FormatAt(document, 7);
    EXPECT_EQ(world.font().family(), "Liberation Mono");
    // Bold and size 40 were given to the first word alone; "world" must keep regular weight and
    // the default 28.
    EXPECT_FALSE(world.font().bold());
    EXPECT_TRUE(world.fontItalic());
    EXPECT_TRUE(world.fontUnderline());
    EXPECT_EQ(world.fontPointSize(), 28);
    EXPECT_EQ(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The toolbar shows what the selection holds.
    QTextCursor cursor(back.Editor()->document());
    // A bare caret inside "Hello" is enough for the toolbar to show that word's format.
    cursor.setPosition(2);
    back.Editor()->setTextCursor(cursor);
    EXPECT_TRUE(Child<QAction>(&back, "BoldButton")->isChecked());
    EXPECT_EQ(Child<QComboBox>(&back, "FontName")->currentText(), "DejaVu Serif");
    EXPECT_EQ(Child<QSpinBox>(&back, "FontSize")->value(), 40);
    EXPECT_EQ(Child<core::TColorBox>(&back, "FontColor")->Color(), 0x0000FF);
    EXPECT_TRUE(Child<QAction>(&back, "CenterAlign")->isChecked());
}

// Moving the selection refreshes the toolbar's controls, and those refreshes must not come back as
// edits. The RTF is compared with the form's own earlier output, not with the file's bytes, which
// may be laid out differently.
TEST_F(RtfEditFormTest, FollowingTheSelectionChangesNothing)
{
    QFile file(QStringLiteral(DORUN_FIXTURES_DIR "/render/richtext/styled.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    form_->SetRtfText(file.readAll());
    const QByteArray before = form_->GetRtfText();
    for (int position : {3, 30, 60, 90, 0})
        Select(position, position + 2);
    EXPECT_EQ(form_->GetRtfText(), before);
}

TEST_F(RtfEditFormTest, StyledDocumentEditedAndSaved)
{
    QFile file(QStringLiteral(DORUN_FIXTURES_DIR "/render/richtext/styled.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    form_->SetRtfText(original);
    // The expected document bypasses the form: the reader fills it and the same change is merged
    // in directly.
    QTextDocument expected;
    render::TRtfReader::Read(original, QTextCharFormat(), expected);

    // Italic and 20 points on "Left"; the rest as it was.
    Select(0, 4);
    Button("ItalicButton")->trigger();
    Child<QSpinBox>(form_.get(), "FontSize")->setValue(20);
    QTextCursor edit(&expected);
    edit.setPosition(0);
    edit.setPosition(4, QTextCursor::KeepAnchor);
    QTextCharFormat change;
    change.setFontItalic(true);
    change.setFontPointSize(20);
    // Merging sets just italic and size, so family, colour and the other properties of "Left" stay
    // as read.
    edit.mergeCharFormat(change);

    TRtfEditForm back(nullptr, 200);
    back.SetRtfText(form_->GetRtfText());
    const QTextDocument &saved = *back.Editor()->document();
    // The loop below ends on the expected document's blocks, so equal counts keep the other
    // iterator valid.
    ASSERT_EQ(saved.blockCount(), expected.blockCount());
    QTextBlock a = saved.begin();
    for (QTextBlock b = expected.begin(); b.isValid(); a = a.next(), b = b.next()) {
        EXPECT_EQ(a.text(), b.text());
        EXPECT_EQ(a.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        // A block's length includes its separator, so an empty paragraph has length 1 and checks
        // no characters.
        for (int i = 0; i < b.length() - 1; ++i) {
            const QTextCharFormat x = FormatAt(saved, a.position() + i);
            const QTextCharFormat y = FormatAt(expected, b.position() + i);
            SCOPED_TRACE(b.text().toStdString() + " at " + std::to_string(i));
            EXPECT_EQ(x.font().family(), y.font().family());
            EXPECT_EQ(x.fontPointSize(), y.fontPointSize());
            EXPECT_EQ(x.foreground().color(), y.foreground().color());
            EXPECT_EQ(x.font().bold(), y.font().bold());
            EXPECT_EQ(x.fontItalic(), y.fontItalic());
            EXPECT_EQ(x.fontUnderline(), y.fontUnderline());
        }
    }
    // These two pin the edit itself: position 1 lies inside the changed 0 to 4, position 6 beyond
    // it.
    EXPECT_TRUE(FormatAt(saved, 1).fontItalic());
    EXPECT_FALSE(FormatAt(saved, 6).fontItalic());
}

TEST_F(RtfEditFormTest, JustifiedParagraphLeavesTheAlignmentButtons)
{
    form_->SetRtfText(R"({\rtf1 \pard\qc centred\par \pard\qj justified\par \pard\qr right\par})");
    Select(2, 2);
    EXPECT_TRUE(Button("CenterAlign")->isChecked());
    // "centred" fills 0 to 6 and its separator 7, so "justified" starts at 8 and "right" at 18.
    // Justified has no button, so at 12 the centre button keeps the check it had at 2.
    Select(12, 12);
    EXPECT_TRUE(Button("CenterAlign")->isChecked());
    EXPECT_FALSE(Button("LeftAlign")->isChecked());
    Select(20, 20);
    EXPECT_TRUE(Button("RightAlign")->isChecked());
    Button("LeftAlign")->trigger();
    EXPECT_EQ(form_->Editor()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// The columns where text was painted white, and whether the gray mark
// stands at x.
struct Painted {
    // Stays -1 when no bright pixel is found, which fails the lower bound in the wrapping test.
    int rightmostText = -1;
    bool markAt(const QImage &picture, int x) const
    {
        // The full height must be exactly this gray; one differing pixel means there is no mark.
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixelColor(x, y) != QColor(128, 128, 128))
                return false;
        }
        return true;
    }
};

Painted Look(const QImage &picture)
{
    Painted painted;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The mark's 128 per channel stays under the limit, so it isn't taken for text;
            // blended glyph edges count only when bright.
            if (c.red() > 160 && c.green() > 160 && c.blue() > 160)
                painted.rightmostText = std::max(painted.rightmostText, x);
        }
    }
    return painted;
}

TEST_F(RtfEditFormTest, WrapsAtTheWindowWidthWithTheMarkThereWhateverTheSize)
{
    form_->SetRtfText(R"({\rtf1{\fonttbl{\f0 DejaVu Sans;}}{\colortbl;\red255\green255\blue255;})"
                      R"(\f0\fs28\cf1 The quick brown fox jumps over the lazy dog again and again\par})");
    // Each window is wider than 200, and the sizes shrink and then grow, so a wrap that followed
    // the window would show.
    for (const int width : {500, 320, 700}) {
        form_->resize(width, 300);
        // The resize has to be laid out before the viewport is grabbed.
        QApplication::processEvents();
        QWidget *viewport = form_->Editor()->viewport();
        const QImage picture = viewport->grab().toImage();
        KeepPicture(picture, QStringLiteral("rich_edit_%1.png").arg(width));
        const Painted painted = Look(picture);
        // Text may use columns 0 to 199 and the mark stands at 200. The lower bound of 100 catches
        // a blank picture or lines broken far too early.
        EXPECT_TRUE(painted.markAt(picture, 200)) << width;
        EXPECT_GT(painted.rightmostText, 100) << width;
        EXPECT_LT(painted.rightmostText, 200) << width;
    }

    // The lines break where the slide's renderer breaks them.
    const QTextBlock block = form_->Editor()->document()->begin();
    // The renderer needs a painter, but only its layout is read, so one pixel is enough.
    QImage canvas(1, 1, QImage::Format_RGB32);
    QPainter painter(&canvas);
    render::TDrawRtfText slide(painter, QRect(0, 0, 200, 0), form_->GetRtfText(), render::DrawRtfFlagWordWrap, 100);
    const QTextBlock slideBlock = slide.Document().begin();
    // At least three lines make the comparison meaningful, and equal counts keep lineAt in range
    // for both layouts.
    ASSERT_GT(block.layout()->lineCount(), 2);
    ASSERT_EQ(block.layout()->lineCount(), slideBlock.layout()->lineCount());
    for (int i = 0; i < block.layout()->lineCount(); ++i)
        EXPECT_EQ(block.layout()->lineAt(i).textStart(), slideBlock.layout()->lineAt(i).textStart());
}

}  // namespace
}  // namespace editorstest
