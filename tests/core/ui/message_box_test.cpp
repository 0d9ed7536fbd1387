/*
 * Checks the message box: its buttons and results, its layout and size for different texts, and
 * the window it belongs to. ShowMessageBox blocks in a modal loop, so tests of it first queue an
 * action with WhenBoxShows, which presses a button or a key once the box is up. The layout and
 * size tests build a TMessageForm directly and measure it without showing it.
 */
#include "core/ui/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/ui/message_form.h"
#include "core/ui/message_label.h"

namespace core {
namespace {

// Runs action on the box once its modal loop is up.
void WhenBoxShows(std::function<void(TMessageForm *)> action)
{
    // The zero timer waits for the next event loop, which has to be that of the box. Any event
    // processing between this call and ShowMessageBox would fire it too early.
    QTimer::singleShot(0, [action] {
        auto *form = qobject_cast<TMessageForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        action(form);
    });
}

struct ButtonCase {
    TMessageKind kind;
    int pressed;
};

// Found by GoogleTest through its argument type, so a failed case prints readable values instead
// of raw bytes.
void PrintTo(const ButtonCase &c, std::ostream *os) { *os << "kind " << int(c.kind) << " result " << c.pressed; }

class MessageBoxButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(MessageBoxButtons, ReturnsTheResultOfThePressedButton)
{
    const ButtonCase c = GetParam();
    WhenBoxShows([c](TMessageForm *form) {
        // Buttons are looked up by the result they give, which is the value ShowMessageBox must
        // then return.
        QPushButton *button = form->Button(c.pressed);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessageBox("Text", c.kind), c.pressed);
}

// Information, warning and error boxes have one button, and its result is mrCancel, the same as
// for Escape.
INSTANTIATE_TEST_SUITE_P(Table, MessageBoxButtons,
                         testing::Values(ButtonCase{mkInformation, mrCancel}, ButtonCase{mkConfirmation, mrOk},
                                         ButtonCase{mkConfirmation, mrCancel}, ButtonCase{mkWarning, mrCancel},
                                         ButtonCase{mkError, mrCancel}, ButtonCase{mkQuestion, mrYes},
                                         ButtonCase{mkQuestion, mrNo}, ButtonCase{mkQuestion, mrCancel}));

struct LayoutCase {
    TMessageKind kind;
    std::vector<const char *> captions;  // left to right
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << "kind " << int(c.kind); }

class MessageBoxLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(MessageBoxLayout, ShowsTheKindsPictureAndButtonsAroundTheText)
{
    const LayoutCase c = GetParam();
    TMessageForm form(c.kind);
    // The form is never shown, so all positions must be final when SetText returns.
    form.SetText("Select a sign please.");
    EXPECT_EQ(form.windowTitle(), "Message...");
    auto *picture = form.findChild<QLabel *>("imgPicture");
    // Kinds up to mkQuestion have a picture; the last case, kind 5, has none.
    ASSERT_EQ(picture != nullptr, c.kind <= mkQuestion);
    const QRect text = form.Label()->geometry();
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first row
    // below it.
    int contentBottom = text.bottom() + 1;
    if (picture) {
        const int height = (c.kind == mkConfirmation || c.kind == mkQuestion) ? 33 : 32;
        EXPECT_EQ(picture->geometry(), QRect(16, 16, 32, height));
        // The picture's left margin of 16, its width of 32 and a gap of 16 make 64; without a
        // picture the text starts at the margin.
        EXPECT_EQ(text.left(), 64);
        // The taller of text and picture decides where the button row starts.
        contentBottom = std::max(contentBottom, picture->geometry().bottom() + 1);
    } else {
        EXPECT_EQ(text.left(), 16);
    }
    QList<QPushButton *> buttons = form.findChildren<QPushButton *>();
    // findChildren doesn't return the buttons by position, so they are sorted from left to right
    // before the captions are compared.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList captions;
    for (QPushButton *button : buttons)
        captions << button->text();
    QStringList expected;
    for (const char *caption : c.captions)
        expected << caption;
    EXPECT_EQ(captions, expected);
    // The buttons: 75 x 25, 13 apart, in a row 16 below the text and the
    // picture, ending 16 from the right edge and 12 above the bottom.
    for (int i = 0; i < int(buttons.size()); ++i) {
        // A step is 75 + 13 = 88. With three buttons the last starts at width - 16 - 88 + 13 =
        // width - 91 and ends at width - 16; the first starts at width - 267.
        const QRect expectedRect(form.width() - 16 - (int(buttons.size()) - i) * 88 + 13, contentBottom + 16, 75, 25);
        EXPECT_EQ(buttons[i]->geometry(), expectedRect) << captions[i].toStdString();
    }
    // With buttons, 16 + 25 + 12 = 53 follows the content; without them just the margin of 16.
    EXPECT_EQ(form.height(), contentBottom + (buttons.isEmpty() ? 16 : 16 + 25 + 12));
    // Equal limits mean that the user can't resize the box.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxLayout,
                         testing::Values(LayoutCase{mkInformation, {"&Close"}},
                                         LayoutCase{mkConfirmation, {"&OK", "&Cancel"}},
                                         LayoutCase{mkWarning, {"&Close"}}, LayoutCase{mkError, {"&Close"}},
                                         LayoutCase{mkQuestion, {"&Yes", "&No", "&Cancel"}},
                                         LayoutCase{TMessageKind(5), {}}));

struct SizeCase {
    const char *name;
    QString text;
    int lines;  // 0: as many as wrapping at 401 pixels gives
};

void PrintTo(const SizeCase &c, std::ostream *os) { *os << c.name; }

class MessageBoxSize : public testing::TestWithParam<SizeCase> {};

TEST_P(MessageBoxSize, TakesTheSizeOfItsText)
{
    const SizeCase c = GetParam();
    TMessageForm form(mkInformation);
    form.SetText(c.text);
    const QRect text = form.Label()->geometry();
    // 401 is the widest a line may get before it wraps.
    const QSize needed = form.Label()->TextSize(401);
    EXPECT_LE(needed.width(), 401);
    // The total is rounded up, not each line: at a spacing of 14.4, three lines give 43.2 and so
    // 44, where rounding each line first would give 45.
    const int lineSpacing = int(std::ceil(QFontMetricsF(form.Label()->font()).lineSpacing() * (c.lines ? c.lines : 1)));
    if (c.lines) {
        EXPECT_EQ(needed.height(), lineSpacing);
    }
    // The whole text shows, with no room to spare beside it.
    EXPECT_EQ(text.width(), needed.width());
    EXPECT_EQ(text.height(), needed.height());
    // The right margin of 16 follows the text, but the box is at least 240 wide.
    EXPECT_EQ(form.width(), std::max(text.right() + 1 + 16, 240));
    // A text shorter than the picture stands beside its middle.
    if (text.height() < 32) {
        // The picture covers rows 16 to 47, so its middle is at 32; the tolerance of 1 covers odd
        // text heights.
        EXPECT_NEAR(text.center().y(), 32, 1);
    } else {
        EXPECT_EQ(text.top(), 16);
    }
}

// "\n" and "\r\n" each count as one break, so the second text has three lines. The 200 letters
// without a space must be broken inside the word to stay within 401 pixels.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxSize,
    testing::Values(SizeCase{"OneShortLine", "Select a sign please.", 1}, SizeCase{"ThreeLines", "a\nb\r\nc", 3},
                    SizeCase{"Wrapped", QString("word ").repeated(60), 0},
                    SizeCase{"UnbrokenWord", QString("x").repeated(200), 0}),
    [](const testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.name); });

TEST(MessageBoxSize, AShortTextGivesASmallBoxAndALongOneATallerBox)
{
    TMessageForm small(mkInformation);
    small.SetText("Upload successful.");
    EXPECT_LT(small.width(), 474);
    EXPECT_LT(small.height(), 120);
    TMessageForm tall(mkError);
    tall.SetText(QString("Can not access the WEB Server. ").repeated(12));
    EXPECT_GT(tall.Label()->height(), 129);
    EXPECT_LE(tall.Label()->width(), 401);
    EXPECT_GT(tall.height(), 189);
}

TEST(MessageBoxSize, AHugeTextStaysOnTheScreen)
{
    TMessageForm form(mkError);
    form.SetText(QString("line\n").repeated(2000));
    ASSERT_NE(form.screen(), nullptr);
    // With 2000 lines the label is cut below the height its text needs, which keeps the box lower
    // than the screen.
    EXPECT_LT(form.height(), form.screen()->availableGeometry().height());
    EXPECT_LT(form.Label()->height(), form.Label()->TextSize(401).height());
}

class MessageBoxEscape : public testing::TestWithParam<int> {};

TEST_P(MessageBoxEscape, EscapeReturnsCancel)
{
    // The key goes to the form itself, since kind 5 has no button that could take it.
    WhenBoxShows([](TMessageForm *form) { QTest::keyClick(form, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessageBox("Text", TMessageKind(GetParam())), mrCancel);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MessageBoxEscape, testing::Values(0, 1, 2, 3, 4, 5));

TEST(MessageBox, EscapeOnAFocusedButtonStillReturnsCancel)
{
    WhenBoxShows([](TMessageForm *form) {
        QPushButton *yes = form->Button(mrYes);
        // The key now reaches the button first; it has to be passed on to the form and must not
        // count as Yes.
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Escape);
    });
    EXPECT_EQ(ShowMessageBox("Save?", mkQuestion), mrCancel);
}

TEST(MessageBox, ASecondBoxWhileOneShowsReturnsCancelWithoutShowing)
{
    int inner = -1;
    WhenBoxShows([&inner](TMessageForm *form) {
        // Called from inside the first box's loop. It returns at once, and the first box is still
        // the active modal window afterwards.
        inner = ShowMessageBox("Second", mkQuestion);
        EXPECT_EQ(QApplication::activeModalWidget(), form);
        form->Button(mrOk)->click();
    });
    EXPECT_EQ(ShowMessageBox("First", mkConfirmation), mrOk);
    EXPECT_EQ(inner, mrCancel);
    // A third box shows and answers normally, so the block on a second box ends when the first
    // closes.
    WhenBoxShows([](TMessageForm *form) { form->Button(mrYes)->click(); });
    EXPECT_EQ(ShowMessageBox("Third", mkQuestion), mrYes);
}

enum class Raiser { ActiveWindow, ModalDialogOfAnInactiveProgram, ExplicitOwner };

void PrintTo(Raiser raiser, std::ostream *os) { *os << int(raiser); }

class MessageBoxOwner : public testing::TestWithParam<Raiser> {};

// A window kept on top hides every window that is not its own; the box is
// made transient for the window that raised it so that it shows above it.
TEST_P(MessageBoxOwner, BelongsToTheWindowThatRaisedIt)
{
    QMainWindow top(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    top.show();
    // Takes the activation away from top in the explicit owner case, so that the owner passed in
    // and the active window differ.
    QWidget elsewhere;
    elsewhere.show();
    QDialog dialog(&top);
    QWindow *owner = nullptr;
    // Starts as non-null, so the null check at the end also proves that the action ran.
    QWidget *parent = &top;
    auto noteOwner = [&owner, &parent] {
        WhenBoxShows([&owner, &parent](TMessageForm *form) {
            // Noted while the box is up, because the form may be gone once ShowMessageBox returns.
            owner = form->windowHandle()->transientParent();
            parent = form->parentWidget();
            form->reject();
        });
    };
    QWindow *expected = nullptr;
    switch (GetParam()) {
    case Raiser::ActiveWindow:
        top.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
        // Queued only after the wait for activation, which processes events and would fire the
        // timer before there is a box.
        noteOwner();
        ShowMessageBox("Select a sign please.", mkWarning);
        expected = top.windowHandle();
        break;
    case Raiser::ModalDialogOfAnInactiveProgram:
        // Runs inside dialog.exec(), so the dialog is the active modal window when the box is
        // raised.
        QTimer::singleShot(0, [&] {
            // With no active window left, the box has to find its owner through the modal dialog.
            QApplication::setActiveWindow(nullptr);
            noteOwner();
            ShowMessageBox("Upload successful.", mkInformation);
            // Ends dialog.exec(), so the test can go on to the comparison.
            dialog.reject();
        });
        dialog.exec();
        expected = dialog.windowHandle();
        break;
    case Raiser::ExplicitOwner:
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        noteOwner();
        ShowMessageBox("File a.configure been packed.", mkInformation, &top);
        expected = top.windowHandle();
        break;
    }
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(owner, expected);
    // Transient only: the box stays the caller's to free.
    EXPECT_EQ(parent, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxOwner,
                         testing::Values(Raiser::ActiveWindow, Raiser::ModalDialogOfAnInactiveProgram,
                                         Raiser::ExplicitOwner));

TEST(MessageBox, LabelKeepsTheTextWithItsAmpersand)
{
    QString shown;
    WhenBoxShows([&shown](TMessageForm *form) {
        // The ampersand must stay in the text and not be taken as the mark of a shortcut key.
        shown = form->Label()->Caption();
        form->reject();
    });
    ShowMessageBox("Save & close?", mkInformation);
    EXPECT_EQ(shown, "Save & close?");
}

TEST(MessageBox, LongTextWrapsInsideTheLabel)
{
    TMessageLabel label;
    label.resize(401, 129);
    // Joins both kinds of wrapping: at the spaces between words, and inside a run of 200 letters
    // that has none.
    label.SetCaption(QString("word ").repeated(60) + QString("x").repeated(200));
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so pixels without text stay transparent
    // and the count below sees just the ink.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int inkRows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                // A row counts once, however many pixels it holds; the break leaves the inner loop
                // alone.
                ++inkRows;
                break;
            }
    // One line of text can't cover this many rows, so the text must have wrapped.
    EXPECT_GT(inkRows, 60);
}

}  // namespace
}  // namespace core
