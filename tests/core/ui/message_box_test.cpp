#include "core/ui/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

#include "core/ui/message_form.h"
#include "core/ui/message_label.h"

namespace core {
namespace {

// Runs action on the box once its modal loop is up.
void WhenBoxShows(std::function<void(TMessageForm *)> action)
{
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

void PrintTo(const ButtonCase &c, std::ostream *os) { *os << "kind " << int(c.kind) << " result " << c.pressed; }

class MessageBoxButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(MessageBoxButtons, ReturnsTheResultOfThePressedButton)
{
    const ButtonCase c = GetParam();
    WhenBoxShows([c](TMessageForm *form) {
        QPushButton *button = form->Button(c.pressed);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessageBox("Text", c.kind), c.pressed);
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxButtons,
                         testing::Values(ButtonCase{mkInformation, mrCancel}, ButtonCase{mkConfirmation, mrOk},
                                         ButtonCase{mkConfirmation, mrCancel}, ButtonCase{mkWarning, mrCancel},
                                         ButtonCase{mkError, mrCancel}, ButtonCase{mkQuestion, mrYes},
                                         ButtonCase{mkQuestion, mrNo}, ButtonCase{mkQuestion, mrCancel}));

struct LayoutCase {
    TMessageKind kind;
    std::vector<const char *> captions;
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << "kind " << int(c.kind); }

class MessageBoxLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(MessageBoxLayout, ShowsTheKindsButtonsAndPicture)
{
    TMessageForm form(GetParam().kind);
    EXPECT_EQ(form.windowTitle(), "Message...");
    EXPECT_EQ(form.size(), QSize(474, 189));
    QStringList captions;
    for (QPushButton *button : form.findChildren<QPushButton *>())
        captions << button->text();
    QStringList expected;
    for (const char *caption : GetParam().captions)
        expected << caption;
    std::sort(captions.begin(), captions.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(form.findChild<QLabel *>("imgPicture") != nullptr, GetParam().kind <= mkQuestion);
    EXPECT_EQ(form.Label()->geometry(), QRect(64, 8, 401, 129));
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxLayout,
                         testing::Values(LayoutCase{mkInformation, {"&Close"}},
                                         LayoutCase{mkConfirmation, {"&OK", "&Cancel"}},
                                         LayoutCase{mkWarning, {"&Close"}}, LayoutCase{mkError, {"&Close"}},
                                         LayoutCase{mkQuestion, {"&Yes", "&No", "&Cancel"}},
                                         LayoutCase{TMessageKind(5), {}}));

class MessageBoxEscape : public testing::TestWithParam<int> {};

TEST_P(MessageBoxEscape, EscapeReturnsCancel)
{
    WhenBoxShows([](TMessageForm *form) { QTest::keyClick(form, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessageBox("Text", TMessageKind(GetParam())), mrCancel);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MessageBoxEscape, testing::Values(0, 1, 2, 3, 4, 5));

TEST(MessageBox, EscapeOnAFocusedButtonStillReturnsCancel)
{
    WhenBoxShows([](TMessageForm *form) {
        QPushButton *yes = form->Button(mrYes);
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Escape);
    });
    EXPECT_EQ(ShowMessageBox("Save?", mkQuestion), mrCancel);
}

TEST(MessageBox, ASecondBoxWhileOneShowsReturnsCancelWithoutShowing)
{
    int inner = -1;
    WhenBoxShows([&inner](TMessageForm *form) {
        inner = ShowMessageBox("Second", mkQuestion);
        EXPECT_EQ(QApplication::activeModalWidget(), form);
        form->Button(mrOk)->click();
    });
    EXPECT_EQ(ShowMessageBox("First", mkConfirmation), mrOk);
    EXPECT_EQ(inner, mrCancel);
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
    QWidget elsewhere;
    elsewhere.show();
    QDialog dialog(&top);
    QWindow *owner = nullptr;
    QWidget *parent = &top;
    auto noteOwner = [&owner, &parent] {
        WhenBoxShows([&owner, &parent](TMessageForm *form) {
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
        noteOwner();
        ShowMessageBox("Select a sign please.", mkWarning);
        expected = top.windowHandle();
        break;
    case Raiser::ModalDialogOfAnInactiveProgram:
        QTimer::singleShot(0, [&] {
            QApplication::setActiveWindow(nullptr);
            noteOwner();
            ShowMessageBox("Upload successful.", mkInformation);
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
    label.SetCaption(QString("word ").repeated(60) + QString("x").repeated(200));
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int inkRows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                ++inkRows;
                break;
            }
    EXPECT_GT(inkRows, 60);
}

}  // namespace
}  // namespace core
