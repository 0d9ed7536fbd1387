// An FTP server on 127.0.0.1 with a free port for the tests and the bench:
// Debian's pyftpdlib, started with one account (user and password reach it
// through its environment) whose home is a writable folder of the caller's.
// It notes every command it receives (the password left out).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testpeers {

class FtpTestServer {
public:
    FtpTestServer(const QString &folder, const QString &user, const QString &password);
    ~FtpTestServer();

    // 0 when the server did not start.
    quint16 Port() const { return port_; }
    // The commands received so far ("STOR name", "TYPE I", ...; "PASS" alone).
    QStringList Commands();

private:
    QProcess process_;
    quint16 port_ = 0;
    QStringList commands_;
};

}  // namespace testpeers
