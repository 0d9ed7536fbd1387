// The database player fetches its rows from a test peer on a worker thread and
// shows them as a table that scrolls or pages under the manual clock; a dead,
// slow or garbled peer ends in the late failure with the client's or the XML
// reader's message, and Stop during a request returns at once.
#include <QDir>
#include <QElapsedTimer>

#include "core/internal_inifile.h"
#include "model/play_item.h"
#include "preview/data/database_play_form.h"
#include "preview/data/field_item.h"
#include "preview/standard_play_forms.h"
#include "preview/support/drawn_player_fixture.h"
#include "support/http_reply_peer.h"
#include "support/refused_port.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TDatabasePlayForm;
using testpeers::HttpReplyPeer;

// Three rows, the last one without a price attribute. The tests count on this: three rows loaded
// at first, two left after one has scrolled away, and an empty price cell at index 2.
const char *kReply = "<?xml version=\"1.0\"?><rows>"
                     "<field name=\"name\" price=\"price\"/>"
                     "<row name=\"Apples\" price=\"1.20\"/>"
                     "<row name=\"Pears\" price=\"2.10\"/>"
                     "<row name=\"Plums\"/>"
                     "</rows>";

// Builds the item's settings text. A refreshType of 1 gives the paged table and 0 the scrolling
// one; delay is in seconds. The field named hidden is set invisible, so the table ends up with two
// columns. The literal 50% survives arg() because a per cent sign without a digit after it is no
// place marker.
QString Settings(int refreshType, int delay = 5)
{
    return QString("[General]\r\nQuery = fruit list\r\nRefreshType = %1\r\nRefreshDelay = %2\r\n"
                   "[Caption]\r\nShow = 1\r\n"
                   "[FieldItem]\r\nCount = 3\r\n"
                   "[FieldItem_0]\r\nFieldName = name\r\nCaption = Name\r\nWidth = 50%\r\n"
                   "[FieldItem_1]\r\nFieldName = hidden\r\nVisible = 0\r\n"
                   "[FieldItem_2]\r\nFieldName = price\r\nCaption = Price\r\nWidth = 80\r\n")
        .arg(refreshType)
        .arg(delay);
}

TEST(DatabaseRequestTest, UrlTakesTheServerOrTheDatabaseUrlFile)
{
    // A filled prefix wins: the server name is ignored and the encoded query follows the question
    // mark with no "query=" before it. With an empty prefix the server gets request.php, with one
    // slash whether or not its name ends in one, and an empty server leaves a relative address.
    const struct {
        const char *prefix, *fileName, *query, *url;
    } cases[] = {
        {"", "http://db.example/content", "top", "http://db.example/content/request.php?query=top"},
        {"", "http://db.example/content/", "top", "http://db.example/content/request.php?query=top"},
        {"http://other.example/q.php", "http://db.example/", "top", "http://other.example/q.php?top"},
        {"", "http://db.example/", "select * from t", "http://db.example/request.php?query=select%20%2A%20from%20t"},
        {"", "http://db.example/", "\u4EF7\u683C", "http://db.example/request.php?query=%E4%BB%B7%E6%A0%BC"},
        {"", "http://db.example/", "a&b=c #1 50%", "http://db.example/request.php?query=a%26b%3Dc%20%231%2050%25"},
        {"http://other.example/q.php", "", "a&b #1 50%", "http://other.example/q.php?a%26b%20%231%2050%25"},
        {"", "", "top", "request.php?query=top"},
    };
    // Characters such as &, =, #, * and % must arrive encoded, or they would split or cut short
    // the query; "a&b" has to become a%26b. The texts are read as UTF-8, so each Chinese character
    // yields three encoded bytes.
    for (const auto &c : cases)
        EXPECT_EQ(TDatabasePlayForm::RequestUrl(c.prefix, c.fileName, QString::fromUtf8(c.query)), c.url) << c.url;

    const QString folder = testsupport::TestHome() + "/program/";
    QDir().mkpath(folder);
    // This check has to come before the file is written: a missing file gives an empty text and no
    // error.
    EXPECT_EQ(TDatabasePlayForm::ReadDatabaseUrlFile(folder), "");
    // The second line shows that reading stops at the first line end and that the carriage return
    // is not kept.
    testsupport::WriteFile(folder + "database_url", "http://other.example/q.php\r\nsecond line\r\n");
    EXPECT_EQ(TDatabasePlayForm::ReadDatabaseUrlFile(folder), "http://other.example/q.php");
}

TEST(FieldItemTest, WidthsParityAndValues)
{
    // A percentage is taken of the width passed in, so 50% of 200 is 100, while a plain number
    // stands for pixels. A word or an empty value gives 0, but a key that is absent altogether
    // gives the default of 60.
    core::TInternalInifile ini;
    ini.SetText("[A]\r\nWidth = 50%\r\n[B]\r\nWidth = wide\r\n[C]\r\nWidth = 80\r\n[D]\r\nWidth =\r\n[E]\r\n");
    const struct {
        const char *section;
        int pixels;
    } cases[] = {{"A", 100}, {"B", 0}, {"C", 80}, {"D", 0}, {"E", 60}};
    for (const auto &c : cases)
        EXPECT_EQ(preview::TFieldItem(ini, c.section).GetWidthPixels(200), c.pixels) << c.section;

    // Values added with true alternate between odd and even; one added with false keeps the parity
    // of the value before it. Hence false, true, true here, where strict alternation would give
    // false for the third.
    preview::TFieldItem column(ini, "A");
    column.AddValue("one", true);
    column.AddValue("two", true);
    column.AddValue("", false);
    QString text;
    bool even = true;
    const bool expected[] = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(column.GetValue(i, text, even));
        EXPECT_EQ(even, expected[i]) << i;
    }
    // Reading past the end also resets the outputs: even was still true from the last round of the
    // loop and must come back false.
    EXPECT_FALSE(column.GetValue(3, text, even));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(even);
    // Removal shifts the indexes down, so the former value 1 is now read at 0.
    EXPECT_TRUE(column.RemoveFirstValue());
    ASSERT_TRUE(column.GetValue(0, text, even));
    EXPECT_EQ(text, "two");
}

class DatabasePlayerTest : public DrawnPlayerTest {
protected:
    // The cast is unchecked, so a test must have called Open with the Database type first.
    TDatabasePlayForm &Database() const { return static_cast<TDatabasePlayForm &>(*Player); }
    // The server address travels in the item's file name and the query and columns in its internal
    // text.
    model::TPlayItem *AddDatabase(const std::string &server, const QString &settings)
    {
        model::TPlayItem *item = Add(TPlayItemType::Database);
        item->SetFileName(QString::fromStdString(server));
        item->SetCaption("Fruit");
        item->SetInternalText(settings);
        return item;
    }
    // The worker runs in real time, not on the manual clock, so its answer has to be waited for.
    // This also returns true when the request failed; a test that needs rows must look at
    // Host.Failures as well.
    bool Replied() { return WaitUntil([this] { return !Database().Requesting() || !Host.Failures.isEmpty(); }); }
};

TEST_F(DatabasePlayerTest, PageModeShowsTheRowsThenAnEmptyTable)
{
    HttpReplyPeer peer;
    peer.SetReply(kReply);
    Open(TPlayItemType::Database, 200, 120);
    Play(AddDatabase(peer.BaseUrl(), Settings(1)));
    ASSERT_TRUE(Replied());
    EXPECT_EQ(peer.Targets(), std::vector<std::string>{"/request.php?query=fruit%20list"});
    EXPECT_TRUE(Host.Failures.isEmpty());
    // The invisible field takes no place in the list, so index 1 is the price column although its
    // section is FieldItem_2.
    EXPECT_EQ(Database().Columns().size(), 2u);
    // 50% of the 200 pixel width is 100, plus the fixed 80.
    EXPECT_EQ(Database().TableWidth(), 180);
    EXPECT_EQ(Database().RowsLoaded(), 3);
    // All three rows must fit on one page, since the steps below expect the page after the first
    // to be empty.
    EXPECT_GE(Database().RowsPerPage(), 3);
    QString text;
    bool even = false;
    // The third row has no price: its cell is empty.
    ASSERT_TRUE(Database().Columns()[1]->GetValue(2, text, even));
    EXPECT_EQ(text, "");
    // Index 2 is the third and so an odd row; the missing price does not upset the alternation.
    EXPECT_FALSE(even);
    ASSERT_TRUE(Database().Columns()[0]->GetValue(1, text, even));
    EXPECT_EQ(text, "Pears");
    EXPECT_TRUE(even);
    ExpectGolden(Player->Output(), "database_table");
    SaveShot(Player->grab().toImage(), "database_table");
    const QImage page = Player->Output();
    // The delay of 5 s keeps the page up to and including 5000 ms, and the next 50 ms tick turns
    // it. As no rows are left, the timer stops there.
    Clock.Advance(5000);
    EXPECT_EQ(Player->Output(), page);
    Clock.Advance(50);
    EXPECT_FALSE(Player->TimerActive());
    EXPECT_NE(Player->Output(), page);
    // Running out of rows is not the end of the item: a minute later the host has still heard
    // nothing.
    Clock.Advance(60000);
    EXPECT_EQ(Host.Finished, 0);
}

TEST_F(DatabasePlayerTest, ScrollModeMovesOnePixelATickAfterThePause)
{
    HttpReplyPeer peer;
    peer.SetReply(kReply);
    Open(TPlayItemType::Database, 200, 120);
    Play(AddDatabase(peer.BaseUrl(), Settings(0, 1)));
    ASSERT_TRUE(Replied());
    // With a delay of 1 s the pause still holds at 1000 ms. The tick at 1050 ms only switches to
    // scrolling, so the 100 ms after it move the table by two pixels.
    Clock.Advance(1000);
    EXPECT_FALSE(Database().Scrolling());
    Clock.Advance(50);
    EXPECT_TRUE(Database().Scrolling());
    Clock.Advance(100);
    EXPECT_EQ(Database().ScrollOffset(), 2);
    // After a whole row height the first row is gone and a pause begins.
    Clock.Advance(50 * (Database().RowHeight() - 2));
    // Two pixels of the row were already done, so RowHeight - 2 ticks complete it and the offset
    // starts again from 0.
    EXPECT_EQ(Database().ScrollOffset(), 0);
    EXPECT_FALSE(Database().Scrolling());
    EXPECT_EQ(Database().RowsLoaded(), 2);
    // Two more rows scroll away, then the table ends.
    Clock.Advance(2 * (1100 + 50 * Database().RowHeight()));
    // Each remaining row was given 1100 ms for its pause, one tick more than the 1050 ms measured
    // above, and 50 ms for each pixel of its height.
    EXPECT_FALSE(Player->TimerActive());
    EXPECT_EQ(Host.Finished, 0);
}

TEST_F(DatabasePlayerTest, DeadSlowAndGarbledPeersEndInTheLateFailure)
{
    Open(TPlayItemType::Database, 200, 120);
    const testpeers::RefusedPort gone;
    const QString dead = QString::fromStdString(gone.BaseUrl());
    Play(AddDatabase(dead.toStdString(), Settings(1)));
    ASSERT_TRUE(Replied());
    ASSERT_EQ(Host.Failures.size(), 1);
    // The comparison stops at the colon because the rest is the client's own wording.
    EXPECT_TRUE(Host.Failures[0].startsWith("Request to " + dead + "/request.php failed: ")) << Host.Failures[0].toStdString();
    EXPECT_EQ(Rgb(Player->Output()), Solid(QSize(200, 120), qRgb(0, 0, 0)));

    HttpReplyPeer::Behaviour slow;
    slow.mode = HttpReplyPeer::Mode::Slow;
    slow.body = kReply;
    HttpReplyPeer peer(slow);
    // The host is shared by all runs in this test. An old failure left in the list would make
    // Replied return at once and spoil the counts.
    Host.Failures.clear();
    Play(AddDatabase(peer.BaseUrl(), Settings(1)));
    // The manual clock may move only after the request has arrived; time advanced earlier would
    // not count towards its time-out.
    ASSERT_TRUE(WaitUntil([&] { return peer.RequestCount() == 1; }));
    Clock.Advance(9000);
    EXPECT_TRUE(Database().Requesting());
    // The 10 s run from the last byte, and the half reply may reach the client
    // a moment after the request reached the peer: step the clock on a second
    // at a time until the time-out ends the request.
    int steps = 0;
    // The condition is polled in real time and moves the manual clock as a side effect. Returning
    // false gives the worker a chance to react before the next step.
    ASSERT_TRUE(WaitUntil([&] {
        if (!Database().Requesting() || !Host.Failures.isEmpty())
            return true;
        // Twenty steps are 20 s, twice the time-out, which leaves room for a half reply that
        // restarts the count late. After that the wait goes on without moving the clock.
        if (steps < 20) {
            ++steps;
            Clock.Advance(1000);
        }
        return false;
    }));
    EXPECT_EQ(Host.Failures, QStringList{QString::fromStdString("Request to " + peer.BaseUrl() +
                                                                "/request.php failed: Read timed out.")});
    // The same peer serves the cases below, so the held reply is released before SetReply gives it
    // a new answer.
    peer.Release();

    // The first case is accepted by its status and fails in the XML reader, as its elements are
    // left open; the second is turned down by its status. Naming std::pair once fixes the element
    // type, so the second entry can be bare braces.
    for (const auto &[status, body] : {std::pair{200, "<rows><field/><row a=\"1\">"}, {500, "oops"}}) {
        peer.SetReply(body, status);
        Host.Failures.clear();
        Play(AddDatabase(peer.BaseUrl(), Settings(1)));
        ASSERT_TRUE(Replied());
        ASSERT_EQ(Host.Failures.size(), 1);
        if (status == 200)
            EXPECT_TRUE(Host.Failures[0].contains("(line 1, column")) << Host.Failures[0].toStdString();
        else
            EXPECT_EQ(Host.Failures[0], QString::fromStdString(peer.BaseUrl() + "/request.php answered HTTP status 500."));
        EXPECT_FALSE(Player->TimerActive());
    }
}

TEST_F(DatabasePlayerTest, StopDuringARequestReturnsAtOnceAndDropsTheReply)
{
    HttpReplyPeer::Behaviour silent;
    silent.mode = HttpReplyPeer::Mode::Silent;
    HttpReplyPeer peer(silent);
    Open(TPlayItemType::Database, 200, 120);
    Play(AddDatabase(peer.BaseUrl(), Settings(1)));
    // Stop must hit a request under way, not one still to be sent.
    ASSERT_TRUE(WaitUntil([&] { return peer.RequestCount() == 1; }));
    // Measured in real time, because the manual clock would stand still even if Stop blocked. Two
    // seconds are far below the ten of the read time-out.
    QElapsedTimer elapsed;
    elapsed.start();
    Player->Stop();
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_FALSE(Database().Requesting());
    // Twenty seconds take the clock past the time-out, so a failure from the dropped request would
    // show up here.
    Clock.Advance(20000);
    EXPECT_TRUE(Host.Failures.isEmpty());
}

// Here the player runs inside a real preview window instead of the fixture's host, so the failure
// is looked for in LogLines() and not in Host.Failures.
TEST_F(DatabasePlayerTest, AFailureIsLoggedByThePreviewWindow)
{
    HttpReplyPeer peer;
    peer.SetReply("not xml at all");
    auto project = std::make_unique<TProject>(1920, 1080);
    model::TWindowItem *window = AddWindow(project->AddProgram("P"), 0, 0, 200, 100);
    model::TPlayItem *item = AddPlay(window, TPlayItemType::Database, "db", 1, QString::fromStdString(peer.BaseUrl()));
    item->SetInternalText(Settings(1));
    TStateHost host;
    preview::TPreviewWindowForm form(&host, 100, window, {&preview::StandardPlayForms(), {&Clock, nullptr}});
    form.OnLoop = [](QObject *, bool &Continue) { Continue = false; };
    form.PlayWindow();
    ASSERT_TRUE(WaitUntil([&] { return LogLines().size() == 1; }));
    EXPECT_TRUE(LogLines()[0].contains("(line 1, column")) << LogLines()[0].toStdString();
}

}  // namespace
}  // namespace previewtest
