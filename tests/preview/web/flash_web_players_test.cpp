// The SWF header reader, and the Flash placeholder and the web player in a
// preview window under the manual clock; web pages come from a test peer.
#include <QFile>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <lzma.h>
#include <zlib.h>

#include <unistd.h>

#include <algorithm>

#include "model/play_item.h"
#include "preview/web/flash_file_play_form.h"
#include "preview/web/swf_header.h"
#include "preview/web/web_engine_environment.h"
#include "preview/web/web_play_form.h"
#include "preview/support/media_test_support.h"
#include "support/fake_web_server.h"
#include "support/test_folders.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::ParseSwfHeader;

// The header after the eight bytes: a 550 x 400 frame rectangle in twips of
// 15 bits a field, the rate (8.8) and the count, then an End tag.
QByteArray SwfBody(std::uint16_t rate, std::uint16_t count)
{
    // Fifteen bits hold even the largest field, 550 * 20 = 11000 twips, with the sign bit clear.
    // The rectangle takes 5 + 4 * 15 = 65 bits, and the 7 added before the division rounds that up
    // to 9 bytes.
    const int bits = 15;
    const int fields[] = {0, 550 * 20, 0, 400 * 20};
    QByteArray rect((5 + 4 * bits + 7) / 8, '\0');
    int at = 0;
    // Writes the low width bits of value, highest first, from the running bit position on. The
    // array starts zeroed, so only ones are set: put(15, 5) writes 01111 and leaves 0x78 in the
    // first byte.
    const auto put = [&](int value, int width) {
        for (int i = width - 1; i >= 0; --i, ++at)
            if (value >> i & 1)
                rect[at / 8] = char(rect[at / 8] | 0x80 >> at % 8);
    };
    put(bits, 5);
    for (int field : fields)
        put(field, bits);
    QByteArray body = rect;
    // Both values go low byte first, so the rate 0x0C80 is stored as 80 0C, the fraction before
    // the whole number.
    for (std::uint16_t value : {rate, count}) {
        body.append(char(value & 0xFF));
        body.append(char(value >> 8));
    }
    return body + QByteArray(2, '\0');
}

QByteArray Le32(quint32 value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char(value >> 8 * i & 0xFF));
    return bytes;
}

// The length field counts the eight header bytes and the unpacked body. SwfBody makes 9 + 4 + 2 =
// 15 bytes, so the field holds 23; Cws and Zws store this unpacked length too.
QByteArray Fws(const QByteArray &body) { return "FWS" + QByteArray(1, 10) + Le32(quint32(8 + body.size())) + body; }

QByteArray Cws(const QByteArray &body)
{
    // compressBound gives the worst case, so compress2 cannot run out of room. It then sets length
    // to the bytes really used, and the rest is cut off.
    QByteArray packed(int(compressBound(uLong(body.size()))), '\0');
    uLongf length = uLongf(packed.size());
    EXPECT_EQ(compress2(reinterpret_cast<Bytef *>(packed.data()), &length,
                        reinterpret_cast<const Bytef *>(body.constData()), uLong(body.size()), 9),
              Z_OK);
    packed.truncate(qsizetype(length));
    return "CWS" + QByteArray(1, 10) + Le32(quint32(8 + body.size())) + packed;
}

// LZMA-alone packs as properties (5), size (8), data; SWF keeps the
// properties and the data after the packed length.
QByteArray Zws(const QByteArray &body)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    // The spare 1024 bytes leave room for the LZMA header and for data that does not shrink, so a
    // single lzma_code call can reach the end of the stream.
    QByteArray alone(body.size() + 1024, '\0');
    stream.next_in = reinterpret_cast<const uint8_t *>(body.constData());
    stream.avail_in = size_t(body.size());
    stream.next_out = reinterpret_cast<uint8_t *>(alone.data());
    stream.avail_out = size_t(alone.size());
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    alone.truncate(qsizetype(alone.size() - qsizetype(stream.avail_out)));
    lzma_end(&stream);
    // Skips the 5 bytes of properties and the 8 of size. The packed length written below counts
    // this data alone, without the properties.
    const QByteArray data = alone.mid(13);
    return "ZWS" + QByteArray(1, 13) + Le32(quint32(8 + body.size())) + Le32(quint32(data.size())) + alone.left(5)
           + data;
}

TEST(SwfHeaderTest, ReadsRateAndCountOfEverySignature)
{
    // The rates are 8.8 fixed point: 0x0400 is 4 frames a second, so 10 frames last 2500 ms;
    // 0x0C80 is 12.5, so 25 last 2000 ms; 0x0200 is 2, so 3 last 1500 ms.
    const struct {
        const char *name;
        QByteArray file;
        std::uint16_t rate, count;
        qint64 length;
    } cases[] = {{"FWS", Fws(SwfBody(0x0400, 10)), 0x0400, 10, 2500},
                 {"CWS", Cws(SwfBody(0x0C80, 25)), 0x0C80, 25, 2000},
                 {"ZWS", Zws(SwfBody(0x0200, 3)), 0x0200, 3, 1500}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = ParseSwfHeader(c.file);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->FrameRate, c.rate);
        EXPECT_EQ(header->FrameCount, c.count);
        EXPECT_EQ(header->LengthMilliseconds(), c.length);
    }
    // A rate of zero is still a readable header, but no length can be worked out from it.
    const auto still = ParseSwfHeader(Fws(SwfBody(0, 10)));
    ASSERT_TRUE(still.has_value());
    EXPECT_FALSE(still->LengthMilliseconds().has_value());
}

TEST(SwfHeaderTest, AFileThatIsNotAReadableSwfHasNoHeader)
{
    const QByteArray good = Cws(SwfBody(0x0C80, 25));
    QByteArray damaged = good;
    // Bytes 8 and 9 are the zlib header, so the change hits the first byte of the packed data
    // itself.
    damaged[10] = char(damaged[10] ^ 0x55);
    // The cuts fall inside different parts: 14 bytes leave 6 of the 9 rectangle bytes, 12 leave 4
    // packed bytes, and 15 leave 3 of the 5 LZMA properties.
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", {}},
        {"short", "FWS\x0a"},
        {"other signature", "GIF89a" + QByteArray(30, 'x')},
        {"cut frame rectangle", Fws(SwfBody(0x0400, 10)).left(14)},
        {"cut packed header", good.left(12)},
        {"damaged packed header", damaged},
        {"cut LZMA header", Zws(SwfBody(0x0200, 3)).left(15)}};
    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(ParseSwfHeader(bytes).has_value()) << name;
    EXPECT_FALSE(preview::ReadSwfHeader(testsupport::TestHome() + "/none.swf").has_value());
}

TEST(WebEngineEnvironmentTest, TurnsOffTheGpuAndTheSandboxOnlyForRoot)
{
    // A flag that is already set must survive, with the new one added after it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--lang=en");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    preview::PrepareWebEngineEnvironment();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--lang=en --disable-gpu");
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), ::geteuid() == 0);
    if (::geteuid() == 0) {
        EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "1");
    }
    // A second call must not add the flag again.
    preview::PrepareWebEngineEnvironment();
    EXPECT_EQ(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--lang=en --disable-gpu");
}

class FlashWebPlayersTest : public MediaPreviewTest {
protected:
    // The web engine reads these variables when it starts, so they are set before the suite makes
    // its first view.
    static void SetUpTestSuite() { preview::PrepareWebEngineEnvironment(); }
};

TEST_F(FlashWebPlayersTest, TheFlashPlaceholderEndsByItsHeadersLength)
{
    const QString movie = WriteFile("movie.swf", Zws(SwfBody(0x0400, 10)));  // 2.5 s
    const QString broken = WriteFile("broken.swf", "FWS");
    const QString still = WriteFile("still.swf", Cws(SwfBody(0, 10)));
    // Type 0 goes by the header: the movie ends at 2500 ms, while a file without a length ends at
    // the first tick and its play time of 30 is ignored. Types 1 and 2 go by the play time, even
    // when the movie has a length of its own, and end at the first tick past it: 2 s is still
    // playing at 2000 ms and over at 2100.
    const struct {
        QString file;
        std::uint8_t type;
        int playTime;
        qint64 lastTickPlaying;
    } cases[] = {{movie, 0, 0, 2400}, {broken, 0, 30, 0}, {still, 0, 30, 0}, {broken, 1, 2, 2000}, {movie, 2, 1, 1000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " mode " + std::to_string(c.type));
        Open(200, 100);
        model::TPlayItem *flash = Add(TPlayItemType::FlashFile, c.file);
        flash->SetPlayTimeType(c.type);
        flash->SetPlayTime(c.playTime);
        AddStayingItem();
        form->PlayWindow();
        ASSERT_NE(PlayerAs<preview::TFlashFilePlayForm>(), nullptr);
        Clock.Advance(c.lastTickPlaying);
        EXPECT_EQ(form->PlayIndex(), 0);
        Clock.Advance(100);
        EXPECT_EQ(form->PlayIndex(), 1);
    }
    Open(200, 100);
    Add(TPlayItemType::FlashFile, movie)->SetPlayTimeType(0);
    form->PlayWindow();
    const QImage shot = Shot();
    SaveShot(shot, "flash_placeholder");
    EXPECT_GT(Brightness(shot, QRect(0, 20, 200, 60)), 2);
    EXPECT_EQ(PlayerAs<preview::TFlashFilePlayForm>()->MovieName(), "movie.swf");
    EXPECT_EQ(PlayerAs<preview::TFlashFilePlayForm>()->MovieLength(), 2500);
}

TEST_F(FlashWebPlayersTest, AWebPagePlaysForItsStayTimeAndStays)
{
    testpeers::FakeWebServer peer([](const testpeers::WebRequest &request) {
        if (request.path != "/page.html")
            return testpeers::WebReply{404, "", "text/plain"};
        return testpeers::WebReply{
            200, "<html><body style='margin:0;background:#ff0000'><h1>Preview</h1></body></html>", "text/html"};
    });
    Open(200, 150);
    const QString address = QString::fromStdString(peer.BaseUrl() + "/page.html");
    Add(TPlayItemType::Web, address)->SetStayTime(1);
    Add(TPlayItemType::Web, "local files", 1)->SetStayTime(0);
    form->PlayWindow();
    auto *player = PlayerAs<preview::TWebPlayForm>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Browser(), nullptr);
    bool loaded = false;
    // The slot keeps the result of the load, so a page that fails leaves loaded false and the wait
    // below runs out.
    QObject::connect(player->Browser(), &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(WaitUntil([&] { return loaded; }, 30000));
    EXPECT_EQ(player->Browser()->url(), QUrl(address));
    EXPECT_EQ(player->Browser()->geometry(), QRect(0, 0, 200, 150));
    // A loaded page may not be painted yet, so this waits for the colour to show. The exact pixel
    // check below decides the test.
    WaitUntil([&] { return Brightness(Shot(), QRect(150, 100, 40, 40)) > 60; }, 5000);
    SaveShot(form->grab().toImage(), "web_page");
    EXPECT_EQ(Shot().pixel(190, 140), qRgb(255, 0, 0));

    // More than one whole second: the tick at 2000 ms.
    Clock.Advance(1900);
    EXPECT_EQ(form->PlayIndex(), 0);
    Clock.Advance(100);
    ASSERT_EQ(form->PlayIndex(), 1);
    // Local files load nothing: the same view keeps the page, for more than 0 seconds.
    EXPECT_EQ(PlayerAs<preview::TWebPlayForm>(), player);
    EXPECT_EQ(player->Browser()->url(), QUrl(address));
    const auto requests = peer.Requests();
    // Only the page's own path is counted, as a browser may ask for other files too. One request
    // proves that the second item did not load the page again.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto &r) { return r.path == "/page.html"; }), 1);
    // Stay times are compared in whole seconds: 900 ms counts as 0, which is not more than 0, and
    // 1000 ms counts as 1.
    Clock.Advance(900);
    EXPECT_EQ(form->PlayIndex(), 1);
    Clock.Advance(100);
    EXPECT_EQ(form->State(), preview::TPreviewState::Stopped);
    player->Stop();
    EXPECT_EQ(player->Browser()->url(), QUrl(address));
}

}  // namespace
}  // namespace previewtest
