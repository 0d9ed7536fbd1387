// Web publishing against a fake management web server on 127.0.0.1: only the
// media the server lacks travel, in 5 MiB chunks, the package is published
// for the ticked terminals, a refused stored account gets one prompt, and a
// stop ends the run at the next chunk with everything on disk intact; a
// timed-play list goes the same way as "TIMEDPLAY".
#include "publish/ui/send/send_to_web_form.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimeEdit>
#include <atomic>
#include <gtest/gtest.h>

#include "core/file_md5.h"
#include "core/md5_digest.h"
#include "core/web_server_settings.h"
#include "publish/ui/send/project_web_content.h"
#include "publish/ui/send/publish_account_form.h"
#include "publish/ui/send/publish_result_form.h"
#include "publish/ui/send/timed_play_web_content.h"
#include "publish/ui/send_log_page.h"
#include "publish/ui/support/publish_ui_fixture.h"
#include "publish/ui/terminals/check_tree_view.h"
#include "publish/ui/terminals/terminal_select_frame.h"
#include "settings/timed_play_file.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace {

using namespace publish;
using namespace publishuitest;
using testpeers::FakeWebServer;
using testpeers::WebReply;
using testpeers::WebRequest;

constexpr qint64 MiB = 1024 * 1024;

// Requests carry the password as the hex MD5 of its text, so expected values go through the same
// conversion.
std::string Digest(const QString &password) { return core::MD5DigestToHex(core::MD5OfString(password)).toStdString(); }

// Runs the web dialog against a server whose answers depend on this fixture's members. The
// server's thread reads those members while the dialog works on the test's thread, hence the
// atomics; onChunk_ is a plain function and has to be set before the upload starts.
class SendToWebFormTest : public PublishUiTest {
protected:
    // The server: the terminal list, the first file of each check held, every
    // chunk taken, and the content answered by `content`.
    std::unique_ptr<FakeWebServer> Server(std::function<WebReply(const WebRequest &)> content)
    {
        // The handler refers to the fixture and keeps a copy of `content`. Whatever `content`
        // itself captures by reference has to outlive the server, so tests declare such variables
        // first.
        return std::make_unique<FakeWebServer>([this, content](const WebRequest &r) {
            const std::string type = RequestType(r);
            if (type == "GET_TERMINAL_LIST")
                return WebReply{200, TerminalListReply()};
            // Naming no file as existing means that the server lacks them all. The flag is read at
            // every check, so a test may clear it after the server is up.
            if (type == "CHECK_UPLOAD_FILE" && !holdsFirst_)
                return WebReply{200, "<r/>"};
            if (type == "CHECK_UPLOAD_FILE")
                return WebReply{200, "<r><f name=\"" + Attribute(r.content, "name") + "\" status=\"EXISTS\"/></r>"};
            if (type == "UPLOAD_FILE_EX") {
                // Counted before the callback, so onChunk_ sees 1 during the first chunk.
                ++chunks_;
                if (onChunk_)
                    onChunk_();
                return WebReply{200, "<r/>"};
            }
            // Any other request type ends up here; in these tests that is UPLOAD_CONTENT.
            return content(r);
        });
    }
    // Shows the dialog, ticks the Linux player (a XiXun controller would have
    // the video re-encoded) and presses "&Upload".
    void Upload(TSendToWebForm &form)
    {
        // The tree is read only after the dialog is shown, when the terminal list must already be
        // in it. For a dialog that is already visible this call changes nothing.
        form.show();
        TCheckTreeView &tree = *form.TerminalFrame()->Tree();
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        // The terminal sits two levels below the top item. It is the one whose id the tests expect
        // as "11" in the published content.
        tree.ToggleNode(tree.Node(tree.topLevelItem(0)->child(0)->child(0)));
        QTest::mouseClick(form.StartButton(), Qt::LeftButton);
    }
    // Request types in the order the server recorded them, so one comparison checks both which
    // requests were made and their sequence.
    std::vector<std::string> Types(const FakeWebServer &server) const
    {
        std::vector<std::string> types;
        for (const WebRequest &r : server.Requests())
            types.push_back(RequestType(r));
        return types;
    }
    // The dialog takes ownership of the content object, which is built from the fixture's current
    // project; add the media before calling this.
    std::unique_ptr<TSendToWebForm> Form()
    {
        return std::make_unique<TSendToWebForm>(nullptr, std::make_unique<TProjectWebContent>(projectFile_, project_));
    }

    std::atomic<int> chunks_{0};
    std::atomic<bool> holdsFirst_{true};
    // Runs on the server's thread for every chunk, before its reply.
    std::function<void()> onChunk_;
};

TEST_F(SendToWebFormTest, PublishesOnlyTheMediaTheServerLacksInChunksAndShowsTheResult)
{
    // Each file of 6 MiB splits into chunks of 5 and 1 MiB. One of the two files is held, so two
    // chunks travel and not four.
    AddMedia("a.mp4", 6 * MiB);
    AddMedia("bb.mp4", 6 * MiB);
    auto server = Server([](const WebRequest &) { return WebReply{200, "<r approvalstatus=\"WAITING\"/>"}; });
    server->DropBodies = true;
    UseServer(*server);
    QString result;
    // The result dialog is modal and opens during the upload click, so it has to be closed from
    // here for the click to return. Its text is copied first, because the form is not available
    // later.
    TModalAnswerer answer([&](QWidget *window) {
        if (auto *form = qobject_cast<TPublishResultForm *>(window)) {
            result = form->ResultText()->text();
            form->reject();
        }
    });
    auto form = Form();
    Upload(*form);

    // An ASSERT, since the lines below index the requests by position and need all five.
    ASSERT_EQ(Types(*server), (std::vector<std::string>{"GET_TERMINAL_LIST", "CHECK_UPLOAD_FILE", "UPLOAD_FILE_EX",
                                                         "UPLOAD_FILE_EX", "UPLOAD_CONTENT"}))
        << handled_.join("|").toStdString() << LogLines(form->LogPage()).join("\n").toStdString();
    const auto requests = server->Requests();
    const std::string held = Attribute(requests[1].content, "name");
    const std::string sent = Attribute(requests[2].content, "name");
    EXPECT_NE(held, sent);
    EXPECT_EQ(Attribute(requests[2].content, "position"), "0");
    EXPECT_EQ(Attribute(requests[2].content, "isfinish"), "<none>");
    // 5 * 1024 * 1024, the end of the first chunk and so the start of the second.
    EXPECT_EQ(Attribute(requests[3].content, "position"), "5242880");
    EXPECT_EQ(Attribute(requests[3].content, "isfinish"), "true");
    // The largest body is a full chunk with less than 1 KiB of request text around it.
    EXPECT_GT(server->LargestBody(), size_t(5 * MiB));
    EXPECT_LT(server->LargestBody(), size_t(5 * MiB + 1024));
    const std::string content = requests[4].content;
    EXPECT_EQ(Attribute(content, "contenttype"), "NORMAL");
    EXPECT_EQ(Attribute(content, "caption"), "show");
    EXPECT_EQ(Attribute(content, "terminalidlist"), "11");
    EXPECT_EQ(Attribute(content, "username"), "operator");
    EXPECT_EQ(Attribute(content, "password"), Digest("secret"));

    const QStringList log = LogLines(form->LogPage());
    EXPECT_TRUE(log.contains("Checking upload files...")) << log.join("\n").toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Ignore file \"%1\".").arg(QString::fromStdString(held))));
    EXPECT_TRUE(log.contains(QStringLiteral("Uploading file \"%1\"...").arg(QString::fromStdString(sent))));
    EXPECT_TRUE(log.contains("Uploading package \"show.package\"..."));
    EXPECT_EQ(log.last(), "Finished.");
    // The WAITING status in the reply selects this text; a reply without a status gives the "soon"
    // text checked in the next test.
    EXPECT_TRUE(result.startsWith("Now you can log into the server to approval the content.")) << result.toStdString();
    EXPECT_TRUE(QFileInfo::exists(settings_->TemporaryFilePath + "/show.package"));
    EXPECT_TRUE(form->StartButton()->isEnabled());
    EXPECT_TRUE(handled_.isEmpty()) << handled_.join("|").toStdString();
    // A wait cursor set for the run must be gone again, or it would stay over the whole
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    form->LogPage()->resize(560, 300);
    form->grab().save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + "/send_to_web_form.png");
}

TEST_F(SendToWebFormTest, ARefusedStoredAccountGetsOnePromptAndTheTypedAccountIsNeitherStoredNorLogged)
{
    AddMedia("a.mp4", 100);
    int typedAttempts = 0;
    auto server = Server([&](const WebRequest &r) {
        // The password digest tells the two accounts apart: the stored one is refused every time,
        // the typed one is counted below.
        if (Attribute(r.content, "password") == Digest("secret"))
            return WebReply{200, "<r result=\"FAILED\" message=\"Username or password error.\"/>"};
        // The typed account gets through on its third attempt.
        return ++typedAttempts < 3 ? WebReply{200, "<r result=\"FAILED\" message=\"Busy.\"/>"} : WebReply{200, "<r/>"};
    });
    UseServer(*server);
    int prompts = 0;
    QString result;
    TModalAnswerer answer([&](QWidget *window) {
        if (auto *prompt = qobject_cast<TPublishAccountForm *>(window)) {
            // The typed account fails twice with "Busy." and is tried again by itself, so the
            // count must stay at one despite three refusals in all.
            ++prompts;
            // The name field starts empty and is not filled with the stored "operator".
            EXPECT_TRUE(prompt->UserNameEdit()->text().isEmpty());
            EXPECT_EQ(prompt->PasswordEdit()->echoMode(), QLineEdit::Password);
            prompt->UserNameEdit()->setText("boss");
            prompt->PasswordEdit()->setText("typed-secret");
            prompt->accept();
        } else if (auto *form = qobject_cast<TPublishResultForm *>(window)) {
            result = form->ResultText()->text();
            form->reject();
        }
    });
    auto form = Form();
    Upload(*form);

    EXPECT_EQ(prompts, 1);
    std::vector<std::string> accounts;
    for (const WebRequest &r : server->Requests())
        if (RequestType(r) == "UPLOAD_CONTENT")
            accounts.push_back(Attribute(r.content, "username"));
    // One attempt with the stored account, then three with the typed one: attempts 1 and 2 are
    // below 3 and fail, the third is taken.
    EXPECT_EQ(accounts, (std::vector<std::string>{"operator", "boss", "boss", "boss"}));
    EXPECT_EQ(Attribute(server->Requests().back().content, "password"), Digest("typed-secret"));
    const QStringList log = LogLines(form->LogPage());
    // The position is kept so that the next check can require the retry line directly after the
    // refusal.
    const qsizetype refused = log.indexOf("- Publishing with the stored account failed: Username or password error.");
    ASSERT_GE(refused, 0) << log.join("\n").toStdString();
    EXPECT_EQ(log.indexOf("Uploading package again."), refused + 1);
    EXPECT_EQ(log.last(), "Finished.");
    EXPECT_TRUE(result.startsWith("The content will be send to the player soon."));
    EXPECT_FALSE(log.join("\n").contains("boss"));
    EXPECT_FALSE(log.join("\n").contains("typed-secret"));
    // The typed account serves this run alone: neither the settings in memory nor the file on disk
    // may take it over.
    EXPECT_EQ(settings_->WebServerSettings().Username, "operator");
    QFile file(core::TConfigManager::SettingsFileName());
    if (file.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(file.readAll().contains("boss"));
    }
}

TEST_F(SendToWebFormTest, CancellingThePromptEndsWithOperationCanceledAndNoResult)
{
    AddMedia("a.mp4", 100);
    // Every attempt is refused, so the run can end only through the cancelled prompt.
    auto server = Server([](const WebRequest &) { return WebReply{200, "<r result=\"FAILED\" message=\"No.\"/>"}; });
    UseServer(*server);
    bool resultShown = false;
    TModalAnswerer answer([&](QWidget *window) {
        if (auto *prompt = qobject_cast<TPublishAccountForm *>(window)) {
            prompt->reject();
        } else if (auto *result = qobject_cast<TPublishResultForm *>(window)) {
            // The result dialog is closed even though it should not appear; otherwise a failure
            // would show up as a hanging test and not as a failed check.
            resultShown = true;
            result->reject();
        }
    });
    auto form = Form();
    Upload(*form);
    const QStringList log = LogLines(form->LogPage());
    // Cancelling the prompt ends the log with the same line as stopping a transfer does.
    EXPECT_EQ(log.last(), "- Operation canceled.");
    EXPECT_FALSE(log.contains("Finished."));
    EXPECT_FALSE(resultShown);
    EXPECT_TRUE(handled_.isEmpty());
}

TEST_F(SendToWebFormTest, WithoutATickedTerminalItAsksForOneAndSendsNothing)
{
    auto server = Server([](const WebRequest &) { return WebReply{200, "<r/>"}; });
    UseServer(*server);
    TModalAnswerer answer;
    auto form = Form();
    form->show();
    QTest::mouseClick(form->StartButton(), Qt::LeftButton);
    EXPECT_EQ(answer.Boxes, QStringList{"Warning: Select an terminal please."});
    // The one request belongs to opening the dialog; the click adds none, not even a check for
    // missing files.
    EXPECT_EQ(Types(*server), std::vector<std::string>{"GET_TERMINAL_LIST"});
    EXPECT_EQ(form->Pages()->currentIndex(), 0);
}

TEST_F(SendToWebFormTest, AStopEndsTheRunAtTheNextChunkKeepsTheDialogOpenAndLosesNothingOnDisk)
{
    const QString media = AddMedia("a.mp4", 20 * MiB);
    auto server = Server([](const WebRequest &) { return WebReply{200, "<r/>"}; });
    server->DropBodies = true;
    UseServer(*server);
    // The server holds nothing, so all four chunks would go.
    holdsFirst_ = false;
    auto form = Form();
    // The first chunk's reply waits until the dialog has taken an Escape,
    // which reaches it at its next pump of events during that chunk.
    QSemaphore escaped;
    bool stoppedWhileRunning = false;
    // Set before Upload, as the server's thread calls it from the first chunk on.
    onChunk_ = [&] {
        // Later chunks pass straight through, so the Escape is sent once.
        if (chunks_ != 1)
            return;
        // This runs on the server's thread, while widgets may be touched only on the thread they
        // live on. The call is therefore queued for the form and carried out there.
        QMetaObject::invokeMethod(
            form.get(),
            [&] {
                stoppedWhileRunning = form->Running();
                QTest::keyClick(form.get(), Qt::Key_Escape);
                // Released after the key press, so the first chunk's reply cannot go out before
                // the dialog has seen the Escape.
                escaped.release();
            },
            Qt::QueuedConnection);
        // The limit of 30 seconds lets the server answer even if the Escape is not taken; the test
        // then fails on its checks and does not block for good.
        escaped.tryAcquire(1, 30000);
    };
    const QByteArray project = testsupport::ReadFile(projectFile_);
    const QByteArray source = testsupport::ReadFile(media);
    Upload(*form);

    EXPECT_TRUE(stoppedWhileRunning);

    const QStringList log = LogLines(form->LogPage());
    EXPECT_EQ(log.last(), "- Operation canceled.") << log.join("\n").toStdString();
    // A run without the stop would send 20 / 5 = 4 chunks.
    EXPECT_LT(chunks_.load(), 4);
    for (const WebRequest &r : server->Requests())
        EXPECT_NE(RequestType(r), "UPLOAD_CONTENT");
    // During a run Escape only stops it. Once the run is over, the reject at the end closes the
    // dialog as usual.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->StartButton()->isEnabled());
    EXPECT_TRUE(handled_.isEmpty()) << handled_.join("|").toStdString();
    EXPECT_EQ(testsupport::ReadFile(projectFile_), project);
    EXPECT_EQ(testsupport::ReadFile(media), source);
    EXPECT_TRUE(QFileInfo::exists(settings_->TemporaryFilePath + "/show.package"));
    form->reject();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SendToWebFormTest, ATimedPlayListIsPublishedAsTimedPlayWithEachOfItsVideosOnce)
{
    const QString a = AddMedia("a.mp4", 6 * MiB);
    const QString b = AddMedia("bb.mp4", 100);
    settings::TTimedPlayFile list;
    // Three items but two distinct videos: the upload must send the first video once, while the
    // script and the download list keep both of its entries.
    list.AddNewItem().SetFileName(a);
    list.AddNewItem().SetFileName(b);
    list.AddNewItem().SetFileName(a);
    auto server = Server([](const WebRequest &) { return WebReply{200, "<r/>"}; });
    server->DropBodies = true;
    UseServer(*server);
    holdsFirst_ = false;
    TModalAnswerer answer([](QWidget *window) {
        if (auto *form = qobject_cast<TPublishResultForm *>(window))
            form->reject();
    });
    TSendToWebForm form(nullptr, std::make_unique<TTimedPlayWebContent>(work_.path() + "/evening.dtp", list));
    form.show();
    // The package has no download window.
    for (QWidget *control : std::initializer_list<QWidget *>{form.DownloadDateBox(), form.DownloadTimeBox(),
                                                             form.DateStart(), form.DateEnd(), form.TimeStart(),
                                                             form.TimeEnd()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(form.PlaylistNameEdit()->text(), "evening");
    form.grab().save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + "/send_to_web_timed_play.png");
    Upload(form);

    // The 6 MiB video takes two chunks and the 100-byte one a single chunk, which gives the three
    // UPLOAD_FILE_EX requests.
    ASSERT_EQ(Types(*server), (std::vector<std::string>{"GET_TERMINAL_LIST", "CHECK_UPLOAD_FILE", "UPLOAD_FILE_EX",
                                                         "UPLOAD_FILE_EX", "UPLOAD_FILE_EX", "UPLOAD_CONTENT"}))
        << handled_.join("|").toStdString() << LogLines(form.LogPage()).join("\n").toStdString();
    const auto requests = server->Requests();
    // On the server a medium is named by the MD5 of its content plus its extension, so equal files
    // share one name.
    const std::string nameA = core::ComputeFileMD5(a).toStdString() + ".mp4";
    const std::string nameB = core::ComputeFileMD5(b).toStdString() + ".mp4";
    const std::string check = requests[1].content;
    EXPECT_NE(check.find(nameA), std::string::npos) << check;
    // First and last occurrence coincide, so the name appears exactly once in the check although
    // the list has it twice.
    EXPECT_EQ(check.find(nameA), check.rfind(nameA)) << check;
    EXPECT_NE(check.find(nameB), std::string::npos) << check;
    EXPECT_EQ(Attribute(requests[2].content, "name"), nameA);
    EXPECT_EQ(Attribute(requests[3].content, "isfinish"), "true");
    EXPECT_EQ(Attribute(requests[4].content, "name"), nameB);
    const std::string content = requests[5].content;
    EXPECT_EQ(Attribute(content, "contenttype"), "TIMEDPLAY");
    EXPECT_EQ(Attribute(content, "caption"), "evening");
    EXPECT_EQ(Attribute(content, "terminalidlist"), "11");

    const QStringList log = LogLines(form.LogPage());
    EXPECT_TRUE(log.contains("Uploading package \"evening.package\"...")) << log.join("\n").toStdString();
    EXPECT_EQ(log.last(), "Finished.");
    EXPECT_TRUE(handled_.isEmpty()) << handled_.join("|").toStdString();

    // The package the server got: the script, the download list naming every
    // item's video for the media server, and the marker.
    const QString package = settings_->TemporaryFilePath + "/evening.package";
    const QString folder = work_.path() + "/unpacked";
    QProcess unzip;
    // Needs the 7za program on the path. The content password from the settings opens the package,
    // and -y answers its questions so that it does not wait for input.
    unzip.start("7za", {"x", "-y", "-p" + settings_->ContentPackagePassword, "-o" + folder, package});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    ASSERT_EQ(unzip.exitCode(), 0);
    // The list must match exactly: no video travels inside the package, as the player gets them
    // through download.xml.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"contenttype.xml", "download.xml", "script_.xml"}));
    EXPECT_EQ(testsupport::ReadFile(folder + "/contenttype.xml"), QByteArray("TIMEDPLAY"));
    const QByteArray download = testsupport::ReadFile(folder + "/download.xml");
    EXPECT_TRUE(download.contains("serverurl=\"" + QByteArray::fromStdString(server->BaseUrl()) + "/mediafile\""))
        << download.toStdString();
    // One "file" per item: the first video twice.
    EXPECT_EQ(download.count("filename=\"" + QByteArray::fromStdString(nameA) + "\""), 2);
    // One entry for each of the three items, so the repeated video keeps its second place in the
    // list.
    EXPECT_EQ(testsupport::ReadFile(folder + "/script_.xml").count("type=\"video\""), 3);
}

}  // namespace
