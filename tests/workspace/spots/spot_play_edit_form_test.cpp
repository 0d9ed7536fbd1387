// The spot play editor: files become spots by extension, the list rows and
// states, the timeline grid and its start time, changes written into the
// play list, a deleted spot leaving the cycle, and the grid's selection.
#include "workspace/spots/spot_play_edit_form.h"

#include "model/item_edit_dialogs.h"
#include "model/script_item.h"
#include "model/spot_period_item.h"
#include "support/test_files.h"
#include "support/test_folders.h"
#include "workspace/play_list/play_list_errors.h"
#include "workspace/spots/spot_timeline_model.h"
#include "workspace/support/play_list_fixture.h"

#include <QFile>
#include <QTimeEdit>
#include <QTreeWidget>

namespace workspace {
namespace {

using Kind = model::TItemEditDialogs::SpotDialogKind;

// Holds at most one editor on the fixture's window. A test calls Editor() before Column(), which
// reads the grid through editor_. Files made with MakeFile() are listed in files_ so that
// TearDown() can delete them.
class SpotEditorTest : public workspacetest::PlayListFixture {
protected:
    // The order matters: the editor was built on the window and the services, so it has to go
    // before the base class frees them.
    void TearDown() override
    {
        editor_.reset();
        // The dialogs are registered per kind outside this object and would outlast the test. Some
        // of them capture a test's local variables by reference, so an empty function replaces
        // each one.
        for (Kind kind : {Kind::VideoFile, Kind::FlashFile, Kind::ImageFile})
            model::TItemEditDialogs::SetSpotEditForm(kind, {});
        for (const QString &file : files_)
            QFile::remove(file);
        PlayListFixture::TearDown();
    }

    // Replaces the editor of an earlier call, so a reference returned before is no longer valid.
    // TearDown() frees the last one.
    TSpotPlayEditForm &Editor(model::TScriptItem *script = nullptr)
    {
        editor_ = std::make_unique<TSpotPlayEditForm>(nullptr, Window(), script, Services());
        editor_->resize(1000, 400);
        return *editor_;
    }

    // The content is a single "x", so no test can depend on real media data. The file lies
    // directly in the shared temp folder, and names such as A.png recur between tests.
    QString MakeFile(const QString &name)
    {
        const QString path = TempPath(name);
        testsupport::WriteFile(path, "x");
        files_ << path;
        return path;
    }

    // Reads one grid column from top to bottom as the model displays it. In the tests below column
    // 0 is the start time, column 1 the caption and column 3 the length.
    QStringList Column(int column) const
    {
        QStringList texts;
        TSpotTimelineModel &model = editor_->Timeline();
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }

    std::unique_ptr<TSpotPlayEditForm> editor_;
    QStringList files_;
};

TEST_F(SpotEditorTest, FilesBecomeSpotsByExtension)
{
    TSpotPlayEditForm &editor = Editor();
    // The mixed-case names show that the extension is matched without regard to case.
    editor.AddFiles({MakeFile("Movie.MOV"), MakeFile("anim.swf"), MakeFile("photo.JPG")}, -1);
    ASSERT_EQ(Window().GetSpotCount(), 3);
    const model::TSpotItem &video = *Window().GetSpot(0);
    EXPECT_EQ(video.SpotItemType(), 1);
    EXPECT_EQ(video.Caption(), "Movie");
    EXPECT_EQ(video.RepeatTimes(), 10);
    EXPECT_EQ(video.AspectRatio(), 1);
    EXPECT_EQ(video.StayTime(), 0) << "no media library";
    EXPECT_EQ(Window().GetSpot(1)->StayTime(), 0);
    const model::TSpotItem &picture = *Window().GetSpot(2);
    EXPECT_EQ(picture.SpotItemType(), 3);
    // Milliseconds: a picture gets ten seconds by default.
    EXPECT_EQ(picture.StayTime(), 10000);
    EXPECT_EQ(picture.EntryEffect(), 1);
    EXPECT_EQ(picture.EntrySpeed(), 50);
    EXPECT_EQ(editor.SpotList().topLevelItemCount(), 3);
    // Three spots with ten repetitions each give 3 * 10 = 30 play items.
    EXPECT_EQ(Window().GetPlayCount(), 30) << "every change writes the cycle";
}

TEST_F(SpotEditorTest, AnUnsupportedFileEndsTheCallAndKeepsTheEarlierOnes)
{
    TSpotPlayEditForm &editor = Editor();
    try {
        // Files are taken in order: a.png is added, b.gif throws, and c.png is never reached,
        // which leaves the one spot counted at the end.
        editor.AddFiles({MakeFile("a.png"), MakeFile("b.gif"), MakeFile("c.png")}, -1);
        ADD_FAILURE() << "gif accepted";
    } catch (const EUnsupportedFile &e) {
        EXPECT_EQ(e.Message(), "Not support this file format: [" + TempPath("b.gif") + "].");
    }
    EXPECT_EQ(Window().GetSpotCount(), 1);
}

TEST_F(SpotEditorTest, AMissingFileOpensTheDialogAndCancelAddsNothing)
{
    int opened = 0;
    // The dialog gets a spot that already has its default length of 10000. Returning false stands
    // for Cancel, after which the new spot must not reach the window.
    model::TItemEditDialogs::SetSpotEditForm(Kind::FlashFile, [&](model::TSpotItem *spot) {
        ++opened;
        EXPECT_EQ(spot->StayTime(), 10000);
        return false;
    });
    TSpotPlayEditForm &editor = Editor();
    EXPECT_FALSE(editor.AddFlashSpot(QString()));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Window().GetSpotCount(), 0);
}

TEST_F(SpotEditorTest, TheGridShowsTheCycleFromTheStartTime)
{
    TSpotPlayEditForm &editor = Editor();
    // Without spots the grid still has a row, whose texts are empty.
    EXPECT_EQ(Column(0), QStringList({""})) << "one blank row";
    model::TItemEditDialogs::SetSpotEditForm(Kind::ImageFile, [](model::TSpotItem *spot) {
        spot->SetCaption(spot->Caption().isEmpty() ? "A" : spot->Caption());
        return true;
    });
    editor.AddFileSpot(MakeFile("A.png"));
    editor.AddFileSpot(MakeFile("B.png"));
    // These changes go to the model, not through the editor, so the grid has to follow the window
    // by itself. A keeps its 10 seconds and plays twice, B plays once for 20 seconds: A at 0, B at
    // 10, A again at 10 + 20 = 30.
    Window().GetSpot(0)->SetRepeatTimes(2);
    Window().GetSpot(1)->SetStayTime(20000);
    Window().GetSpot(1)->SetRepeatTimes(1);
    EXPECT_EQ(Column(1), QStringList({"A", "B", "A"}));
    EXPECT_EQ(Column(0), QStringList({"00:00:00", "00:00:10", "00:00:30"}));
    EXPECT_EQ(Column(3), QStringList({"00:00:10", "00:00:20", "00:00:10"}));
    // Start times wrap at midnight: 23:59:55 plus 10 seconds is 00:00:05, and B's 20 seconds lead
    // to 00:00:25.
    editor.StartTime().setTime(QTime(23, 59, 55));
    EXPECT_EQ(Column(0), QStringList({"23:59:55", "00:00:05", "00:00:25"}));
    ASSERT_EQ(Window().GetPlayCount(), 3);
    // Row 1 is B, the spot with index 1, so it has the second spot colour.
    EXPECT_EQ(editor.Timeline().index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(130, 130, 140));

    std::vector<model::TPlayItem *> reported;
    editor.OnSelectionChange = [&](TCustomPlayEditForm *, model::TWindowItem *, const TCustomPlayEditForm::TPlays &p) {
        reported = p;
    };
    // Grid rows and play items share their index, so row 1 must report exactly the play item at 1.
    editor.ClickGridRow(1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], Window().GetPlay(1));

    // The picture is for looking at; nothing checks it.
    const QImage picture = editor.grab().toImage();
    picture.save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + "/spot_play_edit_form.png");
}

TEST_F(SpotEditorTest, OpeningOnlyShowsAndADeletedSpotLeavesTheCycle)
{
    // The spots enter the window before an editor exists, so the empty play list checked below
    // shows that building the editor writes nothing.
    for (const char *name : {"A.png", "B.png"}) {
        auto spot = std::make_unique<model::TSpotItem>();
        spot->SetSpotItemType(3);
        spot->SetCaption(QString::fromLatin1(name).left(1));
        spot->SetStayTime(5000);
        spot->SetRepeatTimes(2);
        Window().AddSpot(std::move(spot));
    }
    TSpotPlayEditForm &editor = Editor();
    EXPECT_EQ(Window().GetPlayCount(), 0) << "opening only shows the cycle";
    EXPECT_EQ(Column(1), QStringList({"A", "B", "A", "B"}));
    // Unlike opening, deleting writes the cycle: only B's two repetitions remain.
    editor.DeleteSpot(0);
    EXPECT_EQ(editor.SpotList().topLevelItemCount(), 1);
    QStringList captions;
    for (int i = 0; i < Window().GetPlayCount(); ++i)
        captions << Window().GetPlay(i)->Caption();
    EXPECT_EQ(captions, QStringList({"B", "B"}));
    // B has moved up to index 0, so this removes the last spot.
    editor.DeleteSpot(0);
    EXPECT_EQ(Window().GetPlayCount(), 0) << "no spots: the play list is emptied";
    EXPECT_EQ(Column(1), QStringList({""}));
}

TEST_F(SpotEditorTest, TheStartTimeComesFromTheSchedulesTimedPeriod)
{
    model::TScriptItem script(nullptr);
    model::TPeriodItem *period = script.AddNewPeriod();
    period->SetTimeType(1);
    // Times are fractions of a day, so 0.5 is noon.
    period->SetStartTime(0.5);
    EXPECT_EQ(Editor(&script).StartTime().time(), QTime(12, 0, 0));
}

TEST_F(SpotEditorTest, StatesFollowTheClock)
{
    auto spot = std::make_unique<model::TSpotItem>();
    spot->SetSpotItemType(3);
    spot->SetRepeatTimes(1);
    auto period = std::make_unique<model::TSpotPeriodItem>();
    period->SetDateType(1);
    // Dates are day numbers in the same unit as the clock: 45705.5 is midday on a day inside the
    // range, and 45720.5 lies after its end. The first check needs the fixture's clock to start
    // before 45700.
    period->SetStartDate(45700);
    period->SetStopDate(45710);
    spot->AddPeriod(std::move(period));
    model::TSpotItem *added = Window().AddSpot(std::move(spot));
    TSpotPlayEditForm &editor = Editor();
    EXPECT_EQ(editor.SpotStatusText(*added), "Is coming");
    EXPECT_EQ(editor.SpotList().topLevelItem(0)->foreground(4).color(), QColor(255, 255, 0));
    clock_.SetNow(45705.5);
    EXPECT_EQ(editor.SpotStatusText(*added), "Valid");
    clock_.SetNow(45720.5);
    EXPECT_EQ(editor.SpotStatusText(*added), "Finished");
}

TEST_F(SpotEditorTest, MovingASpotRewritesTheCycle)
{
    TSpotPlayEditForm &editor = Editor();
    editor.AddFiles({MakeFile("A.png"), MakeFile("B.png")}, -1);
    // With one repetition each the play list is just B and A, so its first item shows the order of
    // the spots.
    Window().GetSpot(0)->SetRepeatTimes(1);
    Window().GetSpot(1)->SetRepeatTimes(1);
    // The second argument is a step: spot 1 moves up by one to index 0, and the selection moves
    // with it.
    editor.MoveSpot(1, -1);
    EXPECT_EQ(Window().GetSpot(0)->Caption(), "B");
    EXPECT_EQ(Window().GetPlay(0)->Caption(), "B");
    EXPECT_EQ(editor.SelectedSpot(), 0);
}

}  // namespace
}  // namespace workspace
