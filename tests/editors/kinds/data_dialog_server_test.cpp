// The database and weather dialogs against a test server on 127.0.0.1: the
// exact requests (with and without a trailing "/", and with the override
// files), the columns kept or made anew, the pink URL field of every kind of
// failure, and the boxes of the weather check.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "core/ui/message_form.h"
#include "core/ui/message_label.h"
#include "data_dialog_fixture.h"
#include "editors/kinds/database_content_server.h"
#include "editors/kinds/database_play_edit_form.h"
#include "support/http_reply_peer.h"
#include "support/refused_port.h"

namespace editorstest {
namespace {

using K = model::TPlayItemType;
using testpeers::HttpReplyPeer;

// One reply serves both requests, as it holds the query names under tables and the column names
// under field. The first query name has a space, a slash and a two-byte UTF-8 letter, each of
// which must be percent-encoded in an address.
const char *const kReply = "<reply><tables a=\"Sales 2024/\xC3\xBC\" b=\"stock\"/><field a=\"Name\" b=\"Price\"/></reply>";

std::vector<std::string> Targets(const HttpReplyPeer &peer) { return peer.Targets(); }

// Adds two ways for a server to fail: an address that refuses connections, and a fast clock that
// brings on the read time-out without a real wait.
class ServerDialogTest : public DataDialogTest {
protected:
    // A port on which nobody listens.
    static QString RefusedBase()
    {
        // Static, so the port is reserved once and held until the test program ends, and every
        // case gets the same address.
        static const testpeers::RefusedPort refused;
        return QString::fromStdString(refused.BaseUrl());
    }

    // Lets the suite's clock run fast while a request waits, so a silent
    // server meets the read time-out at once.
    void RunClockFast()
    {
        // Every 10 ms of real time moves the suite's clock on by 5 seconds. The timer fires only
        // while events are processed, so it relies on the waiting request doing that. As a member
        // of this class the timer is destroyed before the inherited clock it advances.
        QObject::connect(&clockTimer_, &QTimer::timeout, [this] { clock_.Advance(5000); });
        clockTimer_.start(10);
    }

    QTimer clockTimer_;
};

// The name also becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct TBaseCase {
    const char *Name;
    const char *Path;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name instead of
// the struct's raw bytes.
void PrintTo(const TBaseCase &c, std::ostream *os) { *os << c.Name; }

class DatabaseRequestTest : public ServerDialogTest, public testing::WithParamInterface<TBaseCase> {};

TEST_P(DatabaseRequestTest, AsksTheQueryListAndTheFieldsWithOneSlash)
{
    HttpReplyPeer peer;
    peer.SetReply(kReply);
    auto item = NewPlay(K::Database);
    item->SetFileName(QString::fromStdString(peer.BaseUrl()) + GetParam().Path);
    // The saved query equals the first name in the reply, so entry 0 is selected. No columns are
    // saved, so opening also asks for the fields, which makes the second request.
    item->SetInternalText(QString::fromUtf8("[General]\r\nQuery = Sales 2024/\xC3\xBC\r\n"));
    Edit(*item,
         [](TForm *form) {
             auto *queries = Child<QComboBox>(form, "cbo1");
             EXPECT_EQ(queries->count(), 2);
             EXPECT_EQ(queries->currentIndex(), 0);
         },
         false);
    // "/db" and "/db/" must both give exactly these two targets, without a missing or doubled
    // slash. In the query the space becomes %20, the slash %2F and the last letter %C3%BC.
    EXPECT_EQ(Targets(peer),
              (std::vector<std::string>{"/db/query_list.php", "/db/request.php?query=Sales%202024%2F%C3%BC"}));
}

INSTANTIATE_TEST_SUITE_P(Bases, DatabaseRequestTest,
                         testing::Values(TBaseCase{"WithoutSlash", "/db"}, TBaseCase{"WithSlash", "/db/"}),
                         [](const testing::TestParamInfo<TBaseCase> &info) { return info.param.Name; });

TEST_F(ServerDialogTest, OverrideFilesReplaceTheAddressAndTheQueryList)
{
    HttpReplyPeer peer;
    peer.SetReply(kReply);
    QTemporaryDir folder;
    const QString line = QString::fromStdString(peer.BaseUrl()) + "/override.php";
    // An ASSERT in here leaves only the lambda, not the test. The file is closed when the lambda
    // ends, so its bytes are on disk before the dialog reads them.
    auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("database_url", line.toUtf8() + "\r\n");
    write("database_query", "a=1&b=2\r\nsecond\r\n");
    // Declared after the temporary folder, so the override ends before the folder is deleted.
    const editors::TDatabaseContentServer::TScopedFolder scoped(folder.path());
    auto item = NewPlay(K::Database);
    // The item's own address must not be used. The dialog shows the line from database_url
    // instead, without its line end.
    item->SetFileName("http://127.0.0.1:1/ignored");
    item->SetInternalText("[General]\r\nQuery = a=1&b=2\r\n");
    ASSERT_TRUE(Edit(*item,
                     [&](TForm *form) {
                         EXPECT_EQ(Child<QLineEdit>(form, "edt2")->text(), line);
                         auto *queries = Child<QComboBox>(form, "cbo1");
                         ASSERT_EQ(queries->count(), 2);
                         EXPECT_EQ(queries->itemText(1), "second");
                     },
                     true));
    // A single request: the query list comes from the file, so only the fields are asked for. The
    // whole line "a=1&b=2" travels as one encoded value, with = as %3D and & as %26.
    EXPECT_EQ(Targets(peer), (std::vector<std::string>{"/override.php?a%3D1%26b%3D2"}));
    // OK stores the override address in the item in place of the ignored one.
    EXPECT_EQ(item->FileName(), line);
}

// The query name as one query value, in both request forms; the names may
// hold what would end the value or the address.
TEST_F(ServerDialogTest, TheQueryNameGoesPercentEncodedToTheServerAndToTheOverrideAddress)
{
    const struct {
        // The same name in three forms: as saved in the item, escaped for an XML attribute, and as
        // expected in the address. Only the ampersand needs the XML escape here.
        const char *query, *xmlQuery, *encoded;
    } cases[] = {
        {"top ten", "top ten", "top%20ten"},
        {"a&b=c", "a&amp;b=c", "a%26b%3Dc"},
        {"#1", "#1", "%231"},
        {"100%", "100%", "100%25"},
        {"\xE4\xBB\xB7\xE6\xA0\xBC", "\xE4\xBB\xB7\xE6\xA0\xBC", "%E4%BB%B7%E6%A0%BC"},
    };
    HttpReplyPeer peer;
    QTemporaryDir folder;
    const QString overrideLine = QString::fromStdString(peer.BaseUrl()) + "/override.php";
    for (const bool useOverride : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.encoded) + (useOverride ? " override" : " server"));
            peer.SetReply(std::string("<reply><tables a=\"") + c.xmlQuery + "\"/><field a=\"Name\"/></reply>");
            QFile urlFile(QDir(folder.path()).filePath("database_url"));
            QFile queryFile(QDir(folder.path()).filePath("database_query"));
            ASSERT_TRUE(urlFile.open(QIODevice::WriteOnly) && queryFile.open(QIODevice::WriteOnly));
            // An empty database_url file means no override, so the request goes to the item's own
            // address in the server's form.
            urlFile.write(useOverride ? overrideLine.toUtf8() + "\r\n" : QByteArray());
            queryFile.write(QByteArray(c.query) + "\r\n");
            // Closing writes out the buffered bytes; the dialog would otherwise open on files that
            // may still be empty.
            urlFile.close();
            queryFile.close();
            const editors::TDatabaseContentServer::TScopedFolder scoped(folder.path());
            // The peer lives through all ten runs and keeps collecting targets. The count shows
            // that this run sent something, and the last target is the field request, whatever
            // came before it.
            const size_t before = peer.Targets().size();
            auto item = NewPlay(K::Database);
            item->SetFileName(QString::fromStdString(peer.BaseUrl()));
            item->SetInternalText(QString::fromUtf8("[General]\r\nQuery = ") + QString::fromUtf8(c.query) + "\r\n");
            Edit(*item, [](TForm *form) { EXPECT_EQ(Child<QComboBox>(form, "cbo1")->currentIndex(), 0); }, false);
            const std::vector<std::string> targets = Targets(peer);
            ASSERT_FALSE(targets.size() == before);
            EXPECT_EQ(targets.back(), (useOverride ? "/override.php?" : "/request.php?query=") + std::string(c.encoded));
        }
    }
}

TEST_F(ServerDialogTest, FieldListsEqualAsASetKeepTheEditedColumns)
{
    HttpReplyPeer peer;
    peer.SetReply("<reply><tables a=\"q\" b=\"r\"/></reply>");
    auto item = NewPlay(K::Database);
    item->SetFileName(QString::fromStdString(peer.BaseUrl()));
    // The saved columns stand in the order Price, Name, with captions, widths and visibility that
    // differ from new ones, so a rebuilt list would be noticed.
    item->SetInternalText("[General]\r\nQuery = q\r\n[FieldItem]\r\nCount = 2\r\n"
                          "[FieldItem_0]\r\nFieldName = Price\r\nCaption = Cost\r\nWidth = 70%\r\nVisible = 0\r\n"
                          "[FieldItem_1]\r\nFieldName = Name\r\nCaption = Who\r\nWidth = 30%\r\nVisible = 1\r\n");
    Edit(*item,
         [&](TForm *form) {
             // The cast is unchecked and holds because the item is of the Database kind, whose
             // opener shows this form.
             auto *dialog = static_cast<editors::TDatabasePlayEditForm *>(form);
             // Saved columns: no field request on opening.
             EXPECT_EQ(peer.RequestCount(), 1u);
             EXPECT_TRUE(dialog->SettingsEnabled());
             auto *queries = Child<QComboBox>(form, "cbo1");
             // The same two names in the opposite order. Because they are compared as a set, the
             // columns stay as edited: Price is still first with the caption "Cost" and is still
             // unchecked, from Visible = 0.
             peer.SetReply("<reply><field a=\"Name\" b=\"Price\"/></reply>");
             // Qt emits activated only for a user's choice, not for a change made in code, so the
             // test emits it itself.
             emit queries->activated(0);
             ASSERT_EQ(dialog->FieldItems().size(), 2u);
             EXPECT_EQ(dialog->FieldItems()[0].Caption, "Cost");
             EXPECT_EQ(Child<QTreeWidget>(form, "lsv1_1")->topLevelItem(0)->checkState(0), Qt::Unchecked);

             // Seven other names no longer match, so the columns are made anew. Each gets a whole
             // share of 100 / 7, which is 14%, and the last one does not take up the remainder.
             peer.SetReply("<reply><field a=\"A\" b=\"B\" c=\"C\" d=\"D\" e=\"E\" f=\"F\" g=\"G\"/></reply>");
             queries->setCurrentIndex(1);
             emit queries->activated(1);
             ASSERT_EQ(dialog->FieldItems().size(), 7u);
             EXPECT_EQ(dialog->FieldItems()[6].Width, "14%");
             EXPECT_EQ(Child<QTreeWidget>(form, "lsv1_1")->topLevelItemCount(), 7);
         },
         false);
}

// Shared by the database and the weather failure tests; the weather suite leaves out NoTables,
// which concerns only the query list.
struct TFailureCase {
    const char *Name;
    enum { Refused, Silent, NotXml, NoTables, NoDocument } Kind;
};

void PrintTo(const TFailureCase &c, std::ostream *os) { *os << c.Name; }

class DatabaseFailureTest : public ServerDialogTest, public testing::WithParamInterface<TFailureCase> {};

TEST_P(DatabaseFailureTest, TurnsTheUrlFieldPinkWithoutAMessage)
{
    const TFailureCase &c = GetParam();
    HttpReplyPeer peer;
    QString base = QString::fromStdString(peer.BaseUrl());
    switch (c.Kind) {
    case TFailureCase::Refused:
        base = RefusedBase();
        break;
    case TFailureCase::Silent:
        // The peer takes the request and never answers, so the dialog would wait for its read
        // time-out. The fast clock has to be running before the dialog opens, because the request
        // is made on opening.
        peer.SetBehaviour({HttpReplyPeer::Mode::Silent, 200, "text/xml", ""});
        RunClockFast();
        break;
    case TFailureCase::NotXml:
        // The body element is never closed, so this does not parse as XML.
        peer.SetReply("<html><body>Not found</html>");
        break;
    case TFailureCase::NoTables:
        // Well-formed XML that lacks the query names, so the request succeeds but the list stays
        // empty.
        peer.SetReply("<reply><field a=\"Name\"/></reply>");
        break;
    case TFailureCase::NoDocument:
        peer.SetReply("");
        break;
    }
    auto item = NewPlay(K::Database);
    item->SetFileName(base);
    // A working field list would make the field white again: with saved
    // columns only the query list is asked.
    item->SetInternalText(c.Kind == TFailureCase::NoTables
                              ? "[General]\r\nQuery = q\r\n[FieldItem]\r\nCount = 1\r\n[FieldItem_0]\r\nFieldName = Name\r\n"
                              : "[General]\r\nQuery = q\r\n");
    // Set up before the dialog opens, so that a box raised during the first request is caught too.
    workspacetest::MessageBoxCatcher boxes;
    Edit(*item,
         [&](TForm *form) {
             auto *dialog = static_cast<editors::TDatabasePlayEditForm *>(form);
             EXPECT_EQ(Child<QLineEdit>(form, "edt2")->palette().color(QPalette::Base),
                       editors::TDatabasePlayEditForm::FailedColor);
             EXPECT_EQ(Child<QComboBox>(form, "cbo1")->count(), 0);
             // NoTables opens with a saved column, unlike the other cases, so the disabled
             // settings are expected only of those.
             if (c.Kind != TFailureCase::NoTables) {
                 EXPECT_FALSE(dialog->SettingsEnabled());
             }
         },
         false);
    peer.Release();
    EXPECT_TRUE(boxes.Texts.isEmpty());
    EXPECT_TRUE(Handled.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Failures, DatabaseFailureTest,
                         testing::Values(TFailureCase{"RefusedPort", TFailureCase::Refused},
                                         TFailureCase{"SilentPeer", TFailureCase::Silent},
                                         TFailureCase{"NotXml", TFailureCase::NotXml},
                                         TFailureCase{"NoTables", TFailureCase::NoTables},
                                         TFailureCase{"NoDocumentElement", TFailureCase::NoDocument}),
                         [](const testing::TestParamInfo<TFailureCase> &info) { return info.param.Name; });

// The counterpart to the failure cases: a field that was pink all the time would pass those but
// fail here.
TEST_F(ServerDialogTest, AWorkingServerLeavesTheUrlFieldWhite)
{
    HttpReplyPeer peer;
    peer.SetReply(kReply);
    auto item = NewPlay(K::Database);
    item->SetFileName(QString::fromStdString(peer.BaseUrl()));
    Edit(*item,
         [](TForm *form) {
             EXPECT_NE(Child<QLineEdit>(form, "edt2")->palette().color(QPalette::Base),
                       editors::TDatabasePlayEditForm::FailedColor);
         },
         false);
}

// The box the weather check shows: its text, and whether its picture is the warning's.
struct TBox {
    QString Text;
    bool Warning = false;
};

// Clicks the check button and returns the box it raised, or an empty text if none came up. The
// click does not return while the box is open, so a timer started beforehand finds the box from
// within its event loop, reads it and closes it.
TBox CheckWeather(TForm *form)
{
    TBox box;
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // While the request is still waiting, the active modal window is not a message form. The
        // cast then gives null and the timer tries again 5 ms later.
        auto *message = qobject_cast<core::TMessageForm *>(QApplication::activeModalWidget());
        if (!message)
            return;
        shown = true;
        box.Text = message->Label()->Caption();
        const QImage warning =
            message->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage();
        // The box offers no kind to ask for, so its picture is compared pixel by pixel with the
        // style's warning icon. Both must be 32 by 32 for the comparison to work.
        box.Warning = message->findChild<QLabel *>("imgPicture")->pixmap().toImage() == warning;
        // Closing the box is what lets the click below return.
        message->reject();
    });
    poll.start(5);
    Child<QPushButton>(form, "btn1")->click();
    // The button must be usable again after every check, including those that end in an error,
    // since the failure tests come through here too.
    EXPECT_TRUE(Child<QPushButton>(form, "btn1")->isEnabled());
    if (!shown)
        box.Text.clear();
    return box;
}

TEST_F(ServerDialogTest, WeatherCheckAsksTheCityAndRegionAndShowsTheServersAnswer)
{
    HttpReplyPeer peer;
    auto item = NewPlay(K::Weather);
    item->SetFileName(QString::fromStdString(peer.BaseUrl()) + "/weather");
    item->SetInternalText(QString::fromUtf8("[Weather]\r\nCity = S\xC3\xA3o Paulo\r\nRegion = SP&BR\r\n"));
    // A copy taken before the dialog opens, to show at the end that checking and then cancelling
    // changed nothing in the item.
    model::TPlayItem before;
    before.Assign(*item);
    Edit(*item,
         [&](TForm *form) {
             // The reply is swapped while the dialog stays open, so two checks in a row get
             // different answers: an error element gives a warning box with the server's own
             // message, a normal answer gives the success text.
             peer.SetReply("<weather><error message=\"Unknown city\"/></weather>");
             const TBox refused = CheckWeather(form);
             EXPECT_EQ(refused.Text, "Unknown city");
             EXPECT_TRUE(refused.Warning);
             peer.SetReply("<weather><today temperature=\"20\"/></weather>");
             const TBox fine = CheckWeather(form);
             EXPECT_EQ(fine.Text, "Check successful.");
             EXPECT_FALSE(fine.Warning);
         },
         false);
    // The ampersand in the region becomes %26; left as it is, it would end the value and start
    // another parameter.
    EXPECT_EQ(Targets(peer).at(0), "/weather/request.php?city=S%C3%A3o%20Paulo&region=SP%26BR");
    EXPECT_TRUE(Handled.isEmpty());
    EXPECT_TRUE(item->SameAs(before));
}

class WeatherFailureTest : public ServerDialogTest, public testing::WithParamInterface<TFailureCase> {};

// Unlike the database dialog, which only colours its field, the weather check passes a failure on
// as an exception. No box may appear, and exactly one message must reach the handler.
TEST_P(WeatherFailureTest, GoesToTheExceptionHandlerAndNeverReportsSuccess)
{
    const TFailureCase &c = GetParam();
    HttpReplyPeer peer;
    QString base = QString::fromStdString(peer.BaseUrl());
    if (c.Kind == TFailureCase::Refused)
        base = RefusedBase();
    if (c.Kind == TFailureCase::Silent) {
        peer.SetBehaviour({HttpReplyPeer::Mode::Silent, 200, "text/xml", ""});
        RunClockFast();
    }
    if (c.Kind == TFailureCase::NotXml)
        peer.SetReply("Service unavailable");
    // Only the XML declaration, with no root element after it.
    if (c.Kind == TFailureCase::NoDocument)
        peer.SetReply("<?xml version=\"1.0\"?>");
    auto item = NewPlay(K::Weather);
    item->SetFileName(base);
    Edit(*item, [](TForm *form) { EXPECT_EQ(CheckWeather(form).Text, ""); }, false);
    peer.Release();
    // Must stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(Handled.size(), 1);
    // A question mark starts the query part of an address, so its absence shows that city and
    // region were not copied into the message.
    EXPECT_FALSE(Handled[0].contains("?")) << "the query stays out of messages";
}

INSTANTIATE_TEST_SUITE_P(Failures, WeatherFailureTest,
                         testing::Values(TFailureCase{"RefusedPort", TFailureCase::Refused},
                                         TFailureCase{"SilentPeer", TFailureCase::Silent},
                                         TFailureCase{"NotXml", TFailureCase::NotXml},
                                         TFailureCase{"NoDocumentElement", TFailureCase::NoDocument}),
                         [](const testing::TestParamInfo<TFailureCase> &info) { return info.param.Name; });

}  // namespace
}  // namespace editorstest
