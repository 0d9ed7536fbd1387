#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace platform {

namespace {

// The mutex of the original design was waited for this long.
constexpr int LockWaitMs = 10;
// A second start may come while the first holds the lock but does not
// listen yet; it tries again this often until its time is up.
constexpr int ConnectRetryMs = 20;
const QByteArray Answer = "1";

QString RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

}  // namespace

TSingleInstance::TSingleInstance(const QString &instanceId, QObject *parent)
    : QObject(parent),
      baseName_(RuntimeFolder() + '/' + instanceId + '-' + QString::number(::getuid()))
{
    qRegisterMetaType<TSingleInstanceMessage>();
}

TSingleInstance::~TSingleInstance()
{
    if (server_)
        server_->close();
}

QString TSingleInstance::LockFileName() const { return baseName_ + ".lock"; }

QString TSingleInstance::ServerName() const { return baseName_ + ".socket"; }

bool TSingleInstance::Start()
{
    lock_ = std::make_unique<QLockFile>(LockFileName());
    // Only a dead owner makes a lock stale; an old lock of a live one is not.
    lock_->setStaleLockTime(0);
    const bool locked = lock_->tryLock(LockWaitMs);
    if (!locked && lock_->error() == QLockFile::LockFailedError) {
        lock_.reset();
        return false;
    }
    if (!locked)
        lock_.reset();
    first_ = true;
    Listen();
    return true;
}

void TSingleInstance::Listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock means a socket still there was left by a dead owner.
    if (lock_)
        QLocalServer::removeServer(ServerName());
    if (!server_->listen(ServerName())) {
        delete server_;
        server_ = nullptr;
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnections);
}

void TSingleInstance::AcceptConnections()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        if (socket->bytesAvailable() > 0)
            ReadFrom(socket);
    }
}

void TSingleInstance::ReadFrom(QLocalSocket *socket)
{
    TSingleInstanceMessage message;
    qsizetype used = 0;
    try {
        used = TSingleInstanceMessage::Decode(socket->peek(socket->bytesAvailable()), message);
    } catch (const TSingleInstanceMessageError &) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (used == 0)
        return;
    socket->read(used);
    socket->write(Answer);
    socket->flush();
    socket->disconnectFromServer();
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    emit MessageReceived(message);
}

bool TSingleInstance::Send(const TSingleInstanceMessage &message, int timeoutMs) const
{
    const QByteArray frame = message.Encode();
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(ServerName());
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(ConnectRetryMs);
    }
    socket.write(frame);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < Answer.size()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.read(Answer.size()) == Answer;
}

}  // namespace platform
