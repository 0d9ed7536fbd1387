/*
 * Drives the rich text and pixel text edit dialogs, from the play item that opens them to the
 * values it holds afterwards. Each test first hands WhenShown a callback that works the dialog's
 * controls, and then calls Edit on the item, which returns true for OK and false for Cancel. The
 * callback has to be in place before Edit, since the test gets control back only when the dialog
 * has closed. Colours are numbers with red in the low byte, so 0x0000FF is red.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "core/config_manager.h"
#include "core/default_parameter_settings.h"
#include "core/ui/color_box.h"
#include "core/ui/time_edit.h"
#include "editors/kinds/pixel_text_play_edit_form.h"
#include "editors/kinds/play_item_editors.h"
#include "editors/kinds/text_play_edit_form.h"
#include "editors/pixel_text/pixel_text_editor.h"
#include "editors/pixel_text/pixel_text_editor_scroll_bar.h"
#include "editors/pixel_text/pixel_text_editor_view.h"
#include "editors/rich_text/rich_edit_ex.h"
#include "editors/rich_text/rtf_edit_form.h"
#include "editors/support/text_editor_fixture.h"
#include "model/play_edit_openers.h"
#include "model/play_item.h"
#include "render/color_value.h"
#include "render/image_utility.h"
#include "render/pixel_text_document.h"
#include "render/rtf_reader.h"
#include "workspace/dialog_driver.h"

namespace editorstest {
namespace {

using core::TColorBox;
using editors::TPixelTextPlayEditForm;
using editors::TTextPlayEditForm;
using model::TPlayItemType;
using workspacetest::Child;
using workspacetest::WhenShown;

// Registers the dialogs for the length of one test. The openers are shared between tests, so
// TearDown puts empty ones in their place for the two text kinds.
class TextDialogsTest : public TextEditorFixture {
protected:
    void SetUp() override
    {
        TextEditorFixture::SetUp();
        editors::RegisterPlayItemEditors();
    }
    void TearDown() override
    {
        model::TPlayEditOpeners::Register(TPlayItemType::Text, {});
        model::TPlayEditOpeners::Register(TPlayItemType::PixelText, {});
        TextEditorFixture::TearDown();
    }

    // Both kinds start from the same values, and the tests count on them: with move direction 1
    // the stay time field is disabled and the speed slider enabled, and a stay time of 5 shows as
    // 00:00:05.
    static std::unique_ptr<model::TPlayItem> NewItem(TPlayItemType kind)
    {
        auto item = std::make_unique<model::TPlayItem>();
        item->SetPlayItemType(model::PlayItemTypeCode(kind));
        item->SetMoveDirection(1);
        item->SetStayTime(5);
        item->SetMoveSpeed(20);
        item->SetBackgroundColor1(0x000080);
        return item;
    }

    static void Choose(QComboBox *box, int index)
    {
        // Setting the index from code does not make a combo box send activated, which Qt keeps for
        // a choice by the user, so the signal is sent by hand once the index is in place.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void ChooseColor(core::TColorBox *box, int color)
    {
        // Row 0 of the box is not one of the listed colours, so the first listed colour is row 1.
        // A colour missing from the list gives -1 + 1 = 0 and picks that extra row instead of
        // failing.
        Choose(box, int(core::TColorBox::ListedColors().indexOf(color)) + 1);
    }
};

// ---- rich text ----

TEST_F(TextDialogsTest, NewTextInTwoFontsBoldRedCentredReopensSoAndIsDrawnSo)
{
    // Alignment, bold and colour are laid over the whole text, then a font over parts of it. The
    // fonts must leave the earlier formatting as it was.
    auto item = NewItem(TPlayItemType::Text);
    item->SetMoveDirection(0);
    WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *form) {
        editors::TRtfEditForm *rtf = form->RtfEditForm();
        editors::TRichEditEx *editor = rtf->Editor();
        EXPECT_EQ(editor->EditorWidth(), 200);
        editor->setFocus();
        QTest::keyClicks(editor, "Big red words");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, "small");
        editor->selectAll();
        Child<QAction>(rtf, "CenterAlign")->trigger();
        Child<QAction>(rtf, "BoldButton")->trigger();
        ChooseColor(Child<core::TColorBox>(rtf, "FontColor"), 0x0000FF);
        auto *names = Child<QComboBox>(rtf, "FontName");
        QTextCursor cursor = editor->textCursor();
        // Positions lie between characters: 0 to 3 is "Big", and 4 to 13 is "red words". The space
        // at 3 and the second line get neither font.
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        Choose(names, names->findText("DejaVu Serif"));
        cursor.setPosition(4);
        cursor.setPosition(13, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        Choose(names, names->findText("Liberation Sans"));
        KeepPicture(form->grab().toImage(), "text_dialog.png");
        EXPECT_EQ(form->CaptionEdit()->text(), "Big red words\nsmall");
        form->OkButton()->click();
    });
    ASSERT_TRUE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->Caption(), "Big red words\nsmall");

    WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *form) {
        const QTextDocument &document = *form->RtfEditForm()->Editor()->document();
        EXPECT_EQ(document.toPlainText(), "Big red words\nsmall");
        QTextCursor at(const_cast<QTextDocument *>(&document));
        for (const auto &[position, family] :
             std::initializer_list<std::pair<int, const char *>>{{1, "DejaVu Serif"}, {6, "Liberation Sans"}}) {
            // charFormat describes the character before the cursor, so position 1 reads the B and
            // position 6 the e of "red".
            at.setPosition(position);
            EXPECT_EQ(at.charFormat().font().family(), family);
            EXPECT_TRUE(at.charFormat().font().bold());
            EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::red));
        }
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        form->CancelButton()->click();
    });
    EXPECT_FALSE(item->Edit(nullptr, &Window()));

    // The slide as the package writer draws it: red, both lines centred.
    QImage slide;
    render::TImageUtility::RtfToBitmap(item->InternalText().toUtf8(), 200, 0, item->BackgroundColor1(), false, 0,
                                       slide);
    KeepPicture(slide, "text_slide.png");
    ASSERT_FALSE(slide.isNull());
    // Each rectangle grows to the box around the red pixels of one half of the slide, on the
    // footing that the two lines lie in separate halves. The background's red is only 128, so the
    // limit of 200 leaves it out.
    QList<QRect> lines{QRect(), QRect()};
    for (int y = 0; y < slide.height(); ++y) {
        for (int x = 0; x < slide.width(); ++x) {
            const QColor c = slide.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                lines[y < slide.height() / 2 ? 0 : 1] |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(lines[0].isNull());
    ASSERT_FALSE(lines[1].isNull());
    // "small" is narrower than "Big red words". With both lines centred their middles agree;
    // aligned left, the shorter one would have its middle further left.
    EXPECT_LT(lines[1].width(), lines[0].width());
    EXPECT_NEAR(lines[1].center().x(), lines[0].center().x(), 3);
}

// Makes much the same changes twice, first cancelled and then accepted. In this dialog chk1 and
// cbo1 hold the outline and its colour, cbo2 the background, cbo3 the move direction, edt2 the
// stay time and trk1 the speed.
TEST_F(TextDialogsTest, TextDialogFieldsAfterOkAndUntouchedAfterCancel)
{
    auto item = NewItem(TPlayItemType::Text);
    item->SetCaption("stored");
    item->SetInternalText(R"({\rtf1 loaded text\par})");
    item->SetShowOutline(true);
    item->SetOutlineColor(0x00FF00);
    const QByteArray before = item->InternalText().toUtf8();

    WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *form) {
        EXPECT_EQ(form->CaptionEdit()->text(), "stored") << "loading keeps the caption";
        EXPECT_TRUE(Child<QCheckBox>(form, "chk1")->isChecked());
        EXPECT_EQ(Child<core::TColorBox>(form, "cbo1")->Color(), 0x00FF00);
        EXPECT_EQ(Child<core::TColorBox>(form, "cbo2")->Color(), 0x000080);
        EXPECT_EQ(Child<QComboBox>(form, "cbo3")->currentIndex(), 1);
        EXPECT_FALSE(Child<QLineEdit>(form, "edt2")->isEnabled());
        EXPECT_TRUE(Child<QSlider>(form, "trk1")->isEnabled());
        EXPECT_EQ(Child<QLineEdit>(form, "edt2")->text(), "00:00:05");
        Child<QCheckBox>(form, "chk1")->setChecked(false);
        ChooseColor(Child<core::TColorBox>(form, "cbo2"), 0xFFFFFF);
        EXPECT_EQ(form->RtfEditForm()->Editor()->palette().color(QPalette::Base), QColor(Qt::white));
        Child<QSlider>(form, "trk1")->setValue(70);
        // Direction 0 swaps the two fields: the stay time can be edited and the speed cannot.
        Choose(Child<QComboBox>(form, "cbo3"), 0);
        EXPECT_TRUE(Child<QLineEdit>(form, "edt2")->isEnabled());
        EXPECT_FALSE(Child<QSlider>(form, "trk1")->isEnabled());
        Child<QLineEdit>(form, "edt2")->setText("1:02:03");
        form->CancelButton()->click();
    });
    EXPECT_FALSE(item->Edit(nullptr, &Window()));
    EXPECT_TRUE(item->ShowOutline());
    EXPECT_EQ(item->MoveDirection(), 1);
    EXPECT_EQ(item->InternalText().toUtf8(), before);

    WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *form) {
        Child<QCheckBox>(form, "chk1")->setChecked(false);
        Child<QSlider>(form, "trk1")->setValue(70);
        Choose(Child<QComboBox>(form, "cbo3"), 0);
        Child<QLineEdit>(form, "edt2")->setText("1:02:03");
        // Enter in a field is OK.
        QTest::keyClick(Child<QCheckBox>(form, "chk1"), Qt::Key_Return);
    });
    ASSERT_TRUE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->Caption(), "stored");
    EXPECT_FALSE(item->ShowOutline());
    EXPECT_EQ(item->MoveDirection(), 0);
    // 1:02:03 is 3600 + 120 + 3 = 3723 seconds. The speed of 70 is stored too, although direction
    // 0 has disabled its slider.
    EXPECT_EQ(item->StayTime(), 3723);
    EXPECT_EQ(item->MoveSpeed(), 70);
    QTextDocument saved;
    render::TRtfReader::Read(item->InternalText().toUtf8(), QTextCharFormat(), saved);
    EXPECT_EQ(saved.toPlainText(), "loaded text");

    WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *form) {
        Child<QLineEdit>(form, "edt2")->setText("9:99:99");
        QTest::keyClick(form->CaptionEdit(), Qt::Key_Escape);
    });
    EXPECT_FALSE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->StayTime(), 3723);
}

// Edit does not return after the first OK: a message box appears, the dialog stays, and the second
// OK, with 0:00:07 in the field, ends it.
TEST_F(TextDialogsTest, InvalidStayTimeKeepsTheDialogOpen)
{
    auto item = NewItem(TPlayItemType::Text);
    // With direction 1 from NewItem the stay time field would start disabled.
    item->SetMoveDirection(0);
    QString message;
    WhenShown<TTextPlayEditForm>([&message](TTextPlayEditForm *form) {
        Child<QLineEdit>(form, "edt2")->setText("ab");
        // Arranged before the click, because the message box holds up the click until it is
        // closed. The text lands in a local of the test, which outlives the call to Edit.
        workspacetest::CloseMessageBox(&message);
        form->OkButton()->click();
        QApplication::processEvents();
        WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *again) {
            EXPECT_TRUE(again->isVisible());
            Child<QLineEdit>(again, "edt2")->setText("0:00:07");
            again->OkButton()->click();
        });
    });
    ASSERT_TRUE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(message, "\"ab\" is not a valid time!");
    EXPECT_EQ(item->StayTime(), 7);
}

// A loaded caption stays until the text is edited; from then on the caption is the first 50
// characters of the text. Here 60 typed characters replace "kept" with 50.
TEST_F(TextDialogsTest, TextCaptionFollowsTypingCutTo50)
{
    auto item = NewItem(TPlayItemType::Text);
    item->SetCaption("kept");
    WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *form) {
        EXPECT_EQ(form->CaptionEdit()->text(), "kept");
        QTest::keyClicks(form->RtfEditForm()->Editor(), QString(60, u'x'));
        EXPECT_EQ(form->CaptionEdit()->text(), QString(50, u'x'));
        form->OkButton()->click();
    });
    ASSERT_TRUE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->Caption(), QString(50, u'x'));
}

// The menu action writes the defaults at once: both dialogs are cancelled afterwards, and the
// values are still in the store. They go under the number of the item's kind, 16 for text and 17
// for pixel text.
TEST_F(TextDialogsTest, DefaultParametersOfBothKinds)
{
    auto text = NewItem(TPlayItemType::Text);
    text->SetShowOutline(true);
    text->SetOutlineColor(0x00FFFF);
    WhenShown<TTextPlayEditForm>([](TTextPlayEditForm *form) {
        form->OptionsMenu()->findChild<QAction *>("SaveasDefaultParameter1")->trigger();
        form->CancelButton()->click();
    });
    EXPECT_FALSE(text->Edit(nullptr, &Window()));
    auto pixel = NewItem(TPlayItemType::PixelText);
    pixel->SetMoveDirection(3);
    WhenShown<TPixelTextPlayEditForm>([](TPixelTextPlayEditForm *form) {
        form->OptionsMenu()->findChild<QAction *>("SaveasDefaultParameter1")->trigger();
        form->CancelButton()->click();
    });
    EXPECT_FALSE(pixel->Edit(nullptr, &Window()));

    core::TDefaultParameterSettings &store = core::ConfigManager->DefaultParameterSettings();
    // The fallback differs from the value expected, so a key that was not written fails the check.
    // The last line turns this round: getting its -1 back shows that no font size is stored for
    // pixel text.
    EXPECT_TRUE(store.ReadBool(16, "ShowOutline", false));
    EXPECT_EQ(store.ReadInteger(16, "OutlineColor", -1), 0x00FFFF);
    EXPECT_EQ(store.ReadInteger(16, "BackgroundColor", -1), 0x000080);
    EXPECT_EQ(store.ReadInteger(16, "MoveDirection", -1), 1);
    EXPECT_EQ(store.ReadInteger(16, "StayTime", -1), 5);
    EXPECT_EQ(store.ReadInteger(16, "MoveSpeed", -1), 20);
    EXPECT_EQ(store.ReadInteger(17, "BackgroundColor", -1), 0x000080);
    EXPECT_EQ(store.ReadInteger(17, "MoveDirection", -1), 3);
    EXPECT_EQ(store.ReadInteger(17, "StayTime", -1), 5);
    EXPECT_EQ(store.ReadInteger(17, "MoveSpeed", -1), 20);
    EXPECT_EQ(store.ReadInteger(17, "FontSize", -1), -1);
}

// ---- pixel text ----

TEST_F(TextDialogsTest, UntouchedNewPixelTextSavesAFreshDocument)
{
    auto item = NewItem(TPlayItemType::PixelText);
    WhenShown<TPixelTextPlayEditForm>([](TPixelTextPlayEditForm *form) { form->OkButton()->click(); });
    ASSERT_TRUE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->InternalText().toUtf8(), render::TPixelTextDocument().SaveToString());
}

// Styles "Hello", leaves the second line in the default font, then opens the stored text twice
// more, to cancel and to accept. Here trk1 is the zoom, trk2 the speed, edt2 the font size and
// edt4 the stay time, so names shared with the rich text dialog mean other things.
TEST_F(TextDialogsTest, StyledPixelTextTakesItsCaptionAndReopensUnchanged)
{
    auto item = NewItem(TPlayItemType::PixelText);
    item->SetCaption("old");
    WhenShown<TPixelTextPlayEditForm>([](TPixelTextPlayEditForm *form) {
        editors::TPixelTextEditorView *view = form->Editor()->View();
        EXPECT_EQ(form->focusWidget(), view) << "the editor is the active control";
        EXPECT_EQ(Child<QSlider>(form, "trk1")->value(), 3);
        EXPECT_EQ(view->Scale(), 3);
        EXPECT_EQ(view->TextWidth(), 200);
        QTest::keyClicks(view, "Hello");
        Press(view, Qt::Key_Return, Qt::NoModifier, "\r");
        QTest::keyClicks(view, "LED");
        EXPECT_EQ(form->CaptionEdit()->text(), "Hello\rLED");
        // "Hello" in Verdana 10 bold, red; the document centred.
        view->SelectOffsets(0, 5, 5);
        Choose(Child<QComboBox>(form, "cbo1"), 5);
        auto *size = Child<QSpinBox>(form, "edt2");
        size->findChild<QLineEdit *>()->setText("15");
        EXPECT_EQ(form->Document().Root().GetFontSize(), 9) << "typing a size applies nothing";
        // Puts the typed 15 out of the way, so that one step up gives 10. The step is what applies
        // a size to the selection.
        size->setValue(9);
        size->stepBy(1);
        Child<QPushButton>(form, "btn1")->click();
        ChooseColor(Child<core::TColorBox>(form, "cbo2"), 0x0000FF);
        // Offsets count the line break, so 7 to 8 is the E of "LED". Alignment belongs to the
        // whole document, which is why a selection in the second line also centres "Hello".
        view->SelectOffsets(7, 8, 8);
        Child<QPushButton>(form, "btn3")->click();
        // The style row follows the selection.
        view->SelectOffsets(0, 2, 2);
        EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentText(), "Verdana");
        EXPECT_EQ(size->value(), 10);
        EXPECT_TRUE(Child<QPushButton>(form, "btn1")->isChecked());
        EXPECT_EQ(Child<core::TColorBox>(form, "cbo2")->Color(), 0x0000FF);
        view->SelectOffsets(7, 8, 8);
        EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentText(), "Arial") << "the default arial, as listed";
        EXPECT_FALSE(Child<QPushButton>(form, "btn1")->isChecked());
        // Sets a font that the combo box does not offer. The box must then show no entry rather
        // than keep the last one.
        form->Editor()->SelAttributes().SetFontName("Courier");
        view->SelectOffsets(7, 8, 8);
        EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentIndex(), -1) << "Courier is not in the list";
        form->Editor()->SelAttributes().SetFontName("arial");
        KeepPicture(form->grab().toImage(), "pixel_text_dialog.png");
        form->OkButton()->click();
    });
    ASSERT_TRUE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->Caption(), "Hello\rLED");
    render::TPixelTextDocument stored;
    stored.LoadFromString(item->InternalText().toUtf8());
    EXPECT_EQ(stored.GetPlainText(), "Hello\rLED");
    EXPECT_EQ(stored.Root().GetTextAlign(), 1);
    ASSERT_GE(stored.Root().ChildCount(), 2);
    const render::TPixelTextBlock &hello = *stored.Root().Child(0);
    EXPECT_EQ(hello.Text, "Hello");
    EXPECT_EQ(hello.GetFontName(), "Verdana");
    EXPECT_EQ(hello.GetFontSize(), 10);
    EXPECT_TRUE(hello.GetFontBold());
    EXPECT_EQ(hello.GetFontColor(), 0x0000FF);
    EXPECT_EQ(hello.GetTextAlign(), 1);

    const QString saved = item->InternalText();
    WhenShown<TPixelTextPlayEditForm>([&saved](TPixelTextPlayEditForm *form) {
        EXPECT_EQ(form->Document().SaveToString(), saved.toUtf8());
        EXPECT_EQ(form->CaptionEdit()->text(), "Hello\rLED");
        EXPECT_EQ(Child<QComboBox>(form, "cbo4")->currentIndex(), 1);
        EXPECT_FALSE(Child<QLineEdit>(form, "edt4")->isEnabled());
        EXPECT_EQ(Child<core::TColorBox>(form, "cbo3")->Color(), 0x000080);
        EXPECT_EQ(form->Editor()->View()->BackgroundColor(), 0x000080);
        // Zoom is display only and scrolls back.
        auto *bar = form->Editor()->VerticalBar();
        // The bar is given a range by hand so that it can stand at 50; if it were already at 0,
        // the zoom could not be seen to scroll back.
        bar->setEnabled(true);
        bar->setMaximum(100);
        bar->setValue(50);
        Child<QSlider>(form, "trk1")->setValue(5);
        EXPECT_EQ(form->Editor()->View()->Scale(), 5);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(form->Editor()->View()->Origin(), QPoint(0, 0));
        Child<QLineEdit>(form, "edt4")->setText("0:01:00");
        ChooseColor(Child<core::TColorBox>(form, "cbo3"), 0x000000);
        EXPECT_EQ(form->Editor()->View()->BackgroundColor(), 0);
        form->CancelButton()->click();
    });
    EXPECT_FALSE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->InternalText(), saved);
    EXPECT_EQ(item->BackgroundColor1(), 0x000080);

    // Direction 0 disables the speed slider, yet the 44 set on it is stored. 0:01:00 comes back as
    // 60 seconds, and the text stays the same string.
    WhenShown<TPixelTextPlayEditForm>([](TPixelTextPlayEditForm *form) {
        Choose(Child<QComboBox>(form, "cbo4"), 0);
        EXPECT_TRUE(Child<QLineEdit>(form, "edt4")->isEnabled());
        EXPECT_FALSE(Child<QSlider>(form, "trk2")->isEnabled());
        Child<QLineEdit>(form, "edt4")->setText("0:01:00");
        Child<QSlider>(form, "trk2")->setValue(44);
        // Enter in the editor breaks a line; in a field it is OK.
        QTest::keyClick(Child<QLineEdit>(form, "edt4"), Qt::Key_Return);
    });
    ASSERT_TRUE(item->Edit(nullptr, &Window()));
    EXPECT_EQ(item->InternalText(), saved);
    EXPECT_EQ(item->MoveDirection(), 0);
    EXPECT_EQ(item->StayTime(), 60);
    EXPECT_EQ(item->MoveSpeed(), 44);
}

}  // namespace
}  // namespace editorstest
