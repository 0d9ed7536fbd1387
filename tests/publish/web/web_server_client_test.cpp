/*
 * Tests the client of the web server's request service against local HTTP servers and one local
 * TLS server. A request travels as XML in the query string's content field, and files follow as a
 * multipart body, in chunks for media and whole for packages. The fake server records what
 * arrives, so tests compare the XML, the bytes and the number of posts. One table of request
 * types, with the attempts expected for each, drives the suites for refused replies, deep nesting,
 * slow replies and stopping.
 */
#include "publish/web/web_server_client.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/drip_peer.h"
#include "support/fake_web_server.h"
#include "publish/web/web_server_error.h"

using publish::TWebServerAccount;
using publish::TWebServerClient;
using testpeers::FakeWebServer;
using testpeers::WebReply;
using testpeers::WebRequest;

namespace {

const std::string Success = "<reply result=\"SUCCESS\"/>";

// Gives the client the server's base address; the client adds the service path itself. The tests
// that look for a password digest expect the one of the password set here.
TWebServerAccount Account(const FakeWebServer &server)
{
    TWebServerAccount account;
    account.Url = QString::fromStdString(server.BaseUrl());
    account.Username = "op";
    account.Password = "secret";
    return account;
}

QString MakeFile(const QTemporaryDir &dir, const QString &name, qint64 size)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    QByteArray bytes(size, Qt::Uninitialized);
    // The period of 253 does not divide the chunk size, so a chunk read from the wrong offset has
    // other bytes. Byte 5242880, the first of a second chunk, is 5242880 % 253 = 214, whereas the
    // file starts with 0.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 253);
    file.write(bytes);
    return file.fileName();
}

std::string Md5Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toStdString();
}

// The file bytes of a multipart body, between the part header and the trailer.
std::string PartBody(const WebRequest &request)
{
    const std::string &body = request.body;
    // The first blank line ends the part header, and + 4 steps over its two line breaks.
    const size_t start = body.find("\r\n\r\n") + 4;
    // Searching from the end finds the trailer even if the file's own bytes contain the same
    // sequence.
    const size_t end = body.rfind("\r\n--");
    return body.substr(start, end - start);
}

// The whole request is in the query string and the body stays empty. Spaces become pluses, quotes
// become %22, and the password appears as its MD5 digest only.
TEST(WebServerClientTest, AccountCheckSendsTheEncodedRequestWithThePasswordDigest)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, Success}; });
    TWebServerClient(Account(server)).CheckAccount();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/EditorRequestService.do");
    EXPECT_EQ(requests[0].rawQuery,
              "content=%3Crequest+type%3D%22CHECK_ACCOUNT%22+username%3D%22op%22+password%3D%22"
              "5eb65d433a752f20d1da4eb86c784c8a%22+identification%3D%22DORUNEDITOR%22%2F%3E");
    EXPECT_EQ(requests[0].body, "");
}

TEST(WebServerClientTest, EmptyPasswordStillSendsADigest)
{
    EXPECT_EQ(TWebServerClient::PasswordDigest(""), "d47674ac2c7e54972b55dccb0338e717");
    // A digest has 32 hex digits however long the password is.
    EXPECT_EQ(TWebServerClient::PasswordDigest(QString(300, 'p')).size(), 32);
}

// One reply to the account check. The message is compared only when the reply is to be refused.
struct AccountReplyCase {
    std::string reply;
    bool accepted;
    QString message;
};

void PrintTo(const AccountReplyCase &c, std::ostream *os) { *os << c.reply; }

class AccountCheckReplyTest : public testing::TestWithParam<AccountReplyCase> {};

TEST_P(AccountCheckReplyTest, OnlySuccessIsAccepted)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, GetParam().reply}; });
    TWebServerClient client(Account(server));
    if (GetParam().accepted) {
        EXPECT_NO_THROW(client.CheckAccount());
        return;
    }
    try {
        client.CheckAccount();
        FAIL() << "accepted";
    } catch (const publish::EWebServerError &e) {
        EXPECT_EQ(e.Message(), GetParam().message);
    }
    // A refused account check is not tried again.
    EXPECT_EQ(server.Requests().size(), 1u);
}

// SUCCESS is the one result accepted here. A refusal carries the server's own message if there is
// one, and a fixed text if the reply has none.
INSTANTIATE_TEST_SUITE_P(
    Replies, AccountCheckReplyTest,
    testing::Values(AccountReplyCase{Success, true, ""},
                    AccountReplyCase{"<r result=\"FAILED\" message=\"Username or password error.\"/>", false,
                                     "Username or password error."},
                    AccountReplyCase{"<r result=\"OK\" message=\"odd\"/>", false, "odd"},
                    AccountReplyCase{"<r/>", false, "The server refused the request."}));

// With a media server enabled, the account check goes to both servers, the file check and the
// chunks go to the media server alone, and the content upload goes to the main server alone.
TEST(WebServerClientTest, MediaServerGetsAccountCheckFileCheckAndChunksButNotContent)
{
    FakeWebServer main([](const WebRequest &) { return WebReply{200, Success}; });
    FakeWebServer media([](const WebRequest &) { return WebReply{200, Success}; });
    TWebServerAccount account = Account(main);
    account.EnableMediaServer = true;
    account.MediaServerUrl = QString::fromStdString(media.BaseUrl());
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "0123abcd.jpg", 10);
    TWebServerClient client(account);
    client.CheckAccount();
    client.CheckUploadFiles({file});
    client.UploadFile(file);
    client.UploadContent(file, "NORMAL", "list", "1,2", "op", "secret", 1);

    std::vector<std::string> mainPaths, mediaPaths;
    // Cutting the XML at the user name leaves the request's type and version, which is enough to
    // tell the calls apart in order.
    for (const auto &r : main.Requests())
        mainPaths.push_back(r.path + " " + r.content.substr(0, r.content.find("username")));
    for (const auto &r : media.Requests())
        mediaPaths.push_back(r.path + " " + r.content.substr(0, r.content.find("username")));
    EXPECT_EQ(mainPaths, (std::vector<std::string>{
                             "/EditorRequestService.do <request type=\"CHECK_ACCOUNT\" ",
                             "/EditorRequestService.do <request version=\"160217\" type=\"UPLOAD_CONTENT\" "}));
    // The media server is addressed with a .php path and the main server with a .do path.
    // UploadFile shows up as UPLOAD_FILE_EX, once, because ten bytes fit in one chunk.
    EXPECT_EQ(mediaPaths, (std::vector<std::string>{
                              "/EditorRequestService.php <request type=\"CHECK_ACCOUNT\" ",
                              "/EditorRequestService.php <request version=\"160217\" type=\"CHECK_UPLOAD_FILE\" ",
                              "/EditorRequestService.php <request version=\"160217\" type=\"UPLOAD_FILE_EX\" "}));
}

TEST(WebServerClientTest, FileCheckAsksFiftyFilesARequestAndReturnsHeldNames)
{
    FakeWebServer server([](const WebRequest &request) {
        std::string reply = "<reply>";
        // Just the batch that asks for file7 gets any entries in its reply. file8 is listed as NEW
        // and must therefore be missing from the returned names.
        if (request.content.find("name=\"file7.jpg\"") != std::string::npos)
            reply += "<f name=\"file7.jpg\" status=\"EXISTS\"/><f name=\"file8.jpg\" status=\"NEW\"/>";
        return WebReply{200, reply + "</reply>"};
    });
    // These files do not exist on disk: the check works from the paths alone.
    QStringList media;
    for (int i = 0; i < 120; ++i)
        media << QStringLiteral("/m/file%1.jpg").arg(i);
    TWebServerClient client(Account(server));
    EXPECT_EQ(client.CheckUploadFiles(media), QStringList{"file7.jpg"});
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    std::vector<size_t> counts;
    for (const auto &r : requests) {
        size_t count = 0;
        // Stepping one past each match lets find go on to the next; without it the loop would stay
        // on the first.
        for (size_t at = 0; (at = r.content.find("<file ", at)) != std::string::npos; ++at)
            ++count;
        counts.push_back(count);
    }
    // 120 files at 50 a request make two full requests and one of 20.
    EXPECT_EQ(counts, (std::vector<size_t>{50, 50, 20}));
    // The md5 attribute is the file name without its extension, not a digest computed from the
    // content.
    EXPECT_NE(requests[0].content.find("<file name=\"file0.jpg\" md5=\"file0\"/>"), std::string::npos);

    // An empty list is answered without any request.
    FakeWebServer idle([](const WebRequest &) { return WebReply{200, Success}; });
    EXPECT_TRUE(TWebServerClient(Account(idle)).CheckUploadFiles({}).isEmpty());
    EXPECT_TRUE(idle.Requests().empty());
}

// A file size and the position attribute expected in each request, in order; the number of
// positions is also the number of requests.
struct ChunkCase {
    qint64 fileSize;
    std::vector<std::string> positions;
};

void PrintTo(const ChunkCase &c, std::ostream *os) { *os << c.fileSize << " bytes"; }

class WebChunkTest : public testing::TestWithParam<ChunkCase> {};

TEST_P(WebChunkTest, SendsFiveMebibyteChunksWithTheirDigests)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, Success}; });
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "clip.mp4", GetParam().fileSize);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    TWebServerClient client(Account(server));
    std::vector<qint64> progress;
    // Receives positions within the file; the last one must be the file's size.
    client.OnFileProgress = [&](qint64 position) { progress.push_back(position); };
    client.UploadFile(path);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), GetParam().positions.size());
    qint64 offset = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        const std::string chunk = PartBody(requests[i]);
        // The last chunk alone carries isfinish, which is how the server can tell that the file is
        // complete.
        const bool last = i + 1 == requests.size();
        // The digest covers this chunk and not the whole file, so it is computed from the same
        // slice of the original bytes.
        const std::string expected = "<file name=\"clip.mp4\" md5=\"" +
                                     Md5Hex(bytes.mid(offset, static_cast<qsizetype>(chunk.size()))) +
                                     "\" position=\"" + GetParam().positions[i] + "\"" +
                                     (last ? " isfinish=\"true\"" : "") + "/></request>";
        EXPECT_NE(requests[i].content.find(expected), std::string::npos) << requests[i].content;
        EXPECT_EQ(chunk, bytes.mid(offset, static_cast<qsizetype>(chunk.size())).toStdString());
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(requests[i].headers.at("content-type").rfind("multipart/form-data; boundary=-----", 0), 0u);
        offset += static_cast<qint64>(chunk.size());
    }
    // Together with the comparison of each slice, this shows that the chunks cover the file
    // without a gap or an overlap.
    EXPECT_EQ(offset, GetParam().fileSize);
    // The empty file sends no chunk and may report no progress, so back() needs this guard.
    if (!progress.empty()) {
        EXPECT_EQ(progress.back(), GetParam().fileSize);
    }
}

// The sizes sit on the limit of 5 * 1024 * 1024 = 5242880 bytes. Exactly that many go as one chunk
// with no empty one after it; one byte more gives a second chunk of a single byte at 5242880.
INSTANTIATE_TEST_SUITE_P(Sizes, WebChunkTest,
                         testing::Values(ChunkCase{0, {}}, ChunkCase{5242880, {"0"}},
                                         ChunkCase{5242881, {"0", "5242880"}}));

TEST(WebServerClientTest, ChunkIsPostedAgainUntilItsThirdAttempt)
{
    int calls = 0;
    FakeWebServer server([&](const WebRequest &) {
        // The first two posts fail with status 500 and the third succeeds, which is the last
        // attempt a chunk gets.
        ++calls;
        return calls < 3 ? WebReply{500, "oops"} : WebReply{200, Success};
    });
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "a.bin", 100);
    TWebServerClient(Account(server)).UploadFile(path);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The bodies include the boundary, so an attempt has to repeat the same form from its start
    // and not build a new one.
    EXPECT_EQ(requests[0].body, requests[2].body);
    EXPECT_EQ(requests[0].rawQuery, requests[2].rawQuery);
}

// Each request type against a server that fails every attempt the same way:
// a refusal or a reply that is not XML counts as one failed attempt.
struct AttemptCase {
    // Becomes part of the gtest test name, so it may hold only letters, digits and underscores.
    const char *name;
    std::function<void(TWebServerClient &, const QString &file)> send;
    // Posts expected when every attempt fails. The sample file is ten bytes long, so for
    // UploadFile this is also the count for a single chunk.
    size_t attempts;
};

void PrintTo(const AttemptCase &c, std::ostream *os) { *os << c.name; }

class WebAttemptTest : public testing::TestWithParam<std::tuple<AttemptCase, std::string>> {};

TEST_P(WebAttemptTest, EachTypeIsPostedUpToItsAttempts)
{
    const auto &[c, reply] = GetParam();
    // The init-capture makes a copy of reply, because a structured binding cannot be captured
    // directly before C++20.
    FakeWebServer server([reply = reply](const WebRequest &) { return WebReply{200, reply}; });
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "0123abcd.jpg", 10);
    TWebServerClient client(Account(server));
    EXPECT_THROW(c.send(client, file), publish::EWebServerError);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), c.attempts);
    // Later attempts must repeat the query and the body byte for byte.
    for (const auto &request : requests) {
        EXPECT_EQ(request.rawQuery, requests[0].rawQuery);
        EXPECT_EQ(request.body, requests[0].body);
    }
}

// Shared by the four attempt suites. The account check and the two terminal queries are posted
// once, the configure upload and the file check twice, and a chunk three times; UploadContent
// takes its number of attempts from its last argument, here 1 and 3.
const AttemptCase AttemptCases[] = {
    {"CheckAccount", [](TWebServerClient &w, const QString &) { w.CheckAccount(); }, 1},
    {"TerminalList", [](TWebServerClient &w, const QString &) { w.GetTerminalList(); }, 1},
    {"TerminalStatus", [](TWebServerClient &w, const QString &) { w.GetTerminalStatus("1"); }, 1},
    {"UploadConfigure", [](TWebServerClient &w, const QString &f) { w.UploadConfigure(f, "1"); }, 2},
    {"CheckUploadFiles", [](TWebServerClient &w, const QString &f) { w.CheckUploadFiles({f}); }, 2},
    {"UploadFile", [](TWebServerClient &w, const QString &f) { w.UploadFile(f); }, 3},
    {"UploadContentOnce", [](TWebServerClient &w, const QString &f) { w.UploadContent(f, "NORMAL", "c", "1", "op", "pw", 1); },
     1},
    {"UploadContentThrice",
     [](TWebServerClient &w, const QString &f) { w.UploadContent(f, "NORMAL", "c", "1", "op", "pw", 3); }, 3},
};

std::string AttemptName(const testing::TestParamInfo<AttemptCase> &info) { return info.param.name; }

// Eight request types with two bad replies give 16 tests. The reply is added to the name because
// gtest requires names to be unique within a suite.
INSTANTIATE_TEST_SUITE_P(
    Types, WebAttemptTest,
    testing::Combine(
        testing::ValuesIn(AttemptCases),
        testing::Values(std::string("<r result=\"FAILED\" message=\"no\"/>"), std::string("<r"))),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == "<r" ? "_NotXml" : "_Refused");
    });

// A reply nested far deeper than any reply is refused at once, whether the
// request reads its reply as a document or as a stream, and counts as a failed
// attempt.
class WebDeepReplyTest : public testing::TestWithParam<AttemptCase> {};

TEST_P(WebDeepReplyTest, EndsEachAttemptWithTheDepthError)
{
    std::string reply;
    // The tags are balanced, so depth is the one thing wrong with this reply.
    for (int i = 0; i < 200000; ++i)
        reply += "<a>";
    for (int i = 0; i < 200000; ++i)
        reply += "</a>";
    FakeWebServer server([&](const WebRequest &) { return WebReply{200, reply}; });
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "0123abcd.jpg", 10);
    TWebServerClient client(Account(server));
    try {
        GetParam().send(client, file);
        FAIL() << "no error";
    } catch (const publish::EWebServerReplyError &e) {
        // The column shows that parsing stops at the first element too many. An opening tag takes
        // 3 characters and 256 levels are allowed, so the 257th tag ends at column 257 * 3 = 771.
        EXPECT_EQ(e.Message().toStdString(), "The reply of " + server.BaseUrl() + "/EditorRequestService.do is not valid "
                                             "XML: Elements are nested deeper than 256 levels. (line 1, column 771).");
    }
    // Being certain to fail again does not shorten the run: the type's usual attempts are still
    // made.
    EXPECT_EQ(server.Requests().size(), GetParam().attempts);
}

INSTANTIATE_TEST_SUITE_P(Types, WebDeepReplyTest, testing::ValuesIn(AttemptCases), AttemptName);

// A server that drips its reply a byte at a time never trips the stall rule;
// the whole attempt's time limit ends it, and every attempt is made.
class WebDrippingServerTest : public testing::TestWithParam<AttemptCase> {};

TEST_P(WebDrippingServerTest, EndsEachAttemptAtItsTimeLimit)
{
    testpeers::DripPeer server(testpeers::DripPeer::HttpHead(), "<reply>");
    TWebServerAccount account;
    account.Url = QString::fromStdString(server.BaseUrl());
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "0123abcd.jpg", 10);
    TWebServerClient client(account);
    // Lowers the limit so that a test ends soon. It applies to each attempt separately, so a type
    // with three attempts runs into it three times.
    client.TimeLimit.BaseMs = 200;
    try {
        GetParam().send(client, file);
        FAIL() << "no error";
    } catch (const publish::EWebServerCommunicationError &e) {
        EXPECT_EQ(e.Message().toStdString(),
                  "Request to " + server.BaseUrl() + "/EditorRequestService.do failed: Read timed out.");
    }
    // The peer may count a connection a little later than the client gives up on it, so the test
    // waits for the expected number before comparing it exactly.
    EXPECT_TRUE(server.WaitForConnections(GetParam().attempts));
    EXPECT_EQ(server.Connections(), GetParam().attempts);
}

INSTANTIATE_TEST_SUITE_P(Types, WebDrippingServerTest, testing::ValuesIn(AttemptCases), AttemptName);

// The stop flag, set from another thread while a reply drips in, ends that
// transfer and no attempt follows it, whatever the request's attempts.
class WebStopFlagTest : public testing::TestWithParam<AttemptCase> {};

TEST_P(WebStopFlagTest, EndsTheTransferInFlightAndPostsNoMoreAttempts)
{
    testpeers::DripPeer server(testpeers::DripPeer::HttpHead(), "<reply>");
    TWebServerAccount account;
    account.Url = QString::fromStdString(server.BaseUrl());
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "0123abcd.jpg", 10);
    // Written by one thread and read by another, hence atomic. The client keeps a pointer to it,
    // so it is declared first and outlives the client.
    std::atomic<bool> stop{false};
    TWebServerClient client(account);
    client.StopFlag = &stop;
    std::thread stopper([&] {
        // Waiting for a connection makes sure that the flag is raised during a transfer and not
        // before the request starts.
        server.WaitForConnections(1);
        stop = true;
    });
    try {
        GetParam().send(client, file);
        FAIL() << "no error";
    } catch (const publish::EWebServerCommunicationError &e) {
        // Stopping has its own message, distinct from that of a timeout, though both arrive as the
        // same exception type.
        EXPECT_EQ(e.Message().toStdString(), "Request to " + server.BaseUrl() + "/EditorRequestService.do was stopped.");
    }
    stopper.join();
    // One connection even for the types that would otherwise be posted two or three times.
    EXPECT_EQ(server.Connections(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Types, WebStopFlagTest, testing::ValuesIn(AttemptCases), AttemptName);

TEST(WebServerClientTest, SecondAttemptThatSucceedsEndsTheRequest)
{
    int calls = 0;
    FakeWebServer server([&](const WebRequest &) {
        // The second reply has no result attribute and still counts as success for this request,
        // whereas the account check refuses such a reply.
        return ++calls == 1 ? WebReply{200, "<r result=\"FAILED\" message=\"busy\"/>"} : WebReply{200, "<r/>"};
    });
    QTemporaryDir dir;
    TWebServerClient(Account(server)).UploadConfigure(MakeFile(dir, "s.configure", 64), "1");
    // The first success ends the loop, so no further post follows.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(WebServerClientTest, LastFailureIsRaisedWithoutTheQueryString)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{500, "oops"}; });
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "a.bin", 100);
    try {
        TWebServerClient(Account(server)).UploadFile(path);
        FAIL();
    } catch (const publish::EWebServerError &e) {
        EXPECT_TRUE(e.Message().contains("/EditorRequestService.do")) << e.what();
        EXPECT_TRUE(e.Message().contains("500")) << e.what();
        // The query string holds the encoded request with the password digest, so the error text
        // may name the path and the status but nothing from the query.
        EXPECT_FALSE(e.Message().contains("content=")) << e.what();
        EXPECT_FALSE(e.Message().contains("5ebe2294")) << e.what();
    }
    EXPECT_EQ(server.Requests().size(), 3u);
}

// A port on 127.0.0.1 that was free a moment ago, for a peer we do not bind ourselves.
quint16 FreePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address);
    // getsockname reads back the chosen port; it comes in network byte order, hence ntohs on
    // return.
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
}

TEST(WebServerClientTest, HttpsServerWithAnUntrustedCertificateIsRefused)
{
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        GTEST_SKIP() << "openssl is not installed";
    QTemporaryDir dir;
    QProcess make;
    // Makes a self-signed certificate whose subject and alternative name both match 127.0.0.1. The
    // host name therefore fits, and the missing trust is the one reason left to refuse it.
    make.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                         "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                         "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
    ASSERT_TRUE(make.waitForFinished(-1));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().constData();

    const quint16 port = FreePort();
    QProcess server;
    server.start(openssl, {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port), "-cert",
                           dir.filePath("cert.pem"), "-key", dir.filePath("key.pem"), "-www"});
    QByteArray output;
    // The server prints ACCEPT once it is listening. Connecting earlier could fail with a refused
    // connection, which says nothing about the certificate. The loop also ends if the server
    // exits.
    while (!output.contains("ACCEPT") && server.waitForReadyRead(-1))
        output += server.readAllStandardOutput();
    ASSERT_TRUE(output.contains("ACCEPT")) << server.readAllStandardError().constData();

    TWebServerAccount account;
    account.Url = QStringLiteral("https://127.0.0.1:%1").arg(port);
    account.Password = "secret";
    try {
        TWebServerClient(account).CheckAccount();
        ADD_FAILURE() << "the untrusted certificate was accepted";
    } catch (const publish::EWebServerError &e) {
        // The text must mention the certificate, so that some other connection error cannot pass
        // for the expected refusal.
        EXPECT_TRUE(e.Message().contains("certificate", Qt::CaseInsensitive)) << e.what();
        EXPECT_TRUE(e.Message().contains("https://127.0.0.1")) << e.what();
        EXPECT_FALSE(e.Message().contains("content=")) << e.what();
    }
    // The server runs until it is killed, and waiting for its end keeps the QProcess from being
    // destroyed while it still runs.
    server.kill();
    server.waitForFinished(-1);
}

// The element names are arbitrary here: the depth in the tree decides whether an element is a
// city, a region or a terminal.
TEST(WebServerClientTest, TerminalListReadsThreeLevelsByNesting)
{
    FakeWebServer server([](const WebRequest &) {
        return WebReply{200,
                        "<list><c name=\"Town\" id=\"3\"><r name=\"North\" id=\"30\">"
                        "<t terminalname=\"Gate\" mac=\"00:11\" terminalid=\"301\" valid=\"1\" devicetype=\"DORUNPLAYER\" platformtype=\"LINUX\"/>"
                        "<t terminalname=\"Hall\" mac=\"00:12\" terminalid=\"302\" valid=\"0\" devicetype=\"XIXUN_G\" platformtype=\"X\"/>"
                        "<t terminalname=\"Door\" mac=\"00:13\" terminalid=\"303\" devicetype=\"TEST\"/>"
                        "</r></c></list>"};
    });
    TWebServerClient client(Account(server));
    const auto cities = client.GetTerminalList();
    ASSERT_EQ(cities.size(), 1);
    EXPECT_EQ(cities[0].Name, "Town");
    EXPECT_EQ(cities[0].Regions[0].Id, 30);
    const auto &terminals = cities[0].Regions[0].Terminals;
    ASSERT_EQ(terminals.size(), 3);
    EXPECT_EQ(terminals[0].TerminalId, 301);
    EXPECT_TRUE(terminals[0].Valid);
    EXPECT_EQ(terminals[0].PlatformType, "LINUX");
    EXPECT_FALSE(terminals[1].Valid);
    // The reply does give a platform type for this terminal, but the client leaves the field
    // empty.
    EXPECT_EQ(terminals[1].PlatformType, "");
    // A terminal without a valid attribute counts as valid; the one above with 0 does not.
    EXPECT_TRUE(terminals[2].Valid);
    // Unlike the account check, this request has no identification attribute.
    EXPECT_EQ(server.Requests()[0].content,
              "<request type=\"GET_TERMINAL_LIST\" username=\"op\" password=\"5eb65d433a752f20d1da4eb86c784c8a\"/>");
}

// Children are read by position whatever their element names are, and an attribute that is not
// there gives an empty string, as with the second snapshot.
TEST(WebServerClientTest, TerminalStatusNamesTheIdsAndReadsEveryChildInOrder)
{
    FakeWebServer server([](const WebRequest &) {
        return WebReply{200,
                        "<reply><a id=\"301\" status=\"ONLINE\" currentcontent=\"News\" statustext=\"K:V\" "
                        "snapshot=\"s 1.png\"/><b id=\"302\" status=\"OFFLINE\"/></reply>"};
    });
    const auto statuses = TWebServerClient(Account(server)).GetTerminalStatus("301,302");
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses[0].Id, "301");
    EXPECT_EQ(statuses[0].Status, "ONLINE");
    EXPECT_EQ(statuses[0].CurrentContent, "News");
    EXPECT_EQ(statuses[0].StatusText, "K:V");
    EXPECT_EQ(statuses[0].Snapshot, "s 1.png");
    EXPECT_EQ(statuses[1].Id, "302");
    EXPECT_EQ(statuses[1].Snapshot, "");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/EditorRequestService.do");
    // The ids are passed on as one comma list in a single element, so one request covers both
    // terminals.
    EXPECT_EQ(requests[0].content, "<request type=\"GET_TERMINAL_STATUS\" username=\"op\" "
                                   "password=\"5eb65d433a752f20d1da4eb86c784c8a\"><terminal terminalidlist=\"301,302\"/>"
                                   "</request>");
    EXPECT_EQ(requests[0].body, "");
}

// The user name and password given to the call replace those of the account, and the md5 covers
// the whole package file.
TEST(WebServerClientTest, ContentUploadCarriesPackageAndReportsApproval)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, "<r approvalstatus=\"WAITING\"/>"}; });
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "x.package", 1000);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    TWebServerClient client(Account(server));
    qint64 announced = -1;
    // The announced total is the size of the whole multipart body, header and trailer included, so
    // it is more than the 1000 bytes of the package.
    client.OnWorkBegin = [&](qint64 total) { announced = total; };
    // True means that the content is waiting for approval; the reply without approvalstatus at the
    // end of the test gives false.
    EXPECT_TRUE(client.UploadContent(path, "TIMEDPLAY", QString::fromUtf8("Caf\xc3\xa9 list"), "4,5", "other", "pw", 1));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].content,
              "<request version=\"160217\" type=\"UPLOAD_CONTENT\" username=\"other\" password=\"" + Md5Hex("pw") +
                  "\" identification=\"DORUNEDITOR\"><content contenttype=\"TIMEDPLAY\" caption=\"Caf\xc3\xa9 list\" "
                  "terminalidlist=\"4,5\" md5=\"" + Md5Hex(bytes) + "\"/></request>");
    // The accented letter is sent as its two UTF-8 bytes, C3 and A9, each escaped, and the space
    // as a plus.
    EXPECT_NE(requests[0].rawQuery.find("caption%3D%22Caf%C3%A9+list%22"), std::string::npos);
    EXPECT_EQ(PartBody(requests[0]), bytes.toStdString());
    EXPECT_EQ(announced, static_cast<qint64>(requests[0].body.size()));

    FakeWebServer sent([](const WebRequest &) { return WebReply{200, "<r/>"}; });
    EXPECT_FALSE(TWebServerClient(Account(sent)).UploadContent(path, "NORMAL", "c", "1", "op", "pw", 1));
}

struct MalformedCase {
    const char *name;
    WebReply reply;
};

void PrintTo(const MalformedCase &c, std::ostream *os) { *os << c.name; }

class WebMalformedReplyTest : public testing::TestWithParam<MalformedCase> {};

// Whatever is wrong with the reply, the caller sees one exception base type, and the list is not
// requested a second time.
TEST_P(WebMalformedReplyTest, TerminalListRefusesMalformedReplies)
{
    FakeWebServer server([](const WebRequest &) { return GetParam().reply; });
    EXPECT_THROW(TWebServerClient(Account(server)).GetTerminalList(), publish::EWebServerError);
    EXPECT_EQ(server.Requests().size(), 1u);
}

// Two of these are well-formed XML without a refusal in it: bad_id has an id that is not a number,
// and http_error fails through its status 404 alone.
INSTANTIATE_TEST_SUITE_P(
    Replies, WebMalformedReplyTest,
    testing::Values(MalformedCase{"empty", {200, ""}}, MalformedCase{"not_xml", {200, "<html"}},
                    MalformedCase{"refused", {200, "<r result=\"FAILED\" message=\"no\"/>"}},
                    MalformedCase{"bad_id", {200, "<l><c name=\"a\" id=\"x\"/></l>"}},
                    MalformedCase{"http_error", {404, "<r/>"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WebServerClientTest, SettingPackageUploadNamesItsTerminals)
{
    FakeWebServer server([](const WebRequest &) { return WebReply{200, Success}; });
    QTemporaryDir dir;
    const QString path = MakeFile(dir, "s.configure", 64);
    TWebServerClient(Account(server)).UploadConfigure(path, "7,8,9");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The length of 64 is passed on purpose. The file's first byte is 0, so a QByteArray made from
    // the plain C string would be empty and its digest wrong.
    EXPECT_NE(requests[0].content.find("<configure md5=\"" + Md5Hex(QByteArray(PartBody(requests[0]).c_str(), 64)) +
                                       "\" terminalidlist=\"7,8,9\"/>"),
              std::string::npos);
}

}  // namespace
