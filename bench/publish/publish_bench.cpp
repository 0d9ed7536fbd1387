// Upload throughput of the player protocol against a plain socket copy of the
// same bytes on loopback, and the memory held while a large file goes to the
// web server in chunks. Usage: publish_bench [player MiB] [web MiB].
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench_files.h"
#include "support/fake_web_server.h"
#include "support/loopback_server.h"
#include "publish/player/player_file_uploader.h"
#include "publish/web/web_server_client.h"

namespace {

// Reads the process's highest resident size so far from the VmHWM line; stol skips the blanks
// after the label and stops at the unit. This mark doesn't fall when memory is freed, so the
// difference of two calls shows only growth beyond the earlier peak. Answers 0 when the line isn't
// found.
long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// A receiver that reads whatever arrives and drops it.
void PlainReceive(testpeers::PeerConnection &peer)
{
    std::string buffer;
    while (peer.ReadSome(buffer))
        buffer.clear();
}

// A player that acknowledges every upload frame and drops the bytes.
void PlayerReceive(testpeers::PeerConnection &peer)
{
    // A frame is a four-byte header, the payload and one end byte. The payload must be read in
    // full even though it is dropped, or the next header would be taken from the middle of the
    // data. A failed read ends the loop.
    std::string payload;
    for (;;) {
        unsigned char header[4];
        if (!peer.ReadExact(header, 4))
            return;
        // The length comes low byte first: 0x00, 0xC8 is 51200.
        payload.resize(header[2] | (header[3] << 8));
        unsigned char end;
        if (!peer.ReadExact(payload.data(), payload.size()) || !peer.ReadExact(&end, 1))
            return;
        // Type 0 is answered with the player's info text, any other type with a one-byte payload
        // of 1.
        if (header[1] == 0) {
            const std::string info = "Player ver 0.18";
            // Built from single characters because a zero byte would end a string literal; the
            // info text is 15 bytes long.
            std::string frame{'\xFF', '\x00', static_cast<char>(info.size()), '\x00'};
            peer.Write(frame + info + '\xFE');
        } else {
            peer.Write(std::string{'\xFF', '\x01', '\x01', '\x00', '\x01', '\xFE'});
        }
    }
}

double Seconds(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e9; }

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 playerMiB = argc > 1 ? std::atoll(argv[1]) : 512;
    const qint64 webMiB = argc > 2 ? std::atoll(argv[2]) : 2048;
    QTemporaryDir dir;

    const QString playerFile = bench::WritePatternFile(dir, "player.bin", playerMiB);
    double plainSeconds = 0;
    {
        // Server and client live in this block only, so they are gone before the player upload is
        // timed.
        testpeers::LoopbackServer plain(PlainReceive);
        platform::TTcpClient client(plain.Port(), 10000);
        client.SetHost("127.0.0.1");
        QFile file(playerFile);
        file.open(QIODevice::ReadOnly);
        QByteArray buffer(51200, Qt::Uninitialized);
        QElapsedTimer timer;
        timer.start();
        client.Connect();
        // Ends at 0 for the end of the file and at -1 for a read error. Only the bytes got are
        // sent, which matters for a short last piece.
        for (qint64 got; (got = file.read(buffer.data(), buffer.size())) > 0;)
            client.Write(buffer.constData(), got);
        client.Disconnect();
        plainSeconds = Seconds(timer);
    }
    double protocolSeconds = 0;
    {
        testpeers::LoopbackServer player(PlayerReceive);
        publish::TPlayerFileUploader uploader;
        // The port has to be set before Connect. The timed stretch covers connecting and the info
        // exchange too, as the plain copy's covers connecting and disconnecting.
        uploader.Connection().SetPort(player.Port());
        QElapsedTimer timer;
        timer.start();
        uploader.Connect("127.0.0.1");
        uploader.ReadPlayerInfo();
        uploader.UploadMedia("player.bin", playerFile);
        protocolSeconds = Seconds(timer);
    }
    const double mib = static_cast<double>(playerMiB);
    // Both runs move the same bytes, so the ratio of throughputs is the inverse ratio of times:
    // 1.8 s plain against 2.0 s by protocol prints 0.90.
    std::printf("player upload of %lld MiB: %.0f MiB/s; plain socket copy: %.0f MiB/s; ratio %.2f\n",
                static_cast<long long>(playerMiB), mib / protocolSeconds, mib / plainSeconds,
                plainSeconds / protocolSeconds);
    // Makes room before the web file, by default four times as large, is written to the same
    // folder.
    QFile::remove(playerFile);

    const QString webFile = bench::WritePatternFile(dir, "web.bin", webMiB);
    testpeers::FakeWebServer server([](const testpeers::WebRequest &) {
        return testpeers::WebReply{200, "<reply result=\"SUCCESS\"/>"};
    });
    // The fake server runs in this process, so bodies it kept would count towards the peak memory
    // measured below.
    server.DropBodies = true;
    publish::TWebServerAccount account;
    account.Url = QString::fromStdString(server.BaseUrl());
    publish::TWebServerClient client(account);
    // Includes the peak of the player upload, so only memory beyond that shows as growth.
    const long before = PeakResidentKiB();
    QElapsedTimer timer;
    timer.start();
    client.UploadFile(webFile);
    const double webSeconds = Seconds(timer);
    std::printf("web chunked upload of %lld MiB in %zu requests: %.0f MiB/s; peak resident memory grew by %ld KiB\n",
                static_cast<long long>(webMiB), server.Requests().size(), webMiB / webSeconds,
                PeakResidentKiB() - before);
    return 0;
}
