/*
 * Pins the wire format that a second start uses to hand its command to the first, and the way a
 * command line turns into such a message. A frame is a four-byte length, high byte first, followed
 * by a verb and, for open, a line feed and an absolute path in UTF-8. Decode returns the number of
 * bytes it used, 0 while the frame is incomplete, and raises on a frame that can never become
 * valid. The cases go from exact bytes both ways through broken frames to arguments.
 */
#include "platform/single_instance_message.h"

#include <gtest/gtest.h>

using platform::TSingleInstanceMessage;
using platform::TSingleInstanceMessageError;

namespace {

// Puts a correct length before any payload, so a malformed case is refused for its content and not
// for a wrong length. A payload of 15 bytes gets the header 00 00 00 0f.
QByteArray Frame(const QByteArray &payload)
{
    const quint32 n = quint32(payload.size());
    QByteArray header;
    header.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return header + payload;
}

struct CodecCase {
    const char *name;
    TSingleInstanceMessage message;
    QByteArray frame;
};

void PrintTo(const CodecCase &c, std::ostream *os) { *os << c.name; }

class SingleInstanceMessageCodecTest : public testing::TestWithParam<CodecCase> {};

TEST_P(SingleInstanceMessageCodecTest, EncodesToExactBytesAndDecodesBack)
{
    const CodecCase &c = GetParam();
    EXPECT_EQ(c.message.Encode(), c.frame);
    // The target starts as a different kind from the one expected, so a Decode that left it
    // untouched would fail the comparison below.
    TSingleInstanceMessage decoded = TSingleInstanceMessage::Quit();
    if (c.message.Kind == TSingleInstanceMessage::TKind::Quit)
        decoded = TSingleInstanceMessage::Front();
    // Bytes after the frame must be left alone: the result is the size of the frame, not of the
    // whole buffer.
    EXPECT_EQ(TSingleInstanceMessage::Decode(c.frame + "trailing", decoded), c.frame.size());
    EXPECT_EQ(decoded, c.message);
}

TEST_P(SingleInstanceMessageCodecTest, WaitsForTheWholeFrame)
{
    const QByteArray frame = GetParam().frame;
    // Tries each proper prefix, from no bytes through a cut inside the header to one byte short. A
    // short buffer is a reason to wait, not an error.
    for (qsizetype n = 0; n < frame.size(); ++n) {
        TSingleInstanceMessage decoded;
        EXPECT_EQ(TSingleInstanceMessage::Decode(frame.left(n), decoded), 0) << n;
    }
}

// The sizes are given because the literals hold NUL bytes, and "\x05" is split from "front"
// because f would be read as another hex digit. The length counts bytes, not characters: "open\n"
// is 5, the slash 1 and the u with umlaut 2, which gives 8, and 12 with the header.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleInstanceMessageCodecTest,
    testing::Values(
        CodecCase{"front", TSingleInstanceMessage::Front(), QByteArray("\0\0\0\x05" "front", 9)},
        CodecCase{"quit", TSingleInstanceMessage::Quit(), QByteArray("\0\0\0\x04" "quit", 8)},
        CodecCase{"open", TSingleInstanceMessage::Open("/p/a b.dpj"), QByteArray("\0\0\0\x0f" "open\n/p/a b.dpj", 19)},
        CodecCase{"open non-ASCII", TSingleInstanceMessage::Open(QString::fromUtf8("/\xc3\xbc")),
                  QByteArray("\0\0\0\x08" "open\n/\xc3\xbc", 12)},
        CodecCase{"open with line feed", TSingleInstanceMessage::Open("/a\nb"), QByteArray("\0\0\0\x09" "open\n/a\nb", 13)}));

struct MalformedCase {
    const char *name;
    QByteArray frame;
};

void PrintTo(const MalformedCase &c, std::ostream *os) { *os << c.name; }

class SingleInstanceMessageMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(SingleInstanceMessageMalformedTest, IsRefused)
{
    TSingleInstanceMessage decoded;
    EXPECT_THROW(TSingleInstanceMessage::Decode(GetParam().frame, decoded), TSingleInstanceMessageError);
}

// The "too long" case is a bare header announcing 65537 bytes. It must be refused from the length
// alone, where a shorter announcement would make Decode wait for the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleInstanceMessageMalformedTest,
    testing::Values(MalformedCase{"unknown verb", Frame("close")},
                    MalformedCase{"empty payload", Frame("")},
                    MalformedCase{"front with argument", Frame("front\n/x")},
                    MalformedCase{"quit with line feed", Frame("quit\n")},
                    MalformedCase{"open without line feed", Frame("open")},
                    MalformedCase{"open without path", Frame("open\n")},
                    MalformedCase{"open with relative path", Frame("open\nsub/p.dpj")},
                    MalformedCase{"open with NUL", Frame(QByteArray("open\n/a\0b.dpj", 13))},
                    MalformedCase{"verb in capitals", Frame("FRONT")},
                    MalformedCase{"too long", QByteArray("\0\x01\0\x01", 4)}));

TEST(SingleInstanceMessageTest, PathWithNulIsRefusedWithAMessageThatSaysSo)
{
    const QString path = QString("/a") + QChar(0) + "b.dpj";
    // Turns the outcome into text, so one comparison checks both that the action raised and what
    // it said.
    const auto message = [](const auto &action) {
        try {
            action();
        } catch (const TSingleInstanceMessageError &e) {
            return std::string(e.what());
        }
        return std::string("not refused");
    };
    EXPECT_EQ(message([&] { TSingleInstanceMessage::Open(path).Encode(); }),
              "The path to open holds a NUL character.");
    TSingleInstanceMessage decoded;
    // The UTF-8 form keeps the NUL as a byte, so the receiving side meets the same path that the
    // sending side refused above.
    EXPECT_EQ(message([&] { TSingleInstanceMessage::Decode(Frame("open\n" + path.toUtf8()), decoded); }),
              "The path to open holds a NUL character.");
}

TEST(SingleInstanceMessageTest, OpenWithoutPathCannotBeEncoded)
{
    // Matches the "open without path" frame among the malformed cases: the sender raises instead
    // of producing what the receiver would refuse.
    EXPECT_THROW(TSingleInstanceMessage::Open("").Encode(), TSingleInstanceMessageError);
}

struct ArgumentsCase {
    const char *name;
    QStringList arguments;
    TSingleInstanceMessage expected;
};

void PrintTo(const ArgumentsCase &c, std::ostream *os) { *os << c.name; }

class SingleInstanceMessageArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(SingleInstanceMessageArgumentsTest, ComesFromTheSecondStartsCommandLine)
{
    // The second argument is the folder that relative paths start from, so "../p.dpj" becomes
    // "/work/p.dpj".
    EXPECT_EQ(TSingleInstanceMessage::FromArguments(GetParam().arguments, "/work/here"), GetParam().expected);
}

// The first argument decides, and its case matters. Whatever is not a complete command falls back
// to Front, including "-open" with a missing or empty path.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleInstanceMessageArgumentsTest,
    testing::Values(
        ArgumentsCase{"none", {}, TSingleInstanceMessage::Front()},
        ArgumentsCase{"open relative", {"-open", "sub/p.dpj"}, TSingleInstanceMessage::Open("/work/here/sub/p.dpj")},
        ArgumentsCase{"open dot-dot", {"-open", "../p.dpj"}, TSingleInstanceMessage::Open("/work/p.dpj")},
        ArgumentsCase{"open absolute", {"-open", "/x/p.dpj", "more"}, TSingleInstanceMessage::Open("/x/p.dpj")},
        ArgumentsCase{"open without path", {"-open"}, TSingleInstanceMessage::Front()},
        ArgumentsCase{"open with empty path", {"-open", ""}, TSingleInstanceMessage::Front()},
        ArgumentsCase{"quit", {"-quit"}, TSingleInstanceMessage::Quit()},
        ArgumentsCase{"quit after another", {"x", "-quit"}, TSingleInstanceMessage::Front()},
        ArgumentsCase{"case differs", {"-Quit"}, TSingleInstanceMessage::Front()},
        ArgumentsCase{"a path alone", {"p.dpj"}, TSingleInstanceMessage::Front()}));

}  // namespace
