// The main window's keys with the focus in each pane: the window's
// shortcuts work everywhere, Ctrl+A selects text in a text field instead of
// saving, the play-list editor's popup keys only act inside it, and the play
// list's keys reach its tiles while their scroll box holds the focus.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/manual_clock.h"
#include "dialog_driver.h"
#include "main_form_fixture.h"
#include "model/content_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "workspace/calendar/calendar_form.h"
#include "workspace/calendar/calendar_panel.h"
#include "workspace/file_explorer_form.h"
#include "workspace/panel_key_router.h"
#include "workspace/play_edit_form.h"
#include "workspace/play_list/normal_play_edit_form.h"
#include "workspace/play_list/play_item_edit_panel.h"
#include "workspace/tree/window_select_form.h"

namespace {

using workspacetest::MainFormTest;

class MainFormKeysTest : public MainFormTest {
protected:
    // The window has to be active before any test sets the focus, and the play list is filled only
    // once the startup file gives the tree a window to select.
    void SetUp() override
    {
        MainFormTest::SetUp();
        CreateForm();
        form->OpenStartupFile();
        ShowActive();
        ShowPlayList();
        clock.Advance(100);  // the file explorer shows
    }

    // The first window, with two play items, selected in the tree.
    void ShowPlayList()
    {
        window = files->FileDB().Root()->Content()->GetScript(0)->GetProgram(0)->GetWindow(0);
        // Tops the window up to two plays, so a repeated call on the same window adds nothing.
        while (window->GetPlayCount() < 2)
            window->AddNewPlay();
        form->WindowSelectForm()->SelectWindow(window->Program(), window);
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_NE(form->PlayEditForm(), nullptr);
        editor = qobject_cast<workspace::TNormalPlayEditForm *>(form->PlayEditForm()->Editor());
        ASSERT_NE(editor, nullptr);
    }

    // The panes' focusable places, by name.
    std::vector<std::pair<const char *, QWidget *>> Panes() const
    {
        // The pointers hold only while the current editor lives, so callers fetch the list again
        // after the editor is replaced.
        return {{"tree", form->WindowSelectForm()->Tree()},
                {"calendar", form->CalendarForm()->Panel()},
                {"play list", &editor->Panel()},
                {"play list box", editor->findChild<QScrollArea *>("scl1")},
                {"explorer", form->FileExplorerForm()->Files()}};
    }

    // Asserts that the focus really arrived, since a key sent afterwards goes to whichever widget
    // holds it.
    void Focus(QWidget *widget)
    {
        // A modal window that has just closed may leave none active.
        if (!form->isActiveWindow()) {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    // Declared before scopedClock, which is built from it, so that it is also destroyed after it.
    core::TManualClock clock;
    core::TScopedClock scopedClock{clock};
    model::TWindowItem *window = nullptr;
    workspace::TNormalPlayEditForm *editor = nullptr;
};

// Runs 5 panes times 6 keys, 30 presses in one window, so each round must leave the window fit for
// the next.
TEST_F(MainFormKeysTest, WindowShortcutsWorkWithTheFocusInEveryPane)
{
    struct Key {
        const char *action;
        QKeySequence key;
    };
    const Key keys[] = {{"Act_NewFile", QKeySequence("Ctrl+N")},  {"Act_OpenFile", QKeySequence("Ctrl+O")},
                        {"Act_SaveFile", QKeySequence("Ctrl+S")}, {"Act_SaveAsFile", QKeySequence("Ctrl+A")},
                        {"Act_Help", QKeySequence("F1")},         {"Act_Preview", QKeySequence("F9")}};
    // Only the number of panes is kept across rounds; the widgets themselves are fetched by index
    // each time.
    const size_t paneCount = Panes().size();
    for (size_t p = 0; p < paneCount; ++p) {
        for (const Key &key : keys) {
            // New File replaces the play-list editor: the panes are looked up anew.
            const auto [paneName, pane] = Panes()[p];
            SCOPED_TRACE(std::string(paneName) + " " + key.action);
            ASSERT_NE(pane, nullptr);
            ASSERT_TRUE(pane->isVisible());
            Focus(pane);
            // A new spy for each press starts at zero, so a count of 1 means this key fired its
            // action exactly once.
            QSignalSpy triggered(Act(key.action), &QAction::triggered);
            // Help hands the manual to the desktop, which the sink stands in for.
            workspacetest::UrlSink desktop;
            // The preview is modal, so the step that rejects it has to be in place before the key
            // is sent.
            if (key.key == QKeySequence("F9"))
                workspacetest::WhenShown<QDialog>([](QDialog *preview) { preview->reject(); });
            // The key goes to the top-level window and not to the pane, so it takes the path of a
            // real key press to the focused widget.
            QTest::keySequence(pane->window()->windowHandle(), key.key);
            EXPECT_EQ(triggered.count(), 1);
            EXPECT_EQ(desktop.opened.size(), key.key == QKeySequence("F1") ? 1 : 0);
            // If the action left no play list open, one is shown again, because two of the panes
            // belong to its editor.
            if (!form->PlayEditForm())
                ShowPlayList();
        }
    }
}

// Ctrl+A is also the shortcut of Save As; a focused line edit claims the key for Select All before
// the window's shortcut can fire.
TEST_F(MainFormKeysTest, CtrlASelectsTheTextOfATextField)
{
    auto *field = new QLineEdit("some text", form->statusBar());
    form->statusBar()->addWidget(field);
    field->show();
    Focus(field);
    // Starts without a selection, so the text selected at the end can only come from the key.
    field->deselect();
    QSignalSpy saveAs(Act("Act_SaveAsFile"), &QAction::triggered);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(saveAs.count(), 0);
    EXPECT_EQ(field->selectedText(), "some text");
}

TEST_F(MainFormKeysTest, PlayListPopupKeysActOnlyInsideThePlayListEditor)
{
    QAction *copy = editor->findChild<QAction *>("Copy1");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    // Copy needs a selected play; were it disabled, the zero counts outside the editor would prove
    // nothing.
    editor->Panel().SelectRange(0, 0);
    ASSERT_TRUE(copy->isEnabled());
    for (const auto &[paneName, pane] : Panes()) {
        SCOPED_TRACE(paneName);
        Focus(pane);
        QSignalSpy copied(copy, &QAction::triggered);
        QTest::keySequence(pane->window()->windowHandle(), QKeySequence("Ctrl+C"));
        // The expected count follows from the widget tree: the scroll box is a child of the editor
        // and expects 1, the region tree is not and expects 0.
        const bool inEditor = editor->isAncestorOf(pane);
        EXPECT_EQ(copied.count(), inEditor ? 1 : 0);
    }
}

TEST_F(MainFormKeysTest, PlayListKeysReachTheTilesWhileTheirBoxHoldsTheFocus)
{
    auto *box = editor->findChild<QScrollArea *>("scl1");
    ASSERT_NE(box, nullptr);
    workspace::TPanelKeyRouter *router = form->findChild<workspace::TPanelKeyRouter *>();
    ASSERT_NE(router, nullptr);
    // The router maps the scroll box to the panel inside it and gives null for a widget that
    // belongs to no panel.
    EXPECT_EQ(router->PanelOf(box), &editor->Panel());
    EXPECT_EQ(router->PanelOf(form->WindowSelectForm()->Tree()), nullptr);

    Focus(box);
    // With nothing selected, the first Down takes play 0 and the second moves on to play 1; Delete
    // then removes that one and leaves 1 of 2.
    ASSERT_TRUE(editor->Panel().GetSelectedPlays().empty());
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(editor->Panel().GetSelectedPlays().size(), 1u);
    EXPECT_EQ(editor->Panel().GetSelectedPlays()[0], window->GetPlay(0));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(editor->Panel().GetSelectedPlays()[0], window->GetPlay(1));
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(window->GetPlayCount(), 1);

    // Keys in the tree stay the tree's.
    Focus(form->WindowSelectForm()->Tree());
    QTest::keyClick(form->WindowSelectForm()->Tree(), Qt::Key_Delete);
    // Still 1: the Delete pressed in the tree did not reach the remaining play.
    EXPECT_EQ(window->GetPlayCount(), 1);
}

}  // namespace
