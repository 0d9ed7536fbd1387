// The window edit form: its fields edit the model and follow it, its buttons
// and menu follow the selection, its zoom comes from and goes to the
// settings, its keys stay its own, and its template commands report errors
// to the application's handler.
#include "window_edit_fixture.h"
#include "workspace/dialog_driver.h"
#include "workspace/support/workspace_fixture.h"

#include "core/ui/time_edit.h"
#include "model/clipboard_controller.h"
#include "preview/preview_window_form.h"
#include "workspace/templates/window_template.h"
#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_form.h"
#include "workspace/window_editor/window_edit_panel.h"
#include "workspace/window_editor/window_zoom_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace workspacetest {
namespace {

using model::TWindowItem;
using model::TWindowRect;
using workspace::TWindowEditForm;

// Holds the form in a real top-level window over a 1000 by 600 project whose one window, first_,
// covers 500 by 300. The member order matters: top_ owns the form and is declared after project_,
// so it is destroyed first, and the form is gone before the model it points into. The notifier in
// the base class outlives both.
class WindowEditFormTest : public WindowEditTest {
protected:
    WindowEditFormTest()
    {
        first_ = project_.AddWindow(0, 0, 500, 300);
        project_.Program->SetCaption(QStringLiteral("Morning"));
    }

    // The form, created on first use so that a test can set WindowScale
    // first, in a window with a stand-in for the play list beside it.
    TWindowEditForm &Form()
    {
        if (!form_) {
            form_ = new TWindowEditForm(notifier_, nullptr, TestPreviewServices());
            playList_ = new QWidget;
            playList_->setObjectName(QStringLiteral("PlayList"));
            playList_->setFocusPolicy(Qt::StrongFocus);
            playList_->setMinimumHeight(40);
            auto *layout = new QVBoxLayout(&top_);
            // Adding a widget to the layout makes top_ its parent, so top_ deletes both and the
            // bare pointers own nothing.
            layout->addWidget(form_);
            layout->addWidget(playList_);
            // Plays the form's owner: it notes the index picked, or -1 for no window, then hands
            // the selection back through SetItems.
            form_->OnSelect = [this](QObject *sender, model::TProgramItem *program, TWindowItem *window) {
                EXPECT_EQ(sender, form_);
                picks_ << (window ? program->IndexOfWindow(window) : -1);
                form_->SetItems(project_.Region(), program, window);
            };
            top_.resize(900, 600);
            top_.show();
        }
        return *form_;
    }
    // Looks in Form(), so the first Get in a test already creates the form; set WindowScale before
    // it.
    template <class Control>
    Control *Get(const char *name)
    {
        return Child<Control>(&Form(), name);
    }
    void Select(TWindowItem *window) { Form().SetItems(project_.Region(), project_.Program, window); }
    QColor Base(QWidget *field) const { return field->palette().color(QPalette::Base); }
    QColor ButtonFace(QWidget *field) const { return field->style()->standardPalette().color(QPalette::Button); }
    static inline const QColor ErrorColor{255, 163, 177};

    TLayoutProject project_;
    FakeItemDialogs dialogs_;
    TWindowItem *first_ = nullptr;
    QWidget top_;
    TWindowEditForm *form_ = nullptr;
    QWidget *playList_ = nullptr;
    QList<int> picks_;
};

// Form() is created here by the first Get and SetItems is not called, so the form has neither a
// program nor a window.
TEST_F(WindowEditFormTest, WithNothingSelectedOnlyTheScrollBoxIsUsable)
{
    for (const char *name : {"edt1_1", "edt1_3", "edt2_1", "edt2_2", "edt2_3", "edt2_4"}) {
        auto *edit = Get<QLineEdit>(name);
        EXPECT_FALSE(edit->isEnabled()) << name;
        // The time field has an input mask, and text() of a masked field with no digits still
        // returns its separators.
        EXPECT_TRUE(edit->text().isEmpty() || edit->text() == "::") << name;
        EXPECT_EQ(Base(edit), ButtonFace(edit)) << name;
    }
    EXPECT_FALSE(Get<QSpinBox>("edt1_2")->isEnabled());
    EXPECT_EQ(Get<QSpinBox>("edt1_2")->value(), 1);
    for (const char *name : {"rdo1_1", "rdo1_2"}) {
        EXPECT_FALSE(Get<QRadioButton>(name)->isEnabled()) << name;
        EXPECT_FALSE(Get<QRadioButton>(name)->isChecked()) << name;
    }
    for (const char *name : {"chk2_1", "chk2_2"})
        EXPECT_FALSE(Get<QCheckBox>(name)->isEnabled()) << name;
    EXPECT_FALSE(Get<QPushButton>("btn1_1")->isEnabled());
    for (const char *name : {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9", "btn10"})
        EXPECT_FALSE(Get<QToolButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(Form().ScrollBox()->isEnabled());
    EXPECT_EQ(Form().windowTitle(), "Edit Window...");
    EXPECT_EQ(Get<QToolButton>("btn3")->toolTip(), "Move Widow Up");
}

// The buttons need something to act on: tiling asks for two windows, and moving for a neighbour on
// that side. The menu keeps its tile items enabled even for one window.
TEST_F(WindowEditFormTest, AProgramOfOneWindowCannotBeTiledFromTheButtonsButFromTheMenu)
{
    Select(first_);
    EXPECT_FALSE(Get<QToolButton>("btn6")->isEnabled());
    EXPECT_FALSE(Get<QToolButton>("btn7")->isEnabled());
    EXPECT_FALSE(Get<QToolButton>("btn3")->isEnabled());
    EXPECT_FALSE(Get<QToolButton>("btn4")->isEnabled());
    for (const char *name : {"btn1", "btn2", "btn5", "btn8", "btn9", "btn10"})
        EXPECT_TRUE(Get<QToolButton>(name)->isEnabled()) << name;
    QMenu *menu = Form().PopupMenu();
    menu->popup(QPoint(10, 10));
    auto item = [&](const char *name) { return Child<QAction>(menu, name); };
    EXPECT_TRUE(item("TileHorizontalItem")->isEnabled());
    EXPECT_TRUE(item("TileVerticalItem")->isEnabled());
    EXPECT_FALSE(item("MoveWindowUpItem")->isEnabled());
    EXPECT_EQ(item("MoveWindowUpItem")->text(), "Move Window Up");
    EXPECT_TRUE(item("CutItem")->isEnabled());
    // The menu stays open through both clipboard writes, so PasteItem has to follow the clipboard
    // and not just the moment of opening. Plain text leaves it disabled, a copied window enables
    // it.
    model::TClipboardController::WriteToClipboard(QStringLiteral("text/plain"), "x");
    EXPECT_FALSE(item("PasteItem")->isEnabled());
    model::TClipboardController::CopyWindow(*first_);
    EXPECT_TRUE(item("PasteItem")->isEnabled());
    menu->hide();

    // A second window: tiling and moving from the buttons.
    EXPECT_NE(Form().NewWindow(), nullptr);
    EXPECT_TRUE(Get<QToolButton>("btn6")->isEnabled());
    EXPECT_TRUE(Get<QToolButton>("btn3")->isEnabled());
    // Moving up raises the index: first_ goes from 0 to 1, the last place of two, so btn3 goes off
    // and btn4 comes on.
    QTest::mouseClick(Get<QToolButton>("btn3"), Qt::LeftButton);
    EXPECT_EQ(project_.Program->IndexOfWindow(first_), 1);
    EXPECT_FALSE(Get<QToolButton>("btn3")->isEnabled());
    EXPECT_TRUE(Get<QToolButton>("btn4")->isEnabled());
    // btn6 shares out the width of 1000, so index 1 gets the right half from 500; btn7 then shares
    // out the height of 600, and index 1 gets the lower half from 300.
    QTest::mouseClick(Get<QToolButton>("btn6"), Qt::LeftButton);
    EXPECT_EQ(first_->Rect(), (TWindowRect{500, 0, 1000, 600}));
    QTest::mouseClick(Get<QToolButton>("btn7"), Qt::LeftButton);
    EXPECT_EQ(first_->Rect(), (TWindowRect{0, 300, 1000, 600}));
    QTest::mouseClick(Get<QToolButton>("btn5"), Qt::LeftButton);
    EXPECT_EQ(first_->Rect(), (TWindowRect{0, 0, 1000, 600}));
    QTest::mouseClick(Get<QToolButton>("btn2"), Qt::LeftButton);
    EXPECT_EQ(project_.Program->GetWindowCount(), 1);
}

TEST_F(WindowEditFormTest, ProgramFieldsEditTheModelAndFollowIt)
{
    project_.Program->SetRepeatTimes(9000);
    Select(nullptr);
    EXPECT_EQ(Get<QLineEdit>("edt1_1")->text(), "Morning");
    EXPECT_TRUE(Get<QRadioButton>("rdo1_1")->isChecked());
    EXPECT_TRUE(Get<QSpinBox>("edt1_2")->isEnabled());
    EXPECT_FALSE(Get<QLineEdit>("edt1_3")->isEnabled());
    // No play time was set, so this is the program's default of half an hour, shown even while the
    // field is disabled.
    EXPECT_EQ(Get<QLineEdit>("edt1_3")->text(), "00:30:00");
    EXPECT_EQ(Base(Get<QLineEdit>("edt1_1")), Get<QLineEdit>("edt1_1")->style()->standardPalette().color(QPalette::Base));
    // Filling the fields wrote nothing back, though the count is beyond the up-down.
    EXPECT_EQ(project_.Program->RepeatTimes(), 9000);

    // The name shows its start; typing goes where the cursor is put.
    EXPECT_EQ(Get<QLineEdit>("edt1_1")->cursorPosition(), 0);
    Get<QLineEdit>("edt1_1")->end(false);
    QTest::keyClicks(Get<QLineEdit>("edt1_1"), " news");
    EXPECT_EQ(project_.Program->Caption(), "Morning news");
    Get<QSpinBox>("edt1_2")->setValue(7);
    EXPECT_EQ(project_.Program->RepeatTimes(), 7);
    // Type 1 plays for a set time and type 0 a number of times, so each choice enables its own
    // field and disables the other.
    QTest::mouseClick(Get<QRadioButton>("rdo1_2"), Qt::LeftButton);
    EXPECT_EQ(project_.Program->PlayTimeType(), 1);
    EXPECT_TRUE(Get<QLineEdit>("edt1_3")->isEnabled());
    EXPECT_FALSE(Get<QSpinBox>("edt1_2")->isEnabled());
    // 2 * 60 + 30 = 150 seconds.
    Get<QLineEdit>("edt1_3")->setText("00:02:30");
    EXPECT_EQ(project_.Program->PlayTime(), 150);
    // A time being typed is no time: the play time stays.
    Get<QLineEdit>("edt1_3")->setText("");
    EXPECT_EQ(project_.Program->PlayTime(), 150);
    EXPECT_TRUE(errors_.messages.isEmpty());

    project_.Program->SetCaption(QStringLiteral("Evening"));
    // 3725 = 3600 + 2 * 60 + 5, shown as 01:02:05. The field keeps showing it although the type
    // then goes back to 0 and disables it.
    project_.Program->SetPlayTime(3725);
    project_.Program->SetPlayTimeType(0);
    EXPECT_EQ(Get<QLineEdit>("edt1_1")->text(), "Evening");
    EXPECT_EQ(Get<QLineEdit>("edt1_3")->text(), "01:02:05");
    EXPECT_TRUE(Get<QRadioButton>("rdo1_1")->isChecked());
    EXPECT_FALSE(Get<QLineEdit>("edt1_3")->isEnabled());
}

// The four number fields hold left, top, width and height, while TWindowRect holds four edges.
TEST_F(WindowEditFormTest, WindowFieldsEditTheModelAndFollowIt)
{
    Select(first_);
    EXPECT_EQ(Get<QLineEdit>("edt2_1")->text(), "0");
    EXPECT_EQ(Get<QLineEdit>("edt2_3")->text(), "500");
    EXPECT_EQ(Get<QLineEdit>("edt2_4")->text(), "300");
    // Left moves the window without resizing it: the width of 500 is kept, so the right edge
    // becomes 530.
    Get<QLineEdit>("edt2_1")->setText("30");
    EXPECT_EQ(first_->Rect(), (TWindowRect{30, 0, 530, 300}));
    Get<QLineEdit>("edt2_4")->setText("2000");
    // Not limited to the screen.
    EXPECT_EQ(first_->Rect(), (TWindowRect{30, 0, 530, 2000}));
    QTest::mouseClick(Get<QCheckBox>("chk2_1"), Qt::LeftButton);
    EXPECT_TRUE(first_->IsMainWindow());
    QTest::mouseClick(Get<QCheckBox>("chk2_2"), Qt::LeftButton);
    EXPECT_TRUE(first_->Transparent());

    // A letter after the digits: the window stays and the field is marked;
    // Enter reports the conversion error.
    QTest::keyClick(Get<QLineEdit>("edt2_1"), Qt::Key_A);
    EXPECT_TRUE(errors_.messages.isEmpty());
    EXPECT_EQ(first_->Rect(), (TWindowRect{30, 0, 530, 2000}));
    EXPECT_EQ(Base(Get<QLineEdit>("edt2_1")), ErrorColor);
    QTest::keyClick(Get<QLineEdit>("edt2_1"), Qt::Key_Return);
    EXPECT_EQ(errors_.messages, QStringList({"'30a' is not a valid integer value"}));
    EXPECT_EQ(first_->Rect(), (TWindowRect{30, 0, 530, 2000}));

    // Width is 3 - 1 = 2 and height 4 - 2 = 2. The refill also takes away the error mark, which
    // the last check of this test compares.
    first_->SetRect(TWindowRect{1, 2, 3, 4});
    first_->SetMainWindow(false);
    EXPECT_EQ(Get<QLineEdit>("edt2_1")->text(), "1");
    EXPECT_EQ(Get<QLineEdit>("edt2_2")->text(), "2");
    EXPECT_EQ(Get<QLineEdit>("edt2_3")->text(), "2");
    EXPECT_EQ(Get<QLineEdit>("edt2_4")->text(), "2");
    EXPECT_FALSE(Get<QCheckBox>("chk2_1")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("chk2_2")->isChecked());
    EXPECT_EQ(Base(Get<QLineEdit>("edt2_1")), Base(Get<QLineEdit>("edt2_2")));
}

struct BoxCase {
    const char *typed;  // into the emptied Width field
    int width;          // the window's width after the keys
    bool number;        // whether the text is one
};

TEST_F(WindowEditFormTest, PositionAndSizeApplyOnlyWhileTheFieldsHoldNumbers)
{
    // Each key is applied as it is typed, so 12ab passes 1 and 12 and then stays at 12, the last
    // number it held. For the same reason -20 goes through -2, and negative widths are accepted.
    const BoxCase cases[] = {{"", 500, false}, {"-", 500, false}, {"12ab", 12, false},
                             {"7", 7, true},    {"-20", -20, true}, {"1000", 1000, true}};
    Select(first_);
    QLineEdit *width = Get<QLineEdit>("edt2_3");
    for (const BoxCase &c : cases) {
        first_->SetRect(TWindowRect{0, 0, 500, 300});
        errors_.messages.clear();
        width->selectAll();
        // Typing an empty text sends no keys, so the field is emptied by Backspace and not by
        // typing over the selection.
        QTest::keyClick(width, Qt::Key_Backspace);
        QTest::keyClicks(width, c.typed);
        EXPECT_TRUE(errors_.messages.isEmpty()) << c.typed;
        EXPECT_EQ(first_->Rect(), (TWindowRect{0, 0, c.width, 300})) << c.typed;
        EXPECT_EQ(Base(width) == ErrorColor, !c.number) << c.typed;
        // Typing only marks the field; Enter is what raises the error, with the text as typed.
        QTest::keyClick(width, Qt::Key_Return);
        const QStringList reported =
            c.number ? QStringList{} : QStringList{QString("'%1' is not a valid integer value").arg(c.typed)};
        EXPECT_EQ(errors_.messages, reported) << c.typed;
    }

    // While Width holds no number, Left does not move the window either.
    first_->SetRect(TWindowRect{0, 0, 500, 300});
    width->selectAll();
    QTest::keyClicks(width, "12ab");
    EXPECT_EQ(first_->Rect(), (TWindowRect{0, 0, 12, 300}));
    Get<QLineEdit>("edt2_1")->end(false);
    // Left now reads 05, a number, but the fields are applied together and Width still holds 12ab.
    QTest::keyClicks(Get<QLineEdit>("edt2_1"), "5");
    EXPECT_EQ(first_->Rect(), (TWindowRect{0, 0, 12, 300}));
    // The first Backspace leaves 12a, the second 12. With all fields valid again the waiting Left
    // is applied too: left 5, right 5 + 12 = 17.
    QTest::keyClick(width, Qt::Key_Backspace);
    QTest::keyClick(width, Qt::Key_Backspace);
    EXPECT_EQ(first_->Rect(), (TWindowRect{5, 0, 17, 300}));
    EXPECT_EQ(Base(width), Base(Get<QLineEdit>("edt2_1")));

    // Leaving a field with no number in it reports the error as Enter does.
    QApplication::setActiveWindow(&top_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top_));
    errors_.messages.clear();
    width->setFocus();
    QTest::keyClicks(width, "x");
    Get<QLineEdit>("edt2_4")->setFocus();
    EXPECT_EQ(errors_.messages, QStringList({"'12x' is not a valid integer value"}));
    EXPECT_EQ(first_->Rect(), (TWindowRect{5, 0, 17, 300}));
}

struct PlayTimeCase {
    int stored;
    const char *shown;
};

TEST_F(WindowEditFormTest, PlayTimesShowInFullAndOnlyTypedTimesAreStored)
{
    // The values sit around the point where hours need a third digit: 359999 is one second short
    // of 100 hours, and 360040 is 100 hours and 40 seconds.
    const PlayTimeCase cases[] = {{0, "00:00:00"},         {59, "00:00:59"},          {359999, "99:59:59"},
                                  {360000, "100:00:00"},   {360040, "100:00:40"},    {3600000 - 1, "999:59:59"}};
    project_.Program->SetPlayTimeType(1);
    Select(nullptr);
    auto *time = Get<core::TTimeEdit>("edt1_3");
    QLineEdit *name = Get<QLineEdit>("edt1_1");
    for (const PlayTimeCase &c : cases) {
        project_.Program->SetPlayTime(c.stored);
        EXPECT_EQ(time->displayText(), c.shown) << c.stored;
        // Editing another field writes the shown time back unchanged.
        name->end(false);
        QTest::keyClicks(name, "!");
        EXPECT_EQ(project_.Program->Caption(), "Morning!");
        EXPECT_EQ(project_.Program->PlayTime(), c.stored) << c.stored;
        QTest::keyClick(name, Qt::Key_Backspace);
    }

    // One digit typed over a long time stores the time shown.
    project_.Program->SetPlayTime(360040);
    // In a masked field a typed digit replaces the one at the cursor: 100:00:40 becomes 200:00:40,
    // and 200 * 3600 + 40 = 720040.
    time->setCursorPosition(0);
    QTest::keyClick(time, Qt::Key_2);
    EXPECT_EQ(time->displayText(), "200:00:40");
    EXPECT_EQ(project_.Program->PlayTime(), 720040);

    // A time typed over the selection is stored once its last place is typed.
    project_.Program->SetPlayTime(1800);
    time->selectAll();
    // Five of the six places are filled. displayText() shows the open one as _, which text() would
    // drop.
    QTest::keyClicks(time, "00000");
    EXPECT_EQ(time->displayText(), "00:00:0_");
    EXPECT_EQ(project_.Program->PlayTime(), 1800);
    QTest::keyClick(time, Qt::Key_4);
    EXPECT_EQ(project_.Program->PlayTime(), 4);

    // 99:99:99 is a time of more than a hundred hours: the digits typed stay
    // under the cursor, and the program shows it in full when selected again.
    time->setCursorPosition(0);
    // 99 * 3600 + 99 * 60 + 99 = 362439, which is also 100 * 3600 + 40 * 60 + 39.
    QTest::keyClicks(time, "999999");
    EXPECT_EQ(time->displayText(), "99:99:99");
    EXPECT_EQ(project_.Program->PlayTime(), 362439);
    // Letting go of the program first makes the next Select a change, so the field is filled
    // afresh from the model.
    Form().SetItems(project_.Region(), nullptr, nullptr);
    Select(nullptr);
    EXPECT_EQ(time->displayText(), "100:40:39");
    EXPECT_EQ(project_.Program->PlayTime(), 362439);
    EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(WindowEditFormTest, ALongProgramNameShowsItsStart)
{
    project_.Program->SetCaption(QStringLiteral("Default Program of the lobby screens"));
    Select(nullptr);
    // QLineEdit::setText puts the cursor at the end and scrolls a long text there, so the form has
    // to move it back to 0.
    EXPECT_EQ(Get<QLineEdit>("edt1_1")->cursorPosition(), 0);
    project_.Program->SetCaption(QStringLiteral("Another long name for the same program"));
    EXPECT_EQ(Get<QLineEdit>("edt1_1")->cursorPosition(), 0);
}

TEST_F(WindowEditFormTest, DetailOpensTheProgramDialog)
{
    // Runs in place of the dialog during the click below, so it has to be set first.
    dialogs_.editProgram = [](model::TProgramItem *program) { program->SetCaption(QStringLiteral("Renamed")); };
    Select(nullptr);
    QTest::mouseClick(Get<QPushButton>("btn1_1"), Qt::LeftButton);
    EXPECT_EQ(dialogs_.calls, QStringList({"program:WindowEditForm"}));
    EXPECT_EQ(Get<QLineEdit>("edt1_1")->text(), "Renamed");
}

// A stored percentage, the slider position it gives and the percentage then in use.
struct ScaleCase {
    int stored;
    int position;
    int zoom;
};

TEST_F(WindowEditFormTest, ZoomStartsFromTheSettingAndStoresEachChoice)
{
    // 33 is no step of the slider. It is not rounded to a near step but falls back to 100 at
    // position 4, and that is written to the setting.
    const ScaleCase cases[] = {{20, 0, 20}, {33, 4, 100}, {60, 2, 60}, {150, 5, 150}, {400, 8, 400}};
    for (const ScaleCase &c : cases) {
        settings_->WindowScale = c.stored;
        // A form of its own for each case, as the setting is read when a form is made.
        TWindowEditForm form(notifier_, nullptr, TestPreviewServices());
        EXPECT_EQ(form.ZoomPanel()->TrackBar()->value(), c.position) << c.stored;
        EXPECT_EQ(form.Panel()->Zoom(), c.zoom) << c.stored;
        EXPECT_EQ(settings_->WindowScale, c.zoom) << c.stored;
    }
    settings_->WindowScale = 100;
    AddPlay(first_, QStringLiteral("p"));
    Select(first_);
    Form().UpdatePreview(first_, {first_->GetPlay(0)});
    ASSERT_NE(Form().Panel()->Preview(), nullptr);
    Form().ZoomPanel()->TrackBar()->setValue(6);
    EXPECT_EQ(Form().Panel()->Zoom(), 200);
    EXPECT_EQ(settings_->WindowScale, 200);
    // 1000 * 2 and 600 * 2, with 5 pixels more each way.
    EXPECT_EQ(Form().Panel()->size(), QSize(2005, 1205));
    EXPECT_EQ(Form().Panel()->Preview(), nullptr);
}

TEST_F(WindowEditFormTest, ZoomPopupOpensAtItsButtonAndHidesOnceTheMouseLeavesIt)
{
    Select(nullptr);
    workspace::TWindowZoomPanel *popup = Form().ZoomPanel();
    auto *button = Get<QToolButton>("btn10");
    // The popup opens over its button, so the cursor has to be there already, or the popup would
    // find the mouse outside and hide at its first check.
    QCursor::setPos(button->mapToGlobal(QPoint(2, 2)));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->pos(), button->mapTo(&Form(), QPoint(0, 0)));
    popup->TrackBar()->setValue(3);
    // The popup looks for the mouse by the suite's clock, so it does not react until that is
    // advanced. This first check, with the mouse inside, has to leave it open.
    clock_.Advance(20);
    EXPECT_EQ(Child<QLabel>(popup, "lbl2")->text(), "80%");
    EXPECT_TRUE(popup->isVisible());
    QCursor::setPos(popup->mapToGlobal(QPoint(popup->width() + 2, 5)));
    clock_.Advance(20);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(settings_->WindowScale, 80);
}

TEST_F(WindowEditFormTest, KeysActInsideTheEditorOnlyBesideAViewWithTheSameKeys)
{
    Select(first_);
    // The play list's own Delete, as the main window has it.
    int playListDeletes = 0;
    auto *playListDelete = new QAction(playList_);
    playListDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    // Works only while the play list or a child of it has the focus. If the form's own Delete
    // reached this far, Qt would find two matches for the key and trigger neither.
    playListDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    playList_->addAction(playListDelete);
    QObject::connect(playListDelete, &QAction::triggered, [&] { ++playListDeletes; });
    QApplication::setActiveWindow(&top_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top_));

    Form().Panel()->setFocus();
    QTest::keyClick(Form().Panel(), Qt::Key_Right);
    EXPECT_EQ(first_->Rect(), (TWindowRect{1, 0, 501, 300}));
    QTest::keyClick(Form().Panel(), Qt::Key_Insert);
    EXPECT_EQ(project_.Program->GetWindowCount(), 2);
    QTest::keyClick(Form().Panel(), Qt::Key_Delete);
    EXPECT_EQ(project_.Program->GetWindowCount(), 1);
    EXPECT_EQ(playListDeletes, 0);
    // From the scroll box, after a click on its empty part, too.
    QTest::mouseClick(Form().ScrollBox()->viewport(), Qt::LeftButton, {}, QPoint(1100, 700) / 2 + QPoint(300, 200));
    EXPECT_EQ(picks_.last(), -1);
    QTest::keyClick(Form().ScrollBox(), Qt::Key_Insert);
    EXPECT_EQ(project_.Program->GetWindowCount(), 2);

    playList_->setFocus();
    QTest::keyClick(playList_, Qt::Key_Delete);
    EXPECT_EQ(playListDeletes, 1);
    // The play list has no Insert, so a form shortcut that reached too far would add a window
    // here.
    QTest::keyClick(playList_, Qt::Key_Insert);
    EXPECT_EQ(project_.Program->GetWindowCount(), 2);
}

TEST_F(WindowEditFormTest, SelectionChangesCloseThePreviewAndADeletedWindowIsLetGo)
{
    TWindowItem *second = project_.AddWindow(500, 0, 1000, 300);
    AddPlay(first_, QStringLiteral("p"));
    Select(first_);
    Form().UpdatePreview(first_, {first_->GetPlay(0)});
    ASSERT_NE(Form().Panel()->Preview(), nullptr);
    EXPECT_EQ(PlayJournal(), QStringList({"play p"}));
    // Selecting the same window again still closes the preview.
    Select(first_);
    EXPECT_EQ(Form().Panel()->Preview(), nullptr);
    // A preview is opened again so that the deletion has one to close. first_ dangles after it and
    // is not used again.
    Form().UpdatePreview(first_, {first_->GetPlay(0)});
    // Deleted from elsewhere (the project tree's Delete Window).
    project_.Program->DeleteWindow(0);
    EXPECT_EQ(Form().Window(), nullptr);
    EXPECT_EQ(Form().Panel()->SelectedWindow(), nullptr);
    EXPECT_EQ(Form().Panel()->Preview(), nullptr);
    EXPECT_FALSE(Get<QLineEdit>("edt2_1")->isEnabled());
    EXPECT_FALSE(Get<QToolButton>("btn2")->isEnabled());
    Select(second);
    EXPECT_EQ(Get<QLineEdit>("edt2_1")->text(), "500");
    second->SetRect({510, 0, 1000, 300});
    EXPECT_EQ(Get<QLineEdit>("edt2_1")->text(), "510");
}

TEST_F(WindowEditFormTest, TwoEditorsFollowingOneWindowBothShowItsChanges)
{
    Select(first_);
    auto other = std::make_unique<TWindowEditForm>(notifier_, nullptr, TestPreviewServices());
    other->SetItems(project_.Region(), project_.Program, first_);
    first_->SetRect({40, 0, 500, 300});
    project_.Program->SetCaption(QStringLiteral("Evening"));
    for (TWindowEditForm *form : {&Form(), other.get()}) {
        EXPECT_EQ(Child<QLineEdit>(form, "edt2_1")->text(), "40");
        EXPECT_EQ(Child<QLineEdit>(form, "edt1_1")->text(), "Evening");
        // Each form is measured at its own zoom; at 50 percent, 40 becomes 20.
        EXPECT_EQ(form->Panel()->DrawItem(0)->Bounds().left(), form->Panel()->Zoom() * 40 / 100);
    }
    // The editor that goes is called no more; the other still follows.
    other.reset();
    first_->SetRect({60, 0, 500, 300});
    EXPECT_EQ(Get<QLineEdit>("edt2_1")->text(), "60");
}

TEST_F(WindowEditFormTest, PanelPicksAndDropsReachTheOwner)
{
    Select(nullptr);
    QStringList dropped;
    Form().OnDropFiles = [&](QObject *sender, const QStringList &files) {
        // The form passes the panel's drop on under its own name, so the owner sees the form as
        // sender.
        EXPECT_EQ(sender, form_);
        dropped = files;
    };
    QTest::mouseClick(Form().Panel(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(picks_, QList<int>({0}));
    EXPECT_EQ(Form().Window(), first_);
    Form().Panel()->OnDropFiles(Form().Panel(), {"/a.jpg"});
    EXPECT_EQ(dropped, QStringList({"/a.jpg"}));
}

TEST_F(WindowEditFormTest, WheelScrollsDownOrSidewaysByOneLine)
{
    // At 200 percent the panel is larger than the 900 by 600 window, so the bars have a range to
    // scroll.
    settings_->WindowScale = 200;
    Select(nullptr);
    QScrollArea *box = Form().ScrollBox();
    QScrollBar *vertical = box->verticalScrollBar();
    QScrollBar *horizontal = box->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    // The delta is on the vertical axis in each call; 120 is one notch and a negative value turns
    // down. Only the modifier makes it sideways.
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(20, 20), box->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(wheel(-120, Qt::NoModifier));
    // One notch is one single step, not the several lines Qt scrolls by default.
    EXPECT_EQ(vertical->value(), vertical->singleStep());
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(vertical->value(), 0);
    wheel(-120, Qt::ShiftModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(horizontal->value(), 2 * horizontal->singleStep());
    EXPECT_EQ(vertical->value(), 0);
}

class WindowEditFormTemplateTest : public WindowEditFormTest {
protected:
    // Call it before the click: the file dialog blocks until it is closed, so its answer has to be
    // waiting. accept() is protected in QFileDialog, hence the cast to QDialog, where it is
    // public.
    void Choose(const QString &file)
    {
        WhenShown<QFileDialog>([file](QFileDialog *dialog) {
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        });
    }
    QTemporaryDir folder_;
};

TEST_F(WindowEditFormTemplateTest, TemplatesGoOutAndInThroughTheDialogsAndErrorsReachTheHandler)
{
    // Filter type 5 marks the second window, so the last checks can tell that it came back from
    // the file.
    project_.AddWindow(100, 100, 200, 200)->SetFilterType(5);
    Select(first_);
    const QString file = folder_.filePath(QStringLiteral("layout.tpl"));
    Choose(file);
    QTest::mouseClick(Get<QToolButton>("btn9"), Qt::LeftButton);
    workspace::TWindowTemplate saved;
    saved.LoadFromFile(file);
    EXPECT_EQ(saved.GetCount(), 2);

    const QString bad = folder_.filePath(QStringLiteral("bad.tpl"));
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Well-formed XML, but not a window template.
    out.write("<?xml version=\"1.0\"?><window/>");
    out.close();
    // This size differs from the saved one: it has to survive the failed load and be replaced by
    // the good one.
    first_->SetRect(TWindowRect{0, 0, 10, 10});
    Choose(bad);
    QTest::mouseClick(Get<QToolButton>("btn8"), Qt::LeftButton);
    EXPECT_EQ(errors_.messages, QStringList({"Xml file format not correct."}));
    EXPECT_EQ(first_->Rect(), (TWindowRect{0, 0, 10, 10}));
    EXPECT_EQ(project_.Program->GetWindowCount(), 2);

    // With one window left, loading has to add the second and give first_ its old size in place;
    // the first_ pointer stays valid.
    project_.Program->DeleteWindow(1);
    Choose(file);
    QTest::mouseClick(Get<QToolButton>("btn8"), Qt::LeftButton);
    ASSERT_EQ(project_.Program->GetWindowCount(), 2);
    EXPECT_EQ(first_->Rect(), (TWindowRect{0, 0, 500, 300}));
    EXPECT_EQ(project_.Program->GetWindow(1)->FilterType(), 5);
    EXPECT_TRUE(Get<QToolButton>("btn6")->isEnabled());
}

TEST_F(WindowEditFormTest, LooksLikeAWindowEditor)
{
    // At 40 percent the 1000 by 600 screen takes only 400 by 240 of the picture.
    settings_->WindowScale = 40;
    project_.AddWindow(500, 0, 1000, 300)->SetMainWindow(true);
    project_.AddWindow(0, 300, 1000, 600);
    Select(first_);
    const QImage picture = top_.grab().toImage();
    SaveGrab(picture, QStringLiteral("window_edit_form"));
    EXPECT_EQ(Get<QGroupBox>("gbx1")->title(), "Program:");
    EXPECT_EQ(Get<QGroupBox>("gbx2")->title(), "Window:");
    EXPECT_EQ(Get<QCheckBox>("chk2_2")->text(), "Transparent (key out black)");
    // In Qt's masks 9 is a required digit and 0 an optional one, so only the first place of the
    // hours may stay empty.
    EXPECT_EQ(Get<QLineEdit>("edt1_3")->inputMask(), "09:99:99;_");
}

}  // namespace
}  // namespace workspacetest
