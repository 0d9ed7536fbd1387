// The normal play-list editor and the host: the kind menu by the window's
// filter, adding files with their messages, drops from the file explorer
// and from another program, tile drags, the media list out and back in,
// the scoped shortcuts, and the swap to the spot editor.
#include "workspace/play_list/normal_play_edit_form.h"

#include "core/ui/file_open_utility_dialogs.h"
#include "model/clipboard_controller.h"
#include "support/test_files.h"
#include "support/test_folders.h"
#include "workspace/play_edit_form.h"
#include "workspace/play_list/media_list.h"
#include "workspace/spots/spot_play_edit_form.h"
#include "workspace/support/play_list_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace workspace {
namespace {

using model::TPlayItemType;

// The editor isn't made in SetUp. Each test first fills the window or sets its filter and then
// calls MakeEditor(), so the editor starts from that state.
class EditorTest : public workspacetest::PlayListFixture {
protected:
    std::unique_ptr<TNormalPlayEditForm> MakeEditor()
    {
        auto editor = std::make_unique<TNormalPlayEditForm>(nullptr, Window(), nullptr, Services());
        editor->resize(700, 400);
        return editor;
    }

    // Writes a real file, as several tests need one on disk, and notes it for removal in TearDown.
    // The single byte isn't a valid picture or video; the tests go by the name's ending.
    QString MakeFile(const QString &name)
    {
        const QString path = TempPath(name);
        testsupport::WriteFile(path, "x");
        files_ << path;
        return path;
    }

    void TearDown() override
    {
        for (const QString &file : files_)
            QFile::remove(file);
        PlayListFixture::TearDown();
    }

    // The caller owns the result, which has no parent; the tests here put it into a unique_ptr.
    static QMimeData *Urls(const QStringList &files)
    {
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data->setUrls(urls);
        return data;
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < const_cast<EditorTest *>(this)->Window().GetPlayCount(); ++i)
            captions << const_cast<EditorTest *>(this)->Window().GetPlay(i)->Caption();
        return captions;
    }

    // Files to remove after the test. A test that has a file written by other means adds its path
    // itself.
    QStringList files_;
};

// Keeps the menu's order, so a test can compare the whole list and notice an extra entry as well
// as a lacking one.
QStringList EnabledKinds(QMenu &menu)
{
    QStringList texts;
    for (QAction *action : menu.actions())
        if (action->isEnabled())
            texts << action->text();
    return texts;
}

// With no bit set, the five entries left are those that don't depend on the window's filter.
TEST_F(EditorTest, AWindowThatAllowsNoKindOffersOnlyTheAlwaysKinds)
{
    Window().SetFilterType(0);
    auto editor = MakeEditor();
    EXPECT_EQ(EnabledKinds(editor->KindMenu()),
              QStringList({"&Pixel Text...", "M&ulti Line Text File...", "&Noise...", "External &Program...", "PIS..."}));
}

TEST_F(EditorTest, TheFilterBitsEnableTheirKinds)
{
    // Bit 1 turns on the video file entry and bit 27 the weather entry. With the five entries that
    // need no bit this makes seven, so no other kind may come on.
    Window().SetFilterType((1 << 1) | (1 << 27));
    auto editor = MakeEditor();
    const QStringList kinds = EnabledKinds(editor->KindMenu());
    EXPECT_TRUE(kinds.contains("&Video File..."));
    EXPECT_TRUE(kinds.contains("Weat&her..."));
    EXPECT_FALSE(kinds.contains("&Clock..."));
    EXPECT_EQ(kinds.size(), 7);
}

TEST_F(EditorTest, TheFileDialogsVideoFilterTakesItsPatternsFromAfterTheBar)
{
    auto editor = MakeEditor();
    const QStringList filters = core::TFileOpenUtilityDialogs::NameFilters(editor->OpenFilter());
    ASSERT_EQ(filters.size(), 7);
    EXPECT_EQ(filters[1], "Video Files (*.avi *.mpg *.mpeg *.wmv *.rmvb *.vob *.mkv *.mp4 *.m4v *.mov)");
    // The first entry has to take in this video pattern as well, or such files would be hidden
    // until the user changes the filter.
    EXPECT_TRUE(filters[0].contains("*.m4v"));
}

// The pdf in the middle is skipped with one message and the avi after it is still added. A drop
// from another program, tested next, stops there instead. The captions are the file names without
// their endings, and both new items end up selected.
TEST_F(EditorTest, ChosenFilesWarnOnceForAnUnsupportedOneAndAddTheOthers)
{
    auto editor = MakeEditor();
    workspacetest::MessageBoxCatcher boxes;
    editor->AddChosenFiles({MakeFile("one.png"), MakeFile("two.pdf"), MakeFile("three.avi")});
    EXPECT_EQ(Captions(), QStringList({"one", "three"}));
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts[0].startsWith("Not support this file format: ["));
    EXPECT_EQ(editor->Panel().GetSelectedPlays().size(), 2u);
}

TEST_F(EditorTest, ADropFromAnotherProgramStopsAtTheUnsupportedFile)
{
    auto editor = MakeEditor();
    workspacetest::MessageBoxCatcher boxes;
    std::unique_ptr<QMimeData> data(Urls({MakeFile("one.png"), MakeFile("two.pdf"), MakeFile("three.avi")}));
    // The null source is what marks the drop as coming from another program.
    editor->DragDrop(*data, nullptr, QPoint(50, 50), true);
    // The pdf ends the run, so three.avi is not reached although its kind is supported.
    EXPECT_EQ(Captions(), QStringList({"one"}));
    EXPECT_EQ(boxes.Texts.size(), 1);
    EXPECT_EQ(editor->Panel().GetSelectedPlays().size(), 1u);
}

TEST_F(EditorTest, AddFilesAtAnIndexSelectsTheNewTiles)
{
    for (const char *caption : {"a", "b", "c", "d", "e"})
        AddPlay(TPlayItemType::Clock, caption);
    auto editor = MakeEditor();
    // The files go in from index 2 on in the order given, so they take the places 2 and 3 and push
    // c back. The count below proves that nothing else is selected.
    editor->AddFiles({MakeFile("x.jpg"), MakeFile("y.jpg")}, 2);
    EXPECT_EQ(Captions(), QStringList({"a", "b", "x", "y", "c", "d", "e"}));
    EXPECT_TRUE(editor->Panel().Tile(2).Selected);
    EXPECT_TRUE(editor->Panel().Tile(3).Selected);
    EXPECT_EQ(editor->Panel().GetSelectedPlays().size(), 2u);
}

struct DropCase {
    const char *name;
    // Chooses whether a source object is passed to the editor; without one the drop counts as
    // coming from another program.
    bool fromExplorer;
    bool onTile;
    QStringList captions;
};

void PrintTo(const DropCase &c, std::ostream *os) { *os << c.name; }

class EditorDrops : public EditorTest, public testing::WithParamInterface<DropCase> {};

TEST_P(EditorDrops, PlaceTheFilesByTheirSource)
{
    const DropCase &c = GetParam();
    for (const char *caption : {"a", "b", "c"})
        AddPlay(TPlayItemType::Clock, caption);
    auto editor = MakeEditor();
    // A plain QObject is enough to stand for the explorer, as it is neither null nor the panel
    // itself.
    QObject explorer;
    std::unique_ptr<QMimeData> data(Urls({MakeFile("new.png")}));
    const QPoint point = c.onTile ? editor->Panel().Tile(0).Bounds().center() : QPoint(2, 2);
    QObject *source = c.fromExplorer ? &explorer : nullptr;
    // The three calls differ just in the offered actions and show the order of choice: link if it
    // is offered, else copy, and nothing if there is only move.
    EXPECT_EQ(editor->DragOver(*data, source, point, true, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction),
              Qt::LinkAction);
    // A tile lights up only where the drop would be placed by it, so a drag from another program
    // leaves it plain even when it is right over it.
    EXPECT_EQ(editor->Panel().Tile(0).Highlighted, c.fromExplorer && c.onTile);
    EXPECT_EQ(editor->DragOver(*data, source, point, true, Qt::CopyAction | Qt::MoveAction), Qt::CopyAction);
    EXPECT_EQ(editor->DragOver(*data, source, point, true, Qt::MoveAction), Qt::IgnoreAction);
    editor->DragDrop(*data, source, point, true);
    EXPECT_EQ(Captions(), c.captions);
    // The drop has to clear the mark that DragOver set, as no further drag event would do so.
    EXPECT_FALSE(editor->Panel().Tile(0).Highlighted);
}

// A drop from the explorer onto tile 0 puts the file right after it. Beside the tiles, or from
// another program, the file goes to the end whatever the point.
INSTANTIATE_TEST_SUITE_P(Table, EditorDrops,
                         testing::Values(DropCase{"explorer onto a tile", true, true, {"a", "new", "b", "c"}},
                                         DropCase{"explorer beside the tiles", true, false, {"a", "b", "c", "new"}},
                                         DropCase{"another program onto a tile", false, true, {"a", "b", "c", "new"}}));

TEST_F(EditorTest, DraggedTilesMoveAfterTheTileTheyAreDroppedOn)
{
    for (const char *caption : {"0", "1", "2", "3", "4", "5"})
        AddPlay(TPlayItemType::Clock, caption);
    auto editor = MakeEditor();
    TPlayItemEditPanel &panel = editor->Panel();
    panel.Tile(1).Selected = true;
    panel.Tile(2).Selected = true;
    QMimeData data;
    // The data names the one tile the drag began on, yet both selected tiles move.
    data.setData(TPlayItemEditPanel::TileMimeType, QByteArray::number(panel.Tile(1).Id()));
    const QPoint target = panel.Tile(4).Bounds().center();
    EXPECT_EQ(editor->DragOver(data, &panel, target, true, Qt::CopyAction | Qt::LinkAction), Qt::LinkAction);
    EXPECT_TRUE(panel.Tile(4).Highlighted);
    // Away from the tiles there is no place to move to, so the drag is refused even though link is
    // offered.
    EXPECT_EQ(editor->DragOver(data, &panel, QPoint(2, 2), true, Qt::LinkAction), Qt::IgnoreAction);
    // Tile 1 is itself among the dragged ones, so this drop changes nothing. That also keeps the
    // target point worked out above valid for the next drop.
    editor->DragDrop(data, &panel, panel.Tile(1).Bounds().center(), true);
    EXPECT_EQ(Captions(), QStringList({"0", "1", "2", "3", "4", "5"})) << "dropped on itself";
    // Dropping on tile 4 puts the group after it: 1 and 2 leave their places, and 0, 3, 4 are
    // followed by 1, 2, 5.
    editor->DragDrop(data, &panel, target, true);
    EXPECT_EQ(Captions(), QStringList({"0", "3", "4", "1", "2", "5"}));
}

TEST_F(EditorTest, TheMediaListGoesOutAndBackIn)
{
    const QString video = MakeFile("clip.avi");
    AddPlay(TPlayItemType::VideoFile, "clip")->SetFileName(video);
    AddPlay(TPlayItemType::Web, "web")->SetFileName("http://127.0.0.1/page");
    AddPlay(TPlayItemType::Clock, "clock");
    auto editor = MakeEditor();
    const QString list = TempPath("list.txt");
    files_ << list;
    workspacetest::MessageBoxCatcher boxes;
    editor->ExportMediaListFile(list);
    // One line for each item with a file name or address, each ended by CR LF. The clock has
    // neither and leaves no line.
    EXPECT_EQ(testsupport::ReadFile(list), (video + "\r\nhttp://127.0.0.1/page\r\n").toUtf8());
    EXPECT_EQ(boxes.Texts, QStringList({"Export Complete!"}));

    // Mixes the three line endings, a line of blanks and a name with a tab before and a space
    // after it. The import has to skip the blank line and trim the name, or picture.png would not
    // be found.
    testsupport::WriteFile(list, video.toUtf8() + "\r\n  \r\n\tpicture.png \nmissing.pdf\r");
    // The list gives picture.png without a folder, so it can be found only through this search
    // path. The clip has its full path and doesn't need it.
    core::ConfigManager->MediaSearchPath = QDir::tempPath();
    MakeFile("picture.png");
    // Empties the window, so the captions checked below come from the import alone.
    Window().DeleteAllPlays();
    editor->ImportMediaListFile(list);
    EXPECT_EQ(Captions(), QStringList({"clip", "picture"}));
    EXPECT_EQ(Window().GetPlay(1)->FileName(), QDir::tempPath() + "/picture.png");
    // The first of the two texts is still the export's message, as the same catcher serves both
    // halves of the test.
    EXPECT_EQ(boxes.Texts.size(), 2) << "a warning for the pdf";
    EXPECT_EQ(editor->Panel().GetSelectedPlays().size(), 2u);
}

TEST_F(EditorTest, ShortcutsReachTheEditorFromItsChildren)
{
    AddPlay(TPlayItemType::Clock, "a");
    AddPlay(TPlayItemType::Clock, "b");
    auto editor = MakeEditor();
    editor->show();
    // Qt matches a shortcut against the active window and the focus, so the editor has to be on
    // the screen before keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    editor->Panel().SelectRange(1, 1);
    editor->ScrollBox().setFocus();
    // The key goes to the scroll box and not to the editor, so it works only if the shortcut also
    // covers the editor's children.
    QTest::keyClick(&editor->ScrollBox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(model::TClipboardController::GetClipboardKind(), model::TClipboardKind::Play);
    QTest::keyClick(&editor->ScrollBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Captions(), QStringList({"a", "b", "b"}));

    // A window of its own, outside the editor. A shortcut that held for the whole application
    // would paste a fourth item from here.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.setFocus();
    QApplication::setActiveWindow(&elsewhere);
    QTest::keyClick(&elsewhere, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Window().GetPlayCount(), 3) << "the editor's Paste is not the application's";
}

TEST_F(EditorTest, SpotModeSwapsTheEditorsAndKeepsThePlayList)
{
    AddPlay(TPlayItemType::Clock, "a");
    AddPlay(TPlayItemType::Clock, "b");
    TPlayEditForm host(nullptr, Window(), nullptr, Services());
    host.resize(900, 400);
    host.show();
    auto *normal = qobject_cast<TNormalPlayEditForm *>(host.Editor());
    ASSERT_NE(normal, nullptr);
    // Turns null by itself when the editor is destroyed, which a plain pointer could not show.
    QPointer<TCustomPlayEditForm> asking = normal;
    // The button belongs to the editor that is to be replaced. Freeing that editor inside its own
    // click would leave the button's handler running in a dead object, so the swap is posted.
    QTest::mouseClick(normal->findChild<QToolButton *>("btn8"), Qt::LeftButton);
    EXPECT_EQ(host.Editor(), normal) << "the swap waits until the click is over";
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().Flag(), 1);
    auto *spot = qobject_cast<TSpotPlayEditForm *>(host.Editor());
    ASSERT_NE(spot, nullptr);
    // A plain processEvents() called outside a running event loop leaves deleteLater requests
    // waiting, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(asking.isNull()) << "the asking editor went by deleteLater";
    EXPECT_EQ(Captions(), QStringList({"a", "b"}));

    const QImage picture = host.grab().toImage();
    picture.save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + "/spot_editor_empty.png");

    // The way back uses a button of the same name in the spot editor, and it too is swapped after
    // the click.
    QTest::mouseClick(spot->findChild<QToolButton *>("btn8"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().Flag(), 0);
    ASSERT_NE(qobject_cast<TNormalPlayEditForm *>(host.Editor()), nullptr);
    // The replaced spot editor may still be waiting for its deletion here, and the new one must
    // already receive the window's events.
    AddPlay(TPlayItemType::Clock, "c");
    EXPECT_EQ(qobject_cast<TNormalPlayEditForm *>(host.Editor())->Panel().TileCount(), 3)
        << "the new editor follows the window after the old one went";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Added once the old editor is really gone. Its end must not unhook the new editor from the
    // window, which would leave the count at 3.
    AddPlay(TPlayItemType::Clock, "d");
    EXPECT_EQ(qobject_cast<TNormalPlayEditForm *>(host.Editor())->Panel().TileCount(), 4);
}

TEST_F(EditorTest, TheNormalEditorAsItLooks)
{
    AddPlay(TPlayItemType::Clock, "Clock");
    AddPlay(TPlayItemType::VideoFile, "Clip")->SetFileName("/media/clip.avi");
    AddPlay(TPlayItemType::Text, "Welcome");
    auto editor = MakeEditor();
    editor->Panel().SelectRange(1, 1);
    const QImage picture = editor->grab().toImage();
    // The look itself isn't compared; the test asks just for a picture that isn't empty and saves
    // it for viewing.
    EXPECT_FALSE(picture.isNull());
    picture.save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + "/normal_play_edit_form.png");
    // One tile is selected above, and with that the button has to be enabled.
    EXPECT_TRUE(editor->findChild<QToolButton *>("btn4")->isEnabled());
}

}  // namespace
}  // namespace workspace
