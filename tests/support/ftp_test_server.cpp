/*
 * Runs a real FTP server in a Python child process. The constructor passes on the credentials and
 * folder, then takes the port from the first line of output; Commands reads the lines after it,
 * and the destructor kills the process, which otherwise serves on.
 */
#include "support/ftp_test_server.h"

#include <QProcessEnvironment>

namespace testpeers {

namespace {

// Port 0 lets the system pick a free one. Output is flushed at once because Python buffers it in a
// pipe; PASS is printed without its argument, which keeps the password out of the record.
const char *const ServerScript = R"(
import logging, os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_user(os.environ["FTP_TEST_USER"], os.environ["FTP_TEST_PASSWORD"], sys.argv[1], perm="elradfmwMT")
class Handler(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        print(cmd if cmd == "PASS" else (cmd + " " + arg).strip(), flush=True)
        return FTPHandler.pre_process_command(self, line, cmd, arg)
Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.socket.getsockname()[1], flush=True)
server.serve_forever()
)";

}  // namespace

FtpTestServer::FtpTestServer(const QString &folder, const QString &user, const QString &password)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FTP_TEST_USER", user);
    environment.insert("FTP_TEST_PASSWORD", password);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardErrorFile(QProcess::nullDevice());
    // Debian's interpreter, which has the package; not one a user put first.
    process_.start("/usr/bin/python3", {"-c", ServerScript, folder});
    if (!process_.waitForStarted(10000))
        return;
    // Loops until a whole line is there; if nothing arrives within ten seconds, the port becomes
    // 0.
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    port_ = static_cast<quint16>(process_.readLine().trimmed().toUInt());
}

FtpTestServer::~FtpTestServer()
{
    process_.kill();
    process_.waitForFinished(5000);
}

QStringList FtpTestServer::Commands()
{
    // The server may still be writing the last commands of a session.
    while (process_.waitForReadyRead(200)) {
    }
    // Lines are added to those of earlier calls, so the result is the whole record so far.
    while (process_.canReadLine())
        commands_ << QString::fromUtf8(process_.readLine()).trimmed();
    return commands_;
}

}  // namespace testpeers
