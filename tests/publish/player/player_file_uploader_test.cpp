#include "publish/player/player_file_uploader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/fake_player.h"
#include "support/refused_port.h"
#include "publish/xml_reply.h"

using publish::TPlayerFileUploader;
using testpeers::FakePlayer;

namespace {

// Information texts whose twelfth character starts the version.
std::string InfoText(const std::string &version) { return "Player ver " + version + "\nLINUX"; }

// Writes size bytes of a repeating pattern and returns the path; the file is closed on return, so
// the uploader can read it in full. The pattern (3, 10, 17 and so on) repeats after 251 bytes, and
// 51187, the data size of a full frame, is no multiple of 251, so swapped or repeated data blocks
// would change the received bytes.
QString MakeFile(const QTemporaryDir &dir, const QString &name, qint64 size)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    // Left unfilled because the loop sets each byte; with size 0 the loop does not run and the
    // file is empty.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) % 251);
    file.write(bytes);
    return file.fileName();
}

// The callbacks capture this, so a Session has to stay where it was built and must not be copied
// or moved. positionSize is the number of bytes the fake player expects for a file position and
// has to match the version in the information: 4 for "0.15" or no version, 8 from "0.16" on.
struct Session {
    explicit Session(const std::string &information, int positionSize = 8) : player(information, positionSize)
    {
        // The prefix keeps the ok flag beside the text, so one list comparison checks both.
        uploader.OnMessage = [this](TPlayerFileUploader *, const QString &text, bool ok) {
            messages << (ok ? "+ " : "- ") + text;
        };
        uploader.OnProgress = [this](TPlayerFileUploader *, int percent) { progress.push_back(percent); };
    }
    void Start()
    {
        // The port has to be set first, because Connect is given just the address.
        uploader.Connection().SetPort(player.Port());
        uploader.Connect("127.0.0.1");
        uploader.ReadPlayerInfo();
    }
    // Declared before the uploader, so it is destroyed after it and still exists while the
    // uploader is torn down.
    FakePlayer player;
    TPlayerFileUploader uploader;
    QStringList messages;
    std::vector<int> progress;
};

TEST(PlayerFileUploaderTest, ReadsVersionFromTheTwelfthCharacterOfTheInformation)
{
    Session session(InfoText("0.18"));
    session.Start();
    EXPECT_EQ(session.uploader.PlayerVersion(), "0.18");
    // The line break in the information text is shown as " | ", which keeps the message on one
    // line.
    EXPECT_EQ(session.messages, QStringList({"+ Connecting player \"127.0.0.1\"...", "+ Player: [Player ver 0.18 | LINUX]..."}));
    ASSERT_EQ(session.player.Frames().size(), 1u);
    // Command 0 with an empty payload is the information query. Later tests count it too, as the
    // first entry of Frames().
    EXPECT_EQ(session.player.Frames()[0].command, 0);
    EXPECT_EQ(session.player.Frames()[0].payload, "");
}

TEST(PlayerFileUploaderTest, ShortInformationGivesEmptyVersionAndTheOldLayout)
{
    // Five characters leave no twelfth one to start a version. That is no error: the version is
    // empty and the upload uses 4-byte positions and media kind 4, as for "0.15".
    Session session("short", 4);
    session.Start();
    EXPECT_EQ(session.uploader.PlayerVersion(), "");
    QTemporaryDir dir;
    session.uploader.UploadMedia("m.jpg", MakeFile(dir, "m.jpg", 10));
    const auto files = session.player.Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].kind, 4);
    EXPECT_EQ(files[0].bytes.size(), 10u);
}

struct KindCase {
    std::string version;
    int positionSize;
    int upgradeKind;
    int mediaKind;
};

void PrintTo(const KindCase &c, std::ostream *os) { *os << "version " << c.version; }

class PlayerKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(PlayerKindTest, VersionChoosesLayoutAndTargetKinds)
{
    const KindCase &c = GetParam();
    Session session(InfoText(c.version), c.positionSize);
    session.Start();
    QTemporaryDir dir;
    const QString file = MakeFile(dir, "f.bin", 3);
    session.uploader.UploadPackage("p", file);
    session.uploader.UploadConfigure("c", file);
    session.uploader.UploadLedScreenParameter("l", file);
    session.uploader.UploadUpgrade("u", file);
    session.uploader.UploadMedia("m", file);
    std::vector<int> kinds;
    for (const auto &received : session.player.Files())
        kinds.push_back(received.kind);
    // The first three kinds are the same for each version tested; just upgrades and media move,
    // from 3 and 4 to 144 and 64, at "0.18".
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 7, c.upgradeKind, c.mediaKind}));
}

// "0.15" and "0.16" lie on either side of the change in position width, "0.17" and "0.18" on
// either side of the change in kinds. "0.2 " has to count as newer than "0.18": it does in text
// order, while comparing 2 with 18 as minor numbers would put it on the old side.
INSTANTIATE_TEST_SUITE_P(Versions, PlayerKindTest,
                         testing::Values(KindCase{"0.15", 4, 3, 4}, KindCase{"0.16", 8, 3, 4},
                                         KindCase{"0.17", 8, 3, 4}, KindCase{"0.18", 8, 144, 64},
                                         KindCase{"1.00", 8, 144, 64}, KindCase{"0.2 ", 8, 144, 64}));

TEST(PlayerFileUploaderTest, SplitsFileIntoFramesOfAtMost51200Bytes)
{
    Session session(InfoText("0.16"));
    session.Start();
    QTemporaryDir dir;
    // One byte more than a full frame holds: 51200 less 5 framing bytes and 8 position bytes
    // leaves 51187. The first data frame is therefore full and the second carries a single byte.
    const QString file = MakeFile(dir, "big.bin", 51188);
    // The literal is split because a hex escape takes as many hex digits as follow, and the "d" of
    // "dia" is one.
    session.uploader.UploadMedia(QString::fromUtf8("m\xc3\xa9" "dia.bin"), file);

    const auto frames = session.player.Frames();
    ASSERT_EQ(frames.size(), 5u);  // information, begin, two data, finish
    // The position field also serves as a marker: -1 begins an upload and -2 finishes it, both as
    // 8-byte two's complement numbers.
    EXPECT_EQ(frames[1].payload, std::string(8, '\xFF'));
    EXPECT_EQ(frames[2].payload.size(), 8u + 51187u);
    EXPECT_EQ(frames[2].payload.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(frames[3].payload.size(), 9u);
    // Position 51187 is 0xC7F3, stored low byte first. The explicit length 8 keeps the zero bytes,
    // at which the string would otherwise end.
    EXPECT_EQ(frames[3].payload.substr(0, 8), std::string("\xF3\xC7\x00\x00\x00\x00\x00\x00", 8));
    // After the marker come the kind, one byte, and the target name in UTF-8 without a terminator.
    EXPECT_EQ(frames[4].payload, std::string("\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x04m\xc3\xa9" "dia.bin"));
    // The 5 bytes are the start byte, the command, two length bytes and the end byte.
    for (const auto &frame : frames)
        EXPECT_LE(frame.payload.size() + 5, 51200u);

    QFile original(file);
    original.open(QIODevice::ReadOnly);
    EXPECT_EQ(session.player.Files()[0].bytes, original.readAll().toStdString());
    EXPECT_EQ(session.messages.mid(2),
              QStringList({QString::fromUtf8("+ Uploading file \"m\xc3\xa9" "dia.bin\"..."), "+ File uploaded."}));
    // 51187 of 51188 bytes is 99 percent rounded down; after 100 the progress goes back to 0.
    EXPECT_EQ(session.progress, (std::vector<int>{0, 99, 100, 0}));
}

TEST(PlayerFileUploaderTest, EmptyFileSendsBeginThenFinish)
{
    Session session(InfoText("0.18"));
    session.Start();
    QTemporaryDir dir;
    session.uploader.UploadPackage("empty.package", MakeFile(dir, "e", 0));
    const auto frames = session.player.Frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].payload, std::string(8, '\xFF'));
    // The name and kind travel in the finish frame, so they reach the player even without data.
    // The length 22 is 8 marker bytes, 1 kind byte and 13 characters of name.
    EXPECT_EQ(frames[2].payload, std::string("\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01" "empty.package", 22));
}

struct RefusalCase {
    // Counts upload frames from 0; the information query is not among them.
    size_t refusedFrame;
    QString message;
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << "frame " << c.refusedFrame; }

class PlayerRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(PlayerRefusalTest, RefusedFrameIsReportedAndRaised)
{
    Session session(InfoText("0.16"));
    session.player.UploadStatus = [refused = GetParam().refusedFrame](size_t index) { return index == refused ? 0 : 1; };
    session.Start();
    QTemporaryDir dir;
    // 153566 bytes need four data frames, so upload frame 0 is the begin, 1 to 4 are data and 5 is
    // the finish. Refusing frame 3 hits the third data block, which starts at 2 * 51187 = 102374.
    const QString file = MakeFile(dir, "f", 51187 * 3 + 5);
    try {
        session.uploader.UploadMedia("f", file);
        FAIL() << "no error";
    } catch (const publish::EPlayerProtocolError &e) {
        EXPECT_EQ(e.Message(), GetParam().message);
    }
    EXPECT_EQ(session.messages.last(), "- EPlayerProtocolError: " + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Frames, PlayerRefusalTest,
                         testing::Values(RefusalCase{0, "Error when begin upload."},
                                         RefusalCase{3, "Error when upload data, position 102374."},
                                         RefusalCase{5, "Error when finish upload."}));

// An acknowledgement is a reply frame like any other: it must carry the start
// byte, the upload command and the end byte, whatever its status says.
struct AcknowledgementCase {
    const char *name;
    std::string reply;
};

void PrintTo(const AcknowledgementCase &c, std::ostream *os) { *os << c.name; }

class PlayerAcknowledgementTest : public testing::TestWithParam<AcknowledgementCase> {};

TEST_P(PlayerAcknowledgementTest, AcknowledgementOutOfFrameFailsTheUploadAsAMalformedReply)
{
    Session session(InfoText("0.18"));
    session.player.UploadReply = [](uint8_t) { return GetParam().reply; };
    session.Start();
    QTemporaryDir dir;
    const QString message = "The player \"127.0.0.1\" sent a malformed reply.";
    try {
        session.uploader.UploadPackage("p.package", MakeFile(dir, "p", 10));
        FAIL() << "no error";
    } catch (const publish::EPlayerProtocolError &e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_EQ(session.messages.last(), "- EPlayerProtocolError: " + message);
    // Refused at the begin frame's acknowledgement: no data frame followed.
    EXPECT_EQ(session.player.Frames().size(), 2u);
}

// A good acknowledgement would be FF 01 01 00 01 FE: start, upload command, length 1 with the low
// byte first, status 1, end. Each case changes one framing byte and keeps status 1, so a check of
// the status alone would accept it. The names become test names, which may hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, PlayerAcknowledgementTest,
    testing::Values(AcknowledgementCase{"file_query_command", std::string("\xFF\x05\x01\x00\x01\xFE", 6)},
                    AcknowledgementCase{"information_command", std::string("\xFF\x00\x01\x00\x01\xFE", 6)},
                    AcknowledgementCase{"wrong_start", std::string("\x00\x01\x01\x00\x01\xFE", 6)},
                    AcknowledgementCase{"wrong_end", std::string("\xFF\x01\x01\x00\x01\x00", 6)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlayerFileUploaderTest, MissingLocalFileIsLoggedAndRaised)
{
    Session session(InfoText("0.18"));
    session.Start();
    QTemporaryDir dir;
    EXPECT_THROW(session.uploader.UploadPackage("p.package", dir.filePath("missing.package")), platform::Exception);
    // Stops the test here if nothing was logged, since last() needs a list that is not empty.
    ASSERT_FALSE(session.messages.isEmpty());
    EXPECT_TRUE(session.messages.last().startsWith("- EPlayerProtocolError: Cannot open file \"")) << session.messages.last().toStdString();
}

TEST(PlayerFileUploaderTest, FileQueryReplyThatIsNotXmlRaisesTheParserError)
{
    Session session(InfoText("0.18"));
    session.player.FileQueryReply = [](const std::string &) { return std::string("<files><file"); };
    session.Start();
    QStringList media{"/media/a.jpg"};
    EXPECT_THROW(session.uploader.CheckUploadFiles(media), publish::EXmlReplyError);
    // The list is edited in place, so a failed check has to leave it as it was; a name lost here
    // would not be uploaded.
    EXPECT_EQ(media, QStringList{"/media/a.jpg"});
}

TEST(PlayerFileUploaderTest, FileQueryReplyNestedTooDeepRaisesTheDepthError)
{
    Session session(InfoText("0.18"));
    // As deep as one frame's payload allows.
    session.player.FileQueryReply = [](const std::string &) {
        std::string reply;
        // 9000 pairs of 7 characters make 63000 bytes, which still fits the two-byte payload
        // length.
        for (int i = 0; i < 9000; ++i)
            reply += "<a>";
        for (int i = 0; i < 9000; ++i)
            reply += "</a>";
        return reply;
    };
    session.Start();
    QStringList media{"/media/a.jpg"};
    try {
        session.uploader.CheckUploadFiles(media);
        FAIL() << "no error";
    } catch (const publish::EXmlReplyError &e) {
        // The 256 allowed levels take 256 * 3 = 768 columns, so the tag that goes too deep fills
        // columns 769 to 771.
        EXPECT_EQ(e.Message(), "The reply of 127.0.0.1 is not valid XML: Elements are nested deeper than 256 levels. "
                               "(line 1, column 771).");
    }
    EXPECT_EQ(media, QStringList{"/media/a.jpg"});
}

TEST(PlayerFileUploaderTest, FileBeyondTheOldLayoutsOffsetsIsRefusedBeforeAnyFrame)
{
    Session session(InfoText("0.15"), 4);
    // Refusing the begin frame shows whether the upload started at all.
    session.player.UploadStatus = [](size_t) { return 0; };
    session.Start();
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 0x100000001 is 2^32 + 1, more than a 4-byte position can express. Cut to 32 bits it would be
    // 1, so a size check made after such a cut would let the file through.
    ASSERT_TRUE(file.resize(0x100000001LL));  // sparse: no data written
    file.close();
    try {
        session.uploader.UploadMedia("huge.bin", file.fileName());
        FAIL() << "no error";
    } catch (const publish::EPlayerProtocolError &e) {
        EXPECT_EQ(e.Message(), "The file \"huge.bin\" is too large for this player.");
    }
    // The one frame is the information query.
    EXPECT_EQ(session.player.Frames().size(), 1u);
}

TEST(PlayerFileUploaderTest, FileCheckAsksFiftyNamesAQueryAndDropsHeldFiles)
{
    Session session(InfoText("0.18"));
    session.player.FileQueryReply = [](const std::string &query) {
        // The player holds file 7 and file 105.
        std::string reply = "<files>";
        // The reply depends on the names in the query at hand: file 7 is asked for in the first
        // query and file 105 in the third.
        for (const char *name : {"0000007.jpg", "0000105.jpg"})
            if (query.find(name) != std::string::npos)
                reply += std::string("<file name=\"") + name + "\" status=\"EXISTS\"/>";
        // Sent with each reply, whether or not file 1 was asked for. A status other than EXISTS
        // must not drop the name, so file 1 stays in the list.
        reply += "<file name=\"0000001.jpg\" status=\"MISSING\"/></files>";
        return reply;
    };
    session.Start();
    QStringList media;
    for (int i = 0; i < 120; ++i)
        media << QStringLiteral("/media/%1.jpg").arg(i, 7, 10, QChar('0'));
    QStringList log;
    session.uploader.CheckUploadFiles(media, [&](const QString &line) { log << line; });

    EXPECT_EQ(media.size(), 118);
    EXPECT_FALSE(media.contains("/media/0000007.jpg"));
    EXPECT_EQ(log, QStringList({"Checking upload files...", "Ignore file \"0000007.jpg\".", "Ignore file \"0000105.jpg\"."}));
    const auto frames = session.player.Frames();
    ASSERT_EQ(frames.size(), 4u);
    std::vector<size_t> counts;
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].command, 5);
        size_t count = 0;
        for (size_t at = 0; (at = frames[i].payload.find("<file ", at)) != std::string::npos; ++at)
            ++count;
        counts.push_back(count);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{50, 50, 20}));
    // rfind with position 0 tests for a prefix. Two queries of fifty names precede this one, so it
    // begins at name 100; its md5 attribute is the file name without the extension.
    EXPECT_EQ(frames[3].payload.rfind("<files><file name=\"0000100.jpg\" md5=\"0000100\"/><file ", 0), 0u);
}

struct MalformedCase {
    const char *name;
    std::string reply;
};

void PrintTo(const MalformedCase &c, std::ostream *os) { *os << c.name; }

class PlayerMalformedReplyTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(PlayerMalformedReplyTest, MalformedInformationReplyRaises)
{
    Session session("");
    session.player.RawInformationReply = GetParam().reply;
    session.uploader.Connection().SetPort(session.player.Port());
    // Start is not used here because the timeout has to be set before the information is read. Two
    // replies stop short, and the timeout bounds the wait for the rest.
    session.uploader.Connection().SetReadTimeout(300);
    session.uploader.Connect("127.0.0.1");
    EXPECT_THROW(session.uploader.ReadPlayerInfo(), platform::Exception);
}

// A good frame would be FF 00 02 00 "hi" FE. "short payload" announces 0x64 = 100 bytes and sends
// two, and "short header" ends before the length.
INSTANTIATE_TEST_SUITE_P(Replies, PlayerMalformedReplyTest,
                         testing::Values(MalformedCase{"wrong start", std::string("\x00\x00\x02\x00hi\xFE", 7)},
                                         MalformedCase{"wrong command", std::string("\xFF\x05\x02\x00hi\xFE", 7)},
                                         MalformedCase{"missing end", std::string("\xFF\x00\x02\x00hiX", 7)},
                                         MalformedCase{"short payload", std::string("\xFF\x00\x64\x00hi", 6)},
                                         MalformedCase{"short header", std::string("\xFF\x00", 2)}),
                         [](const auto &info) {
                             // Test names may not contain spaces, so "wrong start" becomes
                             // "wrong_start".
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST(PlayerFileUploaderTest, ConnectToClosedPortRaises)
{
    // No callbacks are set, so the failure has to come out as an exception without a message
    // handler.
    TPlayerFileUploader uploader;
    const testpeers::RefusedPort refused;
    uploader.Connection().SetPort(refused.Port());
    EXPECT_THROW(uploader.Connect("127.0.0.1"), platform::ETcpError);
}

}  // namespace
