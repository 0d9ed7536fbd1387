// FTP upload throughput of TFtpUploader (with a progress handler that pumps
// events, as the dialog's does) against `curl -T` of the same file to the
// same local pyftpdlib server in the same run; the best of three runs each.
// Usage: ftp_bench [MiB] (default 512).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench_files.h"
#include "publish/ftp/ftp_uploader.h"
#include "support/ftp_test_server.h"

namespace {

// The server, the netrc file and the uploader share this account, so both clients log in alike.
const QString kUser = "bench";
const QString kPassword = "bench secret";

// The time includes starting the curl process, not just the transfer. The file gets a name of its
// own on the server, apart from the uploader's.
double CurlSeconds(const QString &file, quint16 port, const QString &netrc)
{
    QElapsedTimer timer;
    timer.start();
    QProcess curl;
    curl.start("curl", {"-s", "-S", "--netrc-file", netrc, "-T", file,
                        QStringLiteral("ftp://127.0.0.1:%1/curl.package").arg(port)});
    curl.waitForFinished(-1);
    if (curl.exitCode() != 0)
        std::fprintf(stderr, "curl failed: %s\n", curl.readAllStandardError().constData());
    return timer.nsecsElapsed() / 1e9;
}

double UploaderSeconds(const QString &file, quint16 port)
{
    publish::TFtpUploader uploader;
    // Runs inside Upload, so the cost of pumping events counts in the uploader's time.
    uploader.OnProgress = [](publish::TFtpUploader *, int) { QCoreApplication::processEvents(); };
    QElapsedTimer timer;
    timer.start();
    // The password comes before the user name in this call.
    uploader.Upload("127.0.0.1", port, file, kPassword, kUser, true);
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 512;
    // The first folder holds the file to send and the netrc file, the second is the server's root.
    // The server is declared after both and so is destroyed before its root is deleted.
    QTemporaryDir source;
    QTemporaryDir home;
    const QString file = bench::WritePatternFile(source, "bench.package", mebibytes);
    const QString netrc = source.filePath("netrc");
    {
        // The block closes the file, so the account is on disk before curl reads it.
        QFile account(netrc);
        account.open(QIODevice::WriteOnly);
        // The password contains a space, hence the quotes.
        account.write(QStringLiteral("machine 127.0.0.1 login %1 password \"%2\"\n").arg(kUser, kPassword).toUtf8());
    }
    testpeers::FtpTestServer server(home.path(), kUser, kPassword);
    if (server.Port() == 0) {
        std::fprintf(stderr, "no FTP server\n");
        return 1;
    }
    double curlBest = 1e9, ourBest = 1e9;
    for (int run = 0; run < 3; ++run) {
        curlBest = std::min(curlBest, CurlSeconds(file, server.Port(), netrc));
        // Each upload is deleted before the next, so each run creates its file anew.
        QFile::remove(home.filePath("curl.package"));
        ourBest = std::min(ourBest, UploaderSeconds(file, server.Port()));
        // The shift binds before the comparison: 512 MiB is 536870912 bytes. A missing file has
        // size 0 and is reported too.
        if (QFile(home.filePath("bench.package")).size() != mebibytes << 20)
            std::fprintf(stderr, "upload arrived short\n");
        QFile::remove(home.filePath("bench.package"));
    }
    // The ratio is curl's time over ours, so above 1 the uploader is faster: 2.0 s against 1.6 s
    // prints 1.250.
    std::printf("FTP upload of %lld MiB: curl -T %.3f s (%.1f MiB/s), TFtpUploader %.3f s (%.1f MiB/s), "
                "ratio %.3f\n",
                static_cast<long long>(mebibytes), curlBest, mebibytes / curlBest, ourBest, mebibytes / ourBest,
                curlBest / ourBest);
    return 0;
}
